#pragma once
// What every tally the merge reads or reports must satisfy: no count below zero,
// every sum equal to its parts, every run counted once. A shard that breaks it was
// changed after it was written (or written by something else), and a merge that
// broke it would report figures that no play could have given.

#include <cstdint>
#include <string>

#include "counter/tally.h"

namespace sorayu::sim {

// Empty when `t` (and the wall time beside it) is consistent; otherwise what is
// wrong, in words a refusal can end with.
std::string mergeContractFault(const Tally& t, std::int64_t wallMs);

}  // namespace sorayu::sim
