// A reach that misses: the presentation, its target and how it ends.

#include <gtest/gtest.h>

#include <vector>

#include "case_name.h"
#include "play_fixture.h"

namespace sorayu::test {
namespace {

using T = TimerId;

// One presentation choice with the timers that must and must not be running right after it. The
// off list matters as much as the on list, since it shows that no second sequence was started
// alongside.
struct MissChoice {
    const char* name;
    // Scripted after presentation although it is declared before it. Normal misses list a notice
    // and a target, super misses a single offset.
    std::vector<Expected> draws;  // after the presentation draw
    Expected presentation;
    std::vector<TimerId> on;
    std::vector<TimerId> off;
    int outCell;  // 0: not a super miss
};

class MissPresentation : public ::testing::TestWithParam<MissChoice> {};

// Stops at the very moment of the choice and looks at which timers were started, without playing
// the sequences to their end; the two tests below do that.
TEST_P(MissPresentation, EachRangeOfTheDrawStartsItsSequence) {
    const MissChoice& c = GetParam();
    ScriptedMachine s;
    reachAndDecide(s, 6, 4);
    s.expect({c.presentation});
    for (const Expected& e : c.draws)
        s.expect({e});
    s.runTo(kChoiceMs);
    for (TimerId t : c.on)
        EXPECT_TRUE(s.m->isOn(t)) << timerName(t);
    for (TimerId t : c.off)
        EXPECT_FALSE(s.m->isOn(t)) << timerName(t);
    // Out must be off in every row: once the presentation is chosen, the timers in the row's on
    // list carry the miss.
    EXPECT_FALSE(s.m->isOn(T::Out));
    // Normal misses leave OutCell out of the check, because 0 in the row only marks that no super
    // cell applies.
    if (c.outCell != 0) {
        EXPECT_EQ(s.m->play.OutCell, c.outCell);
    }
}

// Out1 belongs to normal misses and Out2 to super ones. Sun1 and Sun2 accompany weather, including
// the notice of a normal miss, and Gungo accompanies the parade, so the rows differ by
// combination.
INSTANTIATE_TEST_SUITE_P(
    Table, MissPresentation,
    ::testing::Values(MissChoice{"NormalQuiet",
                                 {draw::missNotice(0), draw::missTarget(2)},
                                 draw::presentation(MissShow::Normal),
                                 {T::Out1},
                                 {T::Out2, T::Sun1, T::Gungo},
                                 0},
                      MissChoice{"NormalWithWeatherNotice",
                                 {draw::missNotice(kMissNoticeShown), draw::missTarget(2)},
                                 draw::presentation(MissShow::Normal, draw::End::Last),
                                 {T::Out1, T::Sun1, T::Sun2},
                                 {T::Out2, T::Gungo},
                                 0},
                      MissChoice{"WeatherSuperLow",
                                 {draw::offset(0)},
                                 draw::presentation(MissShow::WeatherSuper),
                                 {T::Out2, T::Sun1, T::Sun2},
                                 {T::Out1, T::Gungo},
                                 cell::kWeatherSuperMisses},
                      MissChoice{"WeatherSuperHigh",
                                 {draw::offset(1)},
                                 draw::presentation(MissShow::WeatherSuper, draw::End::Last),
                                 {T::Out2, T::Sun1, T::Sun2},
                                 {T::Out1, T::Gungo},
                                 cell::kWeatherSuperMisses},
                      MissChoice{"ParadeSuperLow",
                                 {draw::offset(0)},
                                 draw::presentation(MissShow::ParadeSuper),
                                 {T::Out2, T::Gungo},
                                 {T::Out1, T::Sun1},
                                 cell::kParadeSuperMisses},
                      MissChoice{"ParadeSuperHigh",
                                 {draw::offset(1)},
                                 draw::presentation(MissShow::ParadeSuper, draw::End::Last),
                                 {T::Out2, T::Gungo},
                                 {T::Out1, T::Sun1},
                                 cell::kParadeSuperMisses}),
    CaseName{});

// drawn is the value the source returns, target the symbol the center must end on. They differ
// only when the draw falls on the left symbol.
struct NormalMiss {
    const char* name;
    int left;
    int drawn;
    int target;
};

class NormalReachMiss : public ::testing::TestWithParam<NormalMiss> {};

// Checks the target twice: as stored at the choice, then as shown on the reel once the next spin
// is being waited for.
TEST_P(NormalReachMiss, StopsOnItsTargetAndNeverOnTheLeftSymbol) {
    const NormalMiss& c = GetParam();
    ScriptedMachine s;
    reachAndDecide(s, c.left, 1);
    s.expect(
        {draw::presentation(MissShow::Normal), draw::missNotice(0), draw::missTarget(c.drawn)});
    s.runTo(kChoiceMs);
    // The corrected target is already in place at the choice, so the poll that stops the center
    // needs no further test against the left symbol.
    EXPECT_EQ(s.m->play.Ind[4], c.target);

    // Timer8 leads to the next spin, so its being on means the miss is completely over.
    ASSERT_TRUE(runUntil(
        s, [&] { return s.m->isOn(T::Timer8); }, 30000));
    EXPECT_TRUE(reelShows(*s.m, 1, c.target));
    EXPECT_FALSE(s.m->board.samePicture(el::Waku(1), el::Waku(0)));
    EXPECT_EQ(s.m->play.Spin[1], c.target + 1) << "the counter stays one past the symbol shown";
    EXPECT_FALSE(s.m->isOn(T::Timer2));
    // The reach ends on slow steps, so the interval must be set back to 30 for the next spin even
    // though the timer is off.
    EXPECT_EQ(s.m->interval(T::Timer2), 30);
    EXPECT_TRUE(s.m->isOn(T::Selepic));
    EXPECT_EQ(s.cell(cell::kNormalReachMisses), "1");
    // The stop comes on a slow step after the poll started.
    EXPECT_GE(s.m->now(), kChoiceMs + 5000);
}

// A draw on the left symbol moves one down, 5 to 4 and 13 to 12, except that 0 has nothing below
// it and moves up to 1. A draw elsewhere, such as 9 with 4 on the left, is kept.
INSTANTIATE_TEST_SUITE_P(
    Table, NormalReachMiss,
    ::testing::Values(NormalMiss{"DrawnElsewhere", 4, 9, 9},
                      NormalMiss{"DrawnOnLeftFiveBecomesFour", 5, 5, 4},
                      NormalMiss{"DrawnOnLeftZeroBecomesOne", 0, 0, 1},
                      NormalMiss{"DrawnOnLeftThirteen", 13, 13, 12},
                      // Stopped on 13, the counter reads 14: the next spin shows 0 first.
                      NormalMiss{"StopsOnThirteen", 4, 13, 13}),
    CaseName{});

// A super miss stops next to the left symbol, so the row gives an offset draw rather than a
// target, along with the one cell that should count.
struct SuperMiss {
    const char* name;
    int left;
    int offsetDraw;  // 0 gives -1, 1 gives +1
    Expected presentation;
    int stopsOn;
    int cell;
};

class SuperReachMiss : public ::testing::TestWithParam<SuperMiss> {};

// Plays a super miss to its end and checks the stop, the count and that the effects have been
// cleared away.
TEST_P(SuperReachMiss, StopsOneSymbolOffAndCountsItsCell) {
    const SuperMiss& c = GetParam();
    ScriptedMachine s;
    reachAndDecide(s, c.left, 3);
    s.expect({c.presentation, draw::offset(c.offsetDraw)});
    // Weather makes flicker draws of its own, which must be scripted before time runs; the parade
    // rows have none.
    if (c.cell == cell::kWeatherSuperMisses) expectWeatherFlicker(s);
    ASSERT_TRUE(runUntil(
        s, [&] { return s.m->isOn(T::Timer8); }, 30000));
    EXPECT_TRUE(s.script->empty());
    EXPECT_TRUE(reelShows(*s.m, 1, c.stopsOn));
    EXPECT_FALSE(s.m->board.samePicture(el::Waku(1), el::Waku(0)));
    EXPECT_EQ(s.cell(c.cell), "1");
    // Reads the other super cell, parade for a weather row and weather for a parade row, so that a
    // miss counted in both places or in the wrong one fails.
    EXPECT_EQ(s.cell(c.cell == cell::kWeatherSuperMisses ? cell::kParadeSuperMisses
                                                         : cell::kWeatherSuperMisses),
              "0");
    // Effects left on would carry over into the next spin, so their timers and pictures must be
    // gone by the time Timer8 is on.
    EXPECT_FALSE(s.m->isOn(T::Sp));
    EXPECT_FALSE(s.m->isOn(T::Act1));
    EXPECT_FALSE(s.m->board.visible(el::niji(0)));
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(s.m->board.visible(el::Waku2(i)));
}

// The ends are not symmetrical: 13 plus one wraps to 0, but 0 minus one becomes 1, the same stop
// as 0 plus one. Away from the ends 8 minus one is simply 7.
INSTANTIATE_TEST_SUITE_P(
    Table, SuperReachMiss,
    ::testing::Values(
        SuperMiss{"LeftZeroMinusOneStopsOnOne", 0, 0, draw::presentation(MissShow::WeatherSuper), 1,
                  cell::kWeatherSuperMisses},
        SuperMiss{"LeftZeroPlusOneStopsOnOne", 0, 1, draw::presentation(MissShow::ParadeSuper), 1,
                  cell::kParadeSuperMisses},
        SuperMiss{"LeftThirteenPlusOneStopsOnZero", 13, 1,
                  draw::presentation(MissShow::ParadeSuper, draw::End::Last), 0,
                  cell::kParadeSuperMisses},
        SuperMiss{"LeftEightMinusOne", 8, 0, draw::presentation(MissShow::WeatherSuper), 7,
                  cell::kWeatherSuperMisses}),
    CaseName{});

// A normal miss can borrow the weather effect as a mere notice. It must end by itself after two
// seconds and leave the premium rain count alone.
TEST(Misses, WeatherNoticeOfANormalMissRunsItsFullTwoSecondsAndCountsNothing) {
    ScriptedMachine s;
    reachAndDecide(s, 2, 1);
    s.expect({draw::presentation(MissShow::Normal), draw::missNotice(kMissNoticeShown),
              draw::missTarget(9)});
    expectWeatherFlicker(s, 4);
    // One millisecond before the end the effect is still fully on, so a notice cut short is caught
    // as well as one that overruns.
    s.runTo(kChoiceMs + 1999);
    EXPECT_TRUE(s.m->isOn(T::Sun1));
    EXPECT_TRUE(s.m->board.visible(el::Sun(4)));
    s.runTo(kChoiceMs + 2000);
    EXPECT_FALSE(s.m->isOn(T::Sun1));
    EXPECT_FALSE(s.m->isOn(T::Sun2));
    // All five pictures are checked, since the flicker may have been on a different one when it
    // stopped.
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(s.m->board.visible(el::Sun(i)));
    EXPECT_EQ(s.cell(cell::kPremiumRains), "0");
    EXPECT_FALSE(s.m->board.samePicture(el::Sun(0), el::ame(0))) << "a miss never shows rain";
}

}  // namespace
}  // namespace sorayu::test
