#pragma once
// Muting: one checkable action for the M key and the face menu's item.

class QAction;
class QWidget;

namespace sorayu {

class FaceMenu;
class SoundPlayer;

// Adds the action to `window` (M works wherever the focus is in it) and to `menu`;
// it shows whether `sound` is muted and toggles it. Owned by `window`.
QAction* addMuteAction(QWidget& window, FaceMenu& menu, SoundPlayer& sound);

}  // namespace sorayu
