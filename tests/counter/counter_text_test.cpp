// How the counter's figures read.

#include <gtest/gtest.h>

#include <string>

#include "counter/counter_text.h"
#include "counter/formatted.h"

namespace sorayu {
namespace {

TEST(CounterText, OddsReadAsAFanReadsThem) {
    struct Case {
        Fraction p;
        const char* exact;
        const char* measured;
    };
    const Case cases[] = {
        {{25, 1512}, "1/60.48", "1/60.48"},  // the normal odds, exact at two digits
        {{8, 63}, "1/7.875", "1/7.88"},      // the kakuhen odds need the third
        {{1, 3}, "1/3", "1/3.00"},          {{2, 1999}, "1/999.5", "1/999.5"},
        {{1, 40000}, "1/40000", "1/40000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(exactOddsText(c.p), c.exact);
        EXPECT_EQ(oddsText(c.p.value()), c.measured);
    }
    EXPECT_EQ(oddsText(0), "0");
    EXPECT_EQ(measuredOddsText(0, 500), "-") << "no odds before the first hit";
    EXPECT_EQ(measuredOddsText(25, 1512), "1/60.48");
    EXPECT_EQ(fractionText({25, 1512}), "25/1512");
    EXPECT_EQ(fractionText({3, 1}), "3");
}

// A text longer than the first try's buffer comes out whole, not cut.
TEST(CounterText, FormattedTextsOfAnyLengthComeOutWhole) {
    const std::string word(300, 'x');
    EXPECT_EQ(formatted("%s|%d", word.c_str(), 42), word + "|42");
    EXPECT_EQ(formatted("%.2f", 7.875), "7.88");
    EXPECT_EQ(formatted("%s", ""), "");
}

TEST(CounterText, AHitReadsByItsTypeAndPlaceInTheChain) {
    HitRecord h;
    EXPECT_EQ(hitTypeText(h), "通常");
    h.kakuhen = true;
    EXPECT_EQ(hitTypeText(h), "確変");
    h.reLottery = true;
    EXPECT_EQ(hitTypeText(h), "確変 (再抽選)");
    EXPECT_EQ(chainPlaceText(1), "初当たり");
    EXPECT_EQ(chainPlaceText(2), "2連目");
    EXPECT_EQ(chainPlaceText(11), "11連目");
    EXPECT_EQ(hitShowWords(HitShow::ParadeRevival), "名物群 復活");
}

}  // namespace
}  // namespace sorayu
