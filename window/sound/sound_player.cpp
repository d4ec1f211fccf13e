#include "window/sound/sound_player.h"

#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QThread>
#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "window/sound/cue_sounds.h"
#include "window/sound/sound_sink.h"

namespace sorayu {

namespace {
// How long closing the window waits for the sound thread. A sound server that does
// not answer keeps the thread; the program ends without it.
constexpr int kShutdownWaitMs = 500;

// The module's sink, unmuted, or none (said once on stderr) when it will not load. The
// library stays loaded until the process ends: Qt's audio engine inside it keeps
// statics of its own to the end.
std::unique_ptr<SoundSink> openSink(const QByteArray& module) {
    if (module.isEmpty()) {
        std::fputs("sorayu: no sound: the program's own folder is unknown\n", stderr);
        return nullptr;
    }
    void* library = dlopen(module.constData(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        std::fprintf(stderr, "sorayu: no sound: %s\n", dlerror());
        return nullptr;
    }
    auto* make = reinterpret_cast<MakeSoundSink*>(dlsym(library, kMakeSoundSinkName));
    if (make == nullptr) {
        std::fprintf(stderr, "sorayu: no sound: %s has no %s\n", module.constData(),
                     kMakeSoundSinkName);
        return nullptr;
    }
    return std::unique_ptr<SoundSink>(make(false, cueSounds(SoundSink::kRateHz)));
}
}  // namespace

struct SoundPlayer::Requests {
    std::mutex lock;
    std::condition_variable changed;
    std::vector<Cue> cues;
    std::optional<bool> muted;  // the latest mute asked for, if not yet applied
    std::optional<int> volume;  // the latest volume asked for, if not yet applied
    bool warm = false;          // whether to load the module before any cue
    bool quit = false;
};

namespace {

// The sound thread runs a loop of its own rather than Qt's event loop: it wakes for
// a request and at no other time. A sound goes to the server whole, so nothing
// needs feeding while it plays; Qt's audio sink arms a timer that has nothing to do
// for a sink fed by writes, and with no event loop to run it costs no wake-ups.
// Qt's own queued signals to this thread (a device failed, the devices changed)
// are delivered at each wake.
class SoundThread final : public QThread {
  public:
    SoundThread(std::shared_ptr<SoundPlayer::Requests> requests, bool startMuted, QByteArray module)
        : requests_(std::move(requests)), startMuted_(startMuted), module_(std::move(module)) {
        setObjectName(QStringLiteral("sound"));
    }

  private:
    void run() override {
        // The module is loaded when first needed unmuted, and only once.
        std::unique_ptr<SoundSink> out;
        bool isMuted = startMuted_, tried = false;
        int volume = 100;
        auto load = [&] {
            if (out || tried || isMuted) return;
            tried = true;
            out = openSink(module_);
            if (out && volume != 100) out->setVolume(volume);
        };
        std::vector<Cue> cues;
        for (;;) {
            std::optional<bool> muted;
            std::optional<int> newVolume;
            bool asksForSound = false;
            {
                std::unique_lock lock(requests_->lock);
                const auto asked = [this] {
                    return requests_->quit || !requests_->cues.empty() || requests_->muted ||
                           requests_->volume || requests_->warm;
                };
                requests_->changed.wait(lock, asked);
                if (requests_->quit) return;
                cues.swap(requests_->cues);
                muted.swap(requests_->muted);
                newVolume.swap(requests_->volume);
                // A volume alone asks for no sound: it waits for the next that does.
                asksForSound = !cues.empty() || muted || requests_->warm;
                requests_->warm = false;
            }
            QCoreApplication::sendPostedEvents();
            if (muted) {
                isMuted = *muted;
                if (out) out->setMuted(isMuted);
            }
            if (newVolume) {
                volume = *newVolume;
                if (out) out->setVolume(volume);
            }
            if (asksForSound) load();  // unless muted
            if (out)
                for (const Cue c : cues)
                    out->play(c);
            cues.clear();
        }
    }

    std::shared_ptr<SoundPlayer::Requests> requests_;
    bool startMuted_;
    QByteArray module_;
};

}  // namespace

QString SoundPlayer::besideProgram() {
    // The program's file as the kernel knows it. Qt's applicationDirPath() would fall
    // back to argv[0], the working folder and PATH where /proc is missing.
    std::array<char, PATH_MAX> exe{};
    const ssize_t n = readlink("/proc/self/exe", exe.data(), exe.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= exe.size()) return {};
    return QFileInfo(QString::fromLocal8Bit(exe.data(), n)).absolutePath() +
           QStringLiteral("/" SORAYU_SOUND_MODULE);
}

SoundPlayer::SoundPlayer(bool muted, const QString& module)
    : requests_(std::make_shared<Requests>()),
      thread_(new SoundThread(requests_, muted, module.toLocal8Bit())),
      muted_(muted) {
    thread_->start();
}

SoundPlayer::~SoundPlayer() {
    if (!stop()) return;  // the thread keeps its own share of the requests
    delete thread_;
}

bool SoundPlayer::stop() {
    {
        const std::lock_guard lock(requests_->lock);
        requests_->quit = true;
    }
    requests_->changed.notify_one();
    return thread_->wait(QDeadlineTimer(kShutdownWaitMs));
}

void SoundPlayer::warmUp() {
    {
        const std::lock_guard lock(requests_->lock);
        requests_->warm = true;
    }
    requests_->changed.notify_one();
}

void SoundPlayer::play(Cue cue) {
    if (muted_ || held_) return;
    {
        const std::lock_guard lock(requests_->lock);
        // A thread held up by a slow server finds no more cues waiting than can sound.
        auto& cues = requests_->cues;
        if (cues.size() == SoundSink::kMaxVoices) cues.erase(cues.begin());
        cues.push_back(cue);
    }
    requests_->changed.notify_one();
}

void SoundPlayer::setVolume(int percent) {
    percent = std::clamp(percent, 0, 100);
    if (percent == volumePercent_) return;
    volumePercent_ = percent;
    {
        const std::lock_guard lock(requests_->lock);
        requests_->volume = percent;
    }
    requests_->changed.notify_one();
}

void SoundPlayer::setMuted(bool muted) {
    if (muted == muted_) return;
    const bool wasSilent = muted_ || held_;
    muted_ = muted;
    tellSilent(wasSilent);
}

void SoundPlayer::setHeld(bool held) {
    if (held == held_) return;
    const bool wasSilent = muted_ || held_;
    held_ = held;
    tellSilent(wasSilent);
}

void SoundPlayer::tellSilent(bool wasSilent) {
    const bool silent = muted_ || held_;
    if (silent == wasSilent) return;
    {
        const std::lock_guard lock(requests_->lock);
        requests_->muted = silent;
        // A cue asked before the silence is not heard after it.
        if (silent) requests_->cues.clear();
    }
    requests_->changed.notify_one();
}

}  // namespace sorayu
