#pragma once
// The sound thread's side of the player: the mixer, and the audio device kept fed
// while anything sounds.

#include <QAudioSink>
#include <QElapsedTimer>
#include <QObject>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "cues/cue.h"
#include "cues/mixer.h"

class QMediaDevices;

namespace sorayu {

class SoundOutput final : public QObject {
  public:
    // The sounds' own rate: the sound server converts to the device's.
    static constexpr int kRateHz = 24000;
    // The device's buffer, and so the latency of a cue: a cue waits behind what is
    // queued. Refilled every kFeedMs while anything sounds; a machine too busy to
    // keep up is heard as a gap.
    static constexpr int kBufferMs = 30;
    static constexpr int kFeedMs = 15;
    // A device that failed is not asked again sooner than this.
    static constexpr int kRetryMs = 2000;

    using Clock = std::chrono::steady_clock;

    // Made, used and ended on the sound thread.
    explicit SoundOutput(bool muted);
    ~SoundOutput() override;

    void play(Cue cue);
    void setMuted(bool muted);
    // Tops up the device's buffer if that is due; nothing once all is quiet.
    void feed();
    // When feed() is next due; none while nothing sounds.
    std::optional<Clock::time_point> nextFeed() const { return nextFeed_; }

  private:
    void open();
    void close();
    void write();

    Mixer mixer_;
    bool muted_;
    QMediaDevices* devices_ = nullptr;
    std::unique_ptr<QAudioSink> sink_;
    QIODevice* out_ = nullptr;  // owned by sink_
    std::optional<Clock::time_point> nextFeed_;
    std::vector<std::int16_t> block_;  // one write's samples, kept to spare an allocation
    QElapsedTimer sinceOpenTried_;
};

}  // namespace sorayu
