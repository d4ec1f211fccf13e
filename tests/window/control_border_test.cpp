// The border lands on exactly the pixels a one-pixel pen stroking the rect
// gives, wherever the box falls between device pixels: at whole ratios, where it
// is filled as strips, and at fractional ones, where sides can fall halfway
// across a device pixel.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "board/element.h"
#include "window/face/control_border.h"

namespace sorayu::test {
namespace {

QImage bordered(double ratio, const QRectF& box, bool stroked) {
    QImage img(QSize(200, 200) * ratio, QImage::Format_RGB32);
    img.setDevicePixelRatio(ratio);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);  // the face's own hint; the border turns it off
    if (!stroked) {
        paintControlBorder(p, box, ratio);
        EXPECT_TRUE(p.testRenderHint(QPainter::Antialiasing)) << "the hint was not given back";
        return img;
    }
    QPen pen(Qt::black);
    pen.setWidthF(1.0);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
    return img;
}

TEST(ControlBorder, FillsThePixelsAOnePixelPenStrokesAtEveryRatioAndPhase) {
    // Boxes in twips, so their sides fall on every fifteenth of a pixel.
    int checked = 0;
    for (const double ratio : {1.0, 1.25, 1.5, 2.0, 3.0}) {
        for (Twips left = 1500; left < 1515; ++left) {
            for (const Twips top : {1200, 1207}) {
                for (const Twips size : {1275, 1282}) {
                    const QRectF box(left / 15.0, top / 15.0, size / 15.0, (size + 5) / 15.0);
                    EXPECT_EQ(bordered(ratio, box, false), bordered(ratio, box, true))
                        << "ratio " << ratio << ", box at twips " << left << "," << top << " of "
                        << size;
                    ++checked;
                }
            }
        }
    }
    EXPECT_EQ(checked, 5 * 15 * 2 * 2);
}

}  // namespace
}  // namespace sorayu::test
