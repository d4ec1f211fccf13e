#include "board/qt/clock_driver.h"

#include <algorithm>

#include "flow/machine.h"

namespace sorayu {

ClockDriver::ClockDriver(Machine& machine, std::function<void()> afterAdvance, QObject* parent)
    : QObject(parent),
      machine_(machine),
      afterAdvance_(std::move(afterAdvance)),
      follower_(machine.now()) {
    // A machine already under way (a staged one) goes on from its own time.
    elapsed_.start();
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &ClockDriver::onTimeout);
}

void ClockDriver::advanceToNow() {
    lastWakeMs_ = elapsed_.elapsed();
    machine_.advanceTo(follower_.follow(lastWakeMs_));
    if (afterAdvance_) afterAdvance_();
}

void ClockDriver::pressStart() {
    if (stopped_) return;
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

void ClockDriver::onTimeout() {
    if (stopped_) return;
    advanceToNow();
    aim();
}

void ClockDriver::aim() {
    const std::optional<VirtualMs> due = machine_.nextDue();
    if (!due) return;  // nothing on: sleep until a button is pressed
    const std::int64_t wakeAt = follower_.wakeFor(*due, lastWakeMs_);
    follower_.plan(wakeAt);
    const std::int64_t waitMs = std::max<std::int64_t>(wakeAt - elapsed_.elapsed(), 0);
    timer_.start(static_cast<int>(waitMs));
}

}  // namespace sorayu
