#include "window/program/view_actions.h"

#include <QAction>
#include <QKeySequence>
#include <QList>

#include "window/program/board_window.h"
#include "window/program/face_menu.h"

namespace sorayu {

namespace {

QAction* makeAction(FaceMenu& menu, const QString& text, QList<QKeySequence> keys) {
    auto* a = new QAction(text, &menu);
    a->setShortcuts(keys);
    // The keys work wherever the focus is in the window, the buttons included.
    a->setShortcutContext(Qt::WindowShortcut);
    return a;
}

}  // namespace

void addViewActions(FaceMenu& menu, BoardWindow& window) {
    // The keys desktops agree on, named outright: a platform's standard keys may
    // leave some out. Ctrl+= as well: on most keyboards + is the shifted =.
    QAction* in =
        makeAction(menu, QStringLiteral("Zoom &In"),
                   {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    QAction* out =
        makeAction(menu, QStringLiteral("Zoom &Out"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)});
    QAction* actual =
        makeAction(menu, QStringLiteral("&Actual Size"), {QKeySequence(Qt::CTRL | Qt::Key_0)});
    QAction* full =
        makeAction(menu, QStringLiteral("&Full Screen"),
                   {QKeySequence(Qt::Key_F11), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F)});
    full->setCheckable(true);
    QAction* quit = makeAction(menu, QStringLiteral("&Quit"), {QKeySequence(Qt::CTRL | Qt::Key_Q)});

    QObject::connect(in, &QAction::triggered, &window, [&window] { window.stepZoom(+1); });
    QObject::connect(out, &QAction::triggered, &window, [&window] { window.stepZoom(-1); });
    QObject::connect(actual, &QAction::triggered, &window, [&window] { window.setZoom(1.0); });
    QObject::connect(full, &QAction::triggered, &window,
                     [&window](bool on) { window.setFullScreen(on); });
    // Left by Esc or by the desktop as well: the check follows the window.
    window.whenFullScreenChanges([full](bool on) { full->setChecked(on); });
    // Quit ends the game as End does.
    QObject::connect(quit, &QAction::triggered, &window, &QWidget::close);

    menu.addSeparator();
    for (QAction* a : {in, out, actual, full})
        menu.add(a);
    menu.addSeparator();
    menu.add(quit);
}

}  // namespace sorayu
