#pragma once
// The sound thread's side of the player: the mixer, the audio device and the pump
// that keeps the device's short buffer full while anything sounds.

#include <QAudioSink>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <memory>
#include <optional>

#include "cues/cue.h"
#include "cues/mixer.h"

class QMediaDevices;

namespace sorayu {

class SoundOutput final : public QObject {
  public:
    // The sounds' own rate: the sound server converts to the device's.
    static constexpr int kRateHz = 24000;
    // The device's buffer, and so the latency of a cue: a cue waits behind what is
    // queued. Refilled every kPumpMs; a machine too busy to keep up is heard as a gap.
    static constexpr int kBufferMs = 30;
    static constexpr int kPumpMs = 10;
    // A device that failed is not asked again sooner than this.
    static constexpr int kRetryMs = 2000;

    explicit SoundOutput(bool muted);
    ~SoundOutput() override;

    // On the sound thread, once it runs.
    void begin();
    void play(Cue cue);
    void setMuted(bool muted);

  private:
    void open();
    void close();
    void pump();

    std::optional<Mixer> mixer_;
    bool muted_;
    QMediaDevices* devices_ = nullptr;
    std::unique_ptr<QAudioSink> sink_;
    QIODevice* out_ = nullptr;  // owned by sink_
    QTimer* pumpTimer_ = nullptr;
    QElapsedTimer sinceOpenTried_;
};

}  // namespace sorayu
