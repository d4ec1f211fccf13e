#include "window/face/face_view.h"

#include <algorithm>
#include <cmath>

#include "board/face_design.h"

namespace sorayu {

QSize designClientSize() {
    return {static_cast<int>(kClientWidthTwips / kTwipsPerPixel),
            static_cast<int>(kClientHeightTwips / kTwipsPerPixel)};
}

FittedFace fittedFace(QSize area, qreal screenRatio) {
    const QSize design = designClientSize();
    qreal zoom = std::min(static_cast<qreal>(area.width()) / design.width(),
                          static_cast<qreal>(area.height()) / design.height());
    if (zoom <= 0) zoom = 1.0;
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
