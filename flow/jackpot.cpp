// The jackpot resolution, the re-lottery, the payout and kakuhen mode.

#include "board/face_design.h"
#include "flow/intervals.h"
#include "flow/steps.h"

namespace sorayu {

void resolve(Machine& m, int hitTypeCell) {
    if (isKakuhenSymbol(m.play.Ind[0])) {
        m.on(TimerId::Hitiv1);
        m.score.credit(cell::kKakuhenHits, 1);
        m.score.credit(hitTypeCell, 1);
        m.on(TimerId::Tkaku2);
        return;
    }
    if (m.draw(kResolutionDraws) == kReLotteryDraw) {
        m.on(TimerId::Resel1);
        m.score.credit(cell::kKakuhenHits, 1);
        m.score.credit(hitTypeCell, 1);
        m.on(TimerId::Tkaku2);
        m.score.credit(cell::kReLotteries, 1);
    } else {
        m.on(TimerId::Hitiv1);
        m.score.credit(cell::kNormalTypeHits, 1);
        m.score.credit(hitTypeCell, 1);
        m.off(TimerId::Tkaku);  // kakuhen mode ends at once
        m.board.setVisible(el::Kaku, false);
    }
}

namespace step {

void Resel1(Machine& m) {
    for (TimerId t : timers::kReels) {
        m.on(t);
        m.setInterval(t, kReLotteryStepMs);
    }
    passOn(m, TimerId::Resel1, TimerId::Resel2);
}

// The re-lottery only shows its symbol: records and counters keep its last steps.
void Resel2(Machine& m) {
    for (TimerId t : timers::kReels) {
        m.off(t);
        m.setInterval(t, kReelStepMs);
    }
    m.off(TimerId::Resel2);
    const int s = kKakuhenSymbols[static_cast<std::size_t>(m.draw(kReLotterySymbolDraws))];
    for (int reel = 0; reel < 3; ++reel)
        showSymbol(m, reel, s);
    m.on(TimerId::Hitiv1);
}

void Hitiv1(Machine& m) {
    m.on(TimerId::Hitiv2);
    passOn(m, TimerId::Hitiv1, TimerId::Hitiv3);
}

void Hitiv2(Machine& m) {
    flashSquares(m.board);
}

void Hitiv3(Machine& m) {
    m.off(TimerId::Hitiv2);
    m.off(TimerId::Hitiv3);
    m.score.reset(cell::kDrought);
    m.score.credit(cell::kPoints, kPayoutPoints);
    m.on(TimerId::Selepic);
    m.off(TimerId::Pre2);  // the premium emblem goes out
    m.board.setForeColor(el::S, kBlack);
    m.board.setFillColor(el::S2, kGray);
    m.on(TimerId::Timer8);
    for (int i = 0; i < 3; ++i)
        m.board.setBackColor(el::Waku2(i), kPink);
    hideSquares(m.board);
}

void Tkaku2(Machine& m) {
    passOn(m, TimerId::Tkaku2, TimerId::Tkaku);
}

void Tkaku(Machine& m) {
    m.board.setVisible(el::Kaku, !m.board.visible(el::Kaku));
}

}  // namespace step
}  // namespace sorayu
