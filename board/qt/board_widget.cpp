#include "board/qt/board_widget.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "board/face_design.h"
#include "board/qt/font_faces.h"
#include "board/qt/picture_store.h"
#include "board/qt/qt_convert.h"

namespace sorayu {

namespace {

// Smooth scaling and anti-aliased text may touch the pixel next to a box edge.
QRect repaintRect(const QRectF& r) {
    return r.toAlignedRect().adjusted(-1, -1, 1, 1);
}

// The design's faces are proportional where the substitutes are not, so a caption
// that would overrun its box is condensed to fit rather than cut off.
constexpr int kMinStretchPercent = 60;

QFont fittedFont(QFont font, const QString& text, double width) {
    const double advance = QFontMetricsF(font).horizontalAdvance(text);
    if (advance <= width || advance <= 0.0) return font;
    const int stretch = static_cast<int>(std::floor(100.0 * width / advance));
    font.setStretch(std::max(stretch, kMinStretchPercent));
    return font;
}

// The ratio of the device really painted on: a grab or render() redirects the
// painter away from the widget, whose own ratio may differ.
qreal targetRatio(QPainter& p) {
    const QPaintEngine* engine = p.paintEngine();
    const QPaintDevice* device = engine != nullptr ? engine->paintDevice() : nullptr;
    return device != nullptr ? device->devicePixelRatioF() : p.device()->devicePixelRatioF();
}

bool isPainted(const Element& e) {
    return e.visible && e.kind != ElementKind::Button;
}

}  // namespace

BoardWidget::BoardWidget(const BoardView& board, PictureStore& pictures, QWidget* parent)
    : QWidget(parent), board_(board), pictures_(pictures) {
    // Every pixel is painted here, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    rememberAll();
}

QRectF BoardWidget::paintedRect(ElementId e) const {
    const Element& el = board_.element(e);
    return isPainted(el) ? toRectF(el.geo) : QRectF();
}

void BoardWidget::rememberAll() {
    for (ElementId id : BoardView::paintOrder())
        lastRects_[id.index] = paintedRect(id);
}

void BoardWidget::prepareScaledPictures() {
    // Asking for a picture still being read would wait for it and leave the window
    // deaf to clicks meanwhile (the 2x set takes a while), so try again shortly.
    if (!pictures_.allRead()) {
        constexpr int kRetryMs = 50;
        QTimer::singleShot(kRetryMs, this, &BoardWidget::prepareScaledPictures);
        return;
    }
    const qreal dpr = devicePixelRatioF();
    auto prepare = [&](AssetId a, Twips w, Twips h) {
        pictures_.scaled(a, toRectF({0, 0, w, h}).size(), dpr);
    };
    for (int k = 0; k < 14; ++k) {
        prepare(symbolAsset(k), kReelSize, kReelSize);
        prepare(symbolAsset(k), kReelSize + kGrowTwips, kReelSize + kGrowTwips);
    }
    const Geometry rainbow = board_.element(el::niji(0)).geo;
    for (int frame = 1; frame <= 2; ++frame)
        prepare(nijiAsset(frame), rainbow.width, rainbow.height);
    const Geometry sun = board_.element(el::Sun(0)).geo;
    for (int i = 0; i < 2; ++i) {
        prepare(hreAsset(i), sun.width, sun.height);
        prepare(ameAsset(i), sun.width, sun.height);
    }
    for (int i = 0; i < 6; ++i) {
        const Geometry g = board_.element(el::Gun(i)).geo;
        prepare(gunAsset(i), g.width, g.height);
    }
}

void BoardWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // After the first frame, so the window shows first.
    QTimer::singleShot(0, this, &BoardWidget::prepareScaledPictures);
    // A window moved to a screen of another ratio needs its pictures at new sizes
    // before play asks for them.
    if (QWindow* handle = window()->windowHandle())
        connect(handle, &QWindow::screenChanged, this, &BoardWidget::prepareScaledPictures,
                static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::UniqueConnection));
}

