#pragma once
// Muting: one checkable action for the M key and the face menu's item.

class QAction;

namespace sorayu {

class FaceMenu;
class SoundPlayer;

// Adds the action to `menu`, so M works wherever its keys do; it shows whether
// `sound` is muted and toggles it. Owned by the menu.
QAction* addMuteAction(FaceMenu& menu, SoundPlayer& sound);

}  // namespace sorayu
