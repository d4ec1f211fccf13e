#pragma once
// How the window's virtual clock follows real time.
//
// Catch-up rule: the virtual clock advances by the real time that passed, so
// every tick runs at its exact virtual time and in the same order as in the
// simulator. A driver that wakes later than it planned by more than kMaxCatchUpMs
// (the process was stopped, the desktop suspended, the event loop stalled) does
// not race through the lost time: only kMaxCatchUpMs of the lateness is played and
// play resumes from where it stood, as after a pause. Nothing is skipped inside the
// played span. Time that passes while nothing is planned (no timer on) is free.
//
// Hold rule: real time during which play is held (a showing has the face) is not
// played either; play resumes exactly where it stood.
//
// Frame rule: the driver wakes at most once a frame (kFrameMs). A tick due sooner
// after the last wake waits for the next frame and runs then, at its own virtual
// time, with any others that fell due meanwhile. The reels step every 30 ms, the
// fastest motion the face has besides the parade, which moves every 10 ms: a face
// painted a hundred times a second costs far more than the parade gains from it,
// and each painted frame has a fixed cost in the window system whatever it shows.

#include <algorithm>
#include <cstdint>
#include <optional>

#include "flow/intervals.h"
#include "flow/scheduler.h"

namespace sorayu {

inline constexpr std::int64_t kMaxCatchUpMs = 250;
// Below the reels' 30 ms step, so a reel step woken a few ms late does not push the
// next one back; the parade then shows every third of its steps, at the reels' pace.
inline constexpr std::int64_t kFrameMs = 25;
static_assert(kFrameMs < kReelStepMs,
              "a frame must be shorter than a reel step, or reel steps wait");

class ClockFollower {
  public:
    // Starts following from the machine's current virtual time at real time 0.
    explicit ClockFollower(VirtualMs start = 0) : offsetMs_(-start), lastVirtual_(start) {}

    // The driver means to wake at `realMs` (when the next tick falls due).
    void plan(std::int64_t realMs) { planned_ = realMs; }
    // The virtual time to advance to when `realMs` of real time have elapsed.
    VirtualMs follow(std::int64_t realMs);
    // The real time at which the virtual time `v` falls due, for aiming a timer.
    std::int64_t realFor(VirtualMs v) const { return v + offsetMs_; }
    // The real time to wake for the tick due at `v`, the last wake having been at
    // `lastWakeMs`: when it falls due, but not within a frame of the last wake.
    std::int64_t wakeFor(VirtualMs v, std::int64_t lastWakeMs) const {
        return std::max(realFor(v), lastWakeMs + kFrameMs);
    }
    // `realMs` of real time passed while play was held: none of it is played, and
    // a wake planned before the hold is planned as much later.
    void hold(std::int64_t realMs) {
        offsetMs_ += realMs;
        if (planned_) *planned_ += realMs;
    }
    std::int64_t skippedMs() const { return offsetMs_; }

  private:
    std::int64_t offsetMs_ = 0;  // real - virtual: the time skipped so far
    VirtualMs lastVirtual_ = 0;
    std::optional<std::int64_t> planned_;
};

}  // namespace sorayu
