// The slump series stays small at any length of play and keeps every extreme,
// whether it was told the run's length or grows with play.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>

#include "counter/slump.h"
#include "flow/draw.h"

namespace sorayu {
namespace {

// A balance that wanders as play does: -11 a spin, now and then a payout.
struct Walk {
    explicit Walk(std::uint64_t seed) : state(seed) {}
    std::int64_t next() { return points += (splitmix64(state) % 3 == 0) ? 370 : -11; }
    std::uint64_t state;
    std::int64_t points = 0;
};

TEST(SlumpSeries, KeepsBoundedColumnsWithThePlaysExtremes) {
    for (const bool told : {true, false}) {
        for (const std::uint64_t spins :
             {std::uint64_t{1}, std::uint64_t{10}, std::uint64_t{1199}, std::uint64_t{1200},
              std::uint64_t{1201}, std::uint64_t{2401}, std::uint64_t{3000}, std::uint64_t{20'000},
              std::uint64_t{100'000}, std::uint64_t{1'000'001}, std::uint64_t{1'000'003}}) {
            SCOPED_TRACE(testing::Message() << (told ? "told " : "growing ") << spins);
            SlumpSeries s = told ? SlumpSeries(spins) : SlumpSeries();
            Walk walk(spins);
            std::int64_t points = 0, lowest = 0, highest = 0;
            std::uint64_t lowestAt = 0, highestAt = 0;
            for (std::uint64_t i = 1; i <= spins; ++i) {
                points = walk.next();
                if (points < lowest || i == 1) lowest = points, lowestAt = i;
                if (points > highest || i == 1) highest = points, highestAt = i;
                s.add(points);
            }
            ASSERT_LE(s.columns().size(), SlumpSeries::kColumns);
            EXPECT_EQ(s.spins(), spins);
            EXPECT_EQ(s.last(), points);
            // Every spin is in one column, and the columns follow each other.
            EXPECT_EQ((spins + s.spinsPerColumn() - 1) / s.spinsPerColumn(), s.columns().size());
            const auto low = std::min_element(s.columns().begin(), s.columns().end(),
                                              [](auto& a, auto& b) { return a.low < b.low; });
            const auto high = std::max_element(s.columns().begin(), s.columns().end(),
                                               [](auto& a, auto& b) { return a.high < b.high; });
            EXPECT_EQ(low->low, lowest);
            EXPECT_EQ(low->lowAt, lowestAt);
            EXPECT_EQ(high->high, highest);
            EXPECT_EQ(high->highAt, highestAt);
            // Told its length, a series takes the fewest spins a column that fit the run
            // in its columns, from the start: it never halves them, and its last column
            // ends at the final spin.
            if (told) {
                const std::uint64_t perColumn =
                    (spins + SlumpSeries::kColumns - 1) / SlumpSeries::kColumns;
                EXPECT_EQ(s.spinsPerColumn(), perColumn)
                    << "wanted ceil(" << spins << " / " << SlumpSeries::kColumns
                    << ") spins a column";
                EXPECT_EQ(s.columns().size(), (spins + perColumn - 1) / perColumn)
                    << "wanted a column for every " << perColumn << " spins";
                const SlumpColumn& end = s.columns().back();
                EXPECT_TRUE(end.low <= points && points <= end.high &&
                            std::max(end.lowAt, end.highAt) <= spins &&
                            spins - std::min(end.lowAt, end.highAt) < perColumn)
                    << "the last column, spins " << end.lowAt << " and " << end.highAt << ", "
                    << end.low << " to " << end.high << ", should hold the final spin " << spins
                    << " and its balance " << points;
            }
            // A growing series keeps at least half its room in use once it has merged.
            if (!told && spins > SlumpSeries::kColumns) {
                EXPECT_GT(s.columns().size(), SlumpSeries::kColumns / 2);
            }
        }
    }
}

// Merging columns in pairs gives what a series told the length from the start
// gives: the same columns, extremes and the spins they fell on.
TEST(SlumpSeries, AGrowingSeriesMergesToWhatAToldOneKeeps) {
    for (const std::uint64_t perColumn : {1u, 2u, 8u, 64u}) {
        const std::uint64_t spins = SlumpSeries::kColumns * perColumn;
        SlumpSeries told(spins), growing;
        Walk walk(perColumn);
        for (std::uint64_t i = 0; i < spins; ++i) {
            const std::int64_t p = walk.next();
            told.add(p);
            growing.add(p);
        }
        ASSERT_EQ(growing.spinsPerColumn(), perColumn);
        ASSERT_EQ(growing.columns().size(), told.columns().size());
        for (std::size_t c = 0; c < told.columns().size(); ++c) {
            const SlumpColumn& a = told.columns()[c];
            const SlumpColumn& b = growing.columns()[c];
            EXPECT_TRUE(a.low == b.low && a.lowAt == b.lowAt && a.high == b.high &&
                        a.highAt == b.highAt)
                << perColumn << " spins a column, column " << c;
        }
    }
}

// A run of a hundred billion spins asks for no more room than a short one, and
// a series that grows never asks for more.
TEST(SlumpSeries, ReservesTheSameRoomForTheLongestRun) {
    const SlumpSeries longest(100'000'000'000);
    EXPECT_LE(longest.columns().capacity(), SlumpSeries::kColumns);
    SlumpSeries growing;
    for (int i = 0; i < 300'000; ++i)
        growing.add(i % 7);
    EXPECT_LE(growing.columns().capacity(), SlumpSeries::kColumns);
}

}  // namespace
}  // namespace sorayu
