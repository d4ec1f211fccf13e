// The window's clock driver on a real time the test holds: it keeps the virtual clock
// with real time while it wakes as planned, and takes a wake far past its plan (the
// process was stopped) as a pause instead of racing through the lost time.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>

#include "flow/clock_follow.h"
#include "flow/draw.h"
#include "flow/intervals.h"
#include "flow/machine.h"
#include "window/program/clock_driver.h"

namespace sorayu::test {
namespace {

struct DrivenMachine {
    Machine m{std::make_unique<SeededSource>(20261214)};
    std::int64_t realMs = 0;
    ClockDriver driver{m, {}, nullptr, [this] { return realMs; }};

    // Moves real time to `lateMs` after the planned wake and wakes the driver there;
    // returns the planned wake.
    std::int64_t wakeLate(std::int64_t lateMs) {
        const std::optional<std::int64_t> planned = driver.wakeAtMs();
        EXPECT_TRUE(planned.has_value()) << "the driver is not aimed at " << m.now() << " ms";
        realMs = planned.value_or(realMs) + lateMs;
        driver.wake();
        return planned.value_or(realMs);
    }
};

TEST(ClockDriver, KeepsTimeWhenWakingAsPlannedOrSlightlyLate) {
    DrivenMachine d;
    d.driver.pressStart();
    // On time, a frame late, and late by just the catch-up limit: all played in full.
    const std::int64_t lateness[] = {0, kFrameMs, 3, kMaxCatchUpMs};
    for (int wake = 0; d.m.now() < 30'000; ++wake) {
        const std::int64_t lastWake = d.realMs;
        const std::int64_t planned = d.wakeLate(lateness[wake % 4]);
        ASSERT_EQ(d.m.now(), d.realMs)
            << "woken " << lateness[wake % 4] << " ms after the plan at " << planned
            << " ms: the virtual clock should stand at the real time";
        ASSERT_GE(planned - lastWake, kFrameMs) << "planned within a frame of the last wake";
    }
}

TEST(ClockDriver, AWakeFarPastThePlanIsAPauseNotARace) {
    DrivenMachine d;
    d.driver.pressStart();
    while (d.m.now() < 10'000)
        d.wakeLate(0);
    constexpr std::int64_t kStoppedMs = 5000;
    const std::uint64_t ticksBefore = d.m.ticks(TimerId::Timer8);
    const std::int64_t planned = d.wakeLate(kStoppedMs);
    EXPECT_EQ(d.m.now(), planned + kMaxCatchUpMs)
        << "woken " << kStoppedMs << " ms after the plan at " << planned
        << " ms: only the catch-up limit of the lateness should be played, the rest is a pause";
    EXPECT_LE(d.m.ticks(TimerId::Timer8), ticksBefore + 1) << "spins raced through the stop";
    // From there the virtual clock keeps real time again, the stop left out.
    const std::int64_t skippedMs = kStoppedMs - kMaxCatchUpMs;
    for (int wake = 0; wake < 50; ++wake) {
        d.wakeLate(wake % 2 == 0 ? 0 : 10);
        ASSERT_EQ(d.m.now(), d.realMs - skippedMs) << "after the pause, at real " << d.realMs;
    }
}

// Start pressed after the window stood idle: the first spin is due kFirstSpinMs after
// the press, in real time, whether the machine is fresh or was brought on before
// the driver took it (a staged moment).
TEST(ClockDriver, StartAfterIdleTimeArmsTheFirstSpinFromThePress) {
    struct Case {
        const char* name;
        VirtualMs underWayMs;  // the machine's own time when the driver takes it
        std::int64_t idleMs;   // real time before Start is pressed
    };
    for (const Case& c : {Case{"fresh", 0, 7000}, Case{"fresh, pressed at once", 0, 0},
                          Case{"under way", 40'000, 7000}}) {
        SCOPED_TRACE(c.name);
        auto m = std::make_unique<Machine>(std::make_unique<SeededSource>(20261214));
        m->advanceTo(c.underWayMs);
        std::int64_t realMs = 0;
        ClockDriver driver{*m, {}, nullptr, [&realMs] { return realMs; }};
        realMs = c.idleMs;
        driver.pressStart();
        ASSERT_TRUE(m->isOn(TimerId::Timer8));
        const std::optional<std::int64_t> wake = driver.wakeAtMs();
        ASSERT_TRUE(wake.has_value()) << "not aimed after Start";
        EXPECT_EQ(*wake, c.idleMs + kFirstSpinMs)
            << "Start pressed at " << c.idleMs << " ms of real time: wanted the first spin "
            << kFirstSpinMs << " ms later, the machine's clock stood at " << m->now() << " ms";
        realMs = *wake;
        driver.wake();
        EXPECT_EQ(m->ticks(TimerId::Timer8), 1u) << "the first spin did not start when aimed";
        EXPECT_EQ(m->now(), c.underWayMs + c.idleMs + kFirstSpinMs)
            << "the virtual clock should have followed the idle time and the wait";
    }
}

}  // namespace
}  // namespace sorayu::test
