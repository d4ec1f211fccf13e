// The watching options of the command line: each value as documented, and every bad
// one a single line naming the option and what it wants.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "case_name.h"
#include "window/program/command_line.h"

namespace sorayu::test {
namespace {

// One row of the table: the arguments to parse and what parseCommandLine must return for them. The
// fields from seed to trace count only when error is empty; in a refused row they merely fill
// their places in the initialiser.
struct WatchArgsCase {
    const char* name;
    // Views of string literals, which last as long as the program, so copies of a row stay valid.
    std::vector<std::string_view> args;
    // Empty means the option was not given, which differs from a given 0: "--seed=0" must yield 0.
    std::optional<std::uint64_t> seed;
    std::optional<std::uint64_t> fromSpin;
    // 1 when --speed is not given. Both "8" and "x4" are accepted spellings, the latter yielding
    // 4.
    int speed;
    // Off when --skip is not given, yet the word "off" is refused as a value.
    SkipTo skip;
    std::optional<std::string> trace;
    // The whole message, compared exactly; empty when the arguments are accepted.
    std::string error;
};

// GoogleTest finds this by the argument's type and prints the row's name in place of its raw
// bytes.
void PrintTo(const WatchArgsCase& c, std::ostream* os) {
    *os << c.name;
}

class WatchArgs : public ::testing::TestWithParam<WatchArgsCase> {};

TEST_P(WatchArgs, ParseAsDocumented) {
    const WatchArgsCase& c = GetParam();
    const CommandLine got = parseCommandLine(c.args);
    // Checked for each row, so a good row also proves that no message was produced.
    EXPECT_EQ(got.error, c.error);
    // A refused row ends here: what the parser leaves in its other fields after an error is not
    // pinned down.
    if (!c.error.empty()) return;
    EXPECT_EQ(got.seed, c.seed);
    EXPECT_EQ(got.fromSpin, c.fromSpin);
    EXPECT_EQ(got.speed, c.speed);
    EXPECT_EQ(got.skip, c.skip);
    EXPECT_EQ(got.trace, c.trace);
}

// Serves seed and fromSpin, which share a type; trace holds a string, so its rows use
// std::nullopt.
constexpr std::optional<std::uint64_t> kNone;
// Ends without a space, so each row appends one with the quoted value. The upper bound is 2^64 -
// 1: LargestSeed passes exactly that, and SeedPastSixtyFourBits one more.
const std::string kSeedWants = "--seed wants a whole number from 0 to 18446744073709551615, not";

// A leading dash does not by itself make a value missing: "-" is a good --trace value and "-1"
// reaches the seed's number check, but "--mute" after --seed gives "needs a value".
INSTANTIATE_TEST_SUITE_P(
    Table, WatchArgs,
    ::testing::Values(
        WatchArgsCase{"AllOfThem",
                      {"--seed", "42", "--from-spin", "77862", "--speed", "8", "--skip", "super",
                       "--trace", "-"},
                      42,
                      77862,
                      8,
                      SkipTo::Super,
                      "-",
                      ""},
        WatchArgsCase{"AttachedValues",
                      {"--seed=0", "--speed=x4", "--skip=hit", "--trace=t.txt"},
                      0,
                      kNone,
                      4,
                      SkipTo::Hit,
                      "t.txt",
                      ""},
        WatchArgsCase{"LargestSeed",
                      {"--seed", "18446744073709551615"},
                      18446744073709551615u,
                      kNone,
                      1,
                      SkipTo::Off,
                      std::nullopt,
                      ""},
        WatchArgsCase{"SeedPastSixtyFourBits",
                      {"--seed", "18446744073709551616"},
                      kNone,
                      kNone,
                      1,
                      SkipTo::Off,
                      std::nullopt,
                      kSeedWants + " '18446744073709551616'"},
        WatchArgsCase{"NegativeSeed",
                      {"--seed", "-1"},
                      kNone,
                      kNone,
                      1,
                      SkipTo::Off,
                      std::nullopt,
                      kSeedWants + " '-1'"},
        WatchArgsCase{"SeedWithSign",
                      {"--seed=+5"},
                      kNone,
                      kNone,
                      1,
                      SkipTo::Off,
                      std::nullopt,
                      kSeedWants + " '+5'"},
        WatchArgsCase{"SpinZero",
                      {"--from-spin", "0"},
                      kNone,
                      kNone,
                      1,
                      SkipTo::Off,
                      std::nullopt,
                      "--from-spin wants a spin number from 1, not '0'"},
        WatchArgsCase{"SpeedThree",
                      {"--speed", "3"},
                      kNone,
                      kNone,
                      1,
                      SkipTo::Off,
                      std::nullopt,
                      "--speed wants 1, 2, 4 or 8, not '3'"},
        WatchArgsCase{"SkipOff",
                      {"--skip", "off"},
                      kNone,
                      kNone,
                      1,
                      SkipTo::Off,
                      std::nullopt,
                      "--skip wants reach, super or hit, not 'off'"},
        WatchArgsCase{
            "SkipReach", {"--skip", "reach"}, kNone, kNone, 1, SkipTo::Reach, std::nullopt, ""},
        WatchArgsCase{"MissingValue",
                      {"--trace"},
                      kNone,
                      kNone,
                      1,
                      SkipTo::Off,
                      std::nullopt,
                      "--trace needs a value"},
        WatchArgsCase{"ValueForgottenBeforeAnOption",
                      {"--seed", "--mute"},
                      kNone,
                      kNone,
                      1,
                      SkipTo::Off,
                      std::nullopt,
                      "--seed needs a value"}),
    CaseName{});

}  // namespace
}  // namespace sorayu::test
