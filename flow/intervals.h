#pragma once
// Every interval a step sets during play, and the times of play that follow from the
// design intervals. The design intervals themselves are rows of flow/timers.def.

#include <array>
#include <cstdint>
#include <initializer_list>

#include "board/element_id.h"
#include "flow/draw_ranges.h"
#include "flow/timer_id.h"

namespace sorayu {

// --- intervals steps set

// The reels' fast step, to which every slowed or re-lottery reel returns.
inline constexpr std::int32_t kReelStepMs = 30;
// The center's step during a slow reach: each step is followed by a pulse.
inline constexpr std::int32_t kSlowStepMs = 500;
// All three reels during the re-lottery spin.
inline constexpr std::int32_t kReLotteryStepMs = 100;

// The three stop delays a spin start sets: left (Timer4), right (Timer5), center (Timer6).
using StopDelays = std::array<std::int32_t, 3>;
inline constexpr StopDelays kStopDelaysNormalMs{1700, 800, 800};
inline constexpr StopDelays kStopDelaysKakuhenMs{1000, 600, 600};

// The premium emblem: the emblem draws that light it, and how long after the hit.
struct EmblemDelay {
    int draw;
    std::int32_t delayMs;
};
inline constexpr std::array<EmblemDelay, 3> kEmblemDelays{{{5, 1000}, {8, 3000}, {13, 4000}}};
static_assert(
    [] {
        for (const EmblemDelay& e : kEmblemDelays) {
            if (e.draw < 0 || e.draw >= kEmblemDraws) return false;
        }
        return true;
    }(),
    "every emblem delay belongs to a value the emblem draw can give");

static_assert(
    [] {
        constexpr TimerId kStops[] = {TimerId::Timer4, TimerId::Timer5, TimerId::Timer6};
        for (std::size_t i = 0; i < 3; ++i) {
            if (kStopDelaysNormalMs[i] > designIntervalMs(kStops[i]) ||
                kStopDelaysKakuhenMs[i] > designIntervalMs(kStops[i]))
                return false;
        }
        return true;
    }(),
    "a stop comes no later than its design interval, which bounds the longest spin");

static_assert(kReelStepMs == designIntervalMs(TimerId::Timer1) &&
                  kReelStepMs == designIntervalMs(TimerId::Timer2) &&
                  kReelStepMs == designIntervalMs(TimerId::Timer3),
              "a reel that returns to its fast step returns to its design interval");

// --- times that follow: when things happen in play started at 0 ms

// Start is pressed at 0; the first spin starts one Timer8 interval later.
inline constexpr VirtualMs kFirstSpinMs = designIntervalMs(TimerId::Timer8);

// A spin without a reach, from its start to the next start: the three stops, then Timer8.
constexpr VirtualMs spinCycleMs(const StopDelays& stops) {
    return VirtualMs{stops[0]} + stops[1] + stops[2] + designIntervalMs(TimerId::Timer8);
}
inline constexpr VirtualMs kSpinCycleNormalMs = spinCycleMs(kStopDelaysNormalMs);
inline constexpr VirtualMs kSpinCycleKakuhenMs = spinCycleMs(kStopDelaysKakuhenMs);

constexpr VirtualMs designMs(std::initializer_list<TimerId> chain) {
    VirtualMs sum = 0;
    for (TimerId t : chain)
        sum += designIntervalMs(t);
    return sum;
}

// A reach poll finds its symbol within one turn of the center at its slow step.
inline constexpr VirtualMs kSlowTurnMs = VirtualMs{kSymbolCount} * kSlowStepMs;

// From one spin start to the next, at most: stops no later than their design
// intervals, the decision, a revival whose poll waits a whole slow turn, the
// re-lottery, the payout and the wait before the next spin. Every other way through
// a spin is shorter, so a spin that outlasts this has stalled.
inline constexpr VirtualMs kLongestSpinMs =
    designMs({TimerId::Timer4, TimerId::Timer5, TimerId::Timer7, TimerId::Hit, TimerId::Hit4,
              TimerId::Hit42, TimerId::Hit43, TimerId::Hit44, TimerId::Hit45, TimerId::Resel1,
              TimerId::Resel2, TimerId::Hitiv1, TimerId::Hitiv3, TimerId::Timer8}) +
    kSlowTurnMs;

}  // namespace sorayu
