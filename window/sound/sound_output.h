#pragma once
// The sound thread's side of the player, in the sound module: each cue's sound
// handed to the sound server whole, on a stream that plays one sound at a time, so
// that nothing needs feeding while it plays.

#include <QAudioSink>
#include <QElapsedTimer>
#include <QObject>
#include <chrono>
#include <memory>
#include <vector>

#include "cues/cue.h"
#include "cues/wav.h"
#include "window/sound/sound_sink.h"

class QMediaDevices;

namespace sorayu {

class SoundOutput final : public QObject, public SoundSink {
  public:
    // The buffer each stream asks for. The server sets its own latency from it (a
    // 100 ms buffer gives 30 ms) and starts a stream once it holds that much; a
    // whole sound is written at once, past it. A server that can rewind what it has
    // mixed (PulseAudio's usual sinks) plays a cue into silence sooner still.
    static constexpr int kBufferMs = 100;
    // A device that failed is not asked again sooner than this.
    static constexpr int kRetryMs = 2000;

    using Clock = std::chrono::steady_clock;

    // Made, used and ended on the sound thread; `sounds` by the cue's index, at
    // kRateHz (cueSounds in cue_sounds.h).
    SoundOutput(bool muted, std::vector<Samples> sounds);
    ~SoundOutput() override;

    void play(Cue cue) override;
    void setMuted(bool muted) override;
    void setVolume(int percent) override;

  private:
    // A stream of the sound server. It plays one sound at a time, given whole; the
    // server mixes the streams that sound together.
    struct Voice {
        std::unique_ptr<QAudioSink> sink;
        QIODevice* out;            // owned by sink
        Clock::time_point freeAt;  // when what it was last given has played
    };

    void warmUp();
    bool deviceReady();
    Voice* idleVoice();
    Voice* openVoice();
    void closeAll();
    void watch(QAudioSink* sink);

    std::vector<Samples> sounds_;
    std::vector<Voice> voices_;
    bool muted_;
    int volumePercent_ = 100;
    QMediaDevices* devices_ = nullptr;
    QElapsedTimer sinceOpenFailed_;
    std::vector<std::int16_t> block_;  // one write, the sound and the silence after it
};

}  // namespace sorayu
