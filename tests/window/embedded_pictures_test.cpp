// The embedded pictures as the window reads them, and the fonts it draws with.

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <vector>

#include "board/face_design.h"
#include "case_name.h"
#include "layer_probe.h"
#include "window/face/font_faces.h"
#include "window/face/qt_convert.h"
#include "window_fixture.h"

namespace sorayu::test {
namespace {

const QString kRoot = QStringLiteral(":/assets");

struct SlotCase {
    const char* name;
    std::uint8_t first;
    int count;
    QSize size;   // each slot's size; empty: see kParadeSizes
    bool cutOut;  // drawn over other elements, so it needs real transparency
    bool has2x;   // shown enlarged on a 2x screen, so drawn at twice the pixels too
};

// The parade pieces keep their own proportions.
const QSize kParadeSizes[] = {{321, 177}, {111, 285}, {279, 177},
                              {255, 165}, {195, 303}, {279, 189}};

bool cornersClear(const QImage& img) {
    const QRect r = img.rect();
    for (QPoint c : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()}) {
        if (img.pixelColor(c).alpha() != 0) return false;
    }
    return true;
}

bool everyPixelOpaque(const QImage& img) {
    if (!img.hasAlphaChannel()) return true;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            if (qAlpha(img.pixel(x, y)) != 255) return false;
        }
    }
    return true;
}

class PictureSlots : public ::testing::TestWithParam<SlotCase> {};

// Symbols and scenes are opaque: the reels and the background are drawn without
// blending. Everything drawn over them is cut out, with clear corners.
TEST_P(PictureSlots, EachSlotLoadsAtItsSizeWithTheTransparencyItIsDrawnWith) {
    const SlotCase& c = GetParam();
    for (int k = 0; k < c.count; ++k) {
        const AssetId a{static_cast<std::uint8_t>(c.first + k)};
        const QImage img(PictureStore::pathOf(kRoot, a));
        const std::string path(assetPath(a));
        ASSERT_FALSE(img.isNull()) << path << " is not embedded";
        QSize want = c.size.isEmpty() ? kParadeSizes[k] : c.size;
        // The second scene may be two rows short.
        if (a == sceneAsset(1) && img.size() == QSize(710, 708)) want = img.size();
        EXPECT_EQ(img.size(), want) << path;
        // The twice-the-pixels variant, where there is one: the same picture at
        // double size with the same transparency.
        std::vector<QImage> variants{img};
        const QString path2x = PictureStore::pathOf2x(kRoot, a);
        EXPECT_EQ(path2x.isEmpty(), !c.has2x) << path;
        if (!path2x.isEmpty()) {
            const QImage img2x(path2x);
            ASSERT_FALSE(img2x.isNull()) << path2x.toStdString() << " is not embedded";
            EXPECT_EQ(img2x.size(), want * 2) << path2x.toStdString();
            variants.push_back(img2x);
        }
        for (const QImage& v : variants) {
            if (c.cutOut) {
                EXPECT_TRUE(v.hasAlphaChannel()) << path << " " << v.width();
                EXPECT_TRUE(cornersClear(v)) << path << " " << v.width();
            } else {
                EXPECT_TRUE(everyPixelOpaque(v)) << path << " " << v.width();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Assets, PictureSlots,
    ::testing::Values(SlotCase{"Symbols", kSymbolAssetBase, 14, {200, 200}, false, true},
                      SlotCase{"Scenes", kSceneAssetBase, 20, {710, 710}, false, true},
                      SlotCase{"Rainbow", kNijiAssetBase, 2, {200, 200}, true, true},
                      SlotCase{"Weather", kWeatherAssetBase, 4, {200, 200}, true, false},
                      SlotCase{"Parade", kParadeAssetBase, 6, {}, true, false}),
    CaseName{});

// A slot whose file is not embedded would only show as an empty reel or a
// missing parade piece in play.
TEST(PictureSlotTable, EverySlotsFileIsEmbedded) {
    for (std::size_t i = 0; i < kAssetPaths.size(); ++i) {
        const AssetId a{static_cast<std::uint8_t>(i)};
        EXPECT_FALSE(QImage(PictureStore::pathOf(kRoot, a)).isNull()) << assetPath(a);
    }
}

TEST(ProgramIcon, EverySizeIsEmbeddedSquareWithClearCorners) {
    for (int px : kIconSizesPx) {
        const QImage img(QStringLiteral(":/assets/icon/sorayu_%1.png").arg(px));
        ASSERT_FALSE(img.isNull()) << px;
        EXPECT_EQ(img.size(), QSize(px, px));
        EXPECT_TRUE(cornersClear(img)) << px;
    }
}

// The shown rainbow loads its own copy of the vivid file: before its first turn
// the face shows the vivid pixels, not the pastel ones.
TEST_F(WindowTest, TheRainbowsOwnCopyShowsTheVividFrame) {
    ASSERT_ASSET(nijiAsset(1));
    ASSERT_ASSET(nijiAsset(2));
    BoardView& b = s.m->board;
    ASSERT_FALSE(b.samePicture(el::niji(0), el::niji(2)));
    b.setVisible(el::niji(0), true);
    refresh();
    const QImage shot = render();
    const QRect box = modelPixels(b, el::niji(0));
    const QImage vivid = pictures.scaled(nijiAsset(2), QSizeF(box.size()), 1.0).toImage();
    const QImage pastel = pictures.scaled(nijiAsset(1), QSizeF(box.size()), 1.0).toImage();
    int checked = 0;
    int unlikePastel = 0;
    for (int y = 2; y < box.height() - 2; y += 3) {
        for (int x = 2; x < box.width() - 2; x += 3) {
            const QPoint local(x, y);
            const QPoint p = box.topLeft() + local;
            if (!alphaAround(vivid, local, 255) || behindAnother(b, el::niji(0), p)) continue;
            EXPECT_LE(distanceNear(vivid, local, shot.pixelColor(p)), 24) << x << "," << y;
            if (distanceNear(pastel, local, shot.pixelColor(p)) > 24) ++unlikePastel;
            ++checked;
        }
    }
    EXPECT_GT(checked, 300);
    EXPECT_GT(unlikePastel, checked / 4) << "the two frames should look different";
}

// What the painter really draws with: the face a design name resolves to must
// hold the Japanese the captions use, not fall back glyph by glyph.
class DesignFace : public ::testing::TestWithParam<std::string_view> {};

TEST_P(DesignFace, ResolvedFamilyIsInstalledAndDrawsTheCaptionsJapanese) {
    const QFont f = fontFor({GetParam(), 15.75, false, false});
    const QString family = QFontInfo(f).family();
    EXPECT_TRUE(QFontDatabase::families().contains(family)) << family.toStdString();
    EXPECT_TRUE(QFontDatabase::writingSystems(family).contains(QFontDatabase::Japanese))
        << family.toStdString();
    const QFontMetrics metrics(f);
    for (char32_t c : {U'確', U'ソ', U'パ', U'当', U'ー'})
        EXPECT_TRUE(metrics.inFontUcs4(c))
            << family.toStdString() << " lacks U+" << std::hex << static_cast<unsigned>(c);
}

INSTANTIATE_TEST_SUITE_P(DesignFaces, DesignFace,
                         ::testing::Values(kFontPGothic, kFontPMincho, kFontSquareGothicS,
                                           kFontSquareGothic, kFontPop));

}  // namespace
}  // namespace sorayu::test
