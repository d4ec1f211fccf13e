#pragma once
// The face's context menu and the window's keys for it: M mutes and unmutes.

#include <QAction>
#include <QMenu>

namespace sorayu {

class SoundPlayer;

class FaceMenu {
  public:
    // `window` takes the M key; a right click on `face` opens the menu.
    FaceMenu(QWidget& window, QWidget& face, SoundPlayer& sound);

    QAction* muteAction() const { return mute_; }
    QMenu* menu() const { return menu_; }

  private:
    QAction* mute_;  // owned by the window
    QMenu* menu_;    // owned by the face
};

}  // namespace sorayu
