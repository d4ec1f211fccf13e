#pragma once
// Hand-written SVG plots of a run.

#include <string>

#include "counter/tally.h"

namespace sorayu::sim {

std::string slumpSvg(const Tally& t);
std::string spinsToHitSvg(const Tally& t);
std::string streaksSvg(const Tally& t);

// slump.svg, spins-to-hit.svg and streaks.svg; false, with the file and the
// system's reason in `error`, if one cannot be written.
bool writePlots(const Tally& t, const std::string& dir, std::string& error);

// Whether `dir` can take the plots, made if need be; the reason when not.
bool preparePlotFolder(const std::string& dir, std::string& error);

}  // namespace sorayu::sim
