#pragma once
// The readable report: the scoreboard, then every measured rate beside its theory.

#include <cstdint>
#include <string>

#include "counter/tally.h"

namespace sorayu::sim {

std::string textReport(const Tally& t, std::uint64_t seed, unsigned jobs, std::int64_t wallMs);

// Columns a UTF-8 text takes in a terminal: East Asian wide characters take two.
std::size_t displayWidth(std::string_view utf8);

}  // namespace sorayu::sim
