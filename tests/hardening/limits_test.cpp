// Play started from counters and board cells at their limits: a seeded run of whole
// spins stays defined (the sanitizer build traps any signed overflow) and every
// counter stays in its range. Single steps at the limits are in counters_test.cpp
// and scoreboard_test.cpp; this covers the paths between them (reach copies of
// the reel counter, the saturated cells under a payout and a spin charge).

#include <gtest/gtest.h>

#include <limits>

#include "flow/steps.h"
#include "spin_deadline.h"

namespace sorayu {
namespace {

constexpr auto kMax32 = std::numeric_limits<std::int32_t>::max();
constexpr auto kMax64 = std::numeric_limits<std::int64_t>::max();
constexpr auto kMin64 = std::numeric_limits<std::int64_t>::min();
constexpr TimerId kReelStep[] = {TimerId::Timer1, TimerId::Timer2, TimerId::Timer3};

TEST(Limits, WholeSpinsFromCountersAtTheirLimitsStayDefinedAndInRange) {
    Machine m(std::make_unique<SeededSource>(99));
    m.play.Spin = {kMax32, kMax32, kMax32};
    m.play.TaiStep = kMax32;
    for (int cell : {cell::kTotalSpins, cell::kDrought, cell::kKakuhenHits, cell::kNormalTypeHits,
                     cell::kNormalReachMisses, cell::kReLotteries})
        m.score.credit(cell, kMax64);
    m.score.credit(cell::kPoints, kMin64);  // spins cost points: the floor is met first
    m.pressStart();
    test::SpinDeadline deadline;
    while (m.ticks(TimerId::Hitiv3) < 3) {
        ASSERT_LT(m.now(), VirtualMs{6} * 3600 * 1000);
        m.advanceTo(m.nextDue().value_or(m.now()));
        ASSERT_TRUE(deadline.kept(m));
        // Each counter comes into range at its first step and stays there.
        for (std::size_t reel = 0; reel < 3; ++reel) {
            const std::int32_t spin = m.play.Spin[reel];
            if (m.ticks(kReelStep[reel]) > 0) {
                ASSERT_TRUE(spin >= 0 && spin <= 14) << spin << " at " << m.now();
            }
        }
        if (m.ticks(TimerId::Ttai) > 0) {
            ASSERT_TRUE(m.play.TaiStep >= 0 && m.play.TaiStep <= 7) << m.play.TaiStep;
        }
    }
    EXPECT_EQ(m.score.value(cell::kTotalSpins), kMax64);
    EXPECT_EQ(m.board.caption(el::Date1(cell::kTotalSpins)), "9223372036854775807");
    // The last payout lifted the points off the floor, and reset the drought.
    EXPECT_GE(m.score.value(cell::kPoints), kMin64 + 370);
    EXPECT_EQ(m.score.value(cell::kDrought), 0);
}

}  // namespace
}  // namespace sorayu
