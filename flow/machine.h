#pragma once
// The machine: the face, the fifty timers, Draw and the few whole numbers of play.
// Steps of play are free functions that take the machine (see flow/steps.h).

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "board/board_view.h"
#include "flow/draw.h"
#include "flow/play_watcher.h"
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
    using TimerSet = sorayu::TimerSet;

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
    const TimerSet& timersOn() const { return timers_.enabled(); }
    bool anyOn(TimerGroup group) const {
        for (const TimerId t : group) {
            if (isOn(t)) return true;
        }
        return false;
    }
    std::int32_t interval(TimerId t) const { return timers_.interval(t); }
    bool kakuhen() const { return isOn(TimerId::Tkaku); }

    std::uint64_t ticks(TimerId t) const { return tickCounts_[indexOf(t)]; }

    // Watchers of play: each is told only of the ticks and steps in its interest.
    // Attaching one already attached replaces its interest. At most kMaxWatchers.
    static constexpr std::size_t kMaxWatchers = 6;
    void attach(PlayWatcher& w, const Interest& what);
    void detach(PlayWatcher& w);
    // A function told of each tick of the timers in `which`, before its step runs (the
    // machine keeps it as one watcher; an empty function takes it away).
    void setTickObserver(TickObserver o, TimerSet which = TimerSet{}.set());

    // How many times a step drew.
    std::uint64_t drawCount() const { return drawCount_; }
    // What the machine did: steps run, idle polls counted without running their
    // step, and calls to watchers. Watching play changes the first two in nothing.
    std::uint64_t stepsRun() const { return stepsRun_; }
    std::uint64_t pollsSkipped() const { return pollsSkipped_; }
    // Reel steps run ahead of the timers, in runs of them (see runReelsAhead).
    std::uint64_t reelStepsAhead() const { return reelStepsAhead_; }
    std::uint64_t watcherCalls() const { return watcherCalls_; }
    // The watchers attached now, with their interests: for one that stands in front
    // of them (detaches them, attaches itself and passes on what they asked for).
    struct Attached {
        PlayWatcher* watcher;
        Interest what;
    };
    std::vector<Attached> attached() const;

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
    using WatcherMask = std::uint8_t;  // a bit per watcher slot
    static_assert(kMaxWatchers <= 8);

    struct FunctionWatcher final : PlayWatcher {
        TickObserver f;
        void beforeTick(VirtualMs at, TimerId t) override { f(at, t); }
    };
    struct Slot {
        PlayWatcher* watcher = nullptr;
        Interest what;
    };

    bool run(VirtualMs until, std::optional<TimerId> stopTimer, std::uint64_t stopTick);
    void tick(TimerId t, VirtualMs until, std::optional<TimerId> stopTimer);
    bool runReelsAhead(VirtualMs until, std::optional<TimerId> stopTimer);
    void step(std::size_t i, TimerId t);
    void observe(std::size_t i, TimerId t, VirtualMs at) {
        if (const WatcherMask mask = tickWatchers_[i]) tellTick(mask, at, t);
    }
    // After a step: those who watch it, and those who watch a timer it switched.
    void ran(std::size_t i, TimerId t) {
        WatcherMask mask = stepWatchers_[i];
        if (timers_.switched().any()) {
            if ((timers_.switched() & switchesWatched_).any()) mask |= switchWatchers();
            if (mask != 0) tellStep(mask, timers_.now(), t);
            timers_.clearSwitched();
        } else if (mask != 0) {
            tellStep(mask, timers_.now(), t);
        }
    }
    void tellTick(WatcherMask mask, VirtualMs at, TimerId t);
    void tellStep(WatcherMask mask, VirtualMs at, TimerId t);
    WatcherMask switchWatchers() const;
    void rebuildMasks();

    Scheduler timers_;
    std::optional<TimerId> idlePoll_;  // a poll whose last tick changed nothing
    std::uint64_t drawCount_ = 0;      // counted by the source `draw` wraps
    std::uint64_t stepsRun_ = 0;
    std::uint64_t pollsSkipped_ = 0;
    std::uint64_t reelStepsAhead_ = 0;
    std::uint64_t watcherCalls_ = 0;
    std::array<std::uint64_t, kTimerCount> tickCounts_{};

    std::array<Slot, kMaxWatchers> watchers_{};
    // Per timer, the watchers of its ticks and of its steps; read on every tick.
    std::array<WatcherMask, kTimerCount> tickWatchers_{};
    std::array<WatcherMask, kTimerCount> stepWatchers_{};
    TimerSet switchesWatched_;   // every watcher's switches together
    bool reelsWatched_ = false;  // some watcher is told of a reel's ticks or steps
    FunctionWatcher tickFunction_;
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
