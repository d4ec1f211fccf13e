// The slump series stays small at any run length and keeps every extreme.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "counter/slump.h"
#include "flow/draw.h"

namespace sorayu::sim {
namespace {

TEST(SlumpSeries, KeepsBoundedColumnsWithTheRunsExtremes) {
    for (const std::uint64_t spins :
         {std::uint64_t{1}, std::uint64_t{1199}, std::uint64_t{1201}, std::uint64_t{1'000'003}}) {
        SlumpSeries s(spins);
        std::uint64_t state = spins;
        std::int64_t points = 0, lowest = 0, highest = 0;
        std::uint64_t lowestAt = 0, highestAt = 0;
        for (std::uint64_t i = 1; i <= spins; ++i) {
            points += (splitmix64(state) % 3 == 0) ? 370 : -11;
            if (points < lowest || i == 1) lowest = points, lowestAt = i;
            if (points > highest || i == 1) highest = points, highestAt = i;
            s.add(points);
        }
        ASSERT_LE(s.columns().size(), SlumpSeries::kColumns) << spins;
        EXPECT_EQ(s.spins(), spins);
        EXPECT_EQ(s.last(), points);
        const auto low = std::min_element(s.columns().begin(), s.columns().end(),
                                          [](auto& a, auto& b) { return a.low < b.low; });
        const auto high = std::max_element(s.columns().begin(), s.columns().end(),
                                           [](auto& a, auto& b) { return a.high < b.high; });
        EXPECT_EQ(low->low, lowest) << spins;
        EXPECT_EQ(low->lowAt, lowestAt) << spins;
        EXPECT_EQ(high->high, highest) << spins;
        EXPECT_EQ(high->highAt, highestAt) << spins;
    }
}

// A run of a hundred billion spins asks for no more room than a short one.
TEST(SlumpSeries, ReservesTheSameRoomForTheLongestRun) {
    const SlumpSeries longest(100'000'000'000);
    EXPECT_LE(longest.columns().capacity(), SlumpSeries::kColumns);
}

}  // namespace
}  // namespace sorayu::sim
