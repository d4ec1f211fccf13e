#pragma once
// What the sound module gives the sound thread. The program does not link Qt
// Multimedia and the sound server's libraries itself: loading those at start holds
// up the window (the README's "Measured" has the figures), so the sound thread
// loads them with the module (sound_module.cpp) once the window is on screen.

#include <cstddef>
#include <vector>

#include "cues/cue.h"
#include "cues/wav.h"

namespace sorayu {

class SoundSink {
  public:
    // The sounds' own rate: the sound server converts to the device's.
    static constexpr int kRateHz = 24000;
    // More sounds than this at once and the one nearest its end is cut short: a
    // burst of cues cannot open streams without bound.
    static constexpr std::size_t kMaxVoices = 16;

    SoundSink() = default;
    virtual ~SoundSink() = default;
    SoundSink(const SoundSink&) = delete;
    SoundSink& operator=(const SoundSink&) = delete;

    virtual void play(Cue cue) = 0;
    virtual void setMuted(bool muted) = 0;
    // The loudness of every sound from the next on, in percent of the sounds' own
    // amplitude (50 is half of it, 6 dB down); what sounds already plays out as it was.
    virtual void setVolume(int percent) = 0;
};

// The module's one entry point: a sink made on the calling thread, which uses and
// deletes it; `sounds` holds each cue's samples at kRateHz, by the cue's index.
// The name carries the version of this interface: a game still running while a
// newer one is installed may load the newer module, which must then not be taken
// for its own. Change the number with anything in this file.
using MakeSoundSink = SoundSink*(bool muted, std::vector<Samples> sounds);
inline constexpr char kMakeSoundSinkName[] = "sorayu_make_sound_sink_v2";

}  // namespace sorayu
