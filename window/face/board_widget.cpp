// How a frame is painted, in order.
//
// 1. Play changes the model; once a frame (at most every 25 ms) refresh() takes
//    the rects of the elements marked dirty, where each was and where it is, and
//    repaints that region at once. The rects of things that moved are joined into
//    their box where they touch (mergedMoves, repaint_parts.cpp); a thing changed
//    where it stands keeps its own rect.
// 2. paintEvent() cuts the region into a few rectangles (coarseParts,
//    repaint_parts.cpp), each painted under its own rectangular clip. A rectangle
//    that is just where a caption repaints (a title blinking where it stands) and
//    lies on whole device pixels is copied from the pixels kept for the scene it
//    shows (kept_parts.cpp), painted by steps 3 to 5 the first time.
// 3. In each rectangle, the opaque element covering most of it (opaqueCover)
//    hides all below it: there, painting starts with that element.
// 4. In the rest of the rectangle (all of it when nothing covers it) the
//    background, copied from the one kept copy of the background on show, which
//    the store decodes at the device's pixels (picture_store.cpp; the opening one
//    is decoded ahead on its worker), a part's edge pixels copied whole at ratios
//    like 1.5 (paintBackground); the button-face colour only at the face's own
//    edges, where the copy does not cover whole pixels.
// 5. The elements back to front: pictures scaled once by the store to the
//    device's pixels (picture_store.cpp, from the `name@2x` files above 1x) and
//    placed on them by PlacedPictures (placed_pictures.cpp), a plain copy on whole
//    device pixels, otherwise a copy of a kept image drawn once at that fraction
//    of a pixel; captions from their kept layouts (label_text.cpp), as images
//    kept in PlacedPictures too where that gives the same pixels; discs; a
//    bordered picture's black line right after it (control_border.cpp).
//
// Every image drawn on the face sets its filtering through setFiltered
// (placed_pictures.cpp) first; the store and the background's one rescale at
// another ratio scale smoothly.

#include "window/face/board_widget.h"

#include <QImage>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "board/face_design.h"
#include "window/face/control_border.h"
#include "window/face/label_text.h"
#include "window/face/picture_store.h"
#include "window/face/qt_convert.h"
#include "window/face/repaint_parts.h"

