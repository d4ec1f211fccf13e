// A reach that hits: the seven presentations, the premium emblem draw and how
// every chain ends with the center showing the left symbol.

#include <gtest/gtest.h>

#include <vector>

#include "case_name.h"
#include "play_fixture.h"

namespace sorayu::test {
namespace {

using T = TimerId;

constexpr int kLeft = 7;  // a kakuhen symbol: the resolution draws nothing

// What the center does between a revival's first stop and its end (Hit22 to Hit23,
// Hit44 to Hit45).
enum class Revival {
    None,         // a direct hit: there is no revival
    Spins,        // the center spins again before it takes the left symbol
    StaysOnLeft,  // it already shows the left symbol: nothing to revive, it stays put
};

// One row of the hit table. The parameterised test scripts its draws, plays the hit to the
// resolution, then compares the timers that ticked with chain, the credited cell with hitCell and
// the center's movement with revival.
struct HitChoice {
    const char* name;
    Expected presentation;
    // Each entry is handed to the script by its own call, in this order, once the emblem and
    // presentation draws are in place. An empty list means the presentation needs no further draw
    // of this kind.
    std::vector<Expected> draws;  // after the presentation draw
    bool weather;
    std::vector<TimerId> chain;  // every step the sequence runs, in order
    int hitCell;                 // the Date1 cell the resolution credits
    Revival revival;
};

// The center between a revival's restart and its end: steps taken, and whether it
// showed the left symbol at both ends.
struct RevivalWatch {
    // Runs on every tick, because the picture has to be compared while the sequence is moving;
    // after the resolution the center shows the left symbol in all rows and the difference would
    // be gone. Hit22 or Hit44 opens the window, Hit23 or Hit45 closes it.
    void see(const Machine& m, TimerId t) {
        const bool onLeft = m.board.samePicture(el::Waku(1), el::Waku(0));
        if (t == TimerId::Hit22 || t == TimerId::Hit44) {
            waiting = true;
            leftAtRestart = onLeft;
        } else if (t == TimerId::Hit23 || t == TimerId::Hit45) {
            waiting = false;
            // Counting stops here, so later Timer2 ticks cannot be mistaken for part of the
            // revival. centerSteps itself is kept for the test to read.
            leftAtEnd = onLeft;
        } else if (waiting && t == TimerId::Timer2) {
            // Timer2 moves the center in the ordinary spin too. Requiring waiting leaves out the
            // steps taken before the first stop, which would otherwise make every revival look as
            // if it had spun again.
            ++centerSteps;
        }
    }
    bool waiting = false;
    int centerSteps = 0;
    bool leftAtRestart = false;
    bool leftAtEnd = false;
};

class HitPresentation : public ::testing::TestWithParam<HitChoice> {};

// Scripts a whole hit before letting time run, records the sequence timers as they tick, and
// checks the board, the counters and the cells only once the hit is resolved. The order of the
// expect calls is the order in which the draws are scripted.
TEST_P(HitPresentation, RunsItsChainAndEndsOnTheLeftSymbol) {
    const HitChoice& c = GetParam();
    ScriptedMachine s;
    std::vector<TimerId> ran;
    RevivalWatch revival;
    // The observer captures ran and revival by reference and reads the machine through s, so all
    // three must outlive the run. It is installed before the reach starts so that no step is
    // missed.
    s.m->setTickObserver([&](VirtualMs, TimerId t) {
        if (contains(timers::kHitSequences, t)) ran.push_back(t);
        revival.see(*s.m, t);
    });
    reachAndDecide(s, kLeft, kReachHits);
    // An emblem draw of 0 keeps the premium emblem dark, as the Zero row of PremiumEmblemDraw
    // shows, so it adds no effect of its own to these chains.
    s.expect({draw::emblem(0), c.presentation});
    for (const Expected& e : c.draws)
        s.expect({e});
    if (c.weather) expectWeatherFlicker(s);
    // A fatal assertion, since a hit still under way after the 40000 limit would make the checks
    // below fail for misleading reasons.
    ASSERT_TRUE(runUntil(
        s, [&] { return resolved(*s.m); }, 40000));
    // Leftover entries would mean that a scripted draw was never asked for, for example a revival
    // row that took a direct chain.
    EXPECT_TRUE(s.script->empty());

    // Polls tick many times; keep each step once, in order.
    std::vector<TimerId> steps;
    // Only neighbouring repeats are merged: Hit, Hit1, Hit1, Hit11 becomes Hit, Hit1, Hit11. A
    // sequence that went back to an earlier step would still show that step twice and fail the
    // comparison.
    for (TimerId t : ran)
        if (steps.empty() || steps.back() != t) steps.push_back(t);
    EXPECT_EQ(steps, c.chain);
    EXPECT_TRUE(s.m->board.samePicture(el::Waku(1), el::Waku(0)));
    EXPECT_EQ(s.m->play.Ind[1], kLeft);
    // The picture alone is not enough: the center's counter must agree with the left reel's as
    // well, or the two would be out of step when they next turn.
    EXPECT_EQ(s.m->play.Spin[1], s.m->play.Spin[0]);
    EXPECT_FALSE(s.m->isOn(T::Timer2));
    EXPECT_EQ(s.cell(c.hitCell), "1");
    EXPECT_EQ(s.cell(cell::kKakuhenHits), "1");
    // HitCell is compared for the super hits only. For a normal reach the credited score cell
    // above is the whole check.
    if (c.hitCell != cell::kNormalReachHits) {
        EXPECT_EQ(s.m->play.HitCell, c.hitCell);
    }
    EXPECT_FALSE(s.m->isOn(T::Sp));
    EXPECT_FALSE(s.m->board.visible(el::niji(0)));
    // The pictures at the end are the same for all three cases, so the watch is what tells a real
    // second spin from a center that stayed put.
    switch (c.revival) {
        case Revival::None:
            break;
        case Revival::Spins:
            EXPECT_GT(revival.centerSteps, 0) << "the center spins again before the revival";
            break;
        case Revival::StaysOnLeft:
            EXPECT_EQ(revival.centerSteps, 0) << "the center already shows the left symbol";
            EXPECT_TRUE(revival.leftAtRestart);
            EXPECT_TRUE(revival.leftAtEnd) << "the center kept the left symbol until the revival";
            break;
    }
}

// All chains open with Hit, and the second step names the branch: Hit1 normal direct, Hit2 normal
// revival, Hit3 super direct, Hit4 super revival.
const std::vector<TimerId> kNormalDirect{T::Hit, T::Hit1, T::Hit11, T::Hit12};
const std::vector<TimerId> kNormalRevival{T::Hit, T::Hit2, T::Hit20, T::Hit21, T::Hit22, T::Hit23};
// Shared by premium rain, weather and parade, so those rows are told apart by their presentation
// draw, the weather flicker and the credited cell, not by the steps.
const std::vector<TimerId> kSuperDirect{T::Hit, T::Hit3, T::Hit32, T::Hit33};
const std::vector<TimerId> kSuperRevival{T::Hit, T::Hit4, T::Hit42, T::Hit43, T::Hit44, T::Hit45};

// Rows marked Low and High, or with End::Last, try both ends of a presentation's range. Super
// revivals draw an offset, 0 for one below and 1 for one above: with 7 on the left the first stop
// is 6 or 8, never 7, so their center has to spin again.
INSTANTIATE_TEST_SUITE_P(
    Table, HitPresentation,
    ::testing::Values(HitChoice{"NormalDirect",
                                draw::presentation(HitShow::NormalDirect),
                                {},
                                false,
                                kNormalDirect,
                                cell::kNormalReachHits,
                                Revival::None},
                      HitChoice{"NormalRevival",
                                draw::presentation(HitShow::NormalRevival),
                                {draw::revivalTarget(3)},
                                false,
                                kNormalRevival,
                                cell::kNormalReachHits,
                                Revival::Spins},
                      // The drawn target is the left symbol: nothing to revive, play goes on.
                      HitChoice{"NormalRevivalOnTheLeftSymbol",
                                draw::presentation(HitShow::NormalRevival),
                                {draw::revivalTarget(kLeft)},
                                false,
                                kNormalRevival,
                                cell::kNormalReachHits,
                                Revival::StaysOnLeft},
                      HitChoice{"PremiumRain",
                                draw::presentation(HitShow::PremiumRain),
                                {},
                                true,
                                kSuperDirect,
                                cell::kWeatherSuperHits,
                                Revival::None},
                      HitChoice{"WeatherSuperDirectLow",
                                draw::presentation(HitShow::WeatherDirect),
                                {},
                                true,
                                kSuperDirect,
                                cell::kWeatherSuperHits,
                                Revival::None},
                      HitChoice{"WeatherSuperDirectHigh",
                                draw::presentation(HitShow::WeatherDirect, draw::End::Last),
                                {},
                                true,
                                kSuperDirect,
                                cell::kWeatherSuperHits,
                                Revival::None},
                      HitChoice{"WeatherSuperRevival",
                                draw::presentation(HitShow::WeatherRevival),
                                {draw::offset(0)},
                                true,
                                kSuperRevival,
                                cell::kWeatherSuperHits,
                                Revival::Spins},
                      HitChoice{"WeatherSuperRevivalHigh",
                                draw::presentation(HitShow::WeatherRevival, draw::End::Last),
                                {draw::offset(1)},
                                true,
                                kSuperRevival,
                                cell::kWeatherSuperHits,
                                Revival::Spins},
                      HitChoice{"ParadeSuperDirectLow",
                                draw::presentation(HitShow::ParadeDirect),
                                {},
                                false,
                                kSuperDirect,
                                cell::kParadeSuperHits,
                                Revival::None},
                      HitChoice{"ParadeSuperDirectHigh",
                                draw::presentation(HitShow::ParadeDirect, draw::End::Last),
                                {},
                                false,
                                kSuperDirect,
                                cell::kParadeSuperHits,
                                Revival::None},
                      HitChoice{"ParadeSuperRevival",
                                draw::presentation(HitShow::ParadeRevival),
                                {draw::offset(1)},
                                false,
                                kSuperRevival,
                                cell::kParadeSuperHits,
                                Revival::Spins},
                      HitChoice{"ParadeSuperRevivalHigh",
                                draw::presentation(HitShow::ParadeRevival, draw::End::Last),
                                {draw::offset(0)},
                                false,
                                kSuperRevival,
                                cell::kParadeSuperHits,
                                Revival::Spins}),
    CaseName{});

// A draw value and the delay it should give before the emblem lights.
struct EmblemDraw {
    const char* name;
    int p;
    std::int32_t delayMs;  // 0: the emblem stays dark
};

class PremiumEmblemDraw : public ::testing::TestWithParam<EmblemDraw> {};

// Checks the delay from both sides. For a draw of 5, the emblem is still black 999 ms after the
// choice and red at 1000 ms.
TEST_P(PremiumEmblemDraw, LightsTheEmblemAfterItsDelay) {
    const EmblemDraw& c = GetParam();
    ScriptedMachine s;
    reachAndDecide(s, kLeft, kReachHits);
    s.expect({draw::emblem(c.p), draw::presentation(HitShow::ParadeDirect)});
    s.runTo(kChoiceMs);
    EXPECT_EQ(s.m->isOn(T::Pre1), c.delayMs != 0);
    // With no delay Pre1 is off, so there is no lighting moment to look for.
    if (c.delayMs == 0) return;
    EXPECT_EQ(s.m->interval(T::Pre1), c.delayMs);
    s.runTo(kChoiceMs + c.delayMs - 1);
    EXPECT_EQ(s.m->board.foreColor(el::S), (Rgb{0, 0, 0}));
    s.runTo(kChoiceMs + c.delayMs);
    EXPECT_EQ(s.m->board.foreColor(el::S), (Rgb{255, 0, 0}));
    // The cell is read after the emblem has turned red, and Pre2 must then be on as the follow-up
    // to Pre1.
    EXPECT_EQ(s.cell(cell::kPremiumEmblems), "1");
    EXPECT_TRUE(s.m->isOn(T::Pre2));
}

// 13 still lights the emblem while 14 leaves it dark, which pins the upper edge of the lighting
// draws; 0 does the same below.
INSTANTIATE_TEST_SUITE_P(Table, PremiumEmblemDraw,
                         ::testing::Values(EmblemDraw{"Five", 5, 1000},
                                           EmblemDraw{"Eight", 8, 3000},
                                           EmblemDraw{"Thirteen", 13, 4000},
                                           EmblemDraw{"Zero", 0, 0}, EmblemDraw{"Fourteen", 14, 0}),
                         CaseName{});

TEST(Hits, SuperRevivalFirstStopsOffTheLeftAndHidesTheEffectsBeforeSpinningAgain) {
    ScriptedMachine s;
    reachAndDecide(s, 13, kReachHits);
    // One above 13 wraps: the first stop is on 0.
    s.expect({draw::emblem(0), draw::presentation(HitShow::ParadeRevival), draw::offset(1)});
    // Hit44 being on marks the first stop of the super revival. Stopping here lets the test look
    // at the board before the center moves again.
    ASSERT_TRUE(runUntil(
        s, [&] { return s.m->isOn(T::Hit44); }, 40000));
    EXPECT_TRUE(reelShows(*s.m, 1, 0));
    EXPECT_FALSE(s.m->board.visible(el::niji(0)));
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(s.m->board.visible(el::Waku2(i)));
    // The restart and the end are timed from this moment, so the checks do not depend on how long
    // the reach took.
    const VirtualMs firstStop = s.m->now();
    s.runTo(firstStop + 1000);
    EXPECT_TRUE(s.m->isOn(T::Timer2));
    EXPECT_EQ(s.m->interval(T::Timer2), 30);
    // Scripted before time moves on, because the resolution takes its draw somewhere within the
    // next second.
    s.expect({draw::resolution(0)});  // 13 is no kakuhen symbol: the resolution draws
    s.runTo(firstStop + 2000);
    EXPECT_TRUE(s.m->board.samePicture(el::Waku(1), el::Waku(0)));
    EXPECT_TRUE(s.m->isOn(T::Hitiv1));
}

}  // namespace
}  // namespace sorayu::test
