// The WAV reader on any bytes: it reads 16-bit mono PCM at the sounds' own rate
// or refuses, and never reads past the file.

#include <cstddef>
#include <cstdint>
#include <span>

#include "cues/wav.h"
#include "fuzz_check.h"

namespace {

// The rate the window asks its sounds at (SoundSink::kRateHz); the reader refuses
// any other.
constexpr std::uint32_t kRateHz = 24000;
// "RIFF" size "WAVE", a format chunk of 16 bytes, a data chunk's header.
constexpr std::size_t kSmallestHeader = 12 + 8 + 16 + 8;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> file(data, size);
    const auto samples = sorayu::wavSamples(file, kRateHz);
    if (samples) {
        sorayu::fuzz::expect(
            size >= kSmallestHeader && samples->size() * 2 <= size - kSmallestHeader,
            "more samples than the file holds");
    }
    // At another rate the same bytes are refused.
    sorayu::fuzz::expect(!sorayu::wavSamples(file, kRateHz + 1) || !samples,
                         "a file read at two rates");
    return 0;
}
