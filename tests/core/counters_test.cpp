// Counters of play driven to their limits stay defined and show what an
// unbounded counter would.

#include <gtest/gtest.h>

#include <limits>

#include "board/face_design.h"
#include "flow/steps.h"
#include "scripted_draw.h"

namespace sorayu::test {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

TEST(Counters, ReelStepFromTheLargestCounterShowsItsSymbolAndWrapsIntoRange) {
    ScriptedMachine s;
    for (int reel = 0; reel < 3; ++reel)
        s.m->play.Spin[static_cast<std::size_t>(reel)] = kMax;
    step::Timer1(*s.m);
    step::Timer2(*s.m);
    step::Timer3(*s.m);
    const int shown = kMax % 14;
    for (int reel = 0; reel < 3; ++reel) {
        EXPECT_TRUE(reelShows(*s.m, reel, shown)) << reel;
        EXPECT_EQ(s.m->play.Spin[static_cast<std::size_t>(reel)], shown + 1);
    }
    step::Timer1(*s.m);
    EXPECT_TRUE(reelShows(*s.m, 0, (shown + 1) % 14));
}

TEST(Counters, TitleChaserFromTheLargestStepLightsItsTitle) {
    ScriptedMachine s;
    s.m->play.TaiStep = kMax;
    step::Ttai(*s.m);
    EXPECT_EQ(s.m->board.foreColor(el::Tai(kMax % 7)), kLightCyan);
    EXPECT_EQ(s.m->play.TaiStep, kMax % 7 + 1);
    step::Ttai(*s.m);
    EXPECT_EQ(s.m->board.foreColor(el::Tai((kMax % 7 + 1) % 7)), kLightCyan);
}

}  // namespace
}  // namespace sorayu::test
