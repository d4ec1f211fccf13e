#pragma once
// Plays the machine's cues through Qt Multimedia on a thread of its own. The window
// only queues a cue and goes on: opening the device, a sound server that is slow or
// gone, and feeding the device all happen on that thread, so sound can never hold
// up play or painting.

#include <memory>

#include "cues/cue.h"

class QThread;

namespace sorayu {

class SoundPlayer {
  public:
    // Starting muted opens no audio device until the first unmute.
    explicit SoundPlayer(bool muted);
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Sounds `cue` as soon as the device takes it; nothing while muted.
    void play(Cue cue);
    // Ends the sound thread, waiting a moment for it. False when it did not end: a
    // sound server that does not answer holds it inside Qt's audio engine, which
    // must then not be torn down at exit under it.
    bool stop();

    // Muting also silences what is sounding.
    void setMuted(bool muted);
    bool muted() const { return muted_; }

    // What the window asked and the sound thread has not yet done.
    struct Requests;

  private:
    std::shared_ptr<Requests> requests_;  // shared with the thread, which may outlive us
    QThread* thread_;
    bool muted_;
};

}  // namespace sorayu
