#include "flow/machine.h"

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

void Machine::advanceRunningEveryStep(VirtualMs until) {
    timers_.advanceTo(until, [this](TimerId t) {
        idlePoll_.reset();
        ++tickCounts_[indexOf(t)];
        observe(t, timers_.now());
        stepOf(t)(*this);
        ran(t, timers_.now());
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
        tick(*next, until, stopTimer);
    }
    timers_.advanceTo(until, [](TimerId) {});  // nothing is due: only moves the clock
    return false;
}

// A poll (a timer of kind Poll) usually finds its condition false and changes nothing. Its
// condition reads only the machine's state, so until another timer ticks every further poll finds
// the same: those ticks are counted and observed, but their steps not run.
void Machine::tick(TimerId t, VirtualMs until, std::optional<TimerId> stopTimer) {
    const std::size_t i = indexOf(t);
    timers_.begin(t);
    idlePoll_.reset();  // any step may change what a poll reads
    ++tickCounts_[i];
    observe(t, timers_.now());
    if (kindOf(t) != TimerKind::Poll || t == stopTimer) {
        stepOf(t)(*this);
        ran(t, timers_.now());
        return;
    }
    const std::uint64_t boardBefore = board.changeCount();
    const std::uint64_t timersBefore = timers_.changeCount();
    const std::uint64_t drawsBefore = drawCount_;
    const PlayState playBefore = play;
    stepOf(t)(*this);
    ran(t, timers_.now());
    if (board.changeCount() != boardBefore || timers_.changeCount() != timersBefore ||
        drawCount_ != drawsBefore || !(play == playBefore)) {
        return;
    }
    idlePoll_ = t;
    const VirtualMs first = timers_.now() + timers_.interval(t);
    const std::uint64_t skipped = timers_.skipRepeats(t, until);
    tickCounts_[i] += skipped;
    if (tickObserver_ && observed_.test(i)) {
        for (VirtualMs at = first; at <= timers_.now(); at += timers_.interval(t))
            tickObserver_(at, t);
    }
}

}  // namespace sorayu
