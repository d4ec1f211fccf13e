#pragma once
// Louder and quieter, in steps, in the face's menu beside Mute.

class QAction;

namespace sorayu {

class FaceMenu;
class SoundPlayer;

inline constexpr int kVolumeStepPercent = 10;

void addVolumeActions(FaceMenu& menu, SoundPlayer& sound);

}  // namespace sorayu
