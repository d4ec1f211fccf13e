#pragma once
// How large the face is painted: at the design's size or zoomed. A zoomed face is
// painted exactly as the plain face on a screen of the zoom times the real one's
// ratio.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QtGlobal>

namespace sorayu {

// The window's client size at 96 dpi, the design's.
QSize designClientSize();

struct FaceView {
    qreal zoom = 1.0;

    bool isPlain() const { return zoom == 1.0; }
    friend bool operator==(const FaceView&, const FaceView&) = default;
};

// The face as large as fits an area with its shape kept, and centred there.
struct FittedFace {
    FaceView view;
    QRect rect;  // where the face lies in the area, its top left on a whole device pixel
};
FittedFace fittedFace(QSize area, qreal screenRatio);

// Whether a window showing the face at `zoom`, with a frame of `frame` around it,
// fits `room` (the screen's room for windows).
bool zoomFits(qreal zoom, QSize room, QSize frame);
// `wanted` when it fits; otherwise the largest of `steps` (in percent, rising)
// below it that fits, or the first.
qreal largestFittingZoom(qreal wanted, QSize room, QSize frame);

}  // namespace sorayu
