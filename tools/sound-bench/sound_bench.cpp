// Plays ordinary play's cues on their schedule, without a window, for measuring
// what sound costs:
//
//   sorayu-sound-bench player|bare|silent|handover SECONDS
//
// player: through the program's own sound thread; bare: the least Qt's audio sink
// can be asked, one stream open throughout and one short sound written per cue, no
// thread of our own; silent: the same schedule with no sound. Bare against silent
// is the floor any use of the sink pays for these cues. handover: the sound thread's
// part of each cue, run here, timed from the cue to its sound in the server's hands:
// what a cue waits beyond the server's own latency.

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QCoreApplication>
#include <QFile>
#include <QMediaDevices>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "cues/cue.h"
#include "window/sound/cue_sounds.h"
#include "window/sound/sound_output.h"
#include "window/sound/sound_player.h"

namespace {

using sorayu::Cue;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// A spin of ordinary play, as the window sounds it: the reels start, and the left,
// right and center stop; one every few seconds.
constexpr auto kSpinEvery = milliseconds(5000);
struct Step {
    milliseconds at;
    Cue cue;
};
constexpr std::array<Step, 4> kSpin{{{milliseconds(0), Cue::SpinStart},
                                     {milliseconds(1700), Cue::ReelStopLeft},
                                     {milliseconds(2500), Cue::ReelStopRight},
                                     {milliseconds(3300), Cue::ReelStopCenter}}};

// One stream, opened once, given one sound whole per cue.
class BareSink {
  public:
    BareSink() {
        QAudioFormat format;
        format.setSampleRate(sorayu::SoundOutput::kRateHz);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        sink_ = std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), format);
        sink_->setBufferSize(qsizetype{sorayu::SoundOutput::kRateHz} *
                             sorayu::SoundOutput::kBufferMs / 1000 * 2);
        out_ = sink_->start();
        QFile f(QStringLiteral(":/sounds/stop-left.wav"));
        if (f.open(QIODevice::ReadOnly)) sound_ = f.readAll().mid(44);  // past the header
    }
    bool ok() const { return out_ != nullptr && !sound_.isEmpty(); }
    void play() { out_->write(sound_); }

  private:
    std::unique_ptr<QAudioSink> sink_;
    QIODevice* out_ = nullptr;
    QByteArray sound_;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const char* mode = argc == 3 ? argv[1] : "";
    const bool player = std::strcmp(mode, "player") == 0, bare = std::strcmp(mode, "bare") == 0;
    const bool handover = std::strcmp(mode, "handover") == 0;
    if (!player && !bare && !handover && std::strcmp(mode, "silent") != 0) {
        std::fprintf(stderr, "usage: sorayu-sound-bench player|bare|silent|handover SECONDS\n");
        return 2;
    }
    const auto end = Clock::now() + std::chrono::seconds(std::atoi(argv[2]));

    std::optional<sorayu::SoundPlayer> sounds;
    std::optional<BareSink> sink;
    std::optional<sorayu::SoundOutput> direct;
    std::vector<double> handoverMs;
    if (player) sounds.emplace(false);
    if (handover) direct.emplace(false, sorayu::cueSounds(sorayu::SoundOutput::kRateHz));
    if (bare) {
        sink.emplace();
        if (!sink->ok()) {
            std::fprintf(stderr, "sorayu-sound-bench: no audio device\n");
            return 1;
        }
    }
    for (auto spin = Clock::now(); spin < end; spin += kSpinEvery) {
        for (const Step& s : kSpin) {
            std::this_thread::sleep_until(spin + s.at);
            if (sounds) sounds->play(s.cue);
            if (sink) sink->play();
            if (direct) {
                const auto t0 = Clock::now();
                direct->play(s.cue);
                handoverMs.push_back(
                    std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
            }
        }
    }
    std::this_thread::sleep_until(end);
    if (sounds && !sounds->stop()) return 1;
    if (!handoverMs.empty()) {
        std::sort(handoverMs.begin(), handoverMs.end());
        std::printf("handover of %zu cues: median %.2f ms, slowest %.2f ms\n", handoverMs.size(),
                    handoverMs[handoverMs.size() / 2], handoverMs.back());
    }
    return 0;
}
