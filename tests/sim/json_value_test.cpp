// The JSON reader the merge uses: exact 64-bit numbers, escapes, and a clear
// refusal of anything that is not one whole document.

#include <gtest/gtest.h>

#include <string>

#include "json_value.h"

namespace sorayu::sim {
namespace {

TEST(JsonValue, ReadsWholeNumbersExactlyAndStringsWithTheirEscapes) {
    const JsonValue v = parseJson(
        R"( {"top": 18446744073709551615, "low": -9223372036854775808,
             "s": "a\"\\\/\n\u00e9\u3042\ud83d\ude00", "list": [1, [2], {}], "t": true, "n": null} )");
    EXPECT_EQ(v.at("top").unsignedNumber(), 18446744073709551615u);
    EXPECT_EQ(v.at("low").signedNumber(), INT64_MIN);
    EXPECT_EQ(v.at("s").string(), "a\"\\/\n\u00e9\u3042\U0001F600");
    EXPECT_EQ(v.at("list").array(3)[1].array(1)[0].unsignedNumber(), 2u);
    EXPECT_TRUE(v.at("t").boolean);
    EXPECT_EQ(v.at("n").kind, JsonValue::Kind::Null);
}

struct Bad {
    const char* name;
    const char* text;
    const char* says;
};

const Bad kBad[] = {
    {"Empty", "", "ends early"},
    {"Truncated", R"({"a": [1, 2)", "ends early"},
    {"TrailingText", R"({"a": 1} x)", "text after the end"},
    {"MissingColon", R"({"a" 1})", "':' expected"},
    {"BareWord", R"({"a": yes})", "a number expected"},
    {"ControlInString", "{\"a\": \"x\ny\"}", "a control character"},
    {"LoneSurrogate", R"(["\ud83d"])", "a lone surrogate"},
    {"TooDeep", "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]",
     "nested too deep"},
};

class BadJson : public ::testing::TestWithParam<Bad> {};

TEST_P(BadJson, IsRefusedSayingWhy) {
    try {
        parseJson(GetParam().text);
        FAIL() << "accepted";
    } catch (const JsonError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().says), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Table, BadJson, ::testing::ValuesIn(kBad),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(JsonValue, NumbersOutsideTheirRangeOrNotWholeAreRefused) {
    const JsonValue v = parseJson(R"([18446744073709551616, -1, 1.5, "7"])");
    const auto& items = v.array(4);
    EXPECT_THROW(items[0].unsignedNumber(), JsonError);
    EXPECT_THROW(items[1].unsignedNumber(), JsonError);
    EXPECT_THROW(items[2].signedNumber(), JsonError);
    EXPECT_THROW(items[3].unsignedNumber(), JsonError);
    EXPECT_THROW(v.at("x"), JsonError);
    EXPECT_THROW(v.array(3), JsonError);
}

}  // namespace
}  // namespace sorayu::sim
