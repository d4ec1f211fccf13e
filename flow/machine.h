#pragma once
// The machine: the face, the fifty timers, Draw and the few whole numbers of play.
// Steps of play are free functions that take the machine (see flow/steps.h).

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>

#include "board/board_view.h"
#include "flow/draw.h"
#include "flow/scheduler.h"
#include "flow/scoreboard.h"
#include "flow/timer_groups.h"

namespace sorayu {

struct PlayState {
    // Ind(0..2): the symbol each reel recorded last; Ind(4): the stop target of a
    // reach (a symbol, or an offset -1/+1 from the left symbol). Ind(3) is unused.
    std::array<int, 5> Ind{9, 10, 11, 0, 0};
    // Spin0..Spin2: each reel's step counter. A step shows Spin mod 14 and then
    // stores that symbol + 1, so the counter stays within 0..14 however long play
    // runs and shows exactly what an unbounded counter would.
    std::array<std::int32_t, 3> Spin{};
    std::int32_t TaiStep = 0;  // title chaser, kept within 0..7 the same way
    std::int16_t HitCell = 0;  // Date1 cell a super reach hit credits: 16 or 18
    std::int16_t OutCell = 0;  // Date1 cell a super reach miss credits: 17 or 19

    friend bool operator==(const PlayState&, const PlayState&) = default;
};

class Machine {
  public:
    using TickObserver = std::function<void(VirtualMs, TimerId)>;
    using TimerSet = std::bitset<kTimerCount>;

    explicit Machine(std::unique_ptr<DrawSource> source);
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    // The Start button: begins automatic play, once.
    void pressStart();

    // Runs every tick due up to `until` on the virtual clock.
    void advanceTo(VirtualMs until);
    // The same play the plain way: every due tick's step runs, idle polls included.
    // Slower; it is the reference the skipping of idle polls is checked against.
    void advanceRunningEveryStep(VirtualMs until);
    // Runs every tick ordered before the n-th tick of `t` (counted since construction)
    // and stops with the clock at that tick's due time, the tick itself not run.
    // Returns false if `until` came first (the clock then reads `until`).
    bool runUntilTick(TimerId t, std::uint64_t n, VirtualMs until);
    // When the next tick that can change anything falls due. A poll whose last tick
    // changed nothing will find the same state until another timer ticks, so a driver
    // that sleeps until then skips nothing that matters.
    std::optional<VirtualMs> nextDue() const;
    VirtualMs now() const { return timers_.now(); }

    // The timers. Steps switch them and change their intervals only through these.
    void on(TimerId t) { timers_.enable(t); }
    void off(TimerId t) { timers_.disable(t); }
    void setInterval(TimerId t, std::int32_t ms) { timers_.setInterval(t, ms); }
    bool isOn(TimerId t) const { return timers_.isEnabled(t); }
    bool anyOn(TimerGroup group) const {
        for (const TimerId t : group) {
            if (isOn(t)) return true;
        }
        return false;
    }
    std::int32_t interval(TimerId t) const { return timers_.interval(t); }
    bool kakuhen() const { return isOn(TimerId::Tkaku); }

    std::uint64_t ticks(TimerId t) const { return tickCounts_[indexOf(t)]; }
    // Called before each tick's step runs, for the timers in `which`.
    void setTickObserver(TickObserver o, TimerSet which = TimerSet{}.set()) {
        tickObserver_ = std::move(o);
        observed_ = which;
    }
    // Called after each tick's step has run, for every timer: what a step changed is
    // seen at the step's own time. A skipped idle poll changed nothing and is not seen.
    void setStepObserver(TickObserver o) { stepObserver_ = std::move(o); }
    // How many times a step drew.
    std::uint64_t drawCount() const { return drawCount_; }
    // The observers as set, so a watcher can stand in front of one and pass it on.
    const TickObserver& tickObserver() const { return tickObserver_; }
    TimerSet observedTimers() const { return observed_; }
    const TickObserver& stepObserver() const { return stepObserver_; }

    // Everything play is made of at one moment: the face, the timers, the counts and
    // the whole numbers (not the draw source, nor the observers). Restoring one puts
    // play back exactly where it stood, so the same draws play it on the same way.
    struct Snapshot;
    void save(Snapshot& into) const;
    void restore(const Snapshot& from);

    BoardView board;
    Draw draw;
    Scoreboard score{board};
    PlayState play;

  private:
    bool run(VirtualMs until, std::optional<TimerId> stopTimer, std::uint64_t stopTick);
    void tick(TimerId t, VirtualMs until, std::optional<TimerId> stopTimer);
    void observe(TimerId t, VirtualMs at) {
        if (tickObserver_ && observed_.test(indexOf(t))) tickObserver_(at, t);
    }
    void ran(TimerId t, VirtualMs at) {
        if (stepObserver_) stepObserver_(at, t);
    }

    Scheduler timers_;
    std::optional<TimerId> idlePoll_;  // a poll whose last tick changed nothing
    std::uint64_t drawCount_ = 0;      // counted by the source `draw` wraps
    std::array<std::uint64_t, kTimerCount> tickCounts_{};
    TickObserver tickObserver_;
    TimerSet observed_;
    TickObserver stepObserver_;
};

struct Machine::Snapshot {
    BoardView board;
    Scoreboard::Values score{};
    PlayState play;
    Scheduler timers;
    std::optional<TimerId> idlePoll;
    std::uint64_t drawCount = 0;
    std::array<std::uint64_t, kTimerCount> tickCounts{};
};

}  // namespace sorayu
