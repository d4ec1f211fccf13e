#pragma once
// One seeded run of the machine on the virtual clock, and several merged.

#include <atomic>
#include <cstdint>
#include <cstdio>

#include "counter/tally.h"

namespace sorayu::sim {

struct RunConfig {
    std::uint64_t seed = 0;
    std::uint64_t spins = 0;
    std::FILE* trace = nullptr;                      // every tick and draw, when set
    bool keepSlump = false;                          // points after every spin, for the slump graph
    std::FILE* hits = nullptr;                       // one CSV line per hit, when set
    std::atomic<std::uint64_t>* progress = nullptr;  // spins finished, added as play goes
};

// Presses Start at virtual 0 and plays until `spins` spins have run to their end:
// the clock stops just before the next spin's Timer8 tick. Throws std::runtime_error
// if a spin outlasts the longest the design allows (the machine stalled).
Tally runOne(const RunConfig& config);

// ceil(spins / jobs), without overflow at any spins.
constexpr std::uint64_t spinsPerRun(std::uint64_t spins, unsigned jobs) {
    return spins / jobs + (spins % jobs != 0 ? 1 : 0);
}

// `jobs` runs with seeds seed, seed+1, ... on as many threads, ceil(spins / jobs)
// spins each, merged in seed order. A run's error is thrown once all have ended.
Tally runMany(std::uint64_t seed, std::uint64_t spins, unsigned jobs, bool keepSlump,
              std::atomic<std::uint64_t>* progress);

}  // namespace sorayu::sim
