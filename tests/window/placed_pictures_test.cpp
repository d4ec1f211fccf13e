// A picture drawn once at its fraction of a device pixel and then copied lands
// on the pixels a smooth draw at that position gives, over a background
// that is not flat, for opaque and transparent pictures, at each ratio.

#include <gtest/gtest.h>

#include <QPainter>
#include <cmath>

#include "board/asset_id.h"
#include "board/element.h"
#include "board/face_design.h"
#include "case_name.h"
#include "window/face/placed_pictures.h"
#include "window/face/qt_convert.h"
#include "window_fixture.h"

namespace sorayu::test {
namespace {

struct PlacedCase {
    const char* name;
    AssetId asset;
    QSize logical;  // the box the picture is scaled to
    double ratio;
};

QImage canvas(PictureStore& pictures, double ratio) {
    QImage img(QSize(240, 240) * ratio, QImage::Format_RGB32);
    img.setDevicePixelRatio(ratio);
    QPainter p(&img);
    p.fillRect(QRect(0, 0, 240, 240), toColor(kButtonFace));
    p.drawImage(QPointF(-200, -150), pictures.image(sceneAsset(3)));
    return img;
}

class PlacedPicturePixels : public WindowTest, public ::testing::WithParamInterface<PlacedCase> {};

TEST_P(PlacedPicturePixels, CopiedFromTheKeptDrawAsASmoothDrawThereGivesIt) {
    const PlacedCase c = GetParam();
    ASSERT_ASSET(c.asset);
    ASSERT_ASSET(sceneAsset(3));
    const QPixmap picture = pictures.scaled(c.asset, c.logical, c.ratio);
    ASSERT_FALSE(picture.isNull());

    // The face is laid out in twips: whole pixels, thirds and two thirds, in
    // turn, so one kept set serves (and must tell apart) several phases.
    PlacedPictures placed;
    for (const Twips left : {1650, 1655, 1660, 1665, 1660, 1655}) {
        for (const Twips top : {1215, 1210}) {
            const QPointF at(double(left) / kTwipsPerPixel, double(top) / kTwipsPerPixel);
            QImage expected = canvas(pictures, c.ratio);
            {
                QPainter p(&expected);
                p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
                p.drawPixmap(at, picture);
            }
            QImage got = canvas(pictures, c.ratio);
            {
                QPainter p(&got);
                p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
                placed.draw(p, picture, at, c.ratio);
            }
            // Inside, the very pixels. On the edge ring, where the picture covers
            // part of a pixel, the kept draw holds that share premultiplied, and
            // its blend may round one level apart from a single direct blend.
            const QRectF device(at * c.ratio, QSizeF(picture.size()));
            const QRect inner(
                QPoint(int(std::ceil(device.left())), int(std::ceil(device.top()))),
                QPoint(int(std::floor(device.right())) - 1, int(std::floor(device.bottom())) - 1));
            int inside = 0, edge = 0;
            for (int y = 0; y < got.height(); ++y)
                for (int x = 0; x < got.width(); ++x) {
                    const QColor g = got.pixelColor(x, y), e = expected.pixelColor(x, y);
                    if (g == e) continue;
                    if (inner.contains(x, y) || !device.adjusted(-1, -1, 1, 1).contains(x, y))
                        ++inside;
                    else if (colorDistance(g, e) > 1)
                        ++edge;
                }
            EXPECT_EQ(inside, 0) << "pixels apart off the edge, at twips " << left << ", " << top;
            EXPECT_EQ(edge, 0) << "edge pixels over one level apart, at twips " << left << ", "
                               << top;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, PlacedPicturePixels,
    ::testing::Values(PlacedCase{"OpaqueSymbol1x", symbolAsset(4), {117, 117}, 1.0},
                      PlacedCase{"OpaqueSymbol2x", symbolAsset(4), {117, 117}, 2.0},
                      PlacedCase{"OpaqueSymbolAtOneAndAHalf", symbolAsset(9), {117, 117}, 1.5},
                      PlacedCase{"TransparentParadePicture1x", gunAsset(2), {65, 101}, 1.0},
                      PlacedCase{"TransparentParadePicture2x", gunAsset(2), {65, 101}, 2.0}),
    CaseName{});

}  // namespace
}  // namespace sorayu::test
