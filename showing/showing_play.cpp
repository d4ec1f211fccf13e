/*
 * Bounds a showing by counting Timer8 ticks: the constructor runs a fresh machine to the tick that
 * starts the spin shown, and advanceTo runs it on towards the next one. Each draw the machine
 * makes is matched against the plan in order. Once ended_ is set, advanceTo and nextDue leave the
 * machine alone.
 */
#include "showing/showing_play.h"

#include <string>
#include <utility>

#include "flow/intervals.h"

namespace sorayu {

namespace {

// Any seed: only a draw the plan did not expect comes from it.
constexpr std::uint64_t kStraySeed = 38;

}  // namespace

PlannedSource::PlannedSource(std::vector<ScriptedDraw> plan)
    : plan_(std::move(plan)), free_(kStraySeed) {}

int PlannedSource::draw(int n) {
    // A stray draw leaves next_ where it is, so the planned value waits for the next request with
    // its n.
    if (next_ < plan_.size() && plan_[next_].n == n) return plan_[next_++].value;
    if (strayed_.empty()) {
        strayed_ = "Draw(" + std::to_string(n) + ") where the plan ";
        strayed_ += next_ < plan_.size() ? "expected Draw(" + std::to_string(plan_[next_].n) + ")"
                                         : "had ended";
        strayed_ += " after " + std::to_string(next_) + " draws";
    }
    return free_.draw(n);
}

ShowingPlay::ShowingPlay(Showing s) : showing_(s) {
    auto source = std::make_unique<PlannedSource>(showingDraws(s));
    // Taken before the move, after which the local pointer is empty.
    source_ = source.get();
    machine_ = std::make_unique<Machine>(std::move(source));
    const auto leadIn = static_cast<std::uint64_t>(showingRow(s).leadInSpins);
    machine_->pressStart();
    // The lead-in is played at once; the clock then stands where the shown spin starts.
    const VirtualMs limit = kFirstSpinMs + static_cast<VirtualMs>(leadIn) * kLongestSpinMs;
    machine_->runUntilTick(TimerId::Timer8, leadIn + 1, limit);
    startMs_ = machine_->now();
    // With one lead-in spin, tick 2 starts the spin shown and tick 3 ends it.
    endTick_ = leadIn + 2;
}

bool ShowingPlay::advanceTo(VirtualMs until) {
    if (ended_) return true;
    ended_ = machine_->runUntilTick(TimerId::Timer8, endTick_, until);
    return ended_;
}

std::optional<VirtualMs> ShowingPlay::nextDue() const {
    if (ended_) return std::nullopt;
    return machine_->nextDue();
}

}  // namespace sorayu
