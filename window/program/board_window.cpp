#include "window/program/board_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "board/face_design.h"
#include "board/picture_assets.h"
#include "counter/data_counter.h"
#include "flow/machine.h"
#include "window/counter/counter_window.h"
#include "window/face/board_widget.h"
#include "window/face/font_faces.h"
#include "window/face/picture_store.h"
#include "window/face/qt_convert.h"
#include "window/face/zoom_steps.h"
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

// The borders grow with the zoom, as they would on a screen of that many more pixels.
QString buttonStyle(const Element& e, qreal zoom) {
    const QColor back = toColor(e.back);
    const QColor fore = toColor(e.fore);
    const auto px = [zoom](int design) {
        return QString::number(std::max(1L, std::lround(design * zoom)));
    };
    return QStringLiteral(
               "QPushButton { background-color: %1; color: %2; border: %4px solid #404040; }"
               "QPushButton:pressed { background-color: %3; }"
               "QPushButton:disabled { color: #808080; }"
               "QPushButton:focus { border: %5px solid #000000; }")
        .arg(back.name(), fore.name(), back.darker(120).name(), px(1), px(2));
}

}  // namespace

BoardWindow::BoardWindow(Machine& machine, PictureStore& pictures, QUrl homePage,
                         UrlOpener openHomePage, QWidget* parent, ElapsedMs elapsedMs)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      machine_(machine),
      screenPictures_(pictures),
      onFace_(&machine) {
    setWindowTitle(QStringLiteral("Sorayu"));
    // Seen only beside the face on a full screen.
    QPalette around = palette();
    around.setColor(QPalette::Window, toColor(kButtonFace));
    setPalette(around);
    setAutoFillBackground(true);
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

qreal BoardWindow::zoom() const {
    return zoom_;
}

void BoardWindow::setZoom(qreal zoom) {
    zoom = std::clamp(zoom, kZoomPercents.front() / 100.0, kZoomPercents.back() / 100.0);
    if (zoom == zoom_) return;
    zoom_ = zoom;
    if (isFullScreen()) return;  // taken up again when full screen ends
    // The window grows or shrinks about its centre, and stays on the screen.
    const QPoint centre = frameGeometry().center();
    resize((QSizeF(designClientSize()) * zoom_).toSize());
    if (isVisible() && screen() != nullptr) {
        QRect frame = frameGeometry();
        frame.moveCenter(centre);
        const QRect room = screen()->availableGeometry();
        frame.moveLeft(std::clamp(frame.left(), room.left(),
                                  std::max(room.left(), room.right() - frame.width() + 1)));
        frame.moveTop(std::clamp(frame.top(), room.top(),
                                 std::max(room.top(), room.bottom() - frame.height() + 1)));
        move(frame.topLeft());
    }
    layOut();
}

bool BoardWindow::fitsScreen(qreal zoom) const {
    return screen() == nullptr ||
           zoomFits(zoom, screen()->availableGeometry().size(), frameGeometry().size() - size());
}

qreal BoardWindow::fittingZoom(qreal wanted) const {
    return screen() == nullptr ? wanted
                               : largestFittingZoom(wanted, screen()->availableGeometry().size(),
                                                    frameGeometry().size() - size());
}

std::optional<qreal> BoardWindow::nextStep(int steps) const {
    // From the zoom as it is, which a launcher's --zoom may have set between steps.
    if (steps > 0) {
        for (const int p : kZoomPercents)
            if (p / 100.0 > zoom_ + 1e-9)
                return fitsScreen(p / 100.0) ? std::optional(p / 100.0) : std::nullopt;
        return std::nullopt;
    }
    for (auto it = kZoomPercents.rbegin(); it != kZoomPercents.rend(); ++it)
        if (*it / 100.0 < zoom_ - 1e-9) return *it / 100.0;
    return std::nullopt;
}

void BoardWindow::stepZoom(int steps) {
    if (const auto z = nextStep(steps)) setZoom(*z);
}

bool BoardWindow::canZoom(int steps) const {
    return !isFullScreen() && nextStep(steps).has_value();
}

void BoardWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (QWindow* handle = windowHandle())
        connect(handle, &QWindow::screenChanged, this, &BoardWindow::screenMoved,
                static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::UniqueConnection));
}