namespace sorayu {

namespace {

// Smooth scaling and anti-aliased text may touch the pixel next to a box edge.
QRect repaintRect(const QRectF& r) {
    return r.toAlignedRect().adjusted(-1, -1, 1, 1);
}

// The device really painted on: a grab or render() redirects the painter away
// from the widget, whose own ratio and format may differ.
const QPaintDevice& target(QPainter& p) {
    const QPaintEngine* engine = p.paintEngine();
    const QPaintDevice* device = engine != nullptr ? engine->paintDevice() : nullptr;
    return device != nullptr ? *device : *p.device();
}

qreal targetRatio(QPainter& p) {
    return target(p).devicePixelRatioF();
}

QImage::Format targetFormat(QPainter& p) {
    const QPaintDevice& device = target(p);
    return device.devType() == QInternal::Image ? static_cast<const QImage&>(device).format()
                                                : QImage::Format_RGB32;
}

// The whole logical pixels inside what an element paints, when they lie on whole
// device pixels: every device pixel there is covered whole, so an opaque element
// hides all below it there, even where its own edge falls between pixels.
QRect coveredWhole(const QRectF& painted, qreal ratio) {
    const QRect inner(QPoint(static_cast<int>(std::ceil(painted.left())),
                             static_cast<int>(std::ceil(painted.top()))),
                      QPoint(static_cast<int>(std::floor(painted.right())) - 1,
                             static_cast<int>(std::floor(painted.bottom())) - 1));
    return inner.isValid() && onDevicePixels(QRectF(inner), ratio) ? inner : QRect();
}

void prepare(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
}

bool isPainted(const Element& e) {
    return e.visible && e.kind != ElementKind::Button;
}

}  // namespace

BoardWidget::BoardWidget(const BoardView& board, PictureStore& pictures, QWidget* parent)
    : QWidget(parent), board_(&board), pictures_(&pictures) {
    // Every pixel is painted here, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    rememberAll();
}

QRectF BoardWidget::paintedRect(ElementId e) const {
    const Element& el = board_->element(e);
    return isPainted(el) ? toRectF(el.geo) : QRectF();
}

void BoardWidget::rememberAll() {
    for (ElementId id : BoardView::paintOrder())
        lastRects_[id.index] = paintedRect(id);
}

void BoardWidget::prepareScaledPictures() {
    // Asking for a picture still being read would wait for it and leave the window
    // deaf to clicks meanwhile (the 2x set takes a while), so try again shortly.
    if (!pictures_->allRead()) {
        constexpr int kRetryMs = 50;
        QTimer::singleShot(kRetryMs, this, &BoardWidget::prepareScaledPictures);
        return;
    }
    const qreal dpr = devicePixelRatioF() * view_.zoom;
    auto scaleAhead = [&](AssetId a, Twips w, Twips h) {
        pictures_->scaled(a, toRectF({0, 0, w, h}).size(), dpr);
    };
    for (int k = 0; k < kSymbolCount; ++k) {
        scaleAhead(symbolAsset(k), kReelSize, kReelSize);
        scaleAhead(symbolAsset(k), kReelSize + kGrowTwips, kReelSize + kGrowTwips);
    }
    const Geometry rainbow = board_->element(el::niji(0)).geo;
    for (int frame = 1; frame <= 2; ++frame)
        scaleAhead(nijiAsset(frame), rainbow.width, rainbow.height);
    const Geometry sun = board_->element(el::Sun(0)).geo;
    for (int i = 0; i < 2; ++i) {
        scaleAhead(hreAsset(i), sun.width, sun.height);
        scaleAhead(ameAsset(i), sun.width, sun.height);
    }
    for (int i = 0; i < 6; ++i) {
        const Geometry g = board_->element(el::Gun(i)).geo;
        scaleAhead(gunAsset(i), g.width, g.height);
    }
}

void BoardWidget::setPictures(PictureStore& pictures) {
    if (&pictures == pictures_) return;
    pictures_ = &pictures;
    shownBackground_.reset();
    backgroundPixmap_ = QPixmap();
    update();
}

void BoardWidget::setView(const FaceView& view) {
    if (view == view_) return;
    view_ = view;
    update();
    if (isVisible()) QTimer::singleShot(0, this, &BoardWidget::prepareScaledPictures);
}

QRect BoardWidget::faceArea() const {
    if (view_.isPlain()) return rect();
    // Zoomed, the face shows what a widget of the unzoomed size would.
    return QRectF(QPointF(0, 0), QSizeF(size()) / view_.zoom).toAlignedRect();
}

QRect BoardWidget::toFace(const QRect& r) const {
    if (r.isEmpty()) return {};
    return QRectF(QPointF(r.topLeft()) / view_.zoom, QSizeF(r.size()) / view_.zoom)
        .toAlignedRect()
        .intersected(faceArea());
}

QRegion BoardWidget::toWidget(const QRegion& faceRegion) const {
    if (view_.isPlain()) return faceRegion;
    QRegion widget;
    for (const QRect& r : faceRegion)
        widget += QRectF(QPointF(r.topLeft()) * view_.zoom, QSizeF(r.size()) * view_.zoom)
                      .toAlignedRect();
    return widget;
}

void BoardWidget::afterNextPaint(std::function<void()> then) {
    afterPaint_.push_back(std::move(then));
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

void BoardWidget::showBoard(BoardView& board) {
    board_ = &board;
    rememberAll();
    repaint();
    board.clearDirty();
}

void BoardWidget::refresh(BoardView& board) {
    // Painted now rather than on a posted update: play calls this once a frame
    // from its timer, and a second trip round the event loop would only wake the
    // process again for the same frame.
    if (board.backgroundDirty()) {
        rememberAll();
        repaint();
    } else if (board.dirty().any()) {
        QRegion region;
        std::vector<QRect> moves;  // where things that moved were and are
        for (ElementId id : BoardView::paintOrder()) {
            if (!board.dirty().test(id.index)) continue;
            QRectF& last = lastRects_[id.index];
            const QRectF now = paintedRect(id);
            const QRect was = last.isEmpty() ? QRect() : repaintRect(last);
            const QRect is = now.isEmpty() || now == last ? QRect() : repaintRect(now);
            last = now;
            if (was.isEmpty() || is.isEmpty()) {
                // Changed, shown or hidden where it stands: its own rect, which a
                // caption's kept pixels may be copied to.
                if (!was.isEmpty()) region += was;
                if (!is.isEmpty()) region += is;
            } else {
                moves.push_back(was);
                moves.push_back(is);
            }
        }
        for (const QRect& r : mergedMoves(std::move(moves)))
            region += r;
        if (!region.isEmpty()) repaint(toWidget(region));
    }
    board.clearDirty();
}

void BoardWidget::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    prepare(p);

    // Where each element would repaint, worked out once for all the parts.
    for (ElementId id : BoardView::paintOrder()) {
        const Element& e = board_->element(id);
        paintRects_[id.index] = isPainted(e) ? repaintRect(toRectF(e.geo)) : QRect();
    }

    // Only the changed parts: a moving parade dirties small rects far apart, and
    // their bounding box would span the whole face. Each part is painted under its
    // own rectangular clip: under the many-rect clip of the whole region every fill
    // and blit would take the raster engine's slow span-by-span path. The parts do
    // not overlap, so every pixel is still painted exactly once per layer.
    // A zoomed face is the same face on a device of the zoom times the screen's
    // ratio: the painter scales, and every choice made by ratio (which pictures,
    // which pixels are whole) is made at that ratio.
    paintRatio_ = targetRatio(p) * view_.zoom;
    const qreal ratio = paintRatio_;
    QRegion faceRegion;
    if (view_.isPlain()) {
        faceRegion = event->region();
    } else {
        for (const QRect& r : event->region())
            faceRegion += toFace(r);
        p.scale(view_.zoom, view_.zoom);
    }
    for (const QRect& r : coarseParts(faceRegion)) {
        p.setClipRect(r);
        if (isCaptionPart(r) && onDevicePixels(QRectF(r), ratio))
            paintKeptPart(p, r, ratio);
        else
            paintPart(p, r);
    }
    // Posted, so they run once this frame has reached the screen.
    if (!afterPaint_.empty())
        QTimer::singleShot(0, this, [then = std::exchange(afterPaint_, {})] {
            for (const auto& f : then)
                f();
        });
}

bool BoardWidget::isCaptionPart(const QRect& r) const {
    for (ElementId id : BoardView::paintOrder()) {
        const Element& e = board_->element(id);
        if (e.kind == ElementKind::Label && !e.caption.empty() && paintRects_[id.index] == r)
            return true;
    }
    return false;
}

void BoardWidget::paintKeptPart(QPainter& p, const QRect& r, qreal ratio) {
    const QImage::Format format = targetFormat(p);
    PartScene scene{r, ratio, format, faceArea().size(), board_->background(), {}};
    for (ElementId id : BoardView::paintOrder())
        if (r.intersects(paintRects_[id.index]))
            scene.elements.emplace_back(id.index, board_->element(id));
    const QImage* kept = keptParts_.find(scene);
    if (kept == nullptr) {
        // Painted exactly as on the screen, into an image of the screen's format
        // whose first pixel is the part's first device pixel.
        QImage pixels((QSizeF(r.size()) * ratio).toSize(), format);
        pixels.setDevicePixelRatio(ratio);
        {
            QPainter q(&pixels);
            prepare(q);
            q.translate(-QPointF(r.topLeft()));
            q.setClipRect(r);
            paintPart(q, r);
        }
        kept = &keptParts_.keep(std::move(scene), std::move(pixels));
    }
    setFiltered(p, false);
    p.drawImage(QPointF(r.topLeft()), *kept);
}

void BoardWidget::paintPart(QPainter& p, const QRect& r) {
    // A spinning reel's part is almost all its own opaque symbol: the background
    // and whatever lies below it there would be painted only to be hidden, so
    // they are painted in the thin rest of the part alone.
    const auto cover = opaqueCover(r, paintRatio_);
    if (!cover) {
        paintLayers(p, r, true, 0);
        return;
    }
    for (const QRect& rest : QRegion(r).subtracted(cover->second)) {
        p.setClipRect(rest);
        paintLayers(p, rest, true, 0);
    }
    p.setClipRect(cover->second);
    paintLayers(p, cover->second, false, cover->first);
}

std::optional<std::pair<std::size_t, QRect>> BoardWidget::opaqueCover(const QRect& r, qreal ratio) {
    const auto order = BoardView::paintOrder();
    std::optional<std::pair<std::size_t, QRect>> best;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const Element& e = board_->element(order[i]);
        if (!isPainted(e)) continue;
        const QRectF box = toRectF(e.geo);
        if (box.isEmpty() || !box.intersects(QRectF(r))) continue;
        QRectF painted;  // what it paints opaque
        if (e.kind == ElementKind::Label && e.opaque) {
            painted = box;
        } else if (e.kind == ElementKind::Picture && e.picture) {
            const QPixmap pm = pictures_->scaled(board_->assetOf(e.picture), box.size(), ratio);
            if (pm.isNull() || pm.hasAlphaChannel()) continue;
            painted = QRectF(box.topLeft(), pm.deviceIndependentSize()).intersected(box);
        } else {
            continue;
        }
        const QRect covered = coveredWhole(painted, ratio).intersected(r);
        if (covered.isEmpty()) continue;
        if (best &&
            best->second.width() * best->second.height() >= covered.width() * covered.height())
            continue;
        best = std::pair{i, covered};
    }
    return best;
}

