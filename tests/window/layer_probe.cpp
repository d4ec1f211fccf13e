#include "layer_probe.h"

#include <algorithm>

#include "window/face/qt_convert.h"
#include "window_fixture.h"

namespace sorayu::test {

QImage LayerProbe::without(ElementId e) {
    const bool was = m_.board.visible(e);
    m_.board.setVisible(e, false);
    window_.refresh();
    QImage img = render_();
    m_.board.setVisible(e, was);
    window_.refresh();
    return img;
}

QRect differingBounds(const QImage& a, const QImage& b) {
    QRect bounds;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

QRect modelPixels(const BoardView& b, ElementId e) {
    return toRectF(b.element(e).geo).toRect();
}

bool behindAnother(const BoardView& b, ElementId e, QPoint p) {
    const auto order = BoardView::paintOrder();
    auto it = std::find(order.begin(), order.end(), e);
    if (it == order.end()) return false;
    for (++it; it != order.end(); ++it) {
        if (b.visible(*it) && modelPixels(b, *it).adjusted(-1, -1, 1, 1).contains(p)) return true;
    }
    return false;
}

bool alphaAround(const QImage& picture, QPoint p, int alpha) {
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint q = p + QPoint(dx, dy);
            if (!picture.rect().contains(q) || picture.pixelColor(q).alpha() != alpha) return false;
        }
    }
    return true;
}

int distanceNear(const QImage& picture, QPoint p, QColor got) {
    int best = 255;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint q = p + QPoint(dx, dy);
            if (picture.rect().contains(q))
                best = std::min(best, colorDistance(picture.pixelColor(q), got));
        }
    }
    return best;
}

}  // namespace sorayu::test
