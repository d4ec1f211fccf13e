#pragma once
// The timer network on a virtual clock in whole milliseconds.
//
// Rules the steps of play rely on:
//  1. an enabled timer ticks once per interval, the first tick one interval after enable;
//  2. a disabled timer delivers no further tick, not even one already due;
//  3. changing the interval of an enabled timer restarts its countdown;
//  4. enabling a timer that is already on leaves its countdown alone;
//  5. ticks run one at a time, to completion;
//  6. ticks due at the same instant run in the order they were armed (reproducible);
//  7. an interval of 1 ms is the finest the clock has: a poll ticks every millisecond.

#include <array>
#include <cstdint>
#include <optional>

#include "flow/timer_id.h"

namespace sorayu {

class Scheduler {
  public:
    Scheduler();

    void enable(TimerId t);
    void disable(TimerId t);
    bool isEnabled(TimerId t) const { return slot(t).on; }
    void setInterval(TimerId t, std::int32_t ms);
    std::int32_t interval(TimerId t) const { return slot(t).intervalMs; }

    VirtualMs now() const { return now_; }
    std::optional<VirtualMs> nextDue() const;
    // The earliest tick of any enabled timer other than `t`.
    std::optional<VirtualMs> nextDueExcept(TimerId t) const;

    // Counts every call that switched a timer or changed an interval: if it stays
    // the same across a tick, that tick left the network as it found it.
    std::uint64_t changeCount() const { return changes_; }

    // Runs every tick due at or before `until`, in order of due time and then arming
    // order, calling run(TimerId) for each; afterwards now() == max(now(), until).
    template <class Run>
    void advanceTo(VirtualMs until, Run&& run) {
        while (const auto next = earliestDue(until)) {
            begin(*next);
            run(*next);
        }
        if (until > now_) now_ = until;
    }

    // The pieces advanceTo is made of, for drivers that stop part-way or skip ahead.
    // The timer whose tick comes next at or before `until`, if any.
    std::optional<TimerId> earliestDue(VirtualMs until) const {
        if (queued_ == 0 || slots_[queue_[0]].due > until) return std::nullopt;
        return static_cast<TimerId>(queue_[0]);
    }
    // Moves the clock to that tick and arms the timer's next tick; the handler may undo it.
    void begin(TimerId next) {
        const auto index = static_cast<std::uint8_t>(indexOf(next));
        now_ = slots_[index].due;
        arm(index);
    }
    // Stops the clock at a tick that will not run now: it stays due, first in line.
    void stopAt(TimerId next) { now_ = slot(next).due; }
    // Runs ahead through the ticks of `t` that come before every other timer's next
    // tick and not after `until`, without calling any handler; returns how many.
    // Only for a periodic timer whose tick was just seen to change nothing: the same
    // state gives the same (empty) tick, so skipping them cannot change play.
    std::uint64_t skipRepeats(TimerId t, VirtualMs until);

  private:
    struct Slot {
        VirtualMs due = 0;
        std::int32_t intervalMs = 1;
        bool on = false;
    };

    const Slot& slot(TimerId t) const { return slots_[indexOf(t)]; }
    Slot& slot(TimerId t) { return slots_[indexOf(t)]; }
    // Sets the timer's next due time and files it behind every enabled timer due at
    // or before then: the one armed last goes last among equals (rule 6).
    void arm(std::uint8_t index) {
        Slot& s = slots_[index];
        s.due = now_ + s.intervalMs;
        // Take it out if it is queued (usually first, after its own tick), then walk
        // back to the place behind every timer due at or before its new time.
        std::size_t at = 0;
        if (s.on) {
            while (queue_[at] != index)
                ++at;
        } else {
            at = queued_++;
            s.on = true;
        }
        while (at + 1 < queued_ && slots_[queue_[at + 1]].due <= s.due) {
            queue_[at] = queue_[at + 1];
            ++at;
        }
        while (at > 0 && slots_[queue_[at - 1]].due > s.due) {
            queue_[at] = queue_[at - 1];
            --at;
        }
        queue_[at] = index;
    }
    void remove(std::uint8_t index);

    std::array<Slot, kTimerCount> slots_{};
    // The enabled timers in the order their next ticks run: by due time, then by
    // arming. A tick takes the first and files it again; most ticks move it a few places.
    std::array<std::uint8_t, kTimerCount> queue_{};
    std::uint8_t queued_ = 0;
    VirtualMs now_ = 0;
    std::uint64_t changes_ = 0;
};

}  // namespace sorayu
