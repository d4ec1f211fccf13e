#pragma once
// One step of play per timer: the tick handlers, named after their timers.

#include <array>

#include "flow/draw_ranges.h"
#include "flow/machine.h"

namespace sorayu {

using Step = void (*)(Machine&);

// One step per row of flow/timers.def, named after its timer.
namespace step {
#define SORAYU_TIMER(name, ms, kind) void name(Machine& m);
#include "flow/timers.def"
}  // namespace step

// Built from the same rows as TimerId, so entry i is the step of timer i.
inline constexpr std::array<Step, kTimerCount> kSteps{
#define SORAYU_TIMER(name, ms, kind) &step::name,
#include "flow/timers.def"
};

// The step a timer runs at each tick.
constexpr Step stepOf(TimerId t) {
    return kSteps[indexOf(t)];
}

// Whether a hit on `symbol` puts the machine in kakuhen mode.
constexpr bool isKakuhenSymbol(int symbol) {
    for (const int k : kKakuhenSymbols) {
        if (k == symbol) return true;
    }
    return false;
}

// Shared pieces of the steps.
// A one-shot passes the turn on: the next step's timer on, its own off.
inline void passOn(Machine& m, TimerId self, TimerId next) {
    m.on(next);
    m.off(self);
}
void showSymbol(Machine& m, int reel, int symbol);
// Whether the next steps of reel timer `t` each show its reel's next symbol and record
// it, and nothing more: no timer switched, no draw, nothing another step writes read.
bool stepsOnlyItsReel(const Machine& m, TimerId t);
// What `n` (at least 1) such steps of reel timer `t` leave, the face's change marks and
// counts included, computed in one go.
void stepReelTimes(Machine& m, TimerId t, std::uint64_t n);
bool reelShows(const Machine& m, int reel, int symbol);
// Where a super reach stops first: one symbol off the left, |Ind(0) + Ind(4)| mod 14.
int offsetStopSymbol(const PlayState& play);
void growReel(BoardView& board, int reel);
void resolve(Machine& m, int hitTypeCell);  // the jackpot resolution after every hit
void flashSquares(BoardView& board);        // the highlight squares, shown, swap their pinks
void hideSquares(BoardView& board);
void startWeatherNotice(Machine& m);
// The stop target of a super reach that stops one symbol off the left: -1 or +1.
void drawOneOffTarget(Machine& m);
void slowCenter(Machine& m);            // the center steps every 500 ms, pulsing
void stopCenterAfterReach(Machine& m);  // the center stops; its step is fast again
void startSuperEffects(Machine& m);     // squares and rainbow of a super reach
// A slow reach starts: the center slows, a super reach adds its effects, and the
// reach's wait follows.
void startReach(Machine& m, TimerId self, TimerId next, bool superReach);
void stopSuperEffects(Machine& m);

}  // namespace sorayu
