#pragma once
// The data counter of a machine in play: the spin watch the simulator counts with,
// a slump series that grows with play and the recent hit history, all in bounded
// memory, fed by the machine's ticks from the first spin on. The window shows it;
// nothing here decides anything about play.

#include <array>
#include <cstdint>
#include <functional>

#include "counter/hit_history.h"
#include "counter/spin_watch.h"
#include "counter/tally.h"
#include "flow/machine.h"

namespace sorayu {

// What the counter shows, as numbers. The spin in progress counts as the face
// counts it: in the spins and in its mode's spins, and its hit once paid.
struct CounterFigures {
    std::uint64_t spins = 0;     // 総回転数
    std::uint64_t sinceHit = 0;  // 現在の回転数: spins since the last hit was paid
    std::uint64_t hits = 0;
    std::uint64_t kakuhenHits = 0;  // 確変-type hits, re-lotteries included
    std::uint64_t reLotteries = 0;
    std::uint64_t longestDrought = 0;          // 最大はまり, the current one included
    std::uint64_t longestChain = 0;            // 最大連チャン, the chain in progress included
    std::array<std::uint64_t, 2> modeSpins{};  // by Mode
    std::array<std::uint64_t, 2> modeHits{};
    std::int64_t points = 0;

    std::uint64_t normalHits() const { return hits - kakuhenHits; }
    friend bool operator==(const CounterFigures&, const CounterFigures&) = default;
};

class DataCounter final : PlayWatcher {
  public:
    using WallClock = std::function<std::int64_t()>;  // ms since the epoch

    // Watches `m` from now on. `wallClock` stamps each hit.
    DataCounter(Machine& m, WallClock wallClock);
    ~DataCounter();
    DataCounter(const DataCounter&) = delete;
    DataCounter& operator=(const DataCounter&) = delete;

    // After the clock advanced: closes the spin of a hit just paid. True when the
    // figures changed since the last call (a spin began or a hit was paid).
    bool settle();

    CounterFigures figures() const;
    // The ticks it reads: the spin watch's and the payout's end.
    static Interest interest();
    const SlumpSeries& slump() const { return tally_.slump; }
    const HitHistory& history() const { return history_; }
    const Tally& tally() const { return tally_; }

  private:
    void beforeTick(VirtualMs at, TimerId t) override;

    Machine& m_;
    WallClock wallClock_;
    Tally tally_;
    HitHistory history_;
    SpinWatch watch_;
    bool paid_ = false;
    bool changed_ = true;
};

}  // namespace sorayu
