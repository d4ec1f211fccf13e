#pragma once
// The --json report: one object on one line.

#include <cstdint>
#include <string>

#include "counter/tally.h"

namespace sorayu::sim {

std::string jsonReport(const Tally& t, std::uint64_t seed, unsigned jobs, std::int64_t wallMs);

}  // namespace sorayu::sim
