#include "window/program/board_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QPushButton>
#include <QResizeEvent>
#include <cmath>

#include "board/face_design.h"
#include "board/picture_assets.h"
#include "counter/data_counter.h"
#include "flow/machine.h"
#include "window/counter/counter_window.h"
#include "window/face/board_widget.h"
#include "window/face/font_faces.h"
#include "window/face/qt_convert.h"
#include "window/program/clock_driver.h"
#include "window/program/face_menu.h"
#include "window/program/program_icon.h"

namespace sorayu {

namespace {

constexpr int kCursorIconPx = 32;

QString iconPath(int px) {
    return QStringLiteral(":/assets/icon/sorayu_%1.png").arg(px);
}

QCursor buttonCursor() {
    const QPixmap pm(iconPath(kCursorIconPx));
    if (pm.isNull()) return QCursor(Qt::ArrowCursor);
    return QCursor(pm, pm.width() / 2, pm.height() / 2);
}

QString buttonStyle(const Element& e) {
    const QColor back = toColor(e.back);
    const QColor fore = toColor(e.fore);
    return QStringLiteral(
               "QPushButton { background-color: %1; color: %2; border: 1px solid #404040; }"
               "QPushButton:pressed { background-color: %3; }"
               "QPushButton:disabled { color: #808080; }"
               "QPushButton:focus { border: 2px solid #000000; }")
        .arg(back.name(), fore.name(), back.darker(120).name());
}

}  // namespace

QSize designClientSize() {
    return {static_cast<int>(kClientWidthTwips / kTwipsPerPixel),
            static_cast<int>(kClientHeightTwips / kTwipsPerPixel)};
}

BoardWindow::BoardWindow(Machine& machine, PictureStore& pictures, QUrl homePage,
                         UrlOpener openHomePage, QWidget* parent, ElapsedMs elapsedMs)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      machine_(machine),
      onFace_(&machine) {
    setWindowTitle(QStringLiteral("Sorayu"));
    resize(designClientSize());

    face_ = new BoardWidget(machine.board, pictures, this);
    face_->setGeometry(rect());
    // Decoding the icon's seven sizes would hold up the first frame; the desktop
    // takes the icon as well a moment after the window maps.
    face_->afterNextPaint([this] { setWindowIcon(programIcon()); });
    driver_ = new ClockDriver(
        machine, [this] { refresh(); }, this, std::move(elapsedMs));

    // Created after the face, so they stack above it.
    start_ = makeButton(el::Start);
    end_ = makeButton(el::End);
    homePage_ = makeButton(el::Command1);
    setTabOrder(start_, end_);
    setTabOrder(end_, homePage_);
    setFocusProxy(start_);

    connect(start_, &QPushButton::clicked, this, [this] {
        // Start disables itself; the focus must not slide on to End, where the next
        // Space or Enter would end the game.
        setFocusProxy(face_);
        face_->setFocus(Qt::OtherFocusReason);
        driver_->pressStart();
    });
    connect(end_, &QPushButton::clicked, this, &QWidget::close);
    connect(homePage_, &QPushButton::clicked, this,
            [url = std::move(homePage), open = std::move(openHomePage)] {
                if (open) open(url);  // the result does not matter: play goes on
            });

    faceMenu_ = new FaceMenu(this);

    syncButtons();
    start_->setFocus(Qt::OtherFocusReason);
}

void BoardWindow::attachCounter(DataCounter& counter) {
    counter_ = &counter;
    auto* toggle = new QAction(QStringLiteral("データカウンター"), this);
    toggle->setShortcut(QKeySequence(Qt::Key_D));
    connect(toggle, &QAction::triggered, this, &BoardWindow::toggleCounter);
    faceMenu_->add(toggle);
}

// Built at its first opening: laying it out loads fonts the face does not need, and
// the face would wait for them before it first shows.
CounterWindow* BoardWindow::counterWindow() {
    if (counter_ == nullptr || counterWindow_ != nullptr) return counterWindow_;
    // The printed odds are the face's own caption: "大当たり確率 1/58.14 ＆ 1/7.41".
    std::array<QString, 2> printed;
    std::size_t found = 0;
    for (const QString& word :
         toQString(machine_.board.caption(el::Siyou(0))).split(QLatin1Char(' '))) {
        if (word.startsWith(QStringLiteral("1/")) && found < printed.size())
            printed[found++] = word;
    }
    counterWindow_ = new CounterWindow(*counter_, printed, this);
    // The face's keys (D to close it again, M, ...) work in the counter as well.
    faceMenu_->shareKeysWith(counterWindow_);
    return counterWindow_;
}

void BoardWindow::toggleCounter() {
    CounterWindow* w = counterWindow();
    if (w == nullptr) return;
    if (w->isVisible() && !w->isMinimized()) {
        w->close();
        return;
    }
    w->showNormal();
    w->raise();
    w->activateWindow();
}

BoardWindow::~BoardWindow() {
    driver_->stop();
}

QPushButton* BoardWindow::makeButton(ElementId e) {
    const Element& model = machine_.board.element(e);
    auto* b = new QPushButton(toQString(model.caption), this);
    b->setGeometry(toRectF(model.geo).toRect());
    b->setFont(fontFor(model.font));
    b->setStyleSheet(buttonStyle(model));
    b->setCursor(buttonCursor());
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::StrongFocus);
    return b;
}

QPushButton* BoardWindow::button(ElementId e) const {
    if (e == el::Start) return start_;
    if (e == el::End) return end_;
    if (e == el::Command1) return homePage_;
    return nullptr;
}

void BoardWindow::syncButtons() {
    const ElementId buttons[] = {el::Start, el::End, el::Command1};
    for (std::size_t i = 0; i < std::size(buttons); ++i) {
        const Element& model = onFace_->board.element(buttons[i]);
        Shown now{model.enabled, model.visible, model.caption};
        if (shown_[i] == now) continue;
        QPushButton* b = button(buttons[i]);
        b->setEnabled(now.enabled);
        b->setVisible(now.visible);
        b->setText(toQString(now.caption));
        shown_[i] = std::move(now);
    }
}

void BoardWindow::showMachine(Machine* other) {
    onFace_ = other != nullptr ? other : &machine_;
    face_->showBoard(onFace_->board);
    syncButtons();
}

void BoardWindow::refresh() {
    syncButtons();
    face_->refresh(onFace_->board);
    refreshCounter();
}

void BoardWindow::refreshCounter() {
    if (counter_ == nullptr) return;
    // The counter counts whether or not its window was ever opened.
    const bool changed = counter_->settle();
    if (counterWindow_ != nullptr) counterWindow_->follow(changed);
}

void BoardWindow::resizeEvent(QResizeEvent* event) {
    // The face keeps its positions; a larger window shows more button face around it.
    face_->setGeometry(QRect(QPoint(0, 0), event->size()));
    QWidget::resizeEvent(event);
}

void BoardWindow::closeEvent(QCloseEvent* event) {
    driver_->stop();
    // The game is over: its counter goes with it.
    if (counterWindow_ != nullptr) counterWindow_->close();
    QWidget::closeEvent(event);
}

}  // namespace sorayu
