// The merge's contract: every tally real play gives keeps it, a tally with one
// figure changed breaks it and says which, and a merge refuses a shard that breaks
// it, or sums that overflow, leaving what it merged before as it was.

#include "merge_contract.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "report_json.h"
#include "run.h"
#include "shard.h"

namespace sorayu::sim {
namespace {

// Plays short real games into tallies and holds them against mergeContractFault, which gives an
// empty text for a tally that keeps the contract and otherwise says which rule is broken. The
// kBroken table then edits copies of one played tally, one edit a row. The ShardMerge tests go the
// longer way: a tally is written as report text, add takes or refuses that text, and result holds
// the sum so far. The overflow test adds to the same merge again after a refusal, so it depends on
// a refused shard leaving nothing behind.
constexpr std::uint64_t kTop = std::numeric_limits<std::uint64_t>::max();

Tally played(std::uint64_t seed, std::uint64_t spins, unsigned jobs = 1) {
    return runMany(seed, spins, jobs, true, nullptr);
}

// The wall time is a fixed 5 ms and the job count is the number of runs, so two texts differ only
// if the tallies do. That lets the tests below compare whole reports as strings.
std::string shardText(const Tally& t) {
    return jsonReport(t, static_cast<unsigned>(t.runs.size()), 5);
}

TEST(MergeContract, HoldsForRealPlay) {
    // The spins are shared among the jobs: 900 over 3 is 300 a run. In the last row the second
    // seed wraps from the top of 64 bits to 0.
    const struct {
        std::uint64_t seed, spins;
        unsigned jobs;
    } kRuns[] = {{1, 1, 1}, {5, 300, 1}, {6, 2500, 1}, {40, 900, 3}, {kTop, 100, 2}};
    for (const auto& r : kRuns) {
        const Tally t = played(r.seed, r.spins, r.jobs);
        EXPECT_EQ(mergeContractFault(t, 0), "") << "seed " << r.seed << ", " << r.spins;
    }
}

struct Broken {
    const char* name;
    std::function<void(Tally&)> change;
    const char* says;
};

// One point is the smallest change there is, so the points rule has to be exact and not hold
// within a margin.
void bump(std::int64_t& v) {
    ++v;
}

const Broken kBroken[] = {
    {"GameTimeBelowZero", [](Tally& t) { t.gameMs = -1; }, "below zero"},
    {"SeedTwice", [](Tally& t) { t.runs.push_back(t.runs.front()); }, "seed 9 twice"},
    {"FirstRunNotItsSeed", [](Tally& t) { ++t.seed; }, "do not begin with its seed"},
    {"SpinsOneMore", [](Tally& t) { ++t.spins; }, "spins do not add up"},
    {"RunOfNoSpins",
     [](Tally& t) {
         // A run of 0 spins leaves the sum of the runs' spins as it was, and 77 is not a seed
         // already listed, so the zero count is the only thing wrong.
         t.runs.push_back({77, 0});
     },
     "has 0 spins"},
    {"ModeSpinsOneMore", [](Tally& t) { ++t.mode[kKakuhen].spins; }, "spins do not add up"},
    {"HitWithoutItsShow", [](Tally& t) { ++t.mode[kNormal].hits; }, "hit shows"},
    {"MissWithoutAReach", [](Tally& t) { ++t.mode[kNormal].missShows[0]; }, "hits and misses"},
    {"MoreKakuhenHitsThanHits",
     [](Tally& t) { t.mode[kKakuhen].kakuhenHits = t.mode[kKakuhen].hits + 1; }, "kakuhen hits"},
    {"NoticeHitWithoutItsReach",
     [](Tally& t) { t.mode[kNormal].noticeHits[0] = t.mode[kNormal].noticeReaches[0] + 1; },
     "notices"},
    {"StretchToAHitTooMany", [](Tally& t) { ++t.mode[kNormal].spinsToHit.back(); },
     "spins to each hit"},
    {"BoardPointsOff", [](Tally& t) { bump(t.values[cell::kPoints]); }, "points"},
    {"BoardCountBelowZero", [](Tally& t) { t.values[cell::kParadeSuperMisses] = -1; },
     "below zero"},
    {"BoardTextNotItsValue", [](Tally& t) { t.scoreboard[cell::kPoints] += "0"; }, "board's text"},
    {"BoardCaptionChanged", [](Tally& t) { t.scoreboard[0] = "x"; }, "captions"},
    {"ChainTooMany", [](Tally& t) { ++t.streaks.back(); }, "chains"},
    {"DroughtLongerThanAnyRun", [](Tally& t) { t.longestDrought = t.spins + 1; }, "droughts"},
    {"SlumpColumnOutsideItsSpins",
     [](Tally& t) {
         // This is a copy, so the series has to be rebuilt to take the edit. Index 1 is the
         // "column 2" of the message, which counts from 1; its high now lies at a spin that
         // belongs to the column before.
         auto columns = t.slump.columns();
         columns[1].highAt = columns[0].highAt;
         t.slump = SlumpSeries(t.slump.spins(), t.slump.last(), columns);
     },
     "slump column 2"},
    {"SlumpOfAnotherRun",
     [](Tally& t) {
         t.slump = SlumpSeries(t.slump.spins() + 1, t.slump.last(), t.slump.columns());
     },
     "not its first run's"},
};

void PrintTo(const Broken& b, std::ostream* os) {
    *os << b.name;
}

class BrokenTally : public ::testing::TestWithParam<Broken> {};

TEST_P(BrokenTally, BreaksTheContractAndSaysWhere) {
    static const Tally real = played(9, 3000);
    // Checked before the edit, so that a fault found afterwards can come from the edit alone. The
    // tally is played once and copied for each row.
    ASSERT_EQ(mergeContractFault(real, 0), "");
    Tally t = real;
    GetParam().change(t);
    EXPECT_NE(mergeContractFault(t, 0).find(GetParam().says), std::string::npos)
        << mergeContractFault(t, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, BrokenTally, ::testing::ValuesIn(kBroken),
                         [](const auto& p) { return std::string(p.param.name); });

// Counts near the top of 64 bits in each of two shards once wrapped round in their
// sum (and wall times, signed, overflowed).
TEST(ShardMerge, RefusesSumsThatOverflowAndKeepsWhatItHad) {
    Tally a = played(5, 200), b = played(6, 200);
    // Each count fits by itself, but their sum would wrap round to kTop - 3.
    a.draws = b.draws = kTop - 1;
    ShardMerge m;
    ASSERT_TRUE(m.add("a.json", shardText(a))) << m.error();
    EXPECT_FALSE(m.add("b.json", shardText(b)));
    EXPECT_EQ(m.error(), "b.json: added to the files before it, a sum does not fit its count");
    EXPECT_EQ(shardText(m.result()), shardText(a)) << "the refused shard was partly added";
    // Seed 6 again, as in the refused shard: had its seed been kept, this one would be refused as
    // a duplicate.
    Tally c = played(6, 100);
    // kTop - 1 and 1 make exactly kTop, the greatest sum that still fits.
    c.draws = 1;
    EXPECT_TRUE(m.add("c.json", shardText(c))) << "a seed of the refused shard held: " << m.error();
    EXPECT_EQ(m.result().draws, kTop);

    // The draws of these two shards fit, as shown above, so only the wall times can be refused:
    // the greatest signed value and 5 more.
    ShardMerge times;
    ASSERT_TRUE(times.add("a.json", jsonReport(a, 1, std::numeric_limits<std::int64_t>::max())));
    EXPECT_FALSE(times.add("c.json", shardText(c)));
    EXPECT_EQ(times.error(),
              "c.json: added to the files before it, the wall time does not fit its count");
}

TEST(ShardMerge, RefusesAShardThatBreaksTheContractNamingIt) {
    Tally t = played(5, 200);
    // The board's text keeps the old points, yet the error expected is the one about the points.
    t.values[cell::kPoints] += 370;
    ShardMerge m;
    EXPECT_FALSE(m.add("edited.json", shardText(t)));
    EXPECT_EQ(m.error(), "edited.json: its points are not its hits and spins");
}

// A study's seeds may wrap past the top: its first run was once sorted after seed 0,
// and the merged report no longer began with its seed, so it could not be merged again.
TEST(ShardMerge, OfAReportWhoseSeedsWrapIsThatReport) {
    // Two runs of 100 spins, with seeds kTop and 0 in that order.
    const std::string text = shardText(played(kTop, 200, 2));
    ShardMerge once;
    ASSERT_TRUE(once.add("wrapped.json", text)) << once.error();
    const std::string merged = shardText(once.result());
    EXPECT_EQ(merged, text);
    ShardMerge again;
    EXPECT_TRUE(again.add("merged.json", merged)) << again.error();
}

}  // namespace
}  // namespace sorayu::sim
