// Runs merged into one tally: counts add up, but a figure that says where a machine
// stands or how far it went (droughts, the longest chain) is not a sum.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <ostream>
#include <string>

#include "case_name.h"
#include "run.h"
#include "stats.h"

namespace sorayu::sim {
namespace {

constexpr auto kDroughtCell = static_cast<std::size_t>(cell::kDrought);

struct RunFigures {
    std::uint64_t spins;
    std::uint64_t longestDrought;
    std::uint64_t currentDrought;
    std::initializer_list<std::size_t> chains;  // each complete chain's hits
};

Tally tallyOf(const RunFigures& f) {
    Tally t;
    t.spins = f.spins;
    t.runs = {{0, f.spins}};
    t.values[static_cast<std::size_t>(cell::kTotalSpins)] = static_cast<std::int64_t>(f.spins);
    t.longestDrought = f.longestDrought;
    t.currentDrought = f.currentDrought;
    t.values[kDroughtCell] = static_cast<std::int64_t>(f.currentDrought);
    t.scoreboard[kDroughtCell] = std::to_string(f.currentDrought);
    for (std::size_t hits : f.chains)
        addCount(t.streaks, hits);
    return t;
}

struct Merge {
    const char* name;
    RunFigures first, second;
    std::uint64_t longestDrought, currentDrought, longestChain, chains;
};

const Merge kMerges[] = {
    {"SecondRunWentFurther", {500, 412, 37, {1, 3, 4, 4}}, {500, 980, 5, {7}}, 980, 37, 7, 5},
    {"FirstRunWentFurther", {500, 980, 5, {2, 9}}, {700, 412, 700, {1, 3}}, 980, 5, 9, 4},
    {"AlikeRuns", {300, 250, 250, {2}}, {300, 250, 250, {2}}, 250, 250, 2, 2},
    {"SecondRunWithoutChains", {400, 90, 0, {5}}, {400, 400, 400, {}}, 400, 0, 5, 1},
    {"FirstRunWithoutChains", {400, 400, 400, {}}, {400, 90, 0, {5}}, 400, 400, 5, 1},
};

void PrintTo(const Merge& c, std::ostream* os) {
    *os << c.name;
}

class MergedRuns : public ::testing::TestWithParam<Merge> {};

TEST_P(MergedRuns, KeepTheLongestDroughtAndChainAndTheFirstRunsCurrentDrought) {
    const Merge& c = GetParam();
    Tally t = tallyOf(c.first);
    t.add(tallyOf(c.second));
    ASSERT_EQ(t.runs.size(), 2u);
    EXPECT_EQ(t.runs[1].spins, c.second.spins) << "the second run is listed after the first";
    EXPECT_EQ(t.spins, c.first.spins + c.second.spins);
    EXPECT_EQ(t.longestDrought, c.longestDrought) << "最大はまり of the two runs";
    EXPECT_EQ(t.currentDrought, c.currentDrought) << "現在はまり数 stays the first run's";
    EXPECT_EQ(t.values[kDroughtCell], static_cast<std::int64_t>(c.currentDrought))
        << "the board's drought cell stays the first run's";
    EXPECT_EQ(t.scoreboard[kDroughtCell], std::to_string(c.currentDrought));
    ASSERT_FALSE(t.streaks.empty());
    EXPECT_EQ(t.streaks.size() - 1, c.longestChain) << "最大連チャン of the two runs";
    EXPECT_EQ(histogramTotal(t.streaks), c.chains) << "complete chains add up";
}

INSTANTIATE_TEST_SUITE_P(Table, MergedRuns, ::testing::ValuesIn(kMerges), test::CaseName{});

// The simulator's runs on several threads are merged by the same code, in seed order.
TEST(MergedRuns, OfTheSimulatorsThreadsAreTheirSeparateRunsMerged) {
    constexpr std::uint64_t kSpins = 1500;
    const Tally first = runOne({.seed = 8, .spins = kSpins});
    const Tally second = runOne({.seed = 9, .spins = kSpins});
    const Tally both = runMany(8, 2 * kSpins, 2, false, nullptr);
    EXPECT_EQ(both.longestDrought, std::max(first.longestDrought, second.longestDrought));
    EXPECT_EQ(both.currentDrought, first.currentDrought);
    EXPECT_EQ(both.scoreboard[kDroughtCell], first.scoreboard[kDroughtCell]);
    EXPECT_EQ(both.streaks.size(), std::max(first.streaks.size(), second.streaks.size()));
    EXPECT_NE(first.longestDrought, second.longestDrought) << "the seeds tell nothing apart";
}

}  // namespace
}  // namespace sorayu::sim
