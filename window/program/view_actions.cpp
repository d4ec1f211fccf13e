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
        makeAction(menu, QStringLiteral("拡大(&I)"),
                   {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    QAction* out =
        makeAction(menu, QStringLiteral("縮小(&O)"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)});
    QAction* actual =
        makeAction(menu, QStringLiteral("等倍(&A)"), {QKeySequence(Qt::CTRL | Qt::Key_0)});
    QAction* full =
        makeAction(menu, QStringLiteral("全画面(&F)"),
                   {QKeySequence(Qt::Key_F11), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F)});
    full->setCheckable(true);
    QAction* quit =
        makeAction(menu, QStringLiteral("終了(&Q)"), {QKeySequence(Qt::CTRL | Qt::Key_Q)});

    // Each is offered only where it does something: not past the last step that
    // fits the screen, and not while the face is full screen.
    const auto offer = [in, out, actual, &window] {
        in->setEnabled(window.canZoom(+1));
        out->setEnabled(window.canZoom(-1));
        actual->setEnabled(!window.isFullScreen() && window.zoom() != 1.0);
    };
    QObject::connect(in, &QAction::triggered, &window, [&window, offer] {
        window.stepZoom(+1);
        offer();
    });
    QObject::connect(out, &QAction::triggered, &window, [&window, offer] {
        window.stepZoom(-1);
        offer();
    });
    QObject::connect(actual, &QAction::triggered, &window, [&window, offer] {
        window.setZoom(1.0);
        offer();
    });
    QObject::connect(full, &QAction::triggered, &window,
                     [&window](bool on) { window.setFullScreen(on); });
    // Left by Esc or by the desktop as well: the check follows the window.
    window.whenFullScreenChanges([full, offer](bool on) {
        full->setChecked(on);
        offer();
    });
    offer();
    // Quit ends the game as End does.
    QObject::connect(quit, &QAction::triggered, &window, &QWidget::close);

    menu.addSeparator();
    for (QAction* a : {in, out, actual, full})
        menu.add(a);
    menu.addSeparator();
    menu.add(quit);
}

}  // namespace sorayu
