#pragma once
// 演出鑑賞: the face's submenu of showings, and the showing it plays. A showing is
// played on a machine of its own, painted by the face in place of the player's,
// whose clock is held meanwhile and resumes where it stood when the showing ends,
// when Esc ends it, or when another is chosen. The window's title says which
// showing is on, so nothing covers the face.

#include <QObject>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "cues/cue.h"
#include "showing/showings.h"

class QAction;

namespace sorayu {

class BoardWindow;
class CueWatch;
class ShowingDriver;
class ShowingPlay;

class ShowingsMenu final : public QObject {
  public:
    using CueSink = std::function<void(const TimedCue&)>;
    using ElapsedMs = std::function<std::int64_t()>;

    // Adds the submenu to the window's face menu. A showing's sounds go to `cues`;
    // `elapsedMs` is the showings' real time, by default their drivers' own.
    ShowingsMenu(BoardWindow& window, CueSink cues, ElapsedMs elapsedMs = {});
    ~ShowingsMenu() override;

    void start(Showing s);
    // Ends the showing on (if any) and gives the face back to play.
    void end();
    bool on() const { return play_ != nullptr; }
    const ShowingPlay* play() const { return play_.get(); }
    ShowingDriver* driver() const { return driver_; }

    QAction* entry(Showing s) const { return entries_[static_cast<std::size_t>(s)]; }
    QAction* stopAction() const { return stop_; }

  private:
    BoardWindow& window_;
    CueSink cues_;
    ElapsedMs elapsedMs_;
    std::array<QAction*, kShowings.size()> entries_{};
    QAction* stop_;
    QString playTitle_;
    std::unique_ptr<ShowingPlay> play_;
    std::unique_ptr<CueWatch> watch_;
    ShowingDriver* driver_ = nullptr;
};

}  // namespace sorayu
