#pragma once
// Each cue's sound, read from the program's embedded files.

#include <vector>

#include "cues/wav.h"

namespace sorayu {

// The samples of every cue by the cue's index, at `rateHz`; a sound that will not
// load is left empty and stays silent.
std::vector<Samples> cueSounds(int rateHz);

}  // namespace sorayu
