// A long seeded run on the virtual clock: the board's books balance and play never stalls.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "flow/steps.h"
#include "spin_deadline.h"

namespace sorayu {
namespace {

using T = TimerId;

TEST(LongRun, BooksBalanceAndSomeTimerOfPlayIsAlwaysOn) {
    constexpr std::uint64_t kSpins = 20000;
    Machine m(std::make_unique<SeededSource>(20261214));
    std::uint64_t spins = 0;
    std::uint64_t chargedSpins = 0;
    m.setTickObserver([&](VirtualMs, TimerId t) {
        if (t != T::Timer8) return;
        ++spins;
        if (!m.kakuhen()) ++chargedSpins;
    });
    test::SpinDeadline deadline;
    m.pressStart();
    while (spins < kSpins) {
        const auto due = m.nextDue();
        ASSERT_TRUE(due.has_value())
            << "nothing is due at " << m.now() << " ms; timers on: " << test::timersOn(m);
        m.advanceTo(*due);
        ASSERT_TRUE(deadline.kept(m));
        ASSERT_TRUE(m.anyOn(timers::kMovingPlay)) << "play stalled at " << m.now() << " ms";
    }
    const auto v = [&](int cell) { return m.score.value(cell); };
    const std::int64_t payouts = static_cast<std::int64_t>(m.ticks(T::Hitiv3));
    EXPECT_GT(payouts, 100);
    EXPECT_GT(v(23), 0) << "some hits went through the re-lottery";
    EXPECT_GT(v(25), 0);
    EXPECT_GT(v(27), 0);
    // A payout may still be under way when the run stops.
    const std::int64_t resolutions = v(12) + v(13);
    EXPECT_EQ(resolutions, v(14) + v(16) + v(18));
    EXPECT_GE(resolutions, payouts);
    EXPECT_LE(resolutions, payouts + 1);
    EXPECT_EQ(v(21), 370 * payouts - 11 * static_cast<std::int64_t>(chargedSpins));
    EXPECT_EQ(v(10), static_cast<std::int64_t>(kSpins));
    EXPECT_EQ(m.ticks(T::Timer8), kSpins);
    // Counters stay bounded however long play runs.
    for (std::int32_t spin : m.play.Spin) {
        EXPECT_GE(spin, 0);
        EXPECT_LE(spin, 14);
    }
    EXPECT_LE(m.play.TaiStep, 7);
}

}  // namespace
}  // namespace sorayu

namespace sorayu {
namespace {

struct Recorded {
    std::vector<std::pair<VirtualMs, TimerId>> ticks;
    std::uint64_t wakes = 0;
};

// Plays `ms` of virtual time, waking either every millisecond or only at nextDue().
Recorded play(std::uint64_t seed, VirtualMs ms, bool sleepUntilNextDue) {
    Machine m(std::make_unique<SeededSource>(seed));
    Recorded r;
    m.setTickObserver([&](VirtualMs t, TimerId id) { r.ticks.emplace_back(t, id); });
    m.pressStart();
    test::SpinDeadline deadline;
    while (m.now() < ms) {
        const VirtualMs next =
            sleepUntilNextDue ? std::min(m.nextDue().value_or(m.now()), ms) : m.now() + 1;
        m.advanceTo(next);
        ++r.wakes;
        if (const auto kept = deadline.kept(m); !kept) {
            ADD_FAILURE() << kept.message();
            break;
        }
    }
    return r;
}

// A driver sleeps until nextDue(): idle polls must not make it wake every millisecond,
// and sleeping through them must not change play.
TEST(NextDue, SleepingUntilTheNextUsefulTickPlaysExactlyAsWakingEveryMillisecond) {
    constexpr VirtualMs kPlayMs = 400'000;
    const Recorded everyMs = play(99, kPlayMs, false);
    const Recorded sleeping = play(99, kPlayMs, true);
    EXPECT_EQ(sleeping.ticks, everyMs.ticks);
    std::uint64_t pollTicks = 0;
    for (const auto& [t, id] : everyMs.ticks)
        if (designIntervalMs(id) == 1) ++pollTicks;
    EXPECT_GT(pollTicks, 10'000u) << "the run should contain reaches";
    EXPECT_LT(sleeping.wakes, everyMs.ticks.size() - pollTicks / 2)
        << "the driver woke for idle polls";
}

}  // namespace
}  // namespace sorayu
