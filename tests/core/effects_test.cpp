// Effects on the virtual clock: title lights, reach effects, notices and scenery.

#include <gtest/gtest.h>

#include <set>

#include "board/face_design.h"
#include "play_fixture.h"

namespace sorayu::test {
namespace {

using T = TimerId;

int litTitle(const Machine& m) {
    int lit = -1;
    for (int i = 0; i < 7; ++i) {
        if (m.board.foreColor(el::Tai(i)) == kLightCyan) {
            EXPECT_EQ(lit, -1) << "one title lit at a time";
            lit = i;
        }
    }
    return lit;
}

TEST(TitleLights, ChaserRunsInOrderAndContinuesAcrossSpins) {
    ScriptedMachine s;
    s.m->pressStart();
    for (int spin = 0; spin < 2; ++spin)
        s.expect({draw::leftSymbol(2), draw::rightCopy(4), draw::rightSymbol(3),
                  draw::centerSymbol(11)});
    std::vector<int> lit;
    for (VirtualMs t = kFirstSpinMs + 700; t <= kFirstSpinMs + 2 * kSpinCycleNormalMs - 1;
         t += 700) {
        s.m->advanceTo(t);
        lit.push_back(litTitle(*s.m));
    }
    EXPECT_TRUE(s.script->empty());
    EXPECT_EQ(lit, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 0, 1, 2, 3, 4, 5}));
}

TEST(TitleLights, BlinkRunsFromAReachThroughThePayoutToTheNextSpin) {
    ScriptedMachine s;
    EXPECT_EQ(litTitle(*s.m), -1) << "all blue before Start";
    reachAndDecide(s, 7, kReachHits);
    EXPECT_FALSE(s.m->isOn(T::Ttai));
    s.expect({draw::emblem(0), draw::presentation(HitShow::NormalDirect)});
    s.runTo(kRightStopMs + 100);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(s.m->board.foreColor(el::Tai(i)), kLightCyan);
    s.runTo(kRightStopMs + 200);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(s.m->board.foreColor(el::Tai(i)), kBlue);
    ASSERT_TRUE(runUntil(
        s, [&] { return s.m->isOn(T::Hitiv3); }, 40000));
    EXPECT_TRUE(s.m->isOn(T::Ttai2)) << "a payout does not stop the blink";
    s.expect({draw::background(0)});
    ASSERT_TRUE(runUntil(
        s, [&] { return s.m->isOn(T::Timer4); }, 60000));
    EXPECT_FALSE(s.m->isOn(T::Ttai2));
    EXPECT_TRUE(s.m->isOn(T::Ttai));
}

TEST(ReachEffects, CenterPulsesAfterEachSlowStep) {
    ScriptedMachine s;
    reachAndDecide(s, 7, 4);
    s.expect({draw::presentation(MissShow::Normal), draw::missNotice(0), draw::missTarget(2)});
    const VirtualMs slowFrom = kChoiceMs + 2000;
    s.runTo(slowFrom + 500);  // the first slow step
    EXPECT_EQ(s.m->board.element(el::Waku(1)).geo, (Geometry{4710, 3780, 1275, 1275}));
    s.runTo(slowFrom + 539);
    EXPECT_EQ(s.m->board.element(el::Waku(1)).geo, (Geometry{4710, 3780, 1275, 1275}));
    s.runTo(slowFrom + 540);
    EXPECT_EQ(s.m->board.element(el::Waku(1)).geo, (Geometry{4480, 3550, 1755, 1755}));
    EXPECT_FALSE(s.m->isOn(T::Timer22));
}

// Runs a super reach (parade, so no weather draws) and returns its start.
VirtualMs superReach(ScriptedMachine& s, int left, int decision, int offsetDraw) {
    reachAndDecide(s, left, decision);
    if (decision == kReachHits) s.expect({draw::emblem(0)});
    s.expect({decision == kReachHits ? draw::presentation(HitShow::ParadeDirect)
                                     : draw::presentation(MissShow::ParadeSuper),
              draw::offset(offsetDraw)});
    return kChoiceMs + 2000;
}

