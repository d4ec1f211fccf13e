#pragma once
// Which cue sounds when: read from what each step changed, from outside the steps.
// Play is told nothing and changes nothing, so the same play sounds the same in the
// window, the simulator and the tests.

#include <functional>

#include "cues/cue.h"
#include "flow/machine.h"

namespace sorayu {

class CueWatch final : PlayWatcher {
  public:
    using Sink = std::function<void(const TimedCue&)>;

    // Watches `m` from now on, giving each cue to `sink`.
    CueWatch(Machine& m, Sink sink);
    ~CueWatch();
    CueWatch(const CueWatch&) = delete;
    CueWatch& operator=(const CueWatch&) = delete;

    // What a cue can come from: a timer switched on or off, or a flash of the payout.
    // No other step is seen.
    static Interest interest();
    // Takes the machine as it stands as the state the next step changes: after the
    // machine was put back to an earlier moment.
    void resync();

  private:
    // After step `t` ran at `at`: the cues it caused, in the order of Cue.
    void afterStep(VirtualMs at, TimerId t, const TimerSet& switched) override;

    Machine& m_;
    Sink sink_;
    TimerSet was_;  // which of the switched timers were on after the last step seen
};

}  // namespace sorayu