void BoardWidget::paintLayers(QPainter& p, const QRect& r, bool background, std::size_t from) {
    if (background) paintBackground(p, r);

    const auto order = BoardView::paintOrder();
    for (std::size_t i = from; i < order.size(); ++i) {
        const ElementId id = order[i];
        if (!r.intersects(paintRects_[id.index])) continue;
        paintElement(p, r, id, board_->element(id));
    }
}

void BoardWidget::paintBackground(QPainter& p, const QRect& r) {
    const PictureHandle bg = board_->background();
    if (!bg) {
        p.fillRect(r, toColor(kButtonFace));
        return;
    }
    // Copied from the shown background held at the device's pixels, opaque 32-bit
    // as the screen's backing store is: a plain copy of each part, with no
    // conversion or scaling of every pixel on every frame.
    const qreal ratio = paintRatio_;
    const QPixmap& image = backgroundPixmap(board_->assetOf(bg), ratio);
    const QRect backgroundArea(QPoint(0, 0), image.deviceIndependentSize().toSize());
    const QRect part = r.intersected(backgroundArea);
    const bool opaque = !image.isNull() && !image.hasAlphaChannel();
    // At 1.25 or 1.5 a part's edge may fall inside a device pixel, which a whole
    // paint copies from the background like any other: it is copied whole here too,
    // and the part's clip keeps it to the part. Only at the face's own edges, where
    // the background or the face may end inside a pixel, is the copy's edge blended.
    const QRectF pixels = wholeDevicePixels(QRectF(part), ratio);
    if (opaque && part == r && QRectF(QPointF(0, 0), QSizeF(image.size())).contains(pixels) &&
        QRectF(QPointF(0, 0), QSizeF(faceArea().size()) * ratio).contains(pixels)) {
        setFiltered(p, false);
        p.drawPixmap(QRectF(pixels.topLeft() / ratio, pixels.size() / ratio), image, pixels);
        return;
    }
    // On whole device pixels the copy hides all it covers; otherwise its edges
    // blend with the face below.
    const QRect covered = opaque ? coveredWhole(QRectF(part), ratio) : QRect();
    for (const QRect& face : QRegion(r).subtracted(covered))
        p.fillRect(face, toColor(kButtonFace));
    if (!image.isNull() && !part.isEmpty())
        PlacedPictures::copy(p, QRectF(part), image,
                             QRectF(QPointF(part.topLeft()) * ratio, QSizeF(part.size()) * ratio),
                             ratio);
}

