#include "board/qt/sound_player.h"

#include <QDeadlineTimer>
#include <QMetaObject>

#include "board/qt/sound_output.h"

namespace sorayu {

namespace {
// How long closing the window waits for the sound thread. A sound server that does
// not answer keeps the thread; the program ends without it.
constexpr int kShutdownWaitMs = 500;
}  // namespace

SoundPlayer::SoundPlayer(bool muted)
    : thread_(new QThread), output_(new SoundOutput(muted)), muted_(muted) {
    thread_->setObjectName(QStringLiteral("sound"));
    output_->moveToThread(thread_);
    QObject::connect(thread_, &QThread::started, output_, [o = output_] { o->begin(); });
    QObject::connect(thread_, &QThread::finished, output_, &QObject::deleteLater);
    thread_->start();
}

SoundPlayer::~SoundPlayer() {
    thread_->quit();
    if (thread_->wait(QDeadlineTimer(kShutdownWaitMs))) {
        delete thread_;
    }
    // Otherwise the thread and its output are left to the end of the process.
}

template <class F>
void SoundPlayer::post(F&& f) {
    QMetaObject::invokeMethod(output_, std::forward<F>(f), Qt::QueuedConnection);
}

void SoundPlayer::play(Cue cue) {
    if (muted_) return;
    post([o = output_, cue] { o->play(cue); });
}

void SoundPlayer::setMuted(bool muted) {
    if (muted == muted_) return;
    muted_ = muted;
    post([o = output_, muted] { o->setMuted(muted); });
}

}  // namespace sorayu
