#include "board/qt/sound_output.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QFile>
#include <QMediaDevices>
#include <vector>

#include "cues/wav.h"

namespace sorayu {

namespace {

constexpr qsizetype kBytesPerSample = 2;

qsizetype bytesFor(int ms) {
    return qsizetype{SoundOutput::kRateHz} * ms / 1000 * kBytesPerSample;
}

// Every cue's sound from the resources; one that will not load stays silent.
std::vector<Mixer::Samples> loadSounds() {
    std::vector<Mixer::Samples> sounds(kCueCount);
    for (std::size_t i = 0; i < kCueCount; ++i) {
        QFile f(QStringLiteral(":/sounds/%1.wav").arg(QLatin1String(kCueNames[i])));
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QByteArray bytes = f.readAll();
        const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
        const auto samples = wavSamples({data, static_cast<std::size_t>(bytes.size())},
                                        static_cast<std::uint32_t>(SoundOutput::kRateHz));
        if (samples) sounds[i] = *samples;
    }
    return sounds;
}

}  // namespace

SoundOutput::SoundOutput(bool muted) : mixer_(loadSounds()), muted_(muted) {
    if (!muted_) open();
}

SoundOutput::~SoundOutput() {
    close();
}

void SoundOutput::open() {
    sinceOpenTried_.start();
    if (devices_ == nullptr) {
        devices_ = new QMediaDevices(this);
        // A device that comes or goes (a headset pulled out, a server restarted): the
        // next cue opens whatever is the default then.
        QObject::connect(devices_, &QMediaDevices::audioOutputsChanged, this, [this] {
            close();
            sinceOpenTried_.invalidate();
        });
    }
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return;
    QAudioFormat format;
    format.setSampleRate(kRateHz);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    sink_ = std::make_unique<QAudioSink>(device, format);
    // The server starts a stream once its buffer is full, so this is the latency.
    sink_->setBufferSize(bytesFor(kBufferMs));
    out_ = sink_->start();
    if (out_ == nullptr || sink_->error() != QAudio::NoError) {
        close();
        return;
    }
    QObject::connect(sink_.get(), &QAudioSink::stateChanged, this, [this](QAudio::State) {
        // An underrun only means silence; anything else is a device that failed. The
        // sink is let go after its signal has returned, not inside it.
        const QAudio::Error e = sink_->error();
        if (e == QAudio::NoError || e == QAudio::UnderrunError) return;
        QMetaObject::invokeMethod(
            this,
            [this, failed = sink_.get()] {
                if (sink_.get() == failed) close();
            },
            Qt::QueuedConnection);
    });
}

void SoundOutput::close() {
    nextFeed_.reset();
    out_ = nullptr;
    if (sink_) {
        sink_->disconnect(this);
        sink_->stop();
        sink_.reset();
    }
}

void SoundOutput::play(Cue cue) {
    if (muted_) return;
    if (!sink_ && (!sinceOpenTried_.isValid() || sinceOpenTried_.hasExpired(kRetryMs))) open();
    if (!sink_) return;
    mixer_.start(indexOf(cue));
    write();
}

void SoundOutput::setMuted(bool muted) {
    muted_ = muted;
    if (muted) {
        mixer_.stopAll();
        close();  // the device is let go while nothing may sound
    } else if (!sink_) {
        open();
    }
}

void SoundOutput::feed() {
    if (nextFeed_ && Clock::now() >= *nextFeed_) write();
}

// Fills the device's buffer while a voice plays, then lets it run dry: silence
// costs no writes and no wake-ups.
void SoundOutput::write() {
    nextFeed_.reset();
    if (!sink_ || out_ == nullptr || !mixer_.playing()) return;
    nextFeed_ = Clock::now() + std::chrono::milliseconds(kFeedMs);
    const qsizetype samples = sink_->bytesFree() / kBytesPerSample;
    if (samples <= 0) return;
    block_.resize(static_cast<std::size_t>(samples));
    mixer_.mix(block_);
    out_->write(reinterpret_cast<const char*>(block_.data()), samples * kBytesPerSample);
}

}  // namespace sorayu
