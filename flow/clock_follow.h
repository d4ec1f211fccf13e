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

// Speed: the virtual clock may follow real time times a whole factor (a faster pace
// chosen by the watcher; 1 is the design's). Ticks still run one by one at their
// own virtual times and in order; only more of them fall within each frame.
inline constexpr int kMaxSpeed = 8;
// Above ×1 a frame is longer: the reels then step faster than any frame shows, and
// a face painted 20 times a second shows the same blur as one painted 40 times, for
// far less. At ×1 frames stay as they are.
inline constexpr std::int64_t kFastFrameMs = 50;

class ClockFollower {
  public:
    // Starts following from the machine's current virtual time at real time 0.
    explicit ClockFollower(VirtualMs start = 0) : virtualAtAnchor_(start), lastVirtual_(start) {}

    // The driver means to wake at `realMs` (when the next tick falls due).
    void plan(std::int64_t realMs) { planned_ = realMs; }
    // The virtual time to advance to when `realMs` of real time have elapsed.
    VirtualMs follow(std::int64_t realMs);
    // The real time at which the virtual time `v` falls due, for aiming a timer.
    std::int64_t realFor(VirtualMs v) const {
        const VirtualMs ahead = v - virtualAtAnchor_;
        return realAtAnchor_ + (ahead + (ahead > 0 ? speed_ - 1 : 0)) / speed_;
    }
    // The real time to wake for the tick due at `v`, the last wake having been at
    // `lastWakeMs`: when it falls due, but not within a frame of the last wake.
    std::int64_t wakeFor(VirtualMs v, std::int64_t lastWakeMs) const {
        return std::max(realFor(v), lastWakeMs + frameMs());
    }
    std::int64_t frameMs() const { return speed_ == 1 ? kFrameMs : kFastFrameMs; }
    // Real time dropped by the catch-up rule so far.
    std::int64_t skippedMs() const { return skippedMs_; }

    // From `realMs` on, the clock follows on from `v` (the machine's time): after a
    // pause, or after the machine was played or put back without the follower.
    void rebase(std::int64_t realMs, VirtualMs v);
    // From `realMs` on, virtual time runs `factor` times real time (1 to kMaxSpeed),
    // on from where the last follow left it.
    void setSpeed(int factor, std::int64_t realMs);
    int speed() const { return speed_; }

  private:
    std::int64_t realAtAnchor_ = 0;  // virtual time is virtualAtAnchor_ at this real time,
    VirtualMs virtualAtAnchor_ = 0;  // and runs speed_ times real time from there
    int speed_ = 1;
    std::int64_t skippedMs_ = 0;
    VirtualMs lastVirtual_ = 0;
    std::optional<std::int64_t> planned_;
};

}  // namespace sorayu
