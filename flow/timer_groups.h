#pragma once
// Named groups of timers: what tests, the simulator and the steps ask about together
// ("is a reach poll on?", "is the payout running?") instead of lists of their own.

#include <array>
#include <cstddef>
#include <span>

#include "flow/timer_id.h"

namespace sorayu {

using TimerGroup = std::span<const TimerId>;

constexpr bool contains(TimerGroup group, TimerId t) {
    for (const TimerId member : group) {
        if (member == t) return true;
    }
    return false;
}

namespace detail {
constexpr std::size_t countOfKind(TimerKind k) {
    std::size_t n = 0;
    for (const TimerDesign& d : kTimerDesign)
        n += d.kind == k ? 1 : 0;
    return n;
}
template <TimerKind K>
constexpr auto timersOfKind() {
    std::array<TimerId, countOfKind(K)> out{};
    std::size_t at = 0;
    for (std::size_t i = 0; i < kTimerCount; ++i) {
        if (kTimerDesign[i].kind == K) out[at++] = static_cast<TimerId>(i);
    }
    return out;
}
// The rows from `first` to `last` of the table, both included.
template <TimerId First, TimerId Last>
constexpr auto timerRows() {
    std::array<TimerId, indexOf(Last) - indexOf(First) + 1> out{};
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<TimerId>(indexOf(First) + i);
    return out;
}
}  // namespace detail

namespace timers {

// The three reel steps, left to right.
inline constexpr std::array kReels{TimerId::Timer1, TimerId::Timer2, TimerId::Timer3};
// The six polls that wait on the center reel while a reach is staged.
inline constexpr auto kReachPolls = detail::timersOfKind<TimerKind::Poll>();
// Every step of the hit sequences, from the choice of presentation to the last revival.
inline constexpr auto kHitSequences = detail::timerRows<TimerId::Hit, TimerId::Hit45>();
inline constexpr std::array kReLottery{TimerId::Resel1, TimerId::Resel2};
inline constexpr std::array kPayout{TimerId::Hitiv1, TimerId::Hitiv2, TimerId::Hitiv3};
// The timers that move play on: the spin cycle, the reach sequences, the resolution
// and the payout. Kakuhen mode and the effects only show play.
inline constexpr auto kMovingPlay = detail::timerRows<TimerId::Timer8, TimerId::Hitiv3>();

static_assert(kReachPolls.size() == 6);
static_assert(indexOf(TimerId::Hitiv3) + 1 == indexOf(TimerId::Tkaku2),
              "the timers that move play are the rows before kakuhen mode");

}  // namespace timers

}  // namespace sorayu
