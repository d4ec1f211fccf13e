#include "window/program/volume_actions.h"

#include <QAction>
#include <QKeySequence>

#include "window/program/face_menu.h"
#include "window/sound/sound_player.h"

namespace sorayu {

void addVolumeActions(FaceMenu& menu, SoundPlayer& sound) {
    auto* louder = new QAction(&menu);
    auto* quieter = new QAction(&menu);
    louder->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Up));
    quieter->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Down));
    // The level is in the items' own text, so the menu says where it stands.
    const auto show = [louder, quieter, &sound] {
        const int now = sound.volume();
        louder->setText(QStringLiteral("音量を上げる(&U)　音量 %1 %").arg(now));
        quieter->setText(QStringLiteral("音量を下げる(&W)　音量 %1 %").arg(now));
        louder->setEnabled(now < 100);
        quieter->setEnabled(now > 0);
    };
    menu.addSeparator();
    for (auto [action, step] :
         {std::pair{louder, +kVolumeStepPercent}, std::pair{quieter, -kVolumeStepPercent}}) {
        action->setShortcutContext(Qt::WindowShortcut);
        // Captured by name: clang 14 (the fuzz preset) cannot capture a structured binding.
        QObject::connect(action, &QAction::triggered, &menu, [&sound, show, step = step] {
            sound.setVolume(sound.volume() + step);
            show();
        });
        menu.add(action);
    }
    show();
}

}  // namespace sorayu
