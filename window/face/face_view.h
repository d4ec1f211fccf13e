#pragma once
// How the face is laid on its widget: at the design's size, zoomed, or alone and
// centred on a full screen. A zoomed face is painted exactly as the plain face
// on a screen of the zoom times the real one's ratio.

#include <QPoint>
#include <QSize>
#include <QtGlobal>

namespace sorayu {

// The window's client size at 96 dpi, the design's.
QSize designClientSize();

struct FaceView {
    qreal zoom = 1.0;
    QPoint offset;           // where the face's top left lies, in the widget's pixels
    bool faceAlone = false;  // only the face's own area is the face; the rest is plain

    bool isPlain() const { return zoom == 1.0 && offset.isNull() && !faceAlone; }
    friend bool operator==(const FaceView&, const FaceView&) = default;
};

// The largest view of the face that fits `area` with its shape kept, centred, on
// whole device pixels at `screenRatio`.
FaceView fittedView(QSize area, qreal screenRatio);

}  // namespace sorayu
