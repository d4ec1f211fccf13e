// The catch-up and frame rules between real time and the virtual clock.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "flow/clock_follow.h"
#include "flow/draw.h"
#include "flow/intervals.h"
#include "flow/machine.h"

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

// A showing holds play: the real time it takes is no stop to catch up on. Let go
// at 9000 ms, the clock goes on from where it stood and the next tick falls due as
// much later, with nothing dropped by the catch-up rule.
TEST(ClockFollower, RealTimeWhilePlayIsHeldIsNotPlayed) {
    ClockFollower f;
    f.plan(1000);
    EXPECT_EQ(f.follow(1000), 1000);
    f.rebase(9000, 1000);
    EXPECT_EQ(f.follow(9030), 1030);
    EXPECT_EQ(f.realFor(1100), 9100);
    EXPECT_EQ(f.skippedMs(), 0);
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

TEST(ClockFollower, WakesWhenATickFallsDueButNotWithinAFrameOfTheLastWake) {
    struct Case {
        VirtualMs due;
        std::int64_t lastWake;
        std::int64_t wake;
    };
    const Case cases[] = {
        {1500, 0, 1500},                           // far off: exactly when due
        {1000 + kFrameMs, 1000, 1000 + kFrameMs},  // exactly a frame later
        {1010, 1000, 1000 + kFrameMs},             // the parade's next step: waits for the frame
        {990, 1000, 1000 + kFrameMs},              // already due (woken late): still a frame on
        {0, -kFrameMs, 0},                         // the first wake is never held back
        // The reels' next step is never held back by the frame.
        {1000 + kReelStepMs, 1000, 1000 + kReelStepMs},
    };
    for (const Case& c : cases) {
        const ClockFollower f;
        EXPECT_EQ(f.wakeFor(c.due, c.lastWake), c.wake)
            << "a tick due at " << c.due << " ms, the last wake at " << c.lastWake << " ms";
    }
}

// Ten minutes of seeded play woken the way the window wakes, once on every tick
// and once paced to frames.
struct DrivenPlay {
    std::vector<std::pair<VirtualMs, TimerId>> ticks;
    std::int64_t closestWakes = 1 << 30;  // the shortest real time between two wakes
    int wakesWithSeveralMoments = 0;      // wakes that played ticks of distinct times
    int wakes = 0;
};

constexpr VirtualMs kPlayMs = 10 * 60 * 1000;

DrivenPlay drive(bool paced) {
    DrivenPlay out;
    Machine m{std::make_unique<SeededSource>(20261214)};
    m.setTickObserver([&out](VirtualMs at, TimerId t) { out.ticks.emplace_back(at, t); });
    ClockFollower f;
    std::int64_t last = 0;
    m.advanceTo(f.follow(last));
    m.pressStart();
    while (m.now() < kPlayMs) {
        const std::optional<VirtualMs> due = m.nextDue();
        if (!due) break;
        const std::int64_t at = paced ? f.wakeFor(*due, last) : f.realFor(*due);
        f.plan(at);
        out.closestWakes = std::min(out.closestWakes, at - last);
        last = at;
        const std::size_t before = out.ticks.size();
        m.advanceTo(f.follow(at));
        std::set<VirtualMs> moments;
        for (std::size_t i = before; i < out.ticks.size(); ++i)
            moments.insert(out.ticks[i].first);
        if (moments.size() > 1) ++out.wakesWithSeveralMoments;
        ++out.wakes;
    }
    // Each run's last wake overshoots the end by its own amount: compare up to the end.
    std::erase_if(out.ticks, [](const auto& tick) { return tick.first > kPlayMs; });
    return out;
}

// Where two runs' ticks first differ, for the failure message.
std::string firstDifference(const DrivenPlay& paced, const DrivenPlay& every) {
    const auto [p, e] = std::mismatch(paced.ticks.begin(), paced.ticks.end(), every.ticks.begin(),
                                      every.ticks.end());
    const auto describe = [](auto it, auto end) {
        return it == end ? std::string("nothing")
                         : std::string(timerName(it->second)) + " at " + std::to_string(it->first) +
                               " ms";
    };
    return "tick " + std::to_string(p - paced.ticks.begin()) + ": paced " +
           describe(p, paced.ticks.end()) + ", woken on every tick " +
           describe(e, every.ticks.end());
}

TEST(FramePacing, ChangesWhenTicksAreShownNeverWhichRunOrAtWhatVirtualTime) {
    const DrivenPlay every = drive(false);
    const DrivenPlay paced = drive(true);
    ASSERT_GT(every.ticks.size(), 10000u);
    EXPECT_TRUE(paced.ticks == every.ticks) << "the paced run played other ticks or times up to "
                                            << kPlayMs << " ms; " << firstDifference(paced, every);
    EXPECT_GE(paced.closestWakes, kFrameMs);
    EXPECT_LT(every.closestWakes, kFrameMs) << "play has no ticks closer than a frame";
    // Ticks closer than a frame were played together, so the face painted less often.
    EXPECT_GT(paced.wakesWithSeveralMoments, 0);
    EXPECT_LT(paced.wakes, every.wakes);
}

}  // namespace
}  // namespace sorayu
