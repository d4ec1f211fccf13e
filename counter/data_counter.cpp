#include "counter/data_counter.h"

#include <algorithm>

#include "flow/machine.h"
#include "flow/scoreboard.h"

namespace sorayu {

DataCounter::DataCounter(Machine& m, WallClock wallClock)
    : m_(m), wallClock_(std::move(wallClock)), watch_(m, tally_, true, [this](const HitRecord& h) {
          history_.add(h, wallClock_ ? wallClock_() : 0);
      }) {
    m_.attach(*this, interest());
}

DataCounter::~DataCounter() {
    m_.detach(*this);
}

Interest DataCounter::interest() {
    Interest what = SpinWatch::interest();
    what.ticks.set(indexOf(TimerId::Hitiv3));
    return what;
}

void DataCounter::beforeTick(VirtualMs, TimerId t) {
    if (t == TimerId::Hitiv3) {
        // Seen before the payout's step runs: the spin closes once it has.
        paid_ = true;
        return;
    }
    if (t == TimerId::Timer8) {
        // Closes the spin before, paid or not, and opens the next.
        paid_ = false;
        changed_ = true;
    }
    watch_.onTick(t);
}

bool DataCounter::settle() {
    if (paid_) {
        paid_ = false;
        watch_.finish();
        changed_ = true;
    }
    const bool changed = changed_;
    changed_ = false;
    return changed;
}

CounterFigures DataCounter::figures() const {
    CounterFigures f;
    f.spins = static_cast<std::uint64_t>(m_.score.value(cell::kTotalSpins));
    f.sinceHit = static_cast<std::uint64_t>(m_.score.value(cell::kDrought));
    f.points = m_.score.value(cell::kPoints);
    f.longestDrought = std::max(f.sinceHit, tally_.longestFinishedDrought());
    for (Mode mode : {kNormal, kKakuhen}) {
        const ModeTally& mt = tally_.mode[mode];
        f.modeSpins[mode] = mt.spins;
        f.modeHits[mode] = mt.hits;
        f.hits += mt.hits;
        f.kakuhenHits += mt.kakuhenHits;
        f.reLotteries += mt.reLotteries;
    }
    if (const std::optional<Mode> open = watch_.spinInProgress()) ++f.modeSpins[*open];
    f.longestChain = std::max<std::uint64_t>(
        watch_.chain(), tally_.streaks.empty() ? 0 : tally_.streaks.size() - 1);
    return f;
}

}  // namespace sorayu
