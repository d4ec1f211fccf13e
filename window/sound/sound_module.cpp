// The sound module: Qt Multimedia behind the one entry point the sound thread
// looks up (sound_sink.h).

#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "window/sound/sound_output.h"
#include "window/sound/sound_sink.h"

// Checked against the type, and the name, the loader looks up.
extern "C" __attribute__((visibility("default"))) sorayu::SoundSink* sorayu_make_sound_sink_v2(
    bool muted, std::vector<sorayu::Samples> sounds);

sorayu::SoundSink* sorayu_make_sound_sink_v2(bool muted, std::vector<sorayu::Samples> sounds) {
    static_assert(std::is_same_v<decltype(sorayu_make_sound_sink_v2), sorayu::MakeSoundSink>);
    static_assert(std::string_view(sorayu::kMakeSoundSinkName) == "sorayu_make_sound_sink_v2");
    return new sorayu::SoundOutput(muted, std::move(sounds));
}
