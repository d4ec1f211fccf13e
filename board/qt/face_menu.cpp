#include "board/qt/face_menu.h"

#include "board/qt/sound_player.h"

namespace sorayu {

FaceMenu::FaceMenu(QWidget& window, QWidget& face, SoundPlayer& sound)
    : mute_(new QAction(QStringLiteral("&Mute"), &window)), menu_(new QMenu(&face)) {
    mute_->setCheckable(true);
    mute_->setChecked(sound.muted());
    mute_->setShortcut(QKeySequence(Qt::Key_M));
    // The key works wherever the focus is in the window, the buttons included.
    mute_->setShortcutContext(Qt::WindowShortcut);
    window.addAction(mute_);
    QObject::connect(mute_, &QAction::toggled, &window,
                     [&sound](bool muted) { sound.setMuted(muted); });

    menu_->addAction(mute_);
    face.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(&face, &QWidget::customContextMenuRequested, menu_,
                     [this, &face](const QPoint& at) { menu_->popup(face.mapToGlobal(at)); });
}

}  // namespace sorayu
