// The spin cycle on the virtual clock with scripted draws.

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "board/face_design.h"
#include "case_name.h"
#include "flow/intervals.h"
#include "flow/steps.h"
#include "scripted_draw.h"

namespace sorayu::test {
namespace {

using T = TimerId;

// When each timer ticked.
using TickLog = std::map<TimerId, std::vector<VirtualMs>>;

void recordTicks(Machine& m, TickLog& log) {
    m.setTickObserver([&log](VirtualMs t, TimerId id) { log[id].push_back(t); });
}

// When each stop and the next spin come, from the spin's start: written out by
// hand, not from the stop delays, so that a wrong delay shows.
struct Timeline {
    const char* name;
    bool kakuhen;
    VirtualMs left, right, center, next;
};
constexpr Timeline kTimelines[] = {{"Normal", false, 1700, 2500, 3300, 4800},
                                   {"Kakuhen", true, 1000, 1600, 2200, 3700}};
const Timeline& timelineOf(bool kakuhen) {
    return kTimelines[kakuhen ? 1 : 0];
}

class SpinTimeline : public ::testing::TestWithParam<Timeline> {};

TEST_P(SpinTimeline, StopsAndNextSpinComeOnTime) {
    const Timeline& c = GetParam();
    ScriptedMachine s;
    TickLog ticks;
    recordTicks(*s.m, ticks);
    if (c.kakuhen) s.m->on(T::Tkaku);
    s.m->pressStart();
    s.expect({draw::leftSymbol(4), draw::rightCopy(0, draw::playOf(c.kakuhen)),
              draw::rightSymbol(6), draw::centerSymbol(0)});
    s.runTo(kFirstSpinMs + c.next);
    EXPECT_EQ(ticks[T::Timer4], std::vector<VirtualMs>{kFirstSpinMs + c.left});
    EXPECT_EQ(ticks[T::Timer5], std::vector<VirtualMs>{kFirstSpinMs + c.right});
    EXPECT_EQ(ticks[T::Timer6], std::vector<VirtualMs>{kFirstSpinMs + c.center});
    EXPECT_EQ(ticks[T::Timer8], (std::vector<VirtualMs>{kFirstSpinMs, kFirstSpinMs + c.next}));
}

INSTANTIATE_TEST_SUITE_P(Table, SpinTimeline, ::testing::ValuesIn(kTimelines), test::CaseName{});

struct ReachCase {
    const char* name;
    bool kakuhen;
    std::vector<Expected> rightDraws;  // after the left stop on 7
    bool reach;
};

class ReachTest : public ::testing::TestWithParam<ReachCase> {};

TEST_P(ReachTest, ComparesWhatTheReelsShow) {
    const ReachCase& c = GetParam();
    ScriptedMachine s;
    if (c.kakuhen) s.m->on(T::Tkaku);
    s.m->pressStart();
    const VirtualMs stopLeft = kFirstSpinMs + timelineOf(c.kakuhen).left;
    const VirtualMs stopRight = kFirstSpinMs + timelineOf(c.kakuhen).right;
    s.expect({draw::leftSymbol(7)});
    s.runTo(stopLeft);
    for (const Expected& e : c.rightDraws)
        s.expect({e});
    s.runTo(stopRight);
    EXPECT_EQ(s.m->isOn(T::Timer7), c.reach);
    EXPECT_EQ(s.m->isOn(T::Timer6), !c.reach);
    EXPECT_EQ(s.m->isOn(T::Ttai2), c.reach);
    EXPECT_EQ(s.m->isOn(T::Ttai), !c.reach);
    EXPECT_TRUE(reelShows(*s.m, 2, c.reach ? 7 : 8));
    EXPECT_EQ(s.m->play.Ind[2], c.reach ? 7 : 8);
    EXPECT_TRUE(s.m->isOn(T::Timer2)) << "the center spins on through the decision";
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReachTest,
    ::testing::Values(
        ReachCase{"CopyDrawMakesAReach", false, {draw::rightCopiesLeft()}, true},
        ReachCase{"FreeDrawEqualToTheLeftIsAReachToo",
                  false,
                  {draw::rightCopy(0), draw::rightSymbol(7)},
                  true},
        ReachCase{
            "FreeDrawElsewhereIsNoReach", false, {draw::rightCopy(5), draw::rightSymbol(8)}, false},
        ReachCase{
            "KakuhenCopiesOnDrawOfThree", true, {draw::rightCopiesLeft(draw::Play::Kakuhen)}, true},
        ReachCase{"KakuhenFreeDraw",
                  true,
                  {draw::rightCopy(2, draw::Play::Kakuhen), draw::rightSymbol(8)},
                  false}),
    test::CaseName{});

struct DecisionCase {
    const char* name;
    bool kakuhen;
    Expected draw;
    TimerId next;
};

class Decision : public ::testing::TestWithParam<DecisionCase> {};

TEST_P(Decision, ZeroIsAHit) {
    const DecisionCase& c = GetParam();
    ScriptedMachine s;
    if (c.kakuhen) s.m->on(T::Tkaku);
    s.m->pressStart();
    const VirtualMs stopRight = kFirstSpinMs + timelineOf(c.kakuhen).right;
    s.expect({draw::leftSymbol(3), draw::rightCopiesLeft(draw::playOf(c.kakuhen))});
    s.runTo(stopRight);
    s.expect({c.draw});
    s.runTo(stopRight + 1);  // Timer7 ticks 1 ms after the reach
    EXPECT_TRUE(s.m->isOn(c.next));
    EXPECT_FALSE(s.m->isOn(T::Timer7));
}

INSTANTIATE_TEST_SUITE_P(
    Table, Decision,
    ::testing::Values(
        DecisionCase{"NormalHit", false, draw::reachHits(), T::Hit},
        DecisionCase{"NormalMiss", false, draw::decision(1), T::Out},
        DecisionCase{"NormalMissHigh", false, draw::decision(8), T::Out},
        DecisionCase{"KakuhenHit", true, draw::reachHits(draw::Play::Kakuhen), T::Hit},
        DecisionCase{"KakuhenMiss", true, draw::decision(2, draw::Play::Kakuhen), T::Out}),
    test::CaseName{});

TEST(Reels, StoppedReelGrowsTenTwipsOffCenter) {
    ScriptedMachine s;
    s.m->pressStart();
    s.expect(
        {draw::leftSymbol(0), draw::rightCopy(0), draw::rightSymbol(5), draw::centerSymbol(9)});
    s.runTo(kFirstSpinMs + timelineOf(false).center);
    for (int reel = 0; reel < 3; ++reel) {
        EXPECT_EQ(s.m->board.element(el::Waku(reel)).geo,
                  (Geometry{kReelHomeLeft[reel] - 230, 3550, 1755, 1755}))
            << reel;
    }
    EXPECT_TRUE(reelShows(*s.m, 1, 9));
    EXPECT_EQ(s.m->play.Spin, (std::array<std::int32_t, 3>{0, 9, 5}));
    // The next spin start puts every reel back home.
    s.runTo(kFirstSpinMs + kSpinCycleNormalMs);
    EXPECT_EQ(s.m->board.element(el::Waku(1)).geo,
              (Geometry{kReelHomeLeft[1], kReelTop, kReelSize, kReelSize}));
}

TEST(Reels, ALeftReelStoppedOnThirteenStartsTheNextSpinFromThirteenThenWraps) {
    ScriptedMachine s;
    s.m->pressStart();
    s.expect(
        {draw::leftSymbol(13), draw::rightCopy(0), draw::rightSymbol(5), draw::centerSymbol(9)});
    s.runTo(kFirstSpinMs + kSpinCycleNormalMs);
    std::vector<int> shown;
    for (VirtualMs t = kFirstSpinMs + kSpinCycleNormalMs + 30;
         t <= kFirstSpinMs + kSpinCycleNormalMs + 90; t += 30) {
        s.runTo(t);
        shown.push_back(s.m->play.Ind[0]);
        EXPECT_TRUE(reelShows(*s.m, 0, s.m->play.Ind[0]));
    }
    EXPECT_EQ(shown, (std::vector<int>{13, 0, 1}));
}

TEST(Reels, SpinsWithoutAReachFollowOneAnother) {
    ScriptedMachine s;
    s.m->pressStart();
    for (int spin = 0; spin < 3; ++spin)
        s.expect({draw::leftSymbol(2), draw::rightCopy(4), draw::rightSymbol(3),
                  draw::centerSymbol(11)});
    s.runTo(kFirstSpinMs + 3 * kSpinCycleNormalMs - 1);
    EXPECT_EQ(s.m->ticks(T::Timer8), 3u);
    EXPECT_EQ(s.cell(cell::kTotalSpins), "3");
}

TEST(Reels, StartIsPressedOnce) {
    ScriptedMachine s;
    s.m->pressStart();
    EXPECT_FALSE(s.m->board.enabled(el::Start));
    EXPECT_TRUE(s.m->isOn(T::Timer8));
    s.m->pressStart();  // a disabled button does nothing
    s.expect(
        {draw::leftSymbol(2), draw::rightCopy(4), draw::rightSymbol(3), draw::centerSymbol(11)});
    s.runTo(kFirstSpinMs + kSpinCycleNormalMs - 1);
    EXPECT_EQ(s.m->ticks(T::Timer8), 1u);
}

}  // namespace
}  // namespace sorayu::test
