// The kept finished parts: each keep() hands back the pixels it was given, and a
// full store lets go of the scene used least recently, never the one just kept.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <string>

#include "window/face/kept_parts.h"

namespace sorayu::test {
namespace {

PartScene scene(int i) {
    PartScene s;
    s.part = QRect(i * 10, 0, 10, 10);
    s.face = QSize(800, 600);
    return s;
}

QImage pixels(int i) {
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(QColor(i, 255 - i, 7));
    return image;
}

// Which scene's pixels an image holds, by its colour; -1 for none of them.
int whose(const QImage* image) {
    if (image == nullptr) return -1;
    return QColor(image->pixel(0, 0)).red();
}

TEST(KeptParts, AFullStoreLetsGoOfTheLeastRecentlyUsed) {
    KeptParts kept;
    constexpr int kScenes = 40;  // past the bound
    for (int i = 0; i < kScenes; ++i) {
        // Scene 3 is asked for again and again, as a blinking title's part is.
        if (i > 3) {
            ASSERT_EQ(whose(kept.find(scene(3))), 3) << "scene 3, asked for after " << i;
        }
        const QImage& given = kept.keep(scene(i), pixels(i));
        ASSERT_EQ(whose(&given), i) << "keep() of scene " << i << " handed back another's pixels";
        ASSERT_EQ(whose(kept.find(scene(i))), i) << "scene " << i << " just kept is gone";
    }
    std::string gone;
    for (int i = 0; i < kScenes; ++i) {
        const int w = whose(kept.find(scene(i)));
        if (w == -1) gone += std::to_string(i) + " ";
        if (w != -1 && w != i)
            ADD_FAILURE() << "scene " << i << " holds scene " << w << "'s pixels";
    }
    // 32 kept: scene 3 and the 31 newest; the oldest others went first.
    EXPECT_EQ(gone, "0 1 2 4 5 6 7 8 ") << "wanted the scenes used least recently gone";
}

}  // namespace
}  // namespace sorayu::test
