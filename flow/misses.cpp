// Miss sequences: a reach that will not hit is still staged before it stops off.

#include "flow/intervals.h"
#include "flow/steps.h"

namespace sorayu {

namespace {

// A super reach miss stops one symbol off the left and credits `outCell`.
void startSuperMiss(Machine& m, std::int16_t outCell) {
    drawOneOffTarget(m);
    m.play.OutCell = outCell;
    m.on(TimerId::Out2);
}

// The poll's condition held: the center stops off, the miss is counted, and after a
// new background the next spin starts.
void endMiss(Machine& m, TimerId self, bool superReach, int outCell) {
    stopCenterAfterReach(m);
    if (superReach) stopSuperEffects(m);
    m.off(self);
    m.score.credit(outCell, 1);
    m.on(TimerId::Selepic);
    m.on(TimerId::Timer8);
}

}  // namespace

namespace step {

void Out(Machine& m) {
    switch (missShowOf(m.draw(kPresentationDraws))) {
        case MissShow::Normal: {
            // a notice that promises nothing
            if (m.draw(kMissNoticeDraws) == kMissNoticeShown) startWeatherNotice(m);
            const int left = m.play.Ind[0];
            int a = m.draw(kSymbolCount);
            if (a == left) a = left != 0 ? a - 1 : a + 1;  // never stop on the left symbol
            m.play.Ind[4] = a;
            m.on(TimerId::Out1);
            break;
        }
        case MissShow::WeatherSuper:
            startWeatherNotice(m);
            startSuperMiss(m, cell::kWeatherSuperMisses);
            break;
        case MissShow::ParadeSuper:
            m.on(TimerId::Gungo);
            startSuperMiss(m, cell::kParadeSuperMisses);
            break;
    }
    m.off(TimerId::Out);
}

void Out1(Machine& m) {
    startReach(m, TimerId::Out1, TimerId::Out11, false);
}

void Out11(Machine& m) {
    passOn(m, TimerId::Out11, TimerId::Out12);
}

void Out12(Machine& m) {
    if (m.play.Ind[4] != m.play.Ind[1]) return;
    endMiss(m, TimerId::Out12, false, cell::kNormalReachMisses);
}

void Out2(Machine& m) {
    startReach(m, TimerId::Out2, TimerId::Out22, true);
}

void Out22(Machine& m) {
    passOn(m, TimerId::Out22, TimerId::Out23);
}

void Out23(Machine& m) {
    if (!reelShows(m, 1, offsetStopSymbol(m.play))) return;
    endMiss(m, TimerId::Out23, true, m.play.OutCell);
}

}  // namespace step
}  // namespace sorayu
