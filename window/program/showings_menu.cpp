#include "window/program/showings_menu.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <optional>
#include <utility>

#include "cues/cue_watch.h"
#include "showing/showing_play.h"
#include "window/face/board_widget.h"
#include "window/face/qt_convert.h"
#include "window/program/board_window.h"
#include "window/program/clock_driver.h"
#include "window/program/face_menu.h"
#include "window/program/showing_driver.h"

namespace sorayu {

ShowingsMenu::ShowingsMenu(BoardWindow& window, CueSink cues, ElapsedMs elapsedMs)
    : QObject(&window), window_(window), cues_(std::move(cues)), elapsedMs_(std::move(elapsedMs)) {
    QMenu* menu = window.faceMenu()->addMenu(QStringLiteral("演出鑑賞"));
    std::optional<ShowingGroup> group;
    for (const ShowingRow& row : kShowings) {
        if (group && *group != row.group) menu->addSeparator();
        group = row.group;
        QAction* a = menu->addAction(toQString(row.name));
        connect(a, &QAction::triggered, this, [this, s = row.showing] { start(s); });
        entries_[static_cast<std::size_t>(row.showing)] = a;
    }
    menu->addSeparator();
    stop_ = menu->addAction(QStringLiteral("鑑賞をやめる"));
    stop_->setShortcut(QKeySequence(Qt::Key_Escape));
    // Esc anywhere in the face's window, the buttons included; the data counter's
    // window keeps its own Esc, which closes it.
    stop_->setShortcutContext(Qt::WindowShortcut);
    stop_->setEnabled(false);
    window.addAction(stop_);
    connect(stop_, &QAction::triggered, this, &ShowingsMenu::end);
}

ShowingsMenu::~ShowingsMenu() {
    if (driver_ != nullptr) driver_->stop();
}

void ShowingsMenu::start(Showing s) {
    // Choosing again ends the showing on first: play stands as it stood.
    end();
    window_.driver()->setHeld(ClockDriver::Viewing, true);
    play_ = std::make_unique<ShowingPlay>(s);
    if (cues_) watch_ = std::make_unique<CueWatch>(play_->machine(), cues_);
    window_.showMachine(&play_->machine());
    // The showing's Start is pressed, so the button is disabled: the focus must not
    // slide on to End, where the next Space would end the game.
    window_.face()->setFocus(Qt::OtherFocusReason);
    playTitle_ = window_.windowTitle();
    window_.setWindowTitle(playTitle_ + QStringLiteral(" — 演出鑑賞: ") +
                           toQString(showingRow(s).name) + QStringLiteral(" (Esc でもどる)"));
    stop_->setEnabled(true);
    driver_ = new ShowingDriver(
        *play_, [this] { window_.refresh(); }, [this] { end(); }, this, elapsedMs_);
    driver_->start();
}

void ShowingsMenu::end() {
    if (!play_) return;
    // Called from the driver's last wake too: it is deleted once that has returned.
    driver_->stop();
    driver_->deleteLater();
    driver_ = nullptr;
    window_.showMachine(nullptr);
    if (QPushButton* start = window_.button(el::Start); start->isEnabled())
        start->setFocus(Qt::OtherFocusReason);
    watch_.reset();
    play_.reset();
    window_.setWindowTitle(playTitle_);
    stop_->setEnabled(false);
    window_.driver()->setHeld(ClockDriver::Viewing, false);
}

}  // namespace sorayu
