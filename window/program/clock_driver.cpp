#include "window/program/clock_driver.h"

#include <algorithm>
#include <utility>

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
    const VirtualMs to = follower_.follow(lastWakeMs_);
    const bool reached = stopSpin_ && machine_.runUntilTick(TimerId::Timer8, *stopSpin_, to);
    if (!stopSpin_) machine_.advanceTo(to);
    if (afterAdvance_) afterAdvance_();
    if (reached) {
        stopSpin_.reset();
        if (auto call = std::exchange(stopReached_, {})) call();
    }
}

void ClockDriver::pressStart() {
    if (stopped_) return;
    // Timer8 arms from the current virtual time, not from when the program began.
    if (!held()) advanceToNow();
    machine_.pressStart();
    if (afterAdvance_) afterAdvance_();
    if (!held()) aim();
}

void ClockDriver::setHeld(Hold why, bool hold) {
    if (stopped_ || heldFor(why) == hold) return;
    const bool wasHeld = held();
    holds_ = hold ? holds_ | why : holds_ & ~static_cast<unsigned>(why);
    if (!wasHeld && held()) {
        // Played up to this instant, so that the clock goes on from here.
        advanceToNow();
        timer_.stop();
    } else if (wasHeld && !held()) {
        lastWakeMs_ = elapsedMs_();
        follower_.rebase(lastWakeMs_, machine_.now());
        aim();
    }
}

void ClockDriver::setSpeed(int factor) {
    if (stopped_) return;
    if (held()) {
        follower_.setSpeed(factor, elapsedMs_());  // the release rebases it again
        return;
    }
    advanceToNow();
    follower_.setSpeed(factor, lastWakeMs_);
    if (!held()) aim();
}

void ClockDriver::stopBeforeSpin(std::optional<std::uint64_t> spin, std::function<void()> reached) {
    stopSpin_ = spin;
    stopReached_ = std::move(reached);
}

void ClockDriver::stop() {
    stopped_ = true;
    timer_.stop();
}

void ClockDriver::wake() {
    if (stopped_ || held()) return;
    advanceToNow();
    if (!held()) aim();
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
