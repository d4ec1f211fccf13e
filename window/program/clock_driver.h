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
//
// Holds: while anything holds the clock (the player's pause, a skip playing ahead,
// a window that shows something else), no tick runs and nothing is aimed, so the
// process sleeps; released, the clock goes on from where it stood, as if no time
// had passed. A faster speed lets virtual time run a whole factor faster.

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
    bool aimed() const { return timer_.isActive(); }
    // The real time the timer is aimed at, while it is.
    std::optional<std::int64_t> wakeAtMs() const;
    // What the timer does when it fires: plays up to the real time now and aims again.
    void wake();

    // Reasons to hold the clock; any one of them holds it.
    enum Hold : unsigned { PlayerPause = 1u << 0, Skipping = 1u << 1, Viewing = 1u << 2 };
    void setHeld(Hold why, bool held);
    bool held() const { return holds_ != 0; }
    bool heldFor(Hold why) const { return (holds_ & why) != 0; }
    // Virtual time runs `factor` (1 to kMaxSpeed) times real time from now on.
    void setSpeed(int factor);
    int speed() const { return follower_.speed(); }
    // Plays no further than the stop before spin `spin`'s first tick, and then calls
    // `reached` (which may hold the clock); empty to play on.
    void stopBeforeSpin(std::optional<std::uint64_t> spin, std::function<void()> reached = {});
    // Real time the catch-up rule dropped (a stopped process, a suspend).
    std::int64_t caughtUpMs() const { return follower_.skippedMs(); }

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
    bool stopped_ = false;
    unsigned holds_ = 0;
    std::optional<std::uint64_t> stopSpin_;
    std::function<void()> stopReached_;
};

}  // namespace sorayu
