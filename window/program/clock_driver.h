#pragma once
// Drives the machine's virtual clock from real time.
//
// One precise single-shot timer is aimed at the next due tick, at most once a
// frame (kFrameMs, shorter than the reels' step so that a reel step is never held
// back: ClockFollower's frame rule). When it fires, the virtual clock advances to
// the real time elapsed (ClockFollower: every tick runs at its exact virtual time
// and in the simulator's order; a gap longer than kMaxCatchUpMs, e.g. after a
// suspend, is played only up to that limit and play resumes as after a pause);
// lateness is measured against the planned wake-up, so the driver sleeps right up
// to a far-off tick. With no timer on, nothing is aimed and the process sleeps
// until an event arrives.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <optional>

#include "flow/clock_follow.h"

namespace sorayu {

class Machine;

class ClockDriver final : public QObject {
  public:
    // Real milliseconds since the driver began; by default a QElapsedTimer's.
    using ElapsedMs = std::function<std::int64_t()>;

    // `afterAdvance` runs after every advance, so the face repaints what changed.
    ClockDriver(Machine& machine, std::function<void()> afterAdvance, QObject* parent = nullptr,
                ElapsedMs elapsedMs = {});

    // Presses Start at the current virtual time and keeps play running.
    void pressStart();
    void stop();
    // Holds play where it stands: nothing ticks, and the real time until resume()
    // is not played (ClockFollower's hold rule). Start waits while play is held.
    void hold();
    void resume();
    bool held() const { return held_; }
    bool aimed() const { return timer_.isActive(); }
    // The real time the timer is aimed at, while it is.
    std::optional<std::int64_t> wakeAtMs() const;
    // What the timer does when it fires: plays up to the real time now and aims again.
    void wake();

  private:
    void advanceToNow();
    void aim();

    Machine& machine_;
    std::function<void()> afterAdvance_;
    QElapsedTimer elapsedTimer_;
    ElapsedMs elapsedMs_;
    QTimer timer_;
    ClockFollower follower_;
    std::int64_t lastWakeMs_ = -kFrameMs;  // real time of the last advance
    std::int64_t wakeAtMs_ = 0;            // real time the timer was last aimed at
    std::int64_t heldAtMs_ = 0;            // real time of the hold
    bool stopped_ = false;
    bool held_ = false;
};

}  // namespace sorayu
