// A faster pace and a pause, on the virtual clock: the driver's loop with a real
// clock that the test moves. Whatever the pace and however long a pause, play is
// the same ticks and draws at the same virtual times as play at the design's pace.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "case_name.h"
#include "flow/clock_follow.h"
#include "flow/machine.h"

namespace sorayu {
namespace {

constexpr std::uint64_t kSpins = 40;

// Every tick and draw with its virtual time, as one text.
struct Recorded {
    Machine m{std::make_unique<SeededSource>(29)};
    std::string trace;
    Recorded() {
        m.setTickObserver([this](VirtualMs at, TimerId t) {
            trace += std::to_string(at) + " " + std::string(timerName(t)) + "\n";
        });
        m.draw.setObserver([this](int n, int v) {
            trace += std::to_string(m.now()) + " draw " + std::to_string(n) + " " +
                     std::to_string(v) + "\n";
        });
    }
    bool done() const { return m.ticks(TimerId::Timer8) > kSpins; }
};

std::string plainTrace() {
    Recorded r;
    r.m.pressStart();
    r.m.runUntilTick(TimerId::Timer8, kSpins + 1, kLongestSpinMs * static_cast<VirtualMs>(kSpins));
    return r.trace;
}

// The driver as the window runs it: wakes when the next tick falls due (not within a
// frame of the last wake), on time, and plays to the virtual time real time gives.
struct Driven {
    Recorded r;
    ClockFollower follow;
    std::int64_t realMs = 0;
    std::int64_t lastWakeMs = -kFrameMs;

    // One wake, on time.
    void wake() {
        const std::optional<VirtualMs> due = r.m.nextDue();
        ASSERT_TRUE(due.has_value());
        const std::int64_t at = follow.wakeFor(*due, lastWakeMs);
        follow.plan(at);
        realMs = at;
        lastWakeMs = at;
        r.m.advanceTo(follow.follow(realMs));
    }
    // Plays up to the end of the run, or until `stopAtRealMs`.
    void playUntil(std::int64_t stopAtRealMs) {
        while (!r.done() && realMs < stopAtRealMs)
            wake();
    }
};

// The trace up to the stop before the Timer8 tick that would start spin kSpins + 1.
std::string cutAtRunEnd(const std::string& trace) {
    std::size_t at = 0;
    for (std::uint64_t seen = 0; (at = trace.find(" Timer8\n", at)) != std::string::npos; ++at) {
        if (++seen == kSpins + 1) return trace.substr(0, trace.rfind('\n', at) + 1);
    }
    return trace;
}

class AtSpeed : public ::testing::TestWithParam<int> {};

TEST_P(AtSpeed, VirtualTimeRunsTheFactorTimesRealTimeAndPlayIsTheSame) {
    const int speed = GetParam();
    Driven d;
    d.follow.setSpeed(speed, 0);
    d.r.m.pressStart();
    std::int64_t lastReal = 0;
    VirtualMs lastVirtual = 0;
    while (!d.r.done()) {
        d.wake();
        // Each wake plays exactly the real time since the last one, times the factor.
        ASSERT_EQ(d.r.m.now() - lastVirtual, (d.realMs - lastReal) * speed)
            << "at real " << d.realMs << " ms";
        ASSERT_GE(d.realMs - lastReal, speed == 1 ? kFrameMs : kFastFrameMs)
            << "woken twice within a frame";
        lastReal = d.realMs;
        lastVirtual = d.r.m.now();
    }
    EXPECT_EQ(cutAtRunEnd(d.r.trace), cutAtRunEnd(plainTrace()));
}

INSTANTIATE_TEST_SUITE_P(Speeds, AtSpeed, ::testing::Values(1, 2, 4, 8),
                         [](const ::testing::TestParamInfo<int>& p) {
                             return "x" + std::to_string(p.param);
                         });

TEST(AtSpeed, ATickFallingBetweenTwoRealMillisecondsIsWokenForAtTheLaterOne) {
    ClockFollower f;
    f.setSpeed(8, 0);
    EXPECT_EQ(f.realFor(16), 2);
    EXPECT_EQ(f.realFor(17), 3) << "a wake before the tick is due would play nothing";
    EXPECT_EQ(f.follow(3), 24);
}

TEST(AtSpeed, ChangingTheSpeedMidPlayGoesOnFromWhereTheClockStood) {
    Driven d;
    d.r.m.pressStart();
    d.playUntil(20'000);
    const VirtualMs before = d.r.m.now();
    d.follow.setSpeed(4, d.realMs);
    EXPECT_EQ(d.follow.follow(d.realMs + 10), before + 40);
    d.follow.setSpeed(1, d.realMs + 10);
    EXPECT_EQ(d.follow.follow(d.realMs + 20), before + 50);
}

struct PauseCase {
    const char* name;
    std::int64_t atRealMs;  // when the pause starts
    std::int64_t lengthMs;
    int speed;
};

class Paused : public ::testing::TestWithParam<PauseCase> {};

TEST_P(Paused, APauseOfAnyLengthLeavesTheTicksAndDrawsOfTheRunAsTheyWere) {
    const PauseCase& c = GetParam();
    Driven d;
    d.follow.setSpeed(c.speed, 0);
    d.r.m.pressStart();
    d.playUntil(c.atRealMs);
    // Held: the clock is played up to the moment of the pause, then nothing runs.
    const std::int64_t pausedAt = d.realMs + 7;
    d.r.m.advanceTo(d.follow.follow(pausedAt));
    const VirtualMs stood = d.r.m.now();
    const std::string traceAtPause = d.r.trace;
    // Resumed: the clock goes on from where it stood.
    d.realMs = pausedAt + c.lengthMs;
    d.lastWakeMs = d.realMs;
    d.follow.rebase(d.realMs, d.r.m.now());
    d.r.m.advanceTo(d.follow.follow(d.realMs));
    EXPECT_EQ(d.r.m.now(), stood) << "no virtual time passed in the pause";
    EXPECT_EQ(d.r.trace, traceAtPause);
    EXPECT_EQ(d.follow.skippedMs(), 0) << "a pause is not a stall to catch up from";
    d.playUntil(INT64_MAX);
    EXPECT_EQ(cutAtRunEnd(d.r.trace), cutAtRunEnd(plainTrace()));
}

INSTANTIATE_TEST_SUITE_P(Pauses, Paused,
                         ::testing::Values(PauseCase{"OneMillisecondInTheFirstSpin", 800, 1, 1},
                                           PauseCase{"JustPastTheCatchUpLimit", 30'000,
                                                     kMaxCatchUpMs + 1, 1},
                                           PauseCase{"AMinuteAtTwice", 50'000, 60'000, 2},
                                           PauseCase{"AnHourAtEightTimes", 9'000, 3'600'000, 8},
                                           PauseCase{"ADayLater", 61'000, 86'400'000, 1}),
                         test::CaseName{});

}  // namespace
}  // namespace sorayu
