#include "window/sound/sound_output.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QMediaDevices>
#include <algorithm>
#include <utility>

namespace sorayu {

namespace {

constexpr qsizetype kBytesPerSample = 2;
// A stream is taken again once what it was given has played, and the server's own
// latency after that.
constexpr auto kDrainMargin = std::chrono::milliseconds(60);

QAudioFormat streamFormat() {
    QAudioFormat format;
    format.setSampleRate(SoundOutput::kRateHz);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

}  // namespace

SoundOutput::SoundOutput(bool muted, std::vector<Samples> sounds)
    : sounds_(std::move(sounds)), muted_(muted) {
    sounds_.resize(kCueCount);  // a cue with no sound given stays silent
    voices_.reserve(kMaxVoices);
    if (!muted_) warmUp();
}

// Connects to the server and opens a first stream before any cue, so that the
// first cue is not later than the others.
void SoundOutput::warmUp() {
    if (voices_.empty() && deviceReady()) openVoice();
}

SoundOutput::~SoundOutput() {
    closeAll();
}

bool SoundOutput::deviceReady() {
    if (devices_ == nullptr) {
        devices_ = new QMediaDevices(this);
        // A device that comes or goes (a headset pulled out, a server restarted): the
        // next cue opens whatever is the default then.
        QObject::connect(devices_, &QMediaDevices::audioOutputsChanged, this, [this] {
            closeAll();
            sinceOpenFailed_.invalidate();
        });
    }
    return !sinceOpenFailed_.isValid() || sinceOpenFailed_.hasExpired(kRetryMs);
}

SoundOutput::Voice* SoundOutput::openVoice() {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        sinceOpenFailed_.start();
        return nullptr;
    }
    auto sink = std::make_unique<QAudioSink>(device, streamFormat());
    sink->setBufferSize(qsizetype{kRateHz} * kBufferMs / 1000 * kBytesPerSample);
    QIODevice* out = sink->start();
    if (out == nullptr || sink->error() != QAudio::NoError) {
        sinceOpenFailed_.start();
        return nullptr;
    }
    watch(sink.get());
    voices_.push_back({std::move(sink), out, Clock::now()});
    return &voices_.back();
}

void SoundOutput::watch(QAudioSink* sink) {
    QObject::connect(sink, &QAudioSink::stateChanged, this, [this, sink](QAudio::State) {
        // An underrun only means a sound has ended; anything else is a device that
        // failed. The streams are let go after the signal has returned, not inside it.
        const QAudio::Error e = sink->error();
        if (e == QAudio::NoError || e == QAudio::UnderrunError) return;
        QMetaObject::invokeMethod(
            this,
            [this] {
                closeAll();
                sinceOpenFailed_.start();
            },
            Qt::QueuedConnection);
    });
}

// A stream that has played what it was given takes the next sound; otherwise a new
// one is opened. With all of them in use, the one nearest its end, or ended
// longest ago, makes room.
SoundOutput::Voice* SoundOutput::idleVoice() {
    const auto now = Clock::now();
    for (Voice& v : voices_) {
        if (now >= v.freeAt && v.sink->bytesFree() >= v.sink->bufferSize()) return &v;
    }
    if (voices_.size() == kMaxVoices) {
        const auto first = std::min_element(voices_.begin(), voices_.end(),
                                            [](auto& a, auto& b) { return a.freeAt < b.freeAt; });
        first->sink->disconnect(this);
        first->sink->stop();
        voices_.erase(first);
    }
    return openVoice();
}

void SoundOutput::closeAll() {
    for (Voice& v : voices_) {
        v.sink->disconnect(this);
        v.sink->stop();
    }
    voices_.clear();
}

// The whole sound goes to the server in one write, which mixes it with whatever
// else sounds: nothing here wakes again while it plays.
void SoundOutput::play(Cue cue) {
    const std::size_t sound = indexOf(cue);
    if (muted_ || sounds_[sound].empty() || !deviceReady()) return;
    Voice* v = idleVoice();
    if (v == nullptr) return;
    // A stream starts once it holds its buffer's worth: a shorter sound goes with
    // silence after it.
    const Samples& s = sounds_[sound];
    block_.assign(
        std::max(s.size(), static_cast<std::size_t>(v->sink->bufferSize() / kBytesPerSample)), 0);
    if (volumePercent_ == 100) {
        std::copy(s.begin(), s.end(), block_.begin());
    } else {
        // Scaled here rather than by the stream's own volume, whose meaning each
        // audio back end of Qt sets its own way.
        std::transform(s.begin(), s.end(), block_.begin(), [this](std::int16_t sample) {
            return static_cast<std::int16_t>(sample * volumePercent_ / 100);
        });
    }
    const qint64 written = v->out->write(reinterpret_cast<const char*>(block_.data()),
                                         static_cast<qint64>(block_.size()) * kBytesPerSample);
    v->freeAt = Clock::now() + kDrainMargin +
                std::chrono::microseconds(v->sink->format().durationForBytes(
                    static_cast<qint32>(std::max<qint64>(written, 0))));
}

void SoundOutput::setVolume(int percent) {
    volumePercent_ = std::clamp(percent, 0, 100);
}

void SoundOutput::setMuted(bool muted) {
    muted_ = muted;
    if (muted)
        closeAll();  // the device is let go while nothing may sound
    else
        warmUp();
}

}  // namespace sorayu