const QPixmap& BoardWidget::backgroundPixmap(AssetId a, qreal ratio) {
    // Only the background on show is kept: one copy, not one per background.
    const QRect shown = faceArea();
    if (shownBackground_ && shownBackground_->asset == a && shownBackground_->ratio == ratio &&
        shownBackground_->area == shown)
        return backgroundPixmap_;
    shownBackground_ = ShownBackground{a, ratio, shown};
    backgroundPixmap_ = QPixmap();         // let go of the old one before the new is decoded
    QImage picture = pictures_->image(a);  // decoded now, once per background put up
    if (picture.isNull() || qFuzzyCompare(picture.devicePixelRatio(), ratio)) {
        backgroundPixmap_ = QPixmap::fromImage(std::move(picture));
        return backgroundPixmap_;
    }
    // Scaled once, smoothly, exactly as a whole paint of the window draws it: only
    // the part the window shows, so the edge pixels blend as they do on screen.
    const QSizeF logical = picture.deviceIndependentSize();
    QImage device((logical * ratio).toSize(), QImage::Format_RGB32);
    device.setDevicePixelRatio(ratio);
    device.fill(toColor(kButtonFace));
    const QRectF part = QRectF(shown).intersected(QRectF(QPointF(0, 0), logical));
    if (!part.isEmpty()) {
        QPainter q(&device);
        q.setRenderHint(QPainter::SmoothPixmapTransform);
        q.setRenderHint(QPainter::Antialiasing);
        const qreal own = picture.devicePixelRatio();
        q.drawImage(part, picture, QRectF(part.topLeft() * own, part.size() * own));
    }
    backgroundPixmap_ = QPixmap::fromImage(std::move(device));
    return backgroundPixmap_;
}

