#include "window/program/mute_action.h"

#include <QAction>

#include "window/program/face_menu.h"
#include "window/sound/sound_player.h"

namespace sorayu {

QAction* addMuteAction(FaceMenu& menu, SoundPlayer& sound) {
    auto* mute = new QAction(QStringLiteral("&Mute"), &menu);
    mute->setCheckable(true);
    mute->setChecked(sound.muted());
    mute->setShortcut(QKeySequence(Qt::Key_M));
    // The key works wherever the focus is in the window, the buttons included.
    mute->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(mute, &QAction::toggled, &menu,
                     [&sound](bool muted) { sound.setMuted(muted); });
    menu.add(mute);
    return mute;
}

}  // namespace sorayu
