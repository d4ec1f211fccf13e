#include "flow/machine.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <utility>

#include "flow/steps.h"

namespace sorayu {

namespace {

// Counts the draws, so the machine can tell a tick that drew from one that did not.
class CountingSource final : public DrawSource {
  public:
    CountingSource(std::unique_ptr<DrawSource> inner, std::uint64_t& count)
        : inner_(std::move(inner)), count_(count) {}
    int draw(int n) override {
        ++count_;
        return inner_->draw(n);
    }

  private:
    std::unique_ptr<DrawSource> inner_;
    std::uint64_t& count_;
};

}  // namespace

Machine::Machine(std::unique_ptr<DrawSource> source)
    : draw(std::make_unique<CountingSource>(std::move(source), drawCount_)) {}

void Machine::pressStart() {
    if (!board.enabled(el::Start)) return;
    board.setEnabled(el::Start, false);
    on(TimerId::Timer8);
    idlePoll_.reset();
}

std::optional<VirtualMs> Machine::nextDue() const {
    if (!idlePoll_ || !timers_.isEnabled(*idlePoll_)) return timers_.nextDue();
    const auto other = timers_.nextDueExcept(*idlePoll_);
    return other ? other : timers_.nextDue();
}

void Machine::advanceTo(VirtualMs until) {
    run(until, std::nullopt, 0);
}

void Machine::attach(PlayWatcher& w, const Interest& what) {
    Slot* free = nullptr;
    for (Slot& s : watchers_) {
        if (s.watcher == &w) {
            s.what = what;
            rebuildMasks();
            return;
        }
        if (s.watcher == nullptr && free == nullptr) free = &s;
    }
    if (free == nullptr) throw std::length_error("Machine: more watchers than kMaxWatchers");
    *free = Slot{&w, what};
    rebuildMasks();
}

void Machine::detach(PlayWatcher& w) {
    for (Slot& s : watchers_) {
        if (s.watcher == &w) s = Slot{};
    }
    rebuildMasks();
}

std::vector<Machine::Attached> Machine::attached() const {
    std::vector<Attached> out;
    for (const Slot& s : watchers_) {
        if (s.watcher != nullptr) out.push_back({s.watcher, s.what});
    }
    return out;
}

void Machine::setTickObserver(TickObserver o, TimerSet which) {
    tickFunction_.f = std::move(o);
    if (tickFunction_.f) {
        attach(tickFunction_, Interest{which, {}, {}});
    } else {
        detach(tickFunction_);
    }
}

void Machine::rebuildMasks() {
    tickWatchers_.fill(0);
    stepWatchers_.fill(0);
    switchesWatched_.reset();
    for (std::size_t k = 0; k < watchers_.size(); ++k) {
        const Slot& s = watchers_[k];
        if (s.watcher == nullptr) continue;
        const auto bit = static_cast<WatcherMask>(1U << k);
        for (std::size_t i = 0; i < kTimerCount; ++i) {
            if (s.what.ticks.test(i)) tickWatchers_[i] |= bit;
            if (s.what.steps.test(i)) stepWatchers_[i] |= bit;
        }
        switchesWatched_ |= s.what.switches;
    }
    reelsWatched_ = false;
    for (const TimerId r : timers::kReels)
        reelsWatched_ =
            reelsWatched_ || tickWatchers_[indexOf(r)] != 0 || stepWatchers_[indexOf(r)] != 0;
}

Machine::WatcherMask Machine::switchWatchers() const {
    WatcherMask mask = 0;
    for (std::size_t k = 0; k < watchers_.size(); ++k) {
        const Slot& s = watchers_[k];
        if (s.watcher != nullptr && (timers_.switched() & s.what.switches).any())
            mask |= static_cast<WatcherMask>(1U << k);
    }
    return mask;
}

void Machine::tellTick(WatcherMask mask, VirtualMs at, TimerId t) {
    for (; mask != 0; mask &= static_cast<WatcherMask>(mask - 1)) {
        ++watcherCalls_;
        watchers_[static_cast<std::size_t>(std::countr_zero(mask))].watcher->beforeTick(at, t);
    }
}

void Machine::tellStep(WatcherMask mask, VirtualMs at, TimerId t) {
    for (; mask != 0; mask &= static_cast<WatcherMask>(mask - 1)) {
        ++watcherCalls_;
        watchers_[static_cast<std::size_t>(std::countr_zero(mask))].watcher->afterStep(
            at, t, timers_.switched());
    }
}

// Inlined into the two loops that run ticks: it is most of what a tick costs.
[[gnu::always_inline]] inline void Machine::step(std::size_t i, TimerId t) {
    ++stepsRun_;
    stepOf(t)(*this);
    ran(i, t);
}

void Machine::advanceRunningEveryStep(VirtualMs until) {
    timers_.advanceTo(until, [this](TimerId t) {
        const std::size_t i = indexOf(t);
        idlePoll_.reset();
        ++tickCounts_[i];
        observe(i, t, timers_.now());
        step(i, t);
    });
}

bool Machine::runUntilTick(TimerId t, std::uint64_t n, VirtualMs until) {
    return run(until, t, n);
}

bool Machine::run(VirtualMs until, std::optional<TimerId> stopTimer, std::uint64_t stopTick) {
    while (const auto next = timers_.earliestDue(until)) {
        if (next == stopTimer && tickCounts_[indexOf(*next)] + 1 == stopTick) {
            timers_.stopAt(*next);
            return true;
        }
        if (contains(timers::kReels, *next) && runReelsAhead(until, stopTimer)) continue;
        tick(*next, until, stopTimer);
    }
    timers_.advanceTo(until, [](TimerId) {});  // nothing is due: only moves the clock
    return false;
}

// While the reels spin, most ticks are their steps, each showing its reel's next
// symbol. Such a step changes only its own reel and reads nothing another step
// changes, so the reels' ticks before any other timer's next tick may run in any
// order among themselves: each reel's are taken in one go, without the timers between.
// Play is the same; only a watcher of the reels' ticks or steps would see the order,
// and with one the reels are not run ahead.
bool Machine::runReelsAhead(VirtualMs until, std::optional<TimerId> stopTimer) {
    if (reelsWatched_) return false;
    TimerSet ahead;
    for (const TimerId r : timers::kReels) {
        if (isOn(r) && r != stopTimer && stepsOnlyItsReel(*this, r)) ahead.set(indexOf(r));
    }
    if (ahead.none()) return false;
    // Ticks of the reels due at another timer's tick are left to run in their order.
    VirtualMs last = until;
    if (const auto other = timers_.nextDueOutside(ahead)) last = std::min(last, *other - 1);
    struct Run {
        TimerId reel;
        std::uint64_t ticks;
        VirtualMs lastTick;
    };
    std::array<Run, timers::kReels.size()> runs{};
    std::size_t count = 0;
    std::uint64_t total = 0;
    // In queue order, so that among equal last ticks the reel first in line files first.
    const std::size_t wanted = ahead.count();
    for (std::size_t q = 0; q < timers_.queuedCount() && count < wanted; ++q) {
        const TimerId r = timers_.queued(q);
        if (!ahead.test(indexOf(r))) continue;
        const VirtualMs due = timers_.dueOf(r);
        const std::int32_t every = timers_.interval(r);
        const std::uint64_t n =
            due > last ? 0 : static_cast<std::uint64_t>((last - due) / every) + 1;
        runs[count++] = Run{r, n, due + static_cast<VirtualMs>(n) * every - every};
        total += n;
    }
    if (total < 2) return false;  // a single tick runs the ordinary way
    // Filed again in the order of their last ticks, as running them would (insertion
    // sort of three: equal last ticks keep the queue's order).
    for (std::size_t k = 1; k < count; ++k) {
        for (std::size_t j = k; j > 0 && runs[j].lastTick < runs[j - 1].lastTick; --j)
            std::swap(runs[j], runs[j - 1]);
    }
    idlePoll_.reset();
    for (std::size_t k = 0; k < count; ++k) {
        const Run& run = runs[k];
        if (run.ticks == 0) continue;
        stepReelTimes(*this, run.reel, run.ticks);
        tickCounts_[indexOf(run.reel)] += run.ticks;
        timers_.passTicks(run.reel, run.ticks);
    }
    stepsRun_ += total;
    reelStepsAhead_ += total;
    return true;
}

// A poll (a timer of kind Poll) usually finds its condition false and changes nothing. Its
// condition reads only the machine's state, so until another timer ticks every further poll finds
// the same: those ticks are counted and observed, but their steps not run.
void Machine::tick(TimerId t, VirtualMs until, std::optional<TimerId> stopTimer) {
    const std::size_t i = indexOf(t);
    timers_.begin(t);
    idlePoll_.reset();  // any step may change what a poll reads
    ++tickCounts_[i];
    observe(i, t, timers_.now());
    if (kindOf(t) != TimerKind::Poll || t == stopTimer) {
        step(i, t);
        return;
    }
    const std::uint64_t boardBefore = board.changeCount();
    const std::uint64_t timersBefore = timers_.changeCount();
    const std::uint64_t drawsBefore = drawCount_;
    const PlayState playBefore = play;
    step(i, t);
    if (board.changeCount() != boardBefore || timers_.changeCount() != timersBefore ||
        drawCount_ != drawsBefore || !(play == playBefore)) {
        return;
    }
    idlePoll_ = t;
    const VirtualMs first = timers_.now() + timers_.interval(t);
    const std::uint64_t skipped = timers_.skipRepeats(t, until);
    tickCounts_[i] += skipped;
    pollsSkipped_ += skipped;
    if (const WatcherMask mask = tickWatchers_[i]) {
        for (VirtualMs at = first; at <= timers_.now(); at += timers_.interval(t))
            tellTick(mask, at, t);
    }
}

}  // namespace sorayu
