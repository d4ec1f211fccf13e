#pragma once
// Plays a showing from real time, at the pace of play (never faster, whatever pace
// the player's play is set to), and says when it has ended. The same catch-up and
// frame rules as the player's clock (flow/clock_follow.h), on the showing's own
// machine and clock.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <optional>

#include "flow/clock_follow.h"

namespace sorayu {

class ShowingPlay;

class ShowingDriver final : public QObject {
  public:
    using ElapsedMs = std::function<std::int64_t()>;

    // `afterAdvance` repaints; `ended` is called once, last, when the showing's end
    // is reached (the driver is idle then and may be deleted later).
    ShowingDriver(ShowingPlay& play, std::function<void()> afterAdvance,
                  std::function<void()> ended, QObject* parent = nullptr, ElapsedMs elapsedMs = {});

    // The first wake: the shown spin's first tick runs at once.
    void start();
    void stop();
    // The real time the timer is aimed at, while it is.
    std::optional<std::int64_t> wakeAtMs() const;
    void wake();

  private:
    void aim();

    ShowingPlay& play_;
    std::function<void()> afterAdvance_;
    std::function<void()> ended_;
    QElapsedTimer elapsedTimer_;
    ElapsedMs elapsedMs_;
    QTimer timer_;
    ClockFollower follower_;
    std::int64_t lastWakeMs_ = 0;
    std::int64_t wakeAtMs_ = 0;
    bool stopped_ = false;
};

}  // namespace sorayu
