// Draw: the range of its values, its sources, and pinned seeded output.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <set>
#include <vector>

#include "case_name.h"
#include "flow/draw.h"
#include "scripted_draw.h"

namespace sorayu {
namespace {

constexpr std::array<int, 8> kDrawSizes{2, 3, 5, 9, 12, 14, 15, 20};

TEST(Draw, ScalesAWordOntoEveryValueFromZeroToNMinusOne) {
    for (int n : kDrawSizes) {
        EXPECT_EQ(uniformBelow(0, n), 0) << n;
        EXPECT_EQ(uniformBelow(std::numeric_limits<std::uint64_t>::max(), n), n - 1) << n;
        // The bucket edges: the word at k/n of the range lands on k.
        for (int k = 0; k < n; ++k) {
            const auto word = static_cast<std::uint64_t>((static_cast<long double>(k) + 0.5L) / n *
                                                         18446744073709551616.0L);
            EXPECT_EQ(uniformBelow(word, n), k) << n << " " << k;
        }
    }
}

TEST(Draw, SeededValuesArePinnedSoAChangeToRandomnessIsAVisibleDecision) {
    Draw draw(std::make_unique<SeededSource>(42));
    std::vector<int> values;
    for (int i = 0; i < 12; ++i)
        values.push_back(draw(14));
    EXPECT_EQ(values, (std::vector<int>{10, 2, 3, 4, 0, 12, 3, 11, 4, 8, 2, 6}));
}

TEST(Draw, EachValueIsAboutEquallyLikely) {
    Draw draw(std::make_unique<SeededSource>(7));
    for (int n : kDrawSizes) {
        std::vector<int> counts(static_cast<std::size_t>(n));
        constexpr int kDraws = 60000;
        for (int i = 0; i < kDraws; ++i)
            ++counts[static_cast<std::size_t>(draw(n))];
        // Chi-square with n-1 degrees of freedom stays far below 60 for a fair draw.
        double chi2 = 0;
        const double expected = static_cast<double>(kDraws) / n;
        for (int c : counts)
            chi2 += (c - expected) * (c - expected) / expected;
        EXPECT_LT(chi2, 60.0) << "Draw(" << n << ")";
    }
}

TEST(Draw, TimeOfDayDrawsInOneHandlerStayIndependentWhenTheClockStandsStill) {
    const std::uint64_t frozen = 1'765'000'000'000'000ULL;
    Draw draw(std::make_unique<TimeOfDaySource>([frozen] { return frozen; }));
    std::set<int> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(draw(20));
    EXPECT_EQ(seen.size(), 20u);
}

TEST(Draw, ObserverSeesEveryDrawWithItsRange) {
    Draw draw(std::make_unique<SeededSource>(1));
    std::vector<std::pair<int, int>> seen;
    draw.setObserver([&](int n, int v) { seen.emplace_back(n, v); });
    const int a = draw(9);
    const int b = draw(2);
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{9, a}, {2, b}}));
}

struct Mismatch {
    const char* name;
    test::Expected scripted;
    int drawn;  // the range the step draws from
    const char* message;
};

class ScriptedRange : public ::testing::TestWithParam<Mismatch> {};

// A script and a step that disagree fail the test with a message, and the step
// still gets a value it can use, so the test goes on to report and end.
TEST_P(ScriptedRange, FailsWithAMessageAndGivesTheStepAValueFromItsRange) {
    const Mismatch& c = GetParam();
    test::ScriptedDraws draws;
    int value = -1;
    EXPECT_NONFATAL_FAILURE(
        {
            draws.expect({c.scripted});
            value = draws.draw(c.drawn);
        },
        c.message);
    EXPECT_GE(value, 0);
    EXPECT_LT(value, c.drawn);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScriptedRange,
    ::testing::Values(
        Mismatch{"StepDrawsANarrowerRange", {20, 17}, 14, "drew Draw(14) where the script"},
        Mismatch{"ScriptValueOutsideItsRange", {14, 14}, 14, "outside 0..13"}),
    test::CaseName{});

}  // namespace
}  // namespace sorayu
