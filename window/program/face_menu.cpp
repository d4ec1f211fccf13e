#include "window/program/face_menu.h"

#include <QMenu>
#include <QWidget>

namespace sorayu {

// The menu is a child of the face, so on Wayland it pops up from the face's surface.
FaceMenu::FaceMenu(QWidget* face) : QObject(face), face_(face), menu_(new QMenu(face)) {
    face->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(face, &QWidget::customContextMenuRequested, this, &FaceMenu::popup);
}

// One action in several windows is one shortcut: Qt runs it once, in whichever of
// them is active, where two actions on one key would be ambiguous and run neither.
void FaceMenu::add(QAction* action) {
    menu_->addAction(action);
    face_->window()->addAction(action);
    for (QWidget* window : sharing_)
        window->addAction(action);
}

void FaceMenu::addSeparator() {
    if (!menu_->isEmpty()) menu_->addSeparator();
}

QList<QAction*> FaceMenu::actions() const {
    return menu_->actions();
}

QMenu* FaceMenu::addMenu(const QString& title) {
    return menu_->addMenu(title);
}

void FaceMenu::shareKeysWith(QWidget* window) {
    sharing_.push_back(window);
    window->addActions(menu_->actions());
}

void FaceMenu::popup(const QPoint& atFace) {
    menu_->popup(face_->mapToGlobal(atFace));
}

}  // namespace sorayu
