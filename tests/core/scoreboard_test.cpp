// The scoreboard: credit, the spin-start changes, the design of its labels.

#include <gtest/gtest.h>

#include <limits>

#include "board/face_design.h"
#include "flow/scoreboard.h"
#include "play_fixture.h"

namespace sorayu::test {
namespace {

TEST(Scoreboard, CreditWritesPlainDecimalTextWithAMinusSign) {
    BoardView b;
    Scoreboard s(b);
    s.credit(21, -11);
    EXPECT_EQ(b.caption(el::Date1(cell::kPoints)), "-11");
    s.credit(21, 370);
    EXPECT_EQ(b.caption(el::Date1(cell::kPoints)), "359");
    s.credit(21, -359);
    EXPECT_EQ(b.caption(el::Date1(cell::kPoints)), "0");
    s.credit(10, 1);
    s.reset(10);
    EXPECT_EQ(b.caption(el::Date1(cell::kTotalSpins)), "0");
}

// Guards against signed overflow: a run of years must stay defined.
TEST(Scoreboard, CellsSaturateAtTheirLimitsInsteadOfOverflowing) {
    BoardView b;
    Scoreboard s(b);
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    s.credit(10, kMax);
    s.credit(10, 1);
    EXPECT_EQ(s.value(10), kMax);
    EXPECT_EQ(b.caption(el::Date1(cell::kTotalSpins)), "9223372036854775807");
    s.credit(21, kMin);
    s.credit(21, -11);
    EXPECT_EQ(b.caption(el::Date1(cell::kPoints)), "-9223372036854775808");
}

TEST(Scoreboard, FirstSpinChargesElevenAndCountsSpinAndDrought) {
    ScriptedMachine s;
    s.m->pressStart();
    s.runTo(kFirstSpinMs);
    EXPECT_EQ(s.cell(cell::kPoints), "-11");
    EXPECT_EQ(s.cell(cell::kTotalSpins), "1");
    EXPECT_EQ(s.cell(cell::kDrought), "1");
}

TEST(Scoreboard, LabelsHaveTheirDesignFontsAndColours) {
    BoardView b;
    EXPECT_EQ(b.caption(el::Date1(0)), "総回転数");
    EXPECT_EQ(b.caption(el::Date1(22)), "（再抽選数）");
    EXPECT_EQ(b.foreColor(el::Date1(22)), kLightRed);
    EXPECT_EQ(b.foreColor(el::Date1(23)), kLightRed);
    EXPECT_EQ(b.foreColor(el::Date1(15)), kLightYellow);
    EXPECT_EQ(b.foreColor(el::Date1(25)), kRed);
    EXPECT_TRUE(b.element(el::Date1(24)).font.bold);
    EXPECT_DOUBLE_EQ(b.element(el::Date1(24)).font.points, 12.0);
    EXPECT_DOUBLE_EQ(b.element(el::Date1(2)).font.points, 11.25);
    EXPECT_EQ(b.element(el::Date1(2)).font.family, kFontPGothic);
    for (int i = 0; i < kScoreboardCellCount; ++i) {
        EXPECT_FALSE(b.caption(el::Date1(i)).empty()) << i;
        EXPECT_FALSE(b.element(el::Date1(i)).opaque) << i;
    }
    EXPECT_EQ(b.element(el::Date1(21)).geo, (Geometry{1530, 8070, 615, 285}));
    EXPECT_EQ(b.element(el::Date1(27)).geo, (Geometry{4110, 780, 525, 225}));
}

}  // namespace
}  // namespace sorayu::test
