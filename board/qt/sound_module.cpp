// The sound module: Qt Multimedia behind the one entry point the sound thread
// looks up (sound_sink.h).

#include "board/qt/sound_output.h"
#include "board/qt/sound_sink.h"

// Checked against the type the loader casts the symbol to.
extern "C" __attribute__((visibility("default"))) sorayu::SoundSink* sorayu_make_sound_sink(
    bool muted, std::vector<sorayu::Samples> sounds);

sorayu::SoundSink* sorayu_make_sound_sink(bool muted, std::vector<sorayu::Samples> sounds) {
    static_assert(std::is_same_v<decltype(sorayu_make_sound_sink), sorayu::MakeSoundSink>);
    return new sorayu::SoundOutput(muted, std::move(sounds));
}
