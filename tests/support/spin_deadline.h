#pragma once
// How long a spin can last by design, and a check that play keeps to it: a machine
// that stalls fails the test that drives it within one spin, instead of running on.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

#include "flow/machine.h"

namespace sorayu::test {

constexpr VirtualMs designMs(std::initializer_list<TimerId> chain) {
    VirtualMs sum = 0;
    for (TimerId t : chain)
        sum += designIntervalMs(t);
    return sum;
}

// A reach poll finds its symbol within one turn of the center at its slow step.
inline constexpr VirtualMs kSlowTurnMs = 14 * 500;

// From one spin start to the next, at most: stops no later than their design
// intervals, the decision, a revival whose poll waits a whole slow turn, the
// re-lottery, the payout and the wait before the next spin. Every other way through
// a spin is shorter.
inline constexpr VirtualMs kLongestSpinMs =
    designMs({TimerId::Timer4, TimerId::Timer5, TimerId::Timer7, TimerId::Hit, TimerId::Hit4,
              TimerId::Hit42, TimerId::Hit43, TimerId::Hit44, TimerId::Hit45, TimerId::Resel1,
              TimerId::Resel2, TimerId::Hitiv1, TimerId::Hitiv3, TimerId::Timer8}) +
    kSlowTurnMs;

// The names of the timers that are on, for a message about where play stands.
std::string timersOn(const Machine& m);

// Looked at after every wake of a driver: fails once the spin in progress has run
// longer than any spin can, or when a wake left the clock where it was (the machine
// offered no due time ahead of it).
class SpinDeadline {
  public:
    explicit SpinDeadline(VirtualMs now = 0) : spinFrom_(now), lastNow_(now) {}

    ::testing::AssertionResult kept(VirtualMs now, std::uint64_t spinsStarted);
    // The same for a machine's own clock and Timer8 ticks, naming the timers on.
    ::testing::AssertionResult kept(const Machine& m);

  private:
    std::uint64_t spins_ = 0;
    VirtualMs spinFrom_;  // when the spin in progress was first seen: at or after its start
    VirtualMs lastNow_;
    bool looked_ = false;
};

}  // namespace sorayu::test