void BoardWidget::paintElement(QPainter& p, const QRect& clip, ElementId id, const Element& e) {
    const QRectF box = toRectF(e.geo);
    if (box.isEmpty()) return;
    switch (e.kind) {
        case ElementKind::Picture:
            paintPicture(p, e, box);
            break;
        case ElementKind::Label:
            paintLabel(p, clip, id, e, box);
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
        placed_.draw(p, pictures_->scaled(board_->assetOf(e.picture), box.size(), paintRatio_),
                     box.topLeft(), paintRatio_);
    }
    if (e.border) paintControlBorder(p, box, paintRatio_);
}

void BoardWidget::paintLabel(QPainter& p, const QRect& clip, ElementId id, const Element& e,
                             const QRectF& box) {
    if (e.opaque) p.fillRect(box, toColor(e.back));
    if (e.caption.empty()) return;
    p.setClipRect(box, Qt::IntersectClip);  // a label never paints outside its box
    labelTexts_[id.index].draw(p, e, box, paintRatio_, placed_);
    // Back to the clip paintLayers was given, as a restore would: a save and
    // restore replays every clip operation of the state, for each caption of each
    // part. Nothing painted after a caption depends on the pen or the filtering it
    // leaves: every image sets its filtering first, discs set their pen.
    p.setClipRect(clip);
}

void BoardWidget::paintShape(QPainter& p, const Element& e, const QRectF& box) {
    const double d = std::min(box.width(), box.height());
    const QRectF circle(box.center().x() - d / 2, box.center().y() - d / 2, d, d);
    p.setPen(Qt::NoPen);
    p.setBrush(toColor(e.fill));
    p.drawEllipse(circle);
}

}  // namespace sorayu
