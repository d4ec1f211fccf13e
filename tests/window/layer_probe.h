#pragma once
// What one element adds to the painted face, found by painting the face again
// with that element hidden: where it shows, and which pixels it alone decides.

#include <QImage>
#include <QRect>
#include <functional>

#include "flow/machine.h"
#include "window/program/board_window.h"

namespace sorayu::test {

class LayerProbe {
  public:
    // `render` paints the whole window from the model as it is now.
    LayerProbe(Machine& m, BoardWindow& w, std::function<QImage()> render)
        : m_(m), window_(w), render_(std::move(render)) {}

    // The face with `e` hidden; the model is left as it was.
    QImage without(ElementId e);

  private:
    Machine& m_;
    BoardWindow& window_;
    std::function<QImage()> render_;
};

// Whether an element painted after `e` (so in front of it) has `p` in its box.
bool behindAnother(const BoardView& b, ElementId e, QPoint p);

// The smallest rectangle holding every pixel that differs; empty when none do.
QRect differingBounds(const QImage& a, const QImage& b);

// The element's box in whole pixels (twips / 15), as the face rounds it.
QRect modelPixels(const BoardView& b, ElementId e);

// Whether the 3 x 3 pixels around `p` of a picture all have alpha `alpha`.
bool alphaAround(const QImage& picture, QPoint p, int alpha);

// The smallest colour distance between `got` and the 3 x 3 pixels around `p` of
// `picture`: smooth scaling may land a picture half a pixel off.
int distanceNear(const QImage& picture, QPoint p, QColor got);

}  // namespace sorayu::test
