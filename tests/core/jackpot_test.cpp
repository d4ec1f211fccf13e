// The resolution of a hit, the re-lottery, the payout and kakuhen mode.

#include <gtest/gtest.h>

#include <vector>

#include "board/face_design.h"
#include "case_name.h"
#include "play_fixture.h"

namespace sorayu::test {
namespace {

using T = TimerId;

// After the resolution: the payout starts, then pays at its end.
constexpr VirtualMs kPayoutStartMs = designIntervalMs(T::Hitiv1);
// Both offsets count from the resolution, not from each other: the wait of Hitiv1 comes first,
// then the full length of Hitiv3, at whose end the points are added.
constexpr VirtualMs kPayoutEndMs = kPayoutStartMs + designIntervalMs(T::Hitiv3);
constexpr VirtualMs kNextSpinMs = designIntervalMs(T::Timer8);  // after the payout

// A normal direct hit on `left`; returns at the resolution.
VirtualMs hitOn(ScriptedMachine& s, int left, const std::vector<Expected>& resolution) {
    // Fixes the presentation to a normal direct hit, which needs no target or offset draw, so
    // whatever the caller passes in is drawn by the resolution alone.
    reachAndDecide(s, left, kReachHits);
    s.expect({draw::emblem(0), draw::presentation(HitShow::NormalDirect)});
    for (const Expected& e : resolution)
        s.expect({e});
    // A function that returns a value cannot use a fatal assertion. After a timeout it records the
    // failure and still returns the current time, so a caller that needs the hit resolved has to
    // check again.
    EXPECT_TRUE(runUntil(
        s, [&] { return resolved(*s.m); }, 40000));
    EXPECT_TRUE(s.script->empty());
    return s.m->now();
}

// One symbol with the draws its resolution makes and the outcome. An empty draws list states that
// the symbol decides by itself, since hitOn scripts nothing more.
struct Resolution {
    const char* name;
    int left;
    std::vector<Expected> draws;
    bool kakuhen;
    bool reLottery;
};

class ResolutionTest : public ::testing::TestWithParam<Resolution> {};

// Looks at the moment of resolution only. The cells are already counted and the follow-up timers
// already started, but neither the re-lottery spin nor the kakuhen mode has begun.
TEST_P(ResolutionTest, DecidesKakuhenReLotteryOrNormalType) {
    const Resolution& c = GetParam();
    ScriptedMachine s;
    hitOn(s, c.left, c.draws);
    // Repeats the check that hitOn can only report without stopping.
    ASSERT_TRUE(resolved(*s.m));
    EXPECT_EQ(s.cell(cell::kKakuhenHits), c.kakuhen ? "1" : "0");
    EXPECT_EQ(s.cell(cell::kNormalTypeHits), c.kakuhen ? "0" : "1");
    EXPECT_EQ(s.cell(cell::kNormalReachHits), "1");
    // The re-lottery is counted at the resolution, before its spin is shown.
    EXPECT_EQ(s.cell(cell::kReLotteries), c.reLottery ? "1" : "0");
    EXPECT_EQ(s.m->isOn(T::Resel1), c.reLottery);
    // Tkaku2 is the delayed switch into kakuhen, so it runs for a direct kakuhen symbol and for a
    // re-lottery alike, and stays off for a normal type.
    EXPECT_EQ(s.m->isOn(T::Tkaku2), c.kakuhen);
}

// 10, 11 and 13 appear twice because there the draw decides: 10 with the re-lottery draw becomes
// kakuhen, while 10 with a draw of 1 stays a normal type.
INSTANTIATE_TEST_SUITE_P(
    Table, ResolutionTest,
    // Every symbol: 1, 3, 5, 7 and 9 give kakuhen without drawing; the rest draw the resolution.
    ::testing::Values(Resolution{"SevenIsKakuhenWithoutReLottery", 7, {}, true, false},
                      Resolution{"OneIsKakuhen", 1, {}, true, false},
                      Resolution{"ThreeIsKakuhen", 3, {}, true, false},
                      Resolution{"FiveIsKakuhen", 5, {}, true, false},
                      Resolution{"NineIsKakuhen", 9, {}, true, false},
                      Resolution{"TenReLottery", 10, {draw::reLottery()}, true, true},
                      Resolution{"ElevenReLottery", 11, {draw::reLottery()}, true, true},
                      Resolution{"ThirteenReLottery", 13, {draw::reLottery()}, true, true},
                      Resolution{"ZeroNormalType", 0, {draw::resolution(0)}, false, false},
                      Resolution{"TwoNormalType", 2, {draw::resolution(1)}, false, false},
                      Resolution{"FourNormalType", 4, {draw::resolution(3)}, false, false},
                      Resolution{"SixNormalType", 6, {draw::resolution(4)}, false, false},
                      Resolution{"EightNormalType", 8, {draw::resolution(0)}, false, false},
                      Resolution{"TenNormalType", 10, {draw::resolution(1)}, false, false},
                      Resolution{"ElevenNormalType", 11, {draw::resolution(4)}, false, false},
                      Resolution{"TwelveNormalType", 12, {draw::resolution(3)}, false, false},
                      Resolution{"ThirteenNormalType", 13, {draw::resolution(3)}, false, false}),
    CaseName{});

TEST(Jackpot, ReLotterySpinsAllReelsAndEndsOnTheDrawnKakuhenSymbol) {
    ScriptedMachine s;
    const VirtualMs resolvedAt = hitOn(s, 10, {draw::reLottery()});
    // One step beyond the Resel1 delay, when the reels are turning but the final symbol has not
    // been scripted yet.
    s.runTo(resolvedAt + designIntervalMs(T::Resel1) + kReLotteryStepMs);
    for (TimerId t : {T::Timer1, T::Timer2, T::Timer3}) {
        EXPECT_TRUE(s.m->isOn(t));
        EXPECT_EQ(s.m->interval(t), 100);
    }
    s.expect({draw::reLotterySymbol(3)});  // the fourth, 7
    s.runTo(resolvedAt + 3000);
    for (int reel = 0; reel < 3; ++reel)
        EXPECT_TRUE(reelShows(*s.m, reel, 7)) << reel;
    // The re-lottery slowed the reel timers to 100; the usual 30 must be back, or the next spin
    // would turn at the slow pace.
    EXPECT_EQ(s.m->interval(T::Timer1), 30);
    EXPECT_FALSE(s.m->isOn(T::Timer2));
    EXPECT_TRUE(s.m->isOn(T::Hitiv1));
    EXPECT_TRUE(s.m->kakuhen()) << "Tkaku2 switched the mode on 3000 ms after the resolution";
}

TEST(Jackpot, PayoutPaysAfterItsFlashAndTheNextSpinPlaysInKakuhenMode) {
    ScriptedMachine s;
    const VirtualMs resolvedAt = hitOn(s, 7, {});
    // One Hitiv2 interval into the payout, when the flash has shown the frames in their lighter
    // colour.
    s.runTo(resolvedAt + kPayoutStartMs + designIntervalMs(T::Hitiv2));
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(s.m->board.visible(el::Waku2(i)));
        EXPECT_EQ(s.m->board.backColor(el::Waku2(i)), kLightPink);
    }
    // The last millisecond before the payout: the balance is still just the cost of the first
    // spin, -11. One millisecond later 370 is added, giving 359.
    s.runTo(resolvedAt + kPayoutEndMs - 1);
    EXPECT_EQ(s.cell(cell::kPoints), "-11");
    s.runTo(resolvedAt + kPayoutEndMs);
    EXPECT_EQ(s.cell(cell::kPoints), "359");
    EXPECT_EQ(s.cell(cell::kDrought), "0");
    EXPECT_TRUE(s.m->isOn(T::Timer8));
    EXPECT_TRUE(s.m->isOn(T::Selepic));
    EXPECT_FALSE(s.m->isOn(T::Hitiv2));
    // Hiding the frames is not enough. Their colour must return to kPink too, or the next effect
    // to show them would start in the flash colour.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(s.m->board.visible(el::Waku2(i)));
        EXPECT_EQ(s.m->board.backColor(el::Waku2(i)), kPink);
    }
    EXPECT_TRUE(s.m->kakuhen());

