#pragma once
// Watching as the player likes: pause, a faster pace and the skip to the spins that
// matter, from the face's context menu and its keys (which work in the counter's
// window as well). The window's title says what is chosen, so nothing covers the
// face: "Sorayu — 一時停止", "Sorayu — ×4", "Sorayu — スキップ中 12345回転".
//
// A skip plays ahead in slices of a few milliseconds between events, so the window
// answers within a frame; the face is not painted while it plays, the title counts
// the spins and the counter follows. Landed, the face shows the spin from its start
// at the chosen pace, and once that spin ends the skip goes on.

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <memory>

#include "cues/cue.h"
#include "watch/seeker.h"

class QAction;

namespace sorayu {

class BoardWindow;
class CueWatch;
class Machine;
class ReplaySource;
class SoundPlayer;
class TraceTap;

class WatchControl final : public QObject {
  public:
    // Made once every watcher of the machine is set (the counter, the trace): the
    // skip stands in front of them. `trace` may be null.
    WatchControl(BoardWindow& window, Machine& machine, ReplaySource& draws, CueWatch& cues,
                 SoundPlayer& sound, TraceTap* trace);
    ~WatchControl() override;

    // Presses Start and shows play from the start of spin `spin`.
    void startFromSpin(std::uint64_t spin);
    void setPaused(bool paused);
    void setSpeed(int factor);
    void setSkip(SkipTo kind);

    bool paused() const { return paused_; }
    SkipTo skip() const { return skip_; }
    bool seeking() const { return seeker_.seeking(); }
    // Whether cue `c` is heard now: not while paused or skipping, and at a faster
    // pace only the moments.
    bool hears(Cue c) const;

    QAction* pauseAction() const { return pause_; }
    Seeker& seeker() { return seeker_; }
    QAction* speedAction(int factor) const;
    QAction* skipAction(SkipTo kind) const;

  private:
    void addActions();
    void started();
    void beginSeek();
    void slice();
    void land();
    void showState();

    BoardWindow& window_;
    Machine& machine_;
    CueWatch& cues_;
    SoundPlayer& sound_;
    TraceTap* trace_;
    Seeker seeker_;
    QTimer sliceTimer_;
    bool started_ = false;
    bool paused_ = false;
    bool showingLanded_ = false;  // a landed spin is on the face; the skip waits for its end
    SkipTo skip_ = SkipTo::Off;
    QAction* pause_ = nullptr;
    QAction* speeds_[4] = {};
    QAction* skips_[3] = {};
};

}  // namespace sorayu
