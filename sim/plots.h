#pragma once
// Hand-written SVG plots of a run.

#include <string>

#include "tally.h"

namespace sorayu::sim {

std::string slumpSvg(const Tally& t);
std::string spinsToHitSvg(const Tally& t);
std::string streaksSvg(const Tally& t);

// slump.svg, spins-to-hit.svg and streaks.svg; false if a file cannot be written.
bool writePlots(const Tally& t, const std::string& dir);

}  // namespace sorayu::sim
