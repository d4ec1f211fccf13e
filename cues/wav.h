#pragma once
// Reads the samples of a 16-bit mono PCM WAV file held in memory.

#include <cstdint>
#include <optional>
#include <span>

#include "cues/mixer.h"

namespace sorayu {

// The samples of `file`, or nothing if it is not 16-bit mono PCM at `rateHz`.
std::optional<Mixer::Samples> wavSamples(std::span<const std::uint8_t> file, std::uint32_t rateHz);

}  // namespace sorayu
