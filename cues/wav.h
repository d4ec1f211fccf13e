#pragma once
// Reads the samples of a 16-bit mono PCM WAV file held in memory.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace sorayu {

using Samples = std::vector<std::int16_t>;

// The samples of `file`, or nothing if it is not 16-bit mono PCM at `rateHz`.
std::optional<Samples> wavSamples(std::span<const std::uint8_t> file, std::uint32_t rateHz);

}  // namespace sorayu
