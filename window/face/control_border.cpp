/*
 * Draws a black frame inside a box, as fills or as a stroke depending on whether logical pixels
 * are whole device pixels, and gives the painter back with the smoothing it came with.
 */
#include "window/face/control_border.h"

#include <QPainter>

#include "window/face/placed_pictures.h"

namespace sorayu {

void paintControlBorder(QPainter& p, const QRectF& box, qreal ratio) {
    const bool smooth = p.testRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::Antialiasing, false);
    // A whole ratio: every logical pixel is whole device pixels.
    if (onDevicePixels(QRectF(0, 0, 1, 1), ratio)) {
        const QRectF in = box.adjusted(1, 1, -1, -1);
        p.fillRect(QRectF(box.left(), box.top(), box.width(), 1), Qt::black);
        p.fillRect(QRectF(box.left(), box.bottom() - 1, box.width(), 1), Qt::black);
        // The sides run only between the top and bottom strips: in a box 6 high they are 4 high.
        p.fillRect(QRectF(box.left(), in.top(), 1, in.height()), Qt::black);
        p.fillRect(QRectF(box.right() - 1, in.top(), 1, in.height()), Qt::black);
    } else {
        QPen pen(Qt::black);
        pen.setWidthF(1.0);
        pen.setJoinStyle(Qt::MiterJoin);
        p.save();
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // Inset by half its width, the pen's outer edge lies on the box's edge.
        p.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
        p.restore();
    }
    p.setRenderHint(QPainter::Antialiasing, smooth);
}

}  // namespace sorayu
