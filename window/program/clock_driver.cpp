#include "window/program/clock_driver.h"

#include <algorithm>

#include "flow/machine.h"

namespace sorayu {

ClockDriver::ClockDriver(Machine& machine, std::function<void()> afterAdvance, QObject* parent,
                         ElapsedMs elapsedMs)
    : QObject(parent),
      machine_(machine),
      afterAdvance_(std::move(afterAdvance)),
      elapsedMs_(std::move(elapsedMs)),
      follower_(machine.now()) {
    // A machine already under way (a staged one) goes on from its own time.
    elapsedTimer_.start();
    if (!elapsedMs_) elapsedMs_ = [this] { return elapsedTimer_.elapsed(); };
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &ClockDriver::wake);
}

std::optional<std::int64_t> ClockDriver::wakeAtMs() const {
    if (!aimed()) return std::nullopt;
    return wakeAtMs_;
}

void ClockDriver::advanceToNow() {
    lastWakeMs_ = elapsedMs_();
    machine_.advanceTo(follower_.follow(lastWakeMs_));
    if (afterAdvance_) afterAdvance_();
}

void ClockDriver::pressStart() {
    if (stopped_ || held_) return;
    // Timer8 arms from the current virtual time, not from when the program began.
    advanceToNow();
    machine_.pressStart();
    if (afterAdvance_) afterAdvance_();
    aim();
}

void ClockDriver::stop() {
    stopped_ = true;
    timer_.stop();
}

void ClockDriver::hold() {
    if (held_) return;
    held_ = true;
    heldAtMs_ = elapsedMs_();
    timer_.stop();
}

void ClockDriver::resume() {
    if (!held_) return;
    held_ = false;
    const std::int64_t awayMs = elapsedMs_() - heldAtMs_;
    follower_.hold(awayMs);
    lastWakeMs_ += awayMs;
    if (!stopped_) aim();
}

void ClockDriver::wake() {
    if (stopped_ || held_) return;
    advanceToNow();
    aim();
}

void ClockDriver::aim() {
    const std::optional<VirtualMs> due = machine_.nextDue();
    if (!due) return;  // nothing on: sleep until a button is pressed
    wakeAtMs_ = follower_.wakeFor(*due, lastWakeMs_);
    follower_.plan(wakeAtMs_);
    const std::int64_t waitMs = std::max<std::int64_t>(wakeAtMs_ - elapsedMs_(), 0);
    timer_.start(static_cast<int>(waitMs));
}

}  // namespace sorayu