TEST(ReachEffects, RainbowStartsOnItsOwnCopyThenAlternatesByIdentity) {
    ScriptedMachine s;
    const VirtualMs start = superReach(s, 4, 2, 1);
    s.runTo(start);
    EXPECT_TRUE(s.m->board.visible(el::niji(0)));
    EXPECT_FALSE(s.m->board.samePicture(el::niji(0), el::niji(2)));
    s.runTo(start + 300);
    EXPECT_TRUE(s.m->board.samePicture(el::niji(0), el::niji(1))) << "first tick: pastel";
    s.runTo(start + 600);
    EXPECT_TRUE(s.m->board.samePicture(el::niji(0), el::niji(2)));
    ASSERT_TRUE(runUntil(
        s, [&] { return s.m->isOn(T::Timer8); }, 40000));
    const bool endedVivid = s.m->board.samePicture(el::niji(0), el::niji(2));

    // The next super reach starts from the frame the last one ended on.
    s.expect({draw::background(3)});  // with the next spin start
    s.expect({draw::leftSymbol(9), draw::rightCopiesLeft(), draw::decision(1),
              draw::presentation(MissShow::ParadeSuper, draw::End::Last), draw::offset(0)});
    ASSERT_TRUE(runUntil(
        s, [&] { return s.m->isOn(T::Out2); }, 80000));
    const VirtualMs next = s.m->now() + 2000;
    s.runTo(next);
    EXPECT_EQ(s.m->board.samePicture(el::niji(0), el::niji(2)), endedVivid);
    s.runTo(next + 300);
    EXPECT_EQ(s.m->board.samePicture(el::niji(0), el::niji(1)), endedVivid);
}

TEST(ReachEffects, SquaresFlashFromTheFirstTickAndKeepTheirColourAfterAMiss) {
    ScriptedMachine s;
    const VirtualMs start = superReach(s, 4, 2, 1);
    s.runTo(start + 69);
    EXPECT_FALSE(s.m->board.visible(el::Waku2(0)));
    s.runTo(start + 70);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(s.m->board.visible(el::Waku2(i)));
        EXPECT_EQ(s.m->board.backColor(el::Waku2(i)), kLightPink);
    }
    ASSERT_TRUE(runUntil(
        s, [&] { return s.m->isOn(T::Timer8); }, 40000));
    const Rgb last = s.m->board.backColor(el::Waku2(0));
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(s.m->board.visible(el::Waku2(i)));
        EXPECT_EQ(s.m->board.backColor(el::Waku2(i)), last);
    }
}

// Each sun place's pictures: its sunny one (Hre(1) is the flat sun, Hre(0) the
// outlined one) and the rain a premium rain shows there.
struct SunPictures {
    int sun;
    int hre;
    int ame;
};
const SunPictures kSunPictures[] = {
    {0, 1, 0}, {1, 0, 1}, {2, 0, 1}, {3, 1, 0}, {4, 0, 1},
};

TEST(Notices, PremiumRainShowsRainCountsOnceAtTwoSecondsAndBringsTheSunsBack) {
    ScriptedMachine s;
    const BoardView& b = s.m->board;
    // At open each sun holds its own copy of its file, so the file is what tells them apart.
    for (const SunPictures& p : kSunPictures)
        EXPECT_TRUE(b.assetOf(b.element(el::Sun(p.sun)).picture) == hreAsset(p.hre))
            << "Sun(" << p.sun << ") at open, wanted Hre(" << p.hre << ")'s picture";
    reachAndDecide(s, 7, kReachHits);
    s.expect({draw::emblem(0), draw::presentation(HitShow::PremiumRain)});
    expectWeatherFlicker(s, 0);
    s.m->advanceTo(kChoiceMs + 100);
    for (const SunPictures& p : kSunPictures)
        EXPECT_TRUE(b.samePicture(el::Sun(p.sun), el::ame(p.ame)))
            << "Sun(" << p.sun << ") in the rain, wanted ame(" << p.ame << ")";
    EXPECT_TRUE(b.visible(el::Sun(0)));
    s.m->advanceTo(kChoiceMs + 1999);
    EXPECT_EQ(s.cell(cell::kPremiumRains), "0");
    s.runTo(kChoiceMs + 2000);
    EXPECT_EQ(s.cell(cell::kPremiumRains), "1");
    for (const SunPictures& p : kSunPictures) {
        EXPECT_TRUE(b.samePicture(el::Sun(p.sun), el::Hre(p.hre)))
            << "Sun(" << p.sun << ") after the rain, wanted Hre(" << p.hre << ")";
        EXPECT_FALSE(b.visible(el::Sun(p.sun)));
    }
    ASSERT_TRUE(runUntil(
        s, [&] { return s.m->isOn(T::Hitiv1); }, 40000));
    EXPECT_EQ(s.cell(cell::kPremiumRains), "1");
}

