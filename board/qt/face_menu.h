#pragma once
// The face's context menu: what the program offers beside play, reached by a right
// click anywhere on the face, the Menu key or Shift+F10. The face itself keeps no
// control of its own for these; each feature adds its item here.

#include <QObject>

class QAction;
class QMenu;
class QPoint;
class QWidget;

namespace sorayu {

class FaceMenu final : public QObject {
  public:
    explicit FaceMenu(QWidget* face);

    // Adds an item; its shortcut also works wherever the action is added to a window.
    void add(QAction* action);
    // Shows the menu at a point of the face.
    void popup(const QPoint& atFace);

  private:
    QWidget* face_;
    QMenu* menu_;
};

}  // namespace sorayu
