#include "board/qt/placed_pictures.h"

#include <QPainter>
#include <cmath>

namespace sorayu {

namespace {

// A twip is 1/15 of a logical pixel, so at the ratios desktops use every phase
// is a whole number of 1/960ths of a device pixel, and equal phases share a key.
constexpr int kPhaseSteps = 960;

// The pictures and phases a face shows stay few (fourteen symbols on three
// reels, six parade pictures at three phases); past this many a changed layout
// or ratio has left old ones behind, and they are dropped.
constexpr qsizetype kMaxPlaced = 96;

}  // namespace

void PlacedPictures::draw(QPainter& p, const QPixmap& picture, QPointF at, qreal ratio) {
    if (picture.isNull()) return;
    const QPointF device = at * ratio;
    const QPointF origin(std::floor(device.x()), std::floor(device.y()));
    const QPointF phase = device - origin;
    if (phase.isNull()) {
        // Already on whole device pixels: a plain copy needs no filtering at all.
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        p.drawPixmap(at, picture);
        return;
    }
    const Key key{picture.cacheKey(), static_cast<int>(std::lround(phase.x() * kPhaseSteps)),
                  static_cast<int>(std::lround(phase.y() * kPhaseSteps))};
    auto kept = placed_.constFind(key);
    if (kept == placed_.constEnd()) {
        if (placed_.size() >= kMaxPlaced) placed_.clear();
        // One device pixel wider and taller: the filtered edge spills into it.
        QImage image(picture.width() + 1, picture.height() + 1,
                     QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        image.setDevicePixelRatio(ratio);
        QPainter q(&image);
        q.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        q.drawPixmap(phase / ratio, picture);
        q.end();
        kept = placed_.insert(key, std::move(image));
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(origin / ratio, *kept);
}

}  // namespace sorayu
