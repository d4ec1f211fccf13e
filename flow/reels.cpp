// Reels and the spin cycle: steps, the three stops, the reach test, the decision.

#include <cstdlib>

#include "board/face_design.h"
#include "flow/intervals.h"
#include "flow/steps.h"

namespace sorayu {

namespace {

constexpr Twips kSlowStepLeft = 4710;  // not the home left 4680: the pulse starts off center

void stepReel(Machine& m, int reel) {
    std::int32_t& spin = m.play.Spin[static_cast<std::size_t>(reel)];
    const int k = spin % kSymbolCount;
    m.play.Ind[static_cast<std::size_t>(reel)] = k;
    showSymbol(m, reel, k);
    if (reel == 1 && m.interval(TimerId::Timer2) == kSlowStepMs) {
        m.board.setGeometry(el::Waku(1), {kSlowStepLeft, kReelTop, kReelSize, kReelSize});
        m.on(TimerId::Timer22);  // the pulse grows it again shortly
    }
    spin = k + 1;
}

// A stop records the symbol, shows it grown and starts the next spin from it.
void stopReel(Machine& m, int reel, int symbol) {
    m.play.Ind[static_cast<std::size_t>(reel)] = symbol;
    showSymbol(m, reel, symbol);
    growReel(m.board, reel);
    m.play.Spin[static_cast<std::size_t>(reel)] = symbol;
}

}  // namespace

void showSymbol(Machine& m, int reel, int symbol) {
    m.board.takePicture(el::Waku(reel), el::Youso(symbol));
}

bool reelShows(const Machine& m, int reel, int symbol) {
    return m.board.samePicture(el::Waku(reel), el::Youso(symbol));
}

int offsetStopSymbol(const PlayState& play) {
    return std::abs(play.Ind[0] + play.Ind[4]) % kSymbolCount;
}

void drawOneOffTarget(Machine& m) {
    m.play.Ind[4] = m.draw(kOffsetDraws) == 0 ? -1 : +1;
}

void growReel(BoardView& board, int reel) {
    const ElementId w = el::Waku(reel);
    board.setGeometry(w, {board.left(w) - kGrowShiftTwips, board.top(w) - kGrowShiftTwips,
                          board.width(w) + kGrowTwips, board.height(w) + kGrowTwips});
}

namespace step {

void Timer1(Machine& m) {
    stepReel(m, 0);
}
void Timer2(Machine& m) {
    stepReel(m, 1);
}
void Timer3(Machine& m) {
    stepReel(m, 2);
}

void Timer8(Machine& m) {
    for (int reel = 0; reel < 3; ++reel) {
        m.board.setGeometry(el::Waku(reel), {kReelHomeLeft[reel], kReelTop, kReelSize, kReelSize});
    }
    m.score.credit(cell::kTotalSpins, 1);
    m.score.credit(cell::kDrought, 1);
    if (!m.kakuhen()) m.score.credit(cell::kPoints, -kSpinCostPoints);

    const auto& delays = m.kakuhen() ? kStopDelaysKakuhenMs : kStopDelaysNormalMs;
    m.setInterval(TimerId::Timer4, delays[0]);
    m.setInterval(TimerId::Timer5, delays[1]);
    m.setInterval(TimerId::Timer6, delays[2]);

    for (TimerId t : timers::kReels)
        m.on(t);
    passOn(m, TimerId::Timer8, TimerId::Timer4);
    m.on(TimerId::Ttai);
    m.off(TimerId::Ttai2);
}

void Timer4(Machine& m) {
    m.off(TimerId::Timer1);
    stopReel(m, 0, m.draw(kSymbolCount));
    passOn(m, TimerId::Timer4, TimerId::Timer5);
}

void Timer5(Machine& m) {
    m.off(TimerId::Timer3);
    const bool copies = m.draw(copyDraws(m.kakuhen())) == kRightCopiesLeft;
    const int a = copies ? m.play.Spin[0] : m.draw(kSymbolCount);
    stopReel(m, 2, a);
    if (m.board.samePicture(el::Waku(2), el::Waku(0))) {
        passOn(m, TimerId::Timer5, TimerId::Timer7);
        m.on(TimerId::Ttai2);
        m.off(TimerId::Ttai);
    } else {
        passOn(m, TimerId::Timer5, TimerId::Timer6);
    }
}

void Timer6(Machine& m) {
    m.off(TimerId::Timer2);
    stopReel(m, 1, m.draw(kSymbolCount));
    passOn(m, TimerId::Timer6, TimerId::Timer8);
}

void Timer7(Machine& m) {
    passOn(m, TimerId::Timer7,
           m.draw(decisionDraws(m.kakuhen())) == kReachHits ? TimerId::Hit : TimerId::Out);
}

}  // namespace step

// Restores the fast step after a slow reach; shared by every stop of a reach.
void stopCenterAfterReach(Machine& m) {
    m.off(TimerId::Timer2);
    m.setInterval(TimerId::Timer2, kReelStepMs);
}

void slowCenter(Machine& m) {
    m.on(TimerId::Timer2);
    m.setInterval(TimerId::Timer2, kSlowStepMs);
}

void startReach(Machine& m, TimerId self, TimerId next, bool superReach) {
    slowCenter(m);
    if (superReach) startSuperEffects(m);
    passOn(m, self, next);
}

}  // namespace sorayu
