/*
 * Runs a showing as a loop of single-shot timer wakes: each wake reads the real time, advances the
 * play to the virtual time the follower gives for it, repaints, then aims the timer at the next
 * due moment. start() has to come first, since it ties the two clocks together, and stop() is
 * final because wake() returns early from then on.
 */
#include "window/program/showing_driver.h"

#include <algorithm>

#include "showing/showing_play.h"

namespace sorayu {

ShowingDriver::ShowingDriver(ShowingPlay& play, std::function<void()> afterAdvance,
                             std::function<void()> ended, QObject* parent, ElapsedMs elapsedMs)
    : QObject(parent),
      play_(play),
      afterAdvance_(std::move(afterAdvance)),
      ended_(std::move(ended)),
      elapsedMs_(std::move(elapsedMs)) {
    elapsedTimer_.start();
    if (!elapsedMs_) elapsedMs_ = [this] { return elapsedTimer_.elapsed(); };
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &ShowingDriver::wake);
}

void ShowingDriver::start() {
    // The showing's clock stands at its spin's start now.
    lastWakeMs_ = elapsedMs_();
    follower_ = ClockFollower(play_.machine().now() - lastWakeMs_);
    wake();
}

void ShowingDriver::stop() {
    stopped_ = true;
    timer_.stop();
}

std::optional<std::int64_t> ShowingDriver::wakeAtMs() const {
    if (!timer_.isActive()) return std::nullopt;
    return wakeAtMs_;
}

void ShowingDriver::wake() {
    if (stopped_) return;
    lastWakeMs_ = elapsedMs_();
    const bool ended = play_.advanceTo(follower_.follow(lastWakeMs_));
    if (afterAdvance_) afterAdvance_();
    if (!ended) {
        aim();
        return;
    }
    stop();
    if (ended_) ended_();
}

void ShowingDriver::aim() {
    const std::optional<VirtualMs> due = play_.nextDue();
    if (!due) return;
    wakeAtMs_ = follower_.wakeFor(*due, lastWakeMs_);
    follower_.plan(wakeAtMs_);
    // The wait is measured from a fresh reading, so time spent advancing and repainting is taken
    // off: aimed at 1016 with the clock at 1010 it waits 6 ms, at 1020 it fires at once.
    timer_.start(static_cast<int>(std::max<std::int64_t>(wakeAtMs_ - elapsedMs_(), 0)));
}

}  // namespace sorayu