TEST(Notices, ParadeCrossesAndEndsOnTheHundredThirtyFifthTickWithEveryItemHome) {
    ScriptedMachine s;
    reachAndDecide(s, 4, 1);
    s.expect({draw::presentation(MissShow::ParadeSuper), draw::offset(0)});
    s.runTo(kChoiceMs + 10 * 134);
    EXPECT_TRUE(s.m->isOn(T::Gungo));
    EXPECT_EQ(s.m->board.left(el::Gun(4)), 16530 - 134 * 130);
    EXPECT_EQ(s.m->board.left(el::Mei(0)), 11400 - 134 * 130);
    s.runTo(kChoiceMs + 10 * 135);
    EXPECT_FALSE(s.m->isOn(T::Gungo));
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(s.m->board.left(el::Gun(i)), kGunHomeLeft[i]) << i;
        EXPECT_EQ(s.m->board.left(el::Mei(i)), kMeiHomeLeft[i]) << i;
    }
    EXPECT_EQ(s.m->ticks(T::Gungo), 135u);
}

TEST(Notices, LitEmblemFlashesThroughAReLotteryUntilThePayoutEnds) {
    ScriptedMachine s;
    reachAndDecide(s, 10, kReachHits);
    s.expect({draw::emblem(5), draw::presentation(HitShow::NormalDirect)});
    s.runTo(kChoiceMs + 1000);
    EXPECT_EQ(s.cell(cell::kPremiumEmblems), "1");
    s.runTo(kChoiceMs + 1100);
    EXPECT_EQ(s.m->board.fillColor(el::S2), kYellow);
    s.runTo(kChoiceMs + 1200);
    EXPECT_EQ(s.m->board.fillColor(el::S2), kGray);
    s.expect({draw::reLottery(), draw::reLotterySymbol(0)});  // ending on 1
    ASSERT_TRUE(runUntil(
        s, [&] { return s.m->isOn(T::Hitiv3); }, 60000));
    EXPECT_TRUE(s.m->isOn(T::Pre2));
    EXPECT_EQ(s.m->board.foreColor(el::S), kRed);
    ASSERT_TRUE(runUntil(
        s, [&] { return !s.m->isOn(T::Hitiv3); }, 80000));
    EXPECT_FALSE(s.m->isOn(T::Pre2));
    EXPECT_EQ(s.m->board.foreColor(el::S), kBlack);
    EXPECT_EQ(s.m->board.fillColor(el::S2), kGray);
    EXPECT_EQ(s.cell(cell::kPremiumEmblems), "1");
}

TEST(Scenery, SpinsWithoutAReachNeverChangeTheBackground) {
    ScriptedMachine s;
    const PictureHandle first = s.m->board.background();
    s.m->pressStart();
    for (int spin = 0; spin < 4; ++spin)
        s.expect({draw::leftSymbol(2), draw::rightCopy(4), draw::rightSymbol(3),
                  draw::centerSymbol(11)});
    s.runTo(kFirstSpinMs + 4 * kSpinCycleNormalMs - 1);
    EXPECT_EQ(s.m->board.background(), first);
    EXPECT_EQ(s.m->ticks(T::Selepic), 0u);
}

TEST(Scenery, EveryOneOfTheTwentyBackgroundsCanComeUp) {
    BoardView reference;
    std::set<std::uint16_t> seen;
    for (int k = 0; k < 20; ++k) {
        ScriptedMachine s;
        s.m->on(T::Selepic);
        s.expect({draw::background(k)});
        s.runTo(kFirstSpinMs);
        EXPECT_TRUE(s.m->board.background() == s.m->board.element(el::Image1(k)).picture);
        EXPECT_FALSE(s.m->isOn(T::Selepic));
        seen.insert(s.m->board.background().id);
    }
    EXPECT_EQ(seen.size(), 20u);
}

}  // namespace
}  // namespace sorayu::test
