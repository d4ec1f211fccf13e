// The catch-up rule under a real stop: a machine driven the way the window's clock
// driver drives it, with real time in the test's hand, is stopped for five seconds
// at named moments of play and then goes on.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "case_name.h"
#include "flow/clock_follow.h"
#include "flow/steps.h"
#include "moments.h"
#include "spin_deadline.h"

namespace sorayu::test {
namespace {

constexpr std::uint64_t kSeed = 20261214;
constexpr std::int64_t kStopMs = 5000;
// Re-lotteries come about once in three hundred spins; this is far beyond that.
constexpr VirtualMs kSearchLimitMs = 6 * 3600 * 1000;

// Every tick folded into one number, in the order ticks ran, and whether any ran
// earlier than the one before it.
struct TickLog {
    void add(VirtualMs at, TimerId t) {
        if (at < last) outOfOrder = true;
        last = at;
        hash = (hash ^ static_cast<std::uint64_t>(at)) * 0x100000001b3ULL;
        hash = (hash ^ indexOf(t)) * 0x100000001b3ULL;
        if (t == TimerId::Timer8 && !kakuhen()) ++chargedSpins;
    }
    std::function<bool()> kakuhen;
    VirtualMs last = 0;
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    std::uint64_t chargedSpins = 0;  // spins that cost points: outside kakuhen
    bool outOfOrder = false;
};

Machine& observed(Machine& m, TickLog& log) {
    log.kakuhen = [&m] { return m.kakuhen(); };
    m.setTickObserver([&log](VirtualMs at, TimerId t) { log.add(at, t); });
    return m;
}

// What board/clock_driver.cpp does, with the real clock replaced by `real`.
struct FollowedMachine {
    FollowedMachine() {
        observed(m, log);
        m.advanceTo(follower.follow(real));
        m.pressStart();
    }
    // Aims at the next tick that matters and wakes `lateMs` after it was planned.
    // Returns the virtual time that was aimed at.
    VirtualMs wake(std::int64_t lateMs) {
        const std::optional<VirtualMs> due = m.nextDue();
        EXPECT_TRUE(due.has_value()) << "nothing is due at " << m.now() << " ms";
        const std::int64_t at = follower.realFor(due.value_or(m.now()));
        follower.plan(at);
        real = std::max(real, at) + lateMs;
        m.advanceTo(follower.follow(real));
        return due.value_or(m.now());
    }

    Machine m{std::make_unique<SeededSource>(kSeed)};
    TickLog log;
    ClockFollower follower;
    std::int64_t real = 0;
    SpinDeadline deadline;
};

class TimeJump : public ::testing::TestWithParam<Moment> {};

TEST_P(TimeJump, StopForFiveSecondsPlaysOnlyTheCatchUpSpanAndPlayGoesOnAsIfPaused) {
    FollowedMachine f;
    while (!GetParam().holds(f.m)) {
        ASSERT_LT(f.m.now(), kSearchLimitMs) << "never reached " << GetParam().name;
        f.wake(0);
        ASSERT_TRUE(f.deadline.kept(f.m)) << "while waiting for " << GetParam().name;
    }

    const std::int64_t skippedBefore = f.follower.skippedMs();
    const VirtualMs aimed = f.wake(kStopMs);
    EXPECT_EQ(f.m.now(), aimed + kMaxCatchUpMs) << "exactly the catch-up span is played";
    EXPECT_EQ(f.follower.skippedMs() - skippedBefore, kStopMs - kMaxCatchUpMs);
    EXPECT_TRUE(playTimerOn(f.m)) << "play stopped after the jump";

    // Play on for three more spins.
    const std::uint64_t spins = f.m.ticks(TimerId::Timer8) + 3;
    while (f.m.ticks(TimerId::Timer8) < spins) {
        ASSERT_LT(f.m.now(), aimed + kSearchLimitMs);
        f.wake(0);
        ASSERT_TRUE(f.deadline.kept(f.m)) << "after the jump";
        ASSERT_TRUE(playTimerOn(f.m)) << "play stalled at " << f.m.now() << " ms";
    }
    EXPECT_FALSE(f.log.outOfOrder);

    // The stop cost only wall time: a machine that never stopped, brought to the same
    // virtual time in one go, ran the same ticks in the same order to the same board.
    Machine ref(std::make_unique<SeededSource>(kSeed));
    TickLog refLog;
    observed(ref, refLog);
    ref.pressStart();
    ref.advanceTo(f.m.now());
    EXPECT_EQ(f.log.hash, refLog.hash);
    EXPECT_EQ(f.m.play, ref.play);
    for (int cell = 0; cell < kScoreboardCellCount; ++cell)
        EXPECT_EQ(f.m.board.caption(el::Date1(cell)), ref.board.caption(el::Date1(cell))) << cell;

    // The board's books balance.
    const auto v = [&](int cell) { return f.m.score.value(cell); };
    const auto payouts = static_cast<std::int64_t>(f.m.ticks(TimerId::Hitiv3));
    const std::int64_t resolutions = v(cell::kKakuhenHits) + v(cell::kNormalTypeHits);
    EXPECT_EQ(resolutions,
              v(cell::kNormalReachHits) + v(cell::kWeatherSuperHits) + v(cell::kParadeSuperHits));
    EXPECT_GE(resolutions, payouts);
    EXPECT_LE(resolutions, payouts + 1);  // a payout may be under way
    EXPECT_EQ(v(cell::kPoints), 370 * payouts - 11 * static_cast<std::int64_t>(f.log.chargedSpins));
}

INSTANTIATE_TEST_SUITE_P(Moments, TimeJump,
                         ::testing::Values(Moment{"MidReach", inReach},
                                           Moment{"MidWeatherNotice", inWeatherNotice},
                                           Moment{"MidParade", inParade},
                                           Moment{"MidReLottery", inReLottery},
                                           Moment{"MidPayout", inPayout}),
                         CaseName{});

}  // namespace
}  // namespace sorayu::test
