#pragma once
// The --json report: one object on one line.

#include <cstdint>
#include <string>

#include "counter/tally.h"

namespace sorayu::sim {

// The seed is the tally's: its first run's.
std::string jsonReport(const Tally& t, unsigned jobs, std::int64_t wallMs);

}  // namespace sorayu::sim
