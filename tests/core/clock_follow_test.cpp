// The catch-up rule between real time and the virtual clock.

#include <gtest/gtest.h>

#include "flow/clock_follow.h"

namespace sorayu {
namespace {

TEST(ClockFollower, FollowsRealTimeExactlyWhenWakingOnTimeOrSlightlyLate) {
    ClockFollower f;
    f.plan(1500);
    EXPECT_EQ(f.follow(1500), 1500);
    f.plan(1530);
    EXPECT_EQ(f.follow(1530 + kMaxCatchUpMs), 1530 + kMaxCatchUpMs);  // caught up in full
    EXPECT_EQ(f.skippedMs(), 0);
}

TEST(ClockFollower, ALongSleepThatWasPlannedIsNoStall) {
    ClockFollower f;
    EXPECT_EQ(f.follow(60'000), 60'000) << "nothing planned: idle time is free";
    f.plan(61'500);
    EXPECT_EQ(f.follow(61'500), 61'500);
}

TEST(ClockFollower, AWakeFarPastThePlanPlaysOnlyTheCatchUpSpanAndResumesAsAfterAPause) {
    ClockFollower f;
    f.plan(1000);
    // The process is stopped for five seconds just before its planned wake.
    const VirtualMs after = f.follow(6000);
    EXPECT_EQ(after, 1000 + kMaxCatchUpMs);
    EXPECT_EQ(f.skippedMs(), 5000 - kMaxCatchUpMs);
    // Afterwards virtual time moves with real time again, from where it stood.
    EXPECT_EQ(f.follow(6030), after + 30);
    EXPECT_EQ(f.realFor(after + 100), 6100);
}

TEST(ClockFollower, AnEarlyWakeLeavesThePlanAlone) {
    ClockFollower f;
    f.plan(1000);
    EXPECT_EQ(f.follow(400), 400);  // a button press before the tick
    EXPECT_EQ(f.follow(1000), 1000);
}

TEST(ClockFollower, AMachineAlreadyUnderWayIsFollowedFromItsOwnTime) {
    ClockFollower f(5000);
    EXPECT_EQ(f.follow(0), 5000);
    f.plan(f.realFor(5030));
    EXPECT_EQ(f.follow(30), 5030);
}

TEST(ClockFollower, NeverRunsBackwards) {
    ClockFollower f;
    f.follow(100);
    EXPECT_EQ(f.follow(50), 100);
}

}  // namespace
}  // namespace sorayu
