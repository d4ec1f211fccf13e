#pragma once
// Follows play from outside the steps: which timers ticked during a spin and what
// the scoreboard counted, and turns each finished spin into counts of the tally.

#include <bitset>
#include <cstdint>
#include <functional>
#include <optional>

#include "counter/hit_record.h"
#include "counter/tally.h"
#include "flow/machine.h"

namespace sorayu {

class SpinWatch {
  public:
    using HitSink = std::function<void(const HitRecord&)>;

    // `keepSlump`: adds the points after each spin to `tally.slump`, as it stands
    // (told the run's spins, or growing). `onHit`: given each hit, when set.
    SpinWatch(const Machine& m, Tally& tally, bool keepSlump, HitSink onHit = {});

    // The timers whose ticks tell a spin's story.
    static Machine::TimerSet watched();

    // Every watched tick, before its step runs.
    void onTick(TimerId t);
    // Closes the spin in progress (the one before the next Timer8 tick) and settles
    // the droughts. Once a hit is paid its spin's story is told: the window closes
    // it then, and the next Timer8 tick only opens the next one.
    void finish();

    // The mode of the spin in progress, none between spins.
    std::optional<Mode> spinInProgress() const {
        return open_ ? std::optional<Mode>(mode_) : std::nullopt;
    }
    // Hits in the kakuhen chain in progress; 0 when none is.
    std::uint64_t chain() const { return chain_; }

  private:
    void closeSpin();
    void countHit(ModeTally& mt, HitShow show, bool kakuhenHit, bool reLottery);
    std::int64_t value(int cell) const { return m_.score.value(cell); }

    const Machine& m_;
    Tally& tally_;
    bool keepSlump_;
    HitSink onHit_;

    bool open_ = false;
    Mode mode_ = kNormal;
    std::bitset<kTimerCount> ticked_;
    std::int64_t kakuhenHitsAtStart_ = 0, reLotteriesAtStart_ = 0, rainsAtStart_ = 0;

    std::uint64_t sinceHit_ = 0;  // spins since the last hit, this one included
    std::uint64_t chain_ = 0;     // hits in the kakuhen chain in progress
    std::uint64_t spinsClosed_ = 0;
};

}  // namespace sorayu
