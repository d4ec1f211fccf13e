#include "window/face/placed_pictures.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <memory>

namespace sorayu {

namespace {

// A twip is 1/15 of a logical pixel, so at the ratios desktops use every phase
// is a whole number of 1/960ths of a device pixel, and equal phases share a key.
constexpr int kPhaseSteps = 960;

int steps(qreal fraction) {
    return static_cast<int>(std::lround(fraction * kPhaseSteps));
}

}  // namespace

bool onDevicePixels(QPointF logical, qreal ratio) {
    const QPointF device = logical * ratio;
    return device.x() == std::floor(device.x()) && device.y() == std::floor(device.y());
}

bool onDevicePixels(const QRectF& logical, qreal ratio) {
    return onDevicePixels(logical.topLeft(), ratio) && onDevicePixels(logical.bottomRight(), ratio);
}

QRectF wholeDevicePixels(const QRectF& logical, qreal ratio) {
    const QRectF d(logical.topLeft() * ratio, logical.size() * ratio);
    return {QPointF(std::floor(d.left()), std::floor(d.top())),
            QPointF(std::ceil(d.right()), std::ceil(d.bottom()))};
}

void setFiltered(QPainter& p, bool filtered) {
    if (p.testRenderHint(QPainter::SmoothPixmapTransform) != filtered)
        p.setRenderHint(QPainter::SmoothPixmapTransform, filtered);
}

qint64 PlacedPictures::newCaptionId() {
    static qint64 next = 0;  // the painting thread's alone
    return ++next;
}

void PlacedPictures::draw(QPainter& p, const QPixmap& picture, QPointF at, qreal ratio) {
    if (picture.isNull()) return;
    if (onDevicePixels(at, ratio)) {  // its size is whole device pixels already
        setFiltered(p, false);
        p.drawPixmap(at, picture);
        return;
    }
    draw(p, {Source::Kind::Picture, picture.cacheKey()},
         QRectF(QPointF(0, 0), picture.deviceIndependentSize()), at, ratio,
         [&picture](QPainter& q, QPointF origin) {
             q.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
             q.drawPixmap(origin, picture);
         });
}

void PlacedPictures::draw(QPainter& p, Source what, const QRectF& extent, QPointF at, qreal ratio,
                          const std::function<void(QPainter& q, QPointF origin)>& render) {
    const QPointF device = at * ratio;
    const QPointF phase(device.x() - std::floor(device.x()), device.y() - std::floor(device.y()));
    // The image starts on the whole device pixel at or before the extent's corner.
    const QPointF corner = device + extent.topLeft() * ratio;
    const QPointF origin(std::floor(corner.x()), std::floor(corner.y()));
    const Key key{what, steps(phase.x()), steps(phase.y()),
                  static_cast<int>(std::lround(ratio * 100.0))};
    const QImage* image = kept_.object(key);
    std::unique_ptr<QImage> unkept;  // one too large to keep, drawn once
    if (image == nullptr) {
        const QPointF end = device + extent.bottomRight() * ratio - origin;
        auto made = std::make_unique<QImage>(static_cast<int>(std::ceil(end.x())),
                                             static_cast<int>(std::ceil(end.y())),
                                             QImage::Format_ARGB32_Premultiplied);
        made->fill(Qt::transparent);
        made->setDevicePixelRatio(ratio);
        {
            QPainter q(made.get());
            render(q, (device - origin) / ratio);
        }
        image = made.get();
        const qsizetype bytes = std::max<qsizetype>(made->sizeInBytes(), 1);
        if (bytes <= kMaxKeptBytes)
            kept_.insert(key, made.release(), bytes);  // kept_ owns it now
        else
            unkept = std::move(made);
    }
    // On whole device pixels by construction: a plain blit, never a filtered one.
    setFiltered(p, false);
    p.drawImage(origin / ratio, *image);
}

void PlacedPictures::copy(QPainter& p, const QRectF& target, const QPixmap& image,
                          const QRectF& source, qreal ratio) {
    setFiltered(p, !onDevicePixels(target, ratio));
    p.drawPixmap(target, image, source);
}

}  // namespace sorayu
