#include "cues/mixer.h"

#include <algorithm>
#include <limits>

namespace sorayu {

void Mixer::start(std::size_t sound) {
    if (sound >= sounds_.size() || sounds_[sound].empty()) return;
    if (voices_.size() == kMaxVoices) voices_.erase(voices_.begin());
    voices_.push_back({sound, 0});
}

void Mixer::mix(std::span<std::int16_t> out) {
    std::vector<std::int32_t> sum(out.size(), 0);
    for (Voice& v : voices_) {
        const Samples& s = sounds_[v.sound];
        const std::size_t n = std::min(out.size(), s.size() - v.at);
        for (std::size_t i = 0; i < n; ++i)
            sum[i] += s[v.at + i];
        v.at += n;
    }
    std::erase_if(voices_, [this](const Voice& v) { return v.at == sounds_[v.sound].size(); });
    constexpr std::int32_t lo = std::numeric_limits<std::int16_t>::min();
    constexpr std::int32_t hi = std::numeric_limits<std::int16_t>::max();
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<std::int16_t>(std::clamp(sum[i], lo, hi));
}

}  // namespace sorayu
