#pragma once
// The face's context menu: what the program offers beside play, reached by a right
// click anywhere on the face, the Menu key or Shift+F10. The face itself keeps no
// control of its own for these; each feature adds its item here, and the item's
// key works in the face's window and in every window that shares its keys.

#include <QList>
#include <QObject>
#include <vector>

class QAction;
class QMenu;
class QPoint;
class QString;
class QWidget;

namespace sorayu {

class FaceMenu final : public QObject {
  public:
    explicit FaceMenu(QWidget* face);

    // Adds an item; its shortcut works wherever the focus is in the face's window or
    // in a window that shares the face's keys.
    void add(QAction* action);
    // A line between groups of items.
    void addSeparator();
    // Every item, in the menu's order: what the keys' window lists.
    QList<QAction*> actions() const;
    // Adds a submenu, for a feature with items of its own; its items' keys are the
    // feature's to place.
    QMenu* addMenu(const QString& title);
    // `window` takes the keys of every item, those added so far and those to come,
    // so that they do not stop working when it has the focus.
    void shareKeysWith(QWidget* window);
    QWidget* face() const { return face_; }
    // Shows the menu at a point of the face.
    void popup(const QPoint& atFace);

  private:
    QWidget* face_;
    QMenu* menu_;
    std::vector<QWidget*> sharing_;
};

}  // namespace sorayu
