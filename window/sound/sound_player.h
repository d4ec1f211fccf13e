#pragma once
// Plays the machine's cues through Qt Multimedia on a thread of its own. The window
// only queues a cue and goes on: loading the sound module, opening the device, a
// sound server that is slow or gone, and feeding the device all happen on that
// thread, so sound can never hold up start-up, play or painting.

#include <QString>
#include <memory>

#include "cues/cue.h"

class QThread;

namespace sorayu {

class SoundPlayer {
  public:
    // The sound module installed with the program, found from the program's own
    // path (never from the environment or the working folder); empty when that
    // path cannot be read.
    static QString besideProgram();

    // Plays through the sound module at `module`; one that will not load is said
    // once on stderr, and the player stays silent. Nothing is loaded before the
    // first warmUp(), cue or unmute.
    explicit SoundPlayer(bool muted, const QString& module = besideProgram());
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Loads the module and opens a stream now, unless muted, so that the first cue
    // is not later than the others; left out, the first cue does it. Loading takes
    // the dynamic loader's lock for a while: ask once the window is on screen.
    void warmUp();
    // Sounds `cue` as soon as the device takes it; nothing while muted.
    void play(Cue cue);
    // Ends the sound thread, waiting a moment for it. False when it did not end: a
    // sound server that does not answer holds it inside Qt's audio engine, which
    // must then not be torn down at exit under it.
    bool stop();

    // Muting also silences what is sounding.
    void setMuted(bool muted);
    bool muted() const { return muted_; }
    // Held (play paused, or skipping ahead unheard): silent at once, what sounds
    // included, whatever the mute; released, as muted() says.
    void setHeld(bool held);

    // The volume of the sounds to come, 0 to 100 percent of their own; a sound
    // already playing plays out as it was, so a change never cuts one.
    void setVolume(int percent);
    int volume() const { return volumePercent_; }

    // What the window asked and the sound thread has not yet done.
    struct Requests;

  private:
    std::shared_ptr<Requests> requests_;  // shared with the thread, which may outlive us
    void tellSilent(bool wasSilent);

    QThread* thread_;
    bool muted_;
    bool held_ = false;
    int volumePercent_ = 100;
};

}  // namespace sorayu
