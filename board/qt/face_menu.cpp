#include "board/qt/face_menu.h"

#include <QMenu>
#include <QWidget>

namespace sorayu {

// The menu is a child of the face, so on Wayland it pops up from the face's surface.
FaceMenu::FaceMenu(QWidget* face) : QObject(face), face_(face), menu_(new QMenu(face)) {
    face->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(face, &QWidget::customContextMenuRequested, this, &FaceMenu::popup);
}

void FaceMenu::add(QAction* action) {
    menu_->addAction(action);
}

void FaceMenu::popup(const QPoint& atFace) {
    menu_->popup(face_->mapToGlobal(atFace));
}

}  // namespace sorayu