void BoardWindow::screenMoved() {
    // The plain face keeps the pictures it read, scaled (board_widget.cpp).
    if (zoom_ != 1.0 || isFullScreen()) layOut();
}

void BoardWindow::setFullScreen(bool on) {
    if (on == isFullScreen()) return;
    if (on) {
        normalPos_ = pos();
        showFullScreen();
        // Under X with no window manager (a kiosk, a bare X server) nothing would
        // take the window to the screen's size: it goes there itself. A window
        // manager that does so anyway is told the same size.
        // On the window system's window: the widget's own setGeometry would take it
        // out of its full screen state.
        if (QGuiApplication::platformName() == QLatin1String("xcb") && screen() != nullptr &&
            windowHandle() != nullptr)
            windowHandle()->setGeometry(screen()->geometry());
    } else {
        showNormal();
        resize((QSizeF(designClientSize()) * zoom_).toSize());
        // With no window manager to put it back, it goes back itself.
        move(normalPos_);
    }
    // The layout follows from the state's change and the new size (changeEvent,
    // resizeEvent): laid out here at the old size, a full screen would read
    // pictures for a ratio it never shows.
}

void BoardWindow::whenFullScreenChanges(std::function<void(bool)> tell) {
    fullScreenListeners_.push_back(std::move(tell));
}

void BoardWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || isFullScreen() == wasFullScreen_) return;
    wasFullScreen_ = isFullScreen();
    // Entering, the size is still the window's: the resize lays the face out.
    if (!wasFullScreen_) layOut();
    for (const auto& tell : fullScreenListeners_)
        tell(wasFullScreen_);
}

void BoardWindow::keyPressEvent(QKeyEvent* event) {
    // Esc leaves full screen, as F11 does; in a window it is the counter's key.
    if (event->key() == Qt::Key_Escape && isFullScreen()) {
        setFullScreen(false);
        return;
    }
    QWidget::keyPressEvent(event);
}

void BoardWindow::layOut() {
    // Full screen, the face alone, fitted and centred on the window's own colour,
    // the button face's; in a window, the face spans it.
    const FittedFace fitted = isFullScreen() ? fittedFace(size(), devicePixelRatioF())
                                             : FittedFace{FaceView{zoom_}, rect()};
    const FaceView view = fitted.view;
    face_->setGeometry(fitted.rect);
    face_->setPictures(picturesFor(devicePixelRatioF() * view.zoom));
    face_->setView(view);
    for (const ElementId e : {el::Start, el::End, el::Command1}) {
        const Element& model = machine_.board.element(e);
        QPushButton* b = button(e);
        const QRectF r = toRectF(model.geo);
        b->setGeometry(
            QRectF(r.topLeft() * view.zoom + QPointF(fitted.rect.topLeft()), r.size() * view.zoom)
                .toRect());
        const QFont f = fontFor(model.font, view.zoom);
        b->setFont(f);
        b->setStyleSheet(buttonStyle(model, view.zoom));
    }
}

// The pictures read for the ratio the face is painted at: the screen's own store,
// or one read for the zoomed ratio (the twice-the-pixels set above 1), kept while
// that zoom lasts.
PictureStore& BoardWindow::picturesFor(qreal ratio) {
    // The face lets go of a store before it goes.
    if (qFuzzyCompare(ratio, screenPictures_.ratio())) {
        face_->setPictures(screenPictures_);
        zoomedPictures_.reset();
        return screenPictures_;
    }
    if (!zoomedPictures_ || !qFuzzyCompare(zoomedPictures_->ratio(), ratio)) {
        face_->setPictures(screenPictures_);
        zoomedPictures_ = std::make_unique<PictureStore>(QStringLiteral(":/assets"), ratio);
    }
    return *zoomedPictures_;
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
    counterWindow_ = new CounterWindow(*counter_, this);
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
    b->setStyleSheet(buttonStyle(model, 1.0));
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
    // The face keeps its positions; a larger window shows more button face around
    // it. Full screen, the face is fitted to the screen instead.
    if (isFullScreen())
        layOut();
    else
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
