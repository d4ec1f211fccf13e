#pragma once
// The single black line a bordered picture has, like a control's own border.

#include <QRectF>

class QPainter;

namespace sorayu {

// One logical pixel wide, inside `box`, without smoothing, on a device of
// `ratio` device pixels per logical pixel. At a whole ratio it is filled as four
// strips, the very pixels the one-pixel pen stroking the rect half a pixel in
// gives: that stroke goes through Qt's path stroker above 1x, and the reels
// repaint their borders on every frame. At a fractional ratio a side of a box
// laid out in twips can fall exactly halfway across a device pixel, where the
// fill and the stroke round apart, so there it is stroked.
void paintControlBorder(QPainter& p, const QRectF& box, qreal ratio);

}  // namespace sorayu
