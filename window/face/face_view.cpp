#include "window/face/face_view.h"

#include <algorithm>
#include <cmath>

#include "board/face_design.h"

namespace sorayu {

QSize designClientSize() {
    return {static_cast<int>(kClientWidthTwips / kTwipsPerPixel),
            static_cast<int>(kClientHeightTwips / kTwipsPerPixel)};
}

FaceView fittedView(QSize area, qreal screenRatio) {
    const QSize design = designClientSize();
    FaceView v;
    v.faceAlone = true;
    v.zoom = std::min(static_cast<qreal>(area.width()) / design.width(),
                      static_cast<qreal>(area.height()) / design.height());
    if (v.zoom <= 0) v.zoom = 1.0;
    // Centred on a whole device pixel, so the face's first pixel is a whole one.
    const auto centre = [&](int room, int face) {
        const qreal logical = (room - face * v.zoom) / 2;
        return static_cast<int>(std::floor(logical * screenRatio) / screenRatio);
    };
    v.offset = QPoint(centre(area.width(), design.width()), centre(area.height(), design.height()));
    return v;
}

}  // namespace sorayu
