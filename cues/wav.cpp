#include "cues/wav.h"

#include <string_view>

namespace sorayu {

namespace {

std::uint32_t le(std::span<const std::uint8_t> b, std::size_t at, std::size_t bytes) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < bytes; ++i)
        v |= static_cast<std::uint32_t>(b[at + i]) << (8 * i);
    return v;
}

bool tagAt(std::span<const std::uint8_t> b, std::size_t at, std::string_view tag) {
    for (std::size_t i = 0; i < tag.size(); ++i)
        if (b[at + i] != static_cast<std::uint8_t>(tag[i])) return false;
    return true;
}

}  // namespace

std::optional<Samples> wavSamples(std::span<const std::uint8_t> file, std::uint32_t rateHz) {
    if (file.size() < 12 || !tagAt(file, 0, "RIFF") || !tagAt(file, 8, "WAVE")) return std::nullopt;
    bool formatGood = false;
    // Chunks follow one another, each padded to an even length.
    for (std::size_t at = 12; at + 8 <= file.size();) {
        const std::size_t size = le(file, at + 4, 4);
        const std::size_t body = at + 8;
        if (size > file.size() - body) return std::nullopt;
        if (tagAt(file, at, "fmt ")) {
            formatGood = size >= 16 && le(file, body, 2) == 1 && le(file, body + 2, 2) == 1 &&
                         le(file, body + 4, 4) == rateHz && le(file, body + 14, 2) == 16;
        } else if (tagAt(file, at, "data")) {
            if (!formatGood) return std::nullopt;
            Samples s(size / 2);
            for (std::size_t i = 0; i < s.size(); ++i)
                s[i] = static_cast<std::int16_t>(le(file, body + 2 * i, 2));
            return s;
        }
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

}  // namespace sorayu
