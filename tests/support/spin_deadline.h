#pragma once
// How long a spin can last by design, and a check that play keeps to it: a machine
// that stalls fails the test that drives it within one spin, instead of running on.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "flow/intervals.h"
#include "flow/machine.h"

namespace sorayu::test {

// The bound itself is the design's: flow/intervals.h.
using sorayu::kLongestSpinMs;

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
