#include "flow/scheduler.h"

#include <algorithm>

namespace sorayu {

Scheduler::Scheduler() {
    for (std::size_t i = 0; i < kTimerCount; ++i)
        slots_[i].intervalMs = kTimerDesign[i].intervalMs;
}

void Scheduler::remove(std::uint8_t index) {
    std::size_t at = 0;
    while (queue_[at] != index)
        ++at;
    for (; at + 1 < queued_; ++at)
        queue_[at] = queue_[at + 1];
    --queued_;
    on_.reset(index);
}

void Scheduler::enable(TimerId t) {
    if (isEnabled(t)) return;
    ++changes_;
    switched_.set(indexOf(t));
    arm(static_cast<std::uint8_t>(indexOf(t)));
}

void Scheduler::disable(TimerId t) {
    if (!isEnabled(t)) return;
    ++changes_;
    switched_.set(indexOf(t));
    remove(static_cast<std::uint8_t>(indexOf(t)));
}

void Scheduler::setInterval(TimerId t, std::int32_t ms) {
    Slot& s = slot(t);
    const std::int32_t clamped = ms < 1 ? 1 : ms;
    const bool on = isEnabled(t);
    if (!on && s.intervalMs == clamped) return;
    s.intervalMs = clamped;
    ++changes_;
    if (on) arm(static_cast<std::uint8_t>(indexOf(t)));
}

std::uint64_t Scheduler::skipRepeats(TimerId t, VirtualMs until) {
    const auto index = static_cast<std::uint8_t>(indexOf(t));
    Slot& self = slots_[index];
    if (!on_.test(index)) return 0;
    // Every other timer was armed before this one's last tick, so at an equal due
    // time it goes first: the repeats end strictly before the earliest other tick.
    VirtualMs last = until;
    for (std::size_t i = 0; i < queued_; ++i) {
        if (queue_[i] == index) continue;
        last = std::min(last, slots_[queue_[i]].due - 1);
        break;  // the queue is in due order: the first other timer is the earliest
    }
    if (self.due > last) return 0;
    const auto count = static_cast<std::uint64_t>((last - self.due) / self.intervalMs + 1);
    now_ = self.due + static_cast<VirtualMs>(count - 1) * self.intervalMs;
    arm(index);
    return count;
}

std::optional<VirtualMs> Scheduler::nextDue() const {
    if (queued_ == 0) return std::nullopt;
    return slots_[queue_[0]].due;
}

std::optional<VirtualMs> Scheduler::nextDueExcept(TimerId t) const {
    const auto skip = static_cast<std::uint8_t>(indexOf(t));
    for (std::uint8_t i = 0; i < queued_; ++i) {
        if (queue_[i] != skip) return slots_[queue_[i]].due;
    }
    return std::nullopt;
}

}  // namespace sorayu
