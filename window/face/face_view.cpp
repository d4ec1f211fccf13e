/*
 * Derives every face size from the design's size in twips: whether a zoomed window fits the
 * screen, which zoom step to fall back to, and where a face filling an area lies.
 */
#include "window/face/face_view.h"

#include <algorithm>
#include <cmath>

#include "board/face_design.h"
#include "window/face/zoom_steps.h"

namespace sorayu {

QSize designClientSize() {
    return {static_cast<int>(kClientWidthTwips / kTwipsPerPixel),
            static_cast<int>(kClientHeightTwips / kTwipsPerPixel)};
}

bool zoomFits(qreal zoom, QSize room, QSize frame) {
    const QSize want = (QSizeF(designClientSize()) * zoom).toSize() + frame;
    // A zoom of 1 or less passes whatever the room, even on a screen smaller than the design.
    return zoom <= 1.0 || (want.width() <= room.width() && want.height() <= room.height());
}

qreal largestFittingZoom(qreal wanted, QSize room, QSize frame) {
    if (zoomFits(wanted, room, frame)) return wanted;
    qreal best = kZoomPercents.front() / 100.0;
    for (const int p : kZoomPercents)
        if (p / 100.0 < wanted && zoomFits(p / 100.0, room, frame)) best = p / 100.0;
    // The steps rise, so the last to pass is the largest. The first step is the answer when none
    // passes, without having fitted.
    return best;
}

FittedFace fittedFace(QSize area, qreal screenRatio) {
    const QSize design = designClientSize();
    qreal zoom = std::min(static_cast<qreal>(area.width()) / design.width(),
                          static_cast<qreal>(area.height()) / design.height());
    if (zoom <= 0) zoom = 1.0;
    // After the fallback to zoom 1 for an empty area, this keeps the size from exceeding that
    // area.
    const QSize size = (QSizeF(design) * zoom).toSize().boundedTo(area);
    // Centred on a whole device pixel, so the face's pixels are the screen's.
    const auto centre = [&](int room, int face) {
        return static_cast<int>(std::floor((room - face) / 2.0 * screenRatio) / screenRatio);
    };
    return {FaceView{zoom},
            QRect(QPoint(centre(area.width(), size.width()), centre(area.height(), size.height())),
                  size)};
}

}  // namespace sorayu
