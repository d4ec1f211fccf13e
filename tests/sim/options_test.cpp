// The command line: good forms parse to their options, bad ones say what is wrong.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "options.h"
#include "run.h"

namespace sorayu::sim {
namespace {

Parsed parse(std::vector<std::string_view> args) {
    return parseArgs(args);
}

TEST(Options, DefaultsAndEveryOption) {
    const Parsed none = parse({});
    EXPECT_TRUE(none.error.empty());
    EXPECT_EQ(none.options.spins, 100000u);
    EXPECT_EQ(none.options.jobs, 1u);
    EXPECT_FALSE(none.options.seed.has_value());

    const Parsed all = parse(
        {"--spins", "5", "--seed=18446744073709551615", "--jobs", "3", "--json", "--plots", "out"});
    ASSERT_TRUE(all.error.empty()) << all.error;
    EXPECT_EQ(all.options.spins, 5u);
    EXPECT_EQ(all.options.seed, 18446744073709551615u);
    EXPECT_EQ(all.options.jobs, 3u);
    EXPECT_TRUE(all.options.json);
    EXPECT_EQ(all.options.plots, "out");

    const Parsed most = parse({"--spins", "100000000000", "--hits", "-", "--trace=t.txt"});
    ASSERT_TRUE(most.error.empty()) << most.error;
    EXPECT_EQ(most.options.spins, kMaxSpins);
    EXPECT_EQ(most.options.hits, "-");
    EXPECT_TRUE(stdoutTaken(most.options));
}

TEST(Options, MergeTakesItsFilesAndAStudyItsShard) {
    const Parsed merge = parse({"a.json", "--merge", "b.json", "--json", "./--c.json"});
    ASSERT_TRUE(merge.error.empty()) << merge.error;
    EXPECT_TRUE(merge.options.merge);
    EXPECT_EQ(merge.options.shards, (std::vector<std::string>{"a.json", "b.json", "./--c.json"}));

    const Parsed shard = parse({"--seed", "7", "--shard", "18446744073709551615"});
    ASSERT_TRUE(shard.error.empty()) << shard.error;
    EXPECT_EQ(shard.options.shard, 18446744073709551615u);
}

TEST(Options, SpinsPerRunIsTheCeilingWithoutOverflow) {
    EXPECT_EQ(spinsPerRun(10, 4), 3u);
    EXPECT_EQ(spinsPerRun(9, 3), 3u);
    EXPECT_EQ(spinsPerRun(1, 256), 1u);
    EXPECT_EQ(spinsPerRun(18446744073709551615u, 2), 9223372036854775808u);
    EXPECT_EQ(spinsPerRun(18446744073709551614u, 3), 6148914691236517205u);
}

struct Bad {
    const char* name;
    std::vector<std::string_view> args;
    const char* says;  // part of the one-line error
};

const Bad kBad[] = {
    {"SpinsNegative", {"--spins", "-3"}, "--spins wants"},
    {"SpinsNotANumber", {"--spins", "12x"}, "not '12x'"},
    {"SpinsMissingValue", {"--spins"}, "--spins needs a value"},
    {"UnknownOption", {"--fast"}, "unknown option '--fast'"},
    {"StrayArgument", {"100"}, "unexpected argument '100'"},
    {"ValueOnAFlag", {"--json=yes"}, "--json takes no value"},
    {"TraceWithJobs", {"--trace", "t.txt", "--jobs", "2"}, "--trace"},
    {"TraceAndJsonOnStdout", {"--trace", "-", "--json"}, "stdout"},
    {"EmptyPlots", {"--plots="}, "--plots needs a value"},
    // Once accepted: ceil(N/J) overflowed to a run of 0 spins, or the slump graph
    // asked for 8 bytes a spin and aborted.
    {"SpinsTopOf64Bits", {"--spins", "18446744073709551615", "--jobs", "2"}, "is too large"},
    {"SpinsATrillion", {"--spins", "1000000000000", "--plots", "p"}, "is too large"},
    {"SpinsBeyond64Bits", {"--spins", "99999999999999999999999"}, "is too large"},
    {"HitsWithJobs", {"--hits", "h.csv", "--jobs", "2"}, "--hits follows one run"},
    {"HitsAndJsonOnStdout", {"--hits", "-", "--json"}, "stdout"},
    {"HitsAndTraceOnStdout", {"--hits", "-", "--trace", "-"}, "stdout"},
    // Once taken as a file named --json, and two outputs written into one file.
    {"OptionAsAValue", {"--trace", "--json", "--spins", "3"}, "not the option '--json'"},
    {"OptionAsAnAttachedValue", {"--hits=--trace"}, "not the option '--trace'"},
    {"OneFileTwice", {"--trace", "out/x", "--hits", "out/./x"}, "name the same file"},
    {"MergeWithoutFiles", {"--merge", "--json"}, "--merge needs the files"},
    {"MergeWithSpins", {"--merge", "a.json", "--spins", "5"}, "cannot be used with --merge"},
    {"MergeWithTrace", {"--merge", "a.json", "--trace", "t"}, "--trace cannot be used"},
    {"ShardWithoutSeed", {"--shard", "3"}, "--shard needs --seed"},
    {"ShardWithJobs", {"--seed", "1", "--shard", "3", "--jobs", "2"}, "--shard is one run"},
    {"ShardNotANumber", {"--seed", "1", "--shard", "x"}, "--shard wants"},
    // Found by fuzzing: a line break or a terminal's escape in what a message quotes
    // was printed as it stood, and an empty file name was taken for a file to merge.
    {"LineBreakInAnOption", {"--hel\np"}, "unknown option '--hel\\np'"},
    {"EscapeInAValue", {"--spins", "\x1b[2J"}, "not '\\x1b[2J'"},
    {"EmptyFileToMerge", {"--merge", "a.json", ""}, "an empty argument"},
};

// Each number option at its least and its greatest, and one past each: the edges
// are where a slip of < for <= hides.
struct Edge {
    const char* name;
    std::vector<std::string_view> args;  // the option under test comes first
    std::optional<std::uint64_t> takes;  // the value it is taken as; none: refused
    const char* says = "";               // part of the refusal
};

void PrintTo(const Edge& e, std::ostream* os) {
    for (std::string_view a : e.args)
        *os << a << ' ';
}

std::uint64_t valueOf(const Options& o, std::string_view option) {
    if (option == "--spins") return o.spins;
    if (option == "--seed") return o.seed.value_or(~std::uint64_t{0} - 1);
    if (option == "--jobs") return o.jobs;
    return o.shard.value_or(~std::uint64_t{0} - 1);
}

constexpr std::uint64_t kTop = 18446744073709551615u;

const Edge kEdges[] = {
    {"SpinsLeast", {"--spins", "1"}, 1},
    {"SpinsZero",
     {"--spins", "0"},
     {},
     "--spins wants a whole number from 1 to 100000000000, not '0'"},
    {"SpinsGreatest", {"--spins", "100000000000"}, kMaxSpins},
    {"SpinsOneAboveTheLimit", {"--spins", "100000000001"}, {}, "at most 100000000000"},
    {"SeedLeast", {"--seed", "0"}, 0},
    {"SeedBelowZero", {"--seed", "-1"}, {}, "--seed wants a whole number from 0 to"},
    {"SeedGreatest", {"--seed", "18446744073709551615"}, kTop},
    {"SeedTooBig", {"--seed", "18446744073709551616"}, {}, "to 18446744073709551615, not '18446"},
    {"JobsLeast", {"--jobs", "1"}, 1},
    {"JobsZero", {"--jobs", "0"}, {}, "--jobs wants a whole number from 1 to 256, not '0'"},
    {"JobsGreatest", {"--jobs", "256"}, 256},
    {"JobsTooMany", {"--jobs", "257"}, {}, "--jobs wants a whole number from 1 to 256, not '257'"},
    {"ShardLeast", {"--shard", "0", "--seed", "1"}, 0},
    {"ShardBelowZero", {"--shard", "-1", "--seed", "1"}, {}, "--shard wants a whole number from 0"},
    {"ShardGreatest", {"--shard", "18446744073709551615", "--seed", "1"}, kTop},
    {"ShardTooBig",
     {"--shard", "18446744073709551616", "--seed", "1"},
     {},
     "to 18446744073709551615, not '18446"},
};

class NumberEdges : public ::testing::TestWithParam<Edge> {};

TEST_P(NumberEdges, TakeTheLeastAndTheGreatestAndRefuseOnePast) {
    const Edge& e = GetParam();
    const Parsed p = parse(e.args);
    if (e.takes) {
        ASSERT_TRUE(p.error.empty()) << e.args[0] << " " << e.args[1] << ": wanted it taken as "
                                     << *e.takes << ", refused with: " << p.error;
        EXPECT_EQ(valueOf(p.options, e.args[0]), *e.takes);
    } else {
        EXPECT_NE(p.error.find(e.says), std::string::npos)
            << e.args[0] << " " << e.args[1] << ": wanted a refusal saying \"" << e.says
            << "\", got \"" << p.error << "\"";
        EXPECT_EQ(p.error.find('\n'), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, NumberEdges, ::testing::ValuesIn(kEdges),
                         [](const auto& p) { return std::string(p.param.name); });

class BadArgs : public ::testing::TestWithParam<Bad> {};

TEST_P(BadArgs, AreRefusedWithAClearLine) {
    const Parsed p = parse(GetParam().args);
    EXPECT_NE(p.error.find(GetParam().says), std::string::npos)
        << "wanted a refusal saying \"" << GetParam().says << "\", got \"" << p.error << "\"";
    for (const char c : p.error)
        EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 || c == 0x7f) << p.error;
}

INSTANTIATE_TEST_SUITE_P(Table, BadArgs, ::testing::ValuesIn(kBad),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace sorayu::sim
