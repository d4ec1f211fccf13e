// A background's file as the picture store reads it: drawn at the size its header
// gives at the screen's ratio (the fuzz target checks the same of any file, pixels
// that disagree with their header included), and refused when its header claims
// far more than the face.

#include <gtest/gtest.h>
#include <QBuffer>
#include <QImage>

#include "window/face/picture_store.h"

namespace sorayu::test {
namespace {

QByteArray png(QSize size) {
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "PNG");
    return bytes;
}

TEST(BackgroundFile, IsDrawnAtItsHeadersSizeAtEachRatio) {
    for (const qreal fileRatio : {1.0, 2.0}) {
        const auto e = PictureStore::encodedOf(png({40, 30}), fileRatio);
        ASSERT_TRUE(e);
        for (const qreal ratio : {1.0, 1.5, 2.0}) {
            const QImage img = PictureStore::decodedAt(*e, ratio);
            ASSERT_FALSE(img.isNull());
            EXPECT_EQ(img.size(), (QSizeF(e->logical) * ratio).toSize()) << ratio;
            EXPECT_EQ(img.devicePixelRatio(), ratio);
            EXPECT_EQ(img.format(), QImage::Format_RGB32);
        }
    }
}

TEST(BackgroundFile, FarLargerThanTheFaceIsRefused) {
    EXPECT_TRUE(PictureStore::encodedOf(png({1400, 20}), 1.0));
    EXPECT_FALSE(PictureStore::encodedOf(png({1500, 20}), 1.0));
    EXPECT_TRUE(PictureStore::encodedOf(png({2800, 20}), 2.0)) << "twice the pixels, as large";
}

}  // namespace
}  // namespace sorayu::test