    // The next spin draws its background when it starts, so the value has to be scripted before
    // running to that point.
    s.expect({draw::background(4)});
    s.runTo(resolvedAt + kPayoutEndMs + kNextSpinMs);
    EXPECT_EQ(s.cell(cell::kPoints), "359") << "kakuhen spins charge nothing";
    EXPECT_EQ(s.cell(cell::kDrought), "1");
    EXPECT_EQ(s.cell(cell::kTotalSpins), "2");
    // Shorter stop times than in normal play, where Timer4 is set to 1700 as the last test of this
    // group shows.
    EXPECT_EQ(s.m->interval(T::Timer4), 1000);
    EXPECT_EQ(s.m->interval(T::Timer5), 600);
    EXPECT_EQ(s.m->interval(T::Timer6), 600);
}

// Symbol 3 gives kakuhen without a draw. The mode starts 3000 ms after the resolution with the
// indicator hidden, and each further second flips it.
TEST(Jackpot, KakuhenIndicatorBlinksOnceASecond) {
    ScriptedMachine s;
    const VirtualMs resolvedAt = hitOn(s, 3, {});
    s.runTo(resolvedAt + 3000);
    EXPECT_TRUE(s.m->kakuhen());
    EXPECT_FALSE(s.m->board.visible(el::Kaku));
    s.runTo(resolvedAt + 4000);
    EXPECT_TRUE(s.m->board.visible(el::Kaku));
    s.runTo(resolvedAt + 5000);
    EXPECT_FALSE(s.m->board.visible(el::Kaku));
}

