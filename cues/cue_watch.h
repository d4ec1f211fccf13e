#pragma once
// Which cue sounds when: read from what each step changed, from outside the steps.
// Play is told nothing and changes nothing, so the same play sounds the same in the
// window, the simulator and the tests.

#include <array>
#include <functional>

#include "cues/cue.h"
#include "flow/machine.h"

namespace sorayu {

class CueWatch {
  public:
    using Sink = std::function<void(const TimedCue&)>;

    // Watches `m` from now on through its step observer, giving each cue to `sink`.
    CueWatch(Machine& m, Sink sink);
    ~CueWatch();
    CueWatch(const CueWatch&) = delete;
    CueWatch& operator=(const CueWatch&) = delete;

    // After step `t` ran at `at`: the cues it caused, in the order of Cue.
    void afterStep(VirtualMs at, TimerId t);
    // Takes the machine as it stands as the state the next step changes: after the
    // machine was put back to an earlier moment.
    void resync() { was_ = onBefore(); }

  private:
    // The timers whose switching on or off is heard.
    static constexpr std::array kSwitched{
        TimerId::Timer1, TimerId::Timer2, TimerId::Timer3, TimerId::Timer7, TimerId::Sun1,
        TimerId::Gungo,  TimerId::Pre2,   TimerId::Hitiv1, TimerId::Resel1, TimerId::Tkaku,
    };
    std::array<bool, kSwitched.size()> onBefore() const;

    Machine& m_;
    Sink sink_;
    std::array<bool, kSwitched.size()> was_{};
};

}  // namespace sorayu
