#pragma once
// Follows play from outside the steps: which timers ticked during a spin and what
// the board counted, and turns each finished spin into counts of the tally.

#include <bitset>
#include <cstdint>

#include "counter/hit_log.h"
#include "counter/tally.h"
#include "flow/machine.h"

namespace sorayu {

class SpinWatch {
  public:
    // `slumpSpins`: the spins of the run, to keep its slump series; 0 keeps none.
    // `hits`: where each hit is written, when set.
    SpinWatch(const Machine& m, Tally& tally, std::uint64_t slumpSpins, HitLog* hits = nullptr);

    // The timers whose ticks tell a spin's story.
    static Machine::TimerSet watched();

    // Every watched tick, before its step runs.
    void onTick(TimerId t);
    // Closes the spin in progress (the one before the next Timer8 tick).
    void finish();

  private:
    void closeSpin();
    void countHit(ModeTally& mt, HitShow show, bool kakuhenHit, bool reLottery);
    std::int64_t value(int cell) const { return m_.score.value(cell); }

    const Machine& m_;
    Tally& tally_;
    bool keepSlump_;
    HitLog* hits_;

    bool open_ = false;
    Mode mode_ = kNormal;
    std::bitset<kTimerCount> ticked_;
    std::int64_t kakuhenHitsAtStart_ = 0, reLotteriesAtStart_ = 0, rainsAtStart_ = 0;

    std::uint64_t sinceHit_ = 0;  // spins since the last hit, this one included
    std::uint64_t chain_ = 0;     // hits in the kakuhen chain in progress
    std::uint64_t spinsClosed_ = 0;
};

}  // namespace sorayu
