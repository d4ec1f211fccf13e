#pragma once
// Mixes short sounds that overlap into one stream of 16-bit mono samples. One
// thread owns it: the one that feeds the audio device.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace sorayu {

class Mixer {
  public:
    using Samples = std::vector<std::int16_t>;

    // More voices than this at once and the oldest is dropped: a burst of cues
    // cannot grow the work of a mix without bound.
    static constexpr std::size_t kMaxVoices = 16;

    explicit Mixer(std::vector<Samples> sounds) : sounds_(std::move(sounds)) {}

    // Starts `sound` from its first sample at the next mix; an unknown or empty one
    // is not heard.
    void start(std::size_t sound);
    // Fills `out` with the sum of every playing voice, clipped to 16 bits, and
    // silence after the last; finished voices are dropped.
    void mix(std::span<std::int16_t> out);
    bool playing() const { return !voices_.empty(); }
    void stopAll() { voices_.clear(); }

  private:
    struct Voice {
        std::size_t sound;
        std::size_t at;  // next sample
    };
    std::vector<Samples> sounds_;
    std::vector<Voice> voices_;
};

}  // namespace sorayu
