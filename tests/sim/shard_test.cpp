// A --json report read back as a shard: every figure exact (64-bit seeds and counts,
// negative points), and anything this program could not have written refused,
// saying where and what is wrong.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

#include "case_name.h"
#include "report_json.h"
#include "run.h"
#include "shard.h"
#include "tally_json.h"

namespace sorayu::sim {
namespace {

// Plays to seeds up to the top of 64 bits, and keeps the slump, whose points go
// below zero.
const Tally& played() {
    // Played once and shared by all tests here. The SpinsEdited row counts on the 400 spins, and
    // RunsOfAnotherSeed on the seed not being 5.
    static const Tally t = runOne({.seed = UINT64_MAX, .spins = 400, .keepSlump = true});
    return t;
}

TEST(Shard, ReadsBackEveryFigureItsReportWrote) {
    const Tally& t = played();
    // Must come before the next line, since front() of an empty vector is undefined.
    ASSERT_FALSE(t.slump.columns().empty());
    ASSERT_LT(t.slump.columns().front().low, 0) << "no negative figure to read back";
    const std::string report = jsonReport(t, 1, 7);
    const Shard s = readShard(report);
    EXPECT_EQ(s.tally.seed, UINT64_MAX);
    EXPECT_EQ(s.wallMs, 7);
    EXPECT_EQ(s.tally.slump.columns().front().low, t.slump.columns().front().low);
    // Writing the shard out again compares every figure of the report without naming them, so a
    // figure added to the report later is covered too. The job count and wall time have to be the
    // same in both calls.
    EXPECT_EQ(jsonReport(s.tally, 1, 7), report) << "a figure was lost on the way back";
}

struct Bad {
    const char* name;
    // Returns text and not Json, so that a row can also give something that is no JSON at all. The
    // report comes by value, so a row may change it freely.
    std::function<std::string(Json)> edit;  // the report, changed
    const char* says;
};

// Dumps without spaces or line breaks; the rows that search the text for a key and its colon
// depend on that.
std::string dumped(const Json& j) {
    return j.dump();
}

const Bad kBad[] = {
    {"Empty", [](Json) { return std::string(); }, "not a whole JSON report"},
    {"CutShort", [](Json j) { return dumped(j).substr(0, 900); }, "not a whole JSON report"},
    {"TextAfterTheEnd", [](Json j) { return dumped(j) + " x"; }, "not a whole JSON report"},
    {"LoneSurrogate",
     [](Json j) {
         // The 10 is the length of the text searched for, so the insertion lands just inside the
         // first board string. It replaces 0 characters with the escape of a high surrogate that
         // has no low one after it.
         std::string s = dumped(j);
         return s.replace(s.find("\"board\":[\"") + 10, 0, "\\ud83d");
     },
     "not a whole JSON report"},
    {"DeepNesting", [](Json) { return std::string(200000, '[') + std::string(200000, ']'); },
     "not a sorayu-sim --json report: it holds no shard"},
    {"AnotherProgram",
     [](Json j) {
         j["shard"]["program"] = "other";
         return dumped(j);
     },
     "it holds no shard"},
    {"CountPastSixtyFourBits",
     [](Json j) {
         // Edited as text because 2^64 fits no integer a Json can hold. The old number is left
         // behind a new key, x, so the report stays valid JSON; the parser reads the new one as
         // floating point, hence the form in the message.
         std::string s = dumped(j);
         return s.replace(s.find("\"draws\":"), 8, "\"draws\":18446744073709551616,\"x\":");
     },
     "draws: a whole number from 0 to 18446744073709551615 expected, not 1.8446744073709552e+19"},
    {"NegativeCountInAMode",
     [](Json j) {
         j["shard"]["modes"][1]["hits"] = -1;
         return dumped(j);
     },
     "modes: hits: a whole number from 0 to 18446744073709551615 expected, not -1"},
    {"FractionalVirtualTime",
     [](Json j) {
         j["game_ms"] = 1.5;
         return dumped(j);
     },
     "game_ms: a 64-bit whole number expected, not 1.5"},
    {"SignedFigurePastItsRange",
     [](Json j) {
         // Fits an unsigned 64-bit number but not the signed one this figure is, whose greatest
         // value is 9223372036854775807.
         j["shard"]["slump"]["last"] = UINT64_MAX;
         return dumped(j);
     },
     "slump: a 64-bit whole number expected, not 18446744073709551615"},
    {"TickCountAsText",
     [](Json j) {
         j["ticks"]["Timer8"] = "7";
         return dumped(j);
     },
     "ticks: a whole number from 0 to 18446744073709551615 expected, not \"7\""},
    {"TimerMissing",
     [](Json j) {
         j["ticks"].erase("Gungo");
         return dumped(j);
     },
     "ticks: no \"Gungo\""},
    {"ModeCountMissing",
     [](Json j) {
         j["shard"]["modes"][0].erase("reaches");
         return dumped(j);
     },
     "modes: no \"reaches\""},
    {"TopFigureMissing",
     [](Json j) {
         j.erase("draws");
         return dumped(j);
     },
     "report: no \"draws\""},
    {"PresentationMissing",
     [](Json j) {
         // The array still holds valid counts but is one short, 6 in place of 7.
         j["shard"]["modes"][0]["hit_shows"].erase(0);
         return dumped(j);
     },
     "modes: hit_shows: an array of 7 expected, not of 6"},
    {"BoardTextAsNumber",
     [](Json j) {
         j["board"][3] = 3;
         return dumped(j);
     },
     "board: a string expected"},
    {"RunsOfAnotherSeed",
     [](Json j) {
         // Here and in the next row each figure is well formed by itself; only the figures taken
         // together disagree.
         j["seed"] = 5;
         return dumped(j);
     },
     "its runs do not begin with its seed"},
    {"SpinsEdited",
     [](Json j) {
         j["spins"] = 401;
         return dumped(j);
     },
     "its spins do not add up"},
};

class BadShard : public ::testing::TestWithParam<Bad> {};

TEST_P(BadShard, IsRefusedSayingWhy) {
    const std::string text = GetParam().edit(Json::parse(jsonReport(played(), 1, 0)));
    try {
        // Reaching the next line means nothing was thrown. An exception of another type is not
        // caught here, and gtest reports it as a failure.
        readShard(text);
        FAIL() << "accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().says), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Table, BadShard, ::testing::ValuesIn(kBad), test::CaseName{});

}  // namespace
}  // namespace sorayu::sim