void BoardWidget::refresh(BoardView& board) {
    if (board.backgroundDirty()) {
        rememberAll();
        update();
    } else if (board.dirty().any()) {
        QRegion region;
        for (ElementId id : BoardView::paintOrder()) {
            if (!board.dirty().test(id.index)) continue;
            QRectF& last = lastRects_[id.index];
            const QRectF now = paintedRect(id);
            if (!last.isEmpty()) region += repaintRect(last);
            if (!now.isEmpty()) region += repaintRect(now);
            last = now;
        }
        if (!region.isEmpty()) update(region);
    }
    board.clearDirty();
}

void BoardWidget::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // Only the changed parts: a moving parade dirties small rects far apart, and
    // their bounding box would span the whole face.
    const QRegion& region = event->region();
    for (const QRect& r : region)
        p.fillRect(r, toColor(kButtonFace));

    if (const PictureHandle bg = board_.background()) {
        // Drawn at its own size, straight from the decoded picture: a cached copy
        // of each background would double the largest pictures in memory. The
        // store holds it at the screen's device pixels, so each part is copied
        // one to one; on a screen of another ratio it is scaled as drawn.
        const QImage& image = pictures_.image(board_.assetOf(bg));
        const qreal ratio = image.devicePixelRatio();
        const QRect target(QPoint(0, 0), image.deviceIndependentSize().toSize());
        for (const QRect& r : region) {
            const QRect part = r.intersected(target);
            if (image.isNull() || part.isEmpty()) continue;
            p.drawImage(QRectF(part), image,
                        QRectF(QPointF(part.topLeft()) * ratio, QSizeF(part.size()) * ratio));
        }
    }

    for (ElementId id : BoardView::paintOrder()) {
        const Element& e = board_.element(id);
        if (!isPainted(e)) continue;
        if (!region.intersects(repaintRect(toRectF(e.geo)))) continue;
        paintElement(p, e);
    }
}

void BoardWidget::paintElement(QPainter& p, const Element& e) {
    const QRectF box = toRectF(e.geo);
    if (box.isEmpty()) return;
    switch (e.kind) {
        case ElementKind::Picture:
            paintPicture(p, e, box);
            break;
        case ElementKind::Label:
            paintLabel(p, e, box);
            break;
        case ElementKind::Shape:
            paintShape(p, e, box);
            break;
        case ElementKind::Button:
            break;  // real push buttons sit above the face
    }
}

void BoardWidget::paintPicture(QPainter& p, const Element& e, const QRectF& box) {
    if (e.picture) {
        const QPixmap pm = pictures_.scaled(board_.assetOf(e.picture), box.size(), targetRatio(p));
        if (!pm.isNull()) p.drawPixmap(box.topLeft(), pm);
    }
    if (e.border) {
        // One logical pixel, inside the box like a control's own border.
        QPen pen(Qt::black);
        pen.setWidthF(1.0);
        pen.setJoinStyle(Qt::MiterJoin);
        p.save();
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
        p.restore();
    }
}

void BoardWidget::paintLabel(QPainter& p, const Element& e, const QRectF& box) {
    if (e.opaque) p.fillRect(box, toColor(e.back));
    if (e.caption.empty()) return;
    p.save();
    p.setClipRect(box, Qt::IntersectClip);  // a label never paints outside its box
    p.setFont(fittedFont(fontFor(e.font), toQString(e.caption), box.width()));
    p.setPen(toColor(e.fore));
    p.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, toQString(e.caption));
    p.restore();
}

void BoardWidget::paintShape(QPainter& p, const Element& e, const QRectF& box) {
    const double d = std::min(box.width(), box.height());
    const QRectF circle(box.center().x() - d / 2, box.center().y() - d / 2, d, d);
    p.setPen(Qt::NoPen);
    p.setBrush(toColor(e.fill));
    p.drawEllipse(circle);
}

}  // namespace sorayu
