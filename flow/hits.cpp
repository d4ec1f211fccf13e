// Hit sequences: how a hit is staged until the center shows the left symbol.

#include "flow/intervals.h"
#include "flow/steps.h"

namespace sorayu {

namespace {

// The center's record and counter follow the left reel.
void takeLeftSymbol(Machine& m) {
    m.play.Ind[1] = m.play.Ind[0];
    m.play.Spin[1] = m.play.Spin[0];
}

bool centerShowsLeft(const Machine& m) {
    return m.board.samePicture(el::Waku(1), el::Waku(0));
}

void premiumEmblemDraw(Machine& m) {
    const int r = m.draw(kEmblemDraws);
    for (const EmblemDelay& e : kEmblemDelays) {
        if (e.draw != r) continue;
        m.setInterval(TimerId::Pre1, e.delayMs);
        m.on(TimerId::Pre1);
        return;
    }
}

// Premium rain: each place keeps its drawing style, suns become rain.
void loadRain(BoardView& board) {
    board.takePicture(el::Sun(0), el::ame(0));
    board.takePicture(el::Sun(1), el::ame(1));
    board.takePicture(el::Sun(2), el::ame(1));
    board.takePicture(el::Sun(3), el::ame(0));
    board.takePicture(el::Sun(4), el::ame(1));
}

// The poll of a direct hit: once the center shows the left symbol it stops there.
void stopOnLeftThenResolve(Machine& m, TimerId self, bool superReach, int hitTypeCell) {
    if (!centerShowsLeft(m)) return;
    stopCenterAfterReach(m);
    takeLeftSymbol(m);
    m.off(self);
    if (superReach) stopSuperEffects(m);
    resolve(m, hitTypeCell);
}

// The last step of every revival: the center snaps to the left symbol.
void reviveOnLeftThenResolve(Machine& m, TimerId self, int hitTypeCell) {
    m.board.takePicture(el::Waku(1), el::Waku(0));
    m.off(TimerId::Timer2);
    takeLeftSymbol(m);
    m.off(self);
    resolve(m, hitTypeCell);
}

}  // namespace

namespace step {

void Hit(Machine& m) {
    premiumEmblemDraw(m);
    switch (hitShowOf(m.draw(kPresentationDraws))) {
        case HitShow::NormalDirect:
            m.on(TimerId::Hit1);
            break;
        case HitShow::NormalRevival:
            m.play.Ind[4] = m.draw(kSymbolCount);
            m.on(TimerId::Hit2);
            break;
        case HitShow::PremiumRain:
            loadRain(m.board);
            [[fallthrough]];
        case HitShow::WeatherDirect:
            startWeatherNotice(m);
            m.on(TimerId::Hit3);
            m.play.HitCell = cell::kWeatherSuperHits;
            break;
        case HitShow::WeatherRevival:
            startWeatherNotice(m);
            drawOneOffTarget(m);
            m.on(TimerId::Hit4);
            m.play.HitCell = cell::kWeatherSuperHits;
            break;
        case HitShow::ParadeDirect:
            m.on(TimerId::Gungo);
            m.on(TimerId::Hit3);
            m.play.HitCell = cell::kParadeSuperHits;
            break;
        case HitShow::ParadeRevival:
            m.on(TimerId::Gungo);
            drawOneOffTarget(m);
            m.on(TimerId::Hit4);
            m.play.HitCell = cell::kParadeSuperHits;
            break;
    }
    m.off(TimerId::Hit);
}

// Normal reach, direct hit.
void Hit1(Machine& m) {
    slowCenter(m);
    m.on(TimerId::Timer22);  // the first pulse
    passOn(m, TimerId::Hit1, TimerId::Hit11);
}

void Hit11(Machine& m) {
    passOn(m, TimerId::Hit11, TimerId::Hit12);
}

void Hit12(Machine& m) {
    stopOnLeftThenResolve(m, TimerId::Hit12, false, cell::kNormalReachHits);
}

// Normal reach, revival.
void Hit2(Machine& m) {
    startReach(m, TimerId::Hit2, TimerId::Hit20, false);
}

void Hit20(Machine& m) {
    passOn(m, TimerId::Hit20, TimerId::Hit21);
}

void Hit21(Machine& m) {
    if (m.play.Ind[4] != m.play.Ind[1]) return;
    stopCenterAfterReach(m);
    passOn(m, TimerId::Hit21, TimerId::Hit22);
}

// A drawn target equal to the left symbol leaves nothing to revive: the center
// stays put, but the sequence still goes on to the revival and the resolution.
void Hit22(Machine& m) {
    if (!centerShowsLeft(m)) m.on(TimerId::Timer2);
    passOn(m, TimerId::Hit22, TimerId::Hit23);
}

void Hit23(Machine& m) {
    reviveOnLeftThenResolve(m, TimerId::Hit23, cell::kNormalReachHits);
}

// Super reach, direct hit.
void Hit3(Machine& m) {
    startReach(m, TimerId::Hit3, TimerId::Hit32, true);
}

void Hit32(Machine& m) {
    passOn(m, TimerId::Hit32, TimerId::Hit33);
}

void Hit33(Machine& m) {
    stopOnLeftThenResolve(m, TimerId::Hit33, true, m.play.HitCell);
}

// Super reach, revival.
void Hit4(Machine& m) {
    startReach(m, TimerId::Hit4, TimerId::Hit42, true);
}

void Hit42(Machine& m) {
    passOn(m, TimerId::Hit42, TimerId::Hit43);
}

void Hit43(Machine& m) {
    if (!reelShows(m, 1, offsetStopSymbol(m.play))) return;
    stopCenterAfterReach(m);
    stopSuperEffects(m);
    passOn(m, TimerId::Hit43, TimerId::Hit44);
}

void Hit44(Machine& m) {
    m.on(TimerId::Timer2);  // fast again, then the revival
    passOn(m, TimerId::Hit44, TimerId::Hit45);
}

void Hit45(Machine& m) {
    reviveOnLeftThenResolve(m, TimerId::Hit45, m.play.HitCell);
}

}  // namespace step
}  // namespace sorayu