TEST(Jackpot, NormalTypeHitEndsKakuhenModeAtOnceAndTheNextSpinCostsAgain) {
    ScriptedMachine s;
    // Turned on before the start, so the very first spin is already played as kakuhen: free of
    // charge and with the kakuhen odds. hitOn is not used because the reach draws differ in this
    // mode.
    s.m->on(T::Tkaku);
    s.m->pressStart();
    // Kakuhen timing: left at 1000, right at 1600 after the spin start.
    s.expect({draw::leftSymbol(4), draw::rightCopiesLeft(draw::Play::Kakuhen),
              draw::reachHits(draw::Play::Kakuhen)});
    s.runTo(kFirstSpinMs + kStopDelaysKakuhenMs[0] + kStopDelaysKakuhenMs[1] + 1);
    // The blink could have left the indicator hidden by chance. Forcing it visible makes the later
    // check prove that the hit itself hides it.
    s.m->board.setVisible(el::Kaku, true);
    s.expect({draw::emblem(0), draw::presentation(HitShow::NormalDirect), draw::resolution(1)});
    // Hitiv1 is on from the resolution, so this stops at the point from which kPayoutEndMs is
    // counted below.
    ASSERT_TRUE(runUntil(
        s, [&] { return s.m->isOn(T::Hitiv1); }, 40000));
    EXPECT_FALSE(s.m->kakuhen());
    EXPECT_FALSE(s.m->board.visible(el::Kaku));
    EXPECT_EQ(s.cell(cell::kNormalTypeHits), "1");
    EXPECT_EQ(s.cell(cell::kPoints), "0") << "the kakuhen spin was free";

    const VirtualMs payoutEnd = s.m->now() + kPayoutEndMs;
    s.expect({draw::background(0)});
    s.runTo(payoutEnd + kNextSpinMs);
    EXPECT_EQ(s.cell(cell::kPoints), "359");  // +370, then this spin's -11
    EXPECT_EQ(s.m->interval(T::Timer4), 1700);
}

}  // namespace
}  // namespace sorayu::test
