// The face's pictures at each device pixel ratio: read in the variant the ratio
// needs, drawn at device pixels, backgrounds in full 8-bit colour.

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "board/face_design.h"
#include "case_name.h"
#include "layer_probe.h"
#include "window/face/board_widget.h"
#include "window/face/qt_convert.h"
#include "window/program/board_window.h"
#include "window_fixture.h"

namespace sorayu::test {
namespace {

const QString kRoot = QStringLiteral(":/assets");

// Full colour, whatever the layout: eight bits or more for each of red, green and blue.
bool eightBitsPerChannel(const QImage& img) {
    const QPixelFormat f = img.pixelFormat();
    return !img.isNull() && f.redSize() >= 8 && f.greenSize() >= 8 && f.blueSize() >= 8;
}

QImage file(const QString& path) {
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

// Whether a logical point of the face shows the background: no painted element's
// box (with the pixel smoothing may touch) holds it.
bool showsBackground(const BoardView& b, QPointF p) {
    for (ElementId id : BoardView::paintOrder()) {
        const Element& e = b.element(id);
        if (!e.visible || e.kind == ElementKind::Button) continue;
        if (toRectF(e.geo).adjusted(-2, -2, 2, 2).contains(p)) return false;
    }
    return p.x() < designClientSize().width() && p.y() < designClientSize().height();
}

struct Difference {
    int max = 0;
    double mean = 0;
    int pixels = 0;
};

// How far `shot` is from `want` over the device pixels of `area`; with `background`
// given, only over those where the face shows the background at ratio `dpr`.
Difference compare(const QImage& shot, const QImage& want, QRect area, qreal dpr,
                   const BoardView* background) {
    Difference d;
    double sum = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (background != nullptr && !showsBackground(*background, QPointF(x, y) / dpr))
                continue;
            const int dist = colorDistance(shot.pixelColor(x, y), want.pixelColor(x, y));
            d.max = std::max(d.max, dist);
            sum += dist;
            ++d.pixels;
        }
    }
    d.mean = d.pixels > 0 ? sum / d.pixels : 0;
    return d;
}

QImage scaledTo(const QImage& img, QSize size) {
    return img.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

// At 1x the background shows the decoded picture's own 8-bit colours: a store
// that kept fewer bits would band the skies by several levels.
TEST_F(WindowTest, AtRatioOneTheBackgroundShowsThePicturesOwnColours) {
    const BoardView& b = s.m->board;
    const QImage shot = renderFace(b, storeAt(1.0), 1.0);
    const QImage source = file(kRoot + QStringLiteral("/scenes/image1_01.jpg"));
    ASSERT_FALSE(source.isNull());
    const Difference d = compare(shot, source, source.rect().intersected(shot.rect()), 1.0, &b);
    EXPECT_GT(d.pixels, 100000) << "too little of the background is uncovered to judge";
    EXPECT_LE(d.max, 1) << "mean difference " << d.mean;
    EXPECT_TRUE(eightBitsPerChannel(storeAt(1.0).image(s.m->board.assetOf(b.background()))));
}

// At 2x the background and a grown reel's symbol are the 2x files' pixels: close
// to the 2x source, clearly unlike the 1x picture enlarged.
TEST_F(WindowTest, AtRatioTwoBackgroundAndSymbolComeFromTheTwiceThePixelsFiles) {
    BoardView& b = s.m->board;
    Geometry grown = b.element(el::Waku(0)).geo;
    grown.left -= kGrowTwips / 2;
    grown.top -= kGrowTwips / 2;
    grown.width = grown.height = kReelSize + kGrowTwips;
    b.setGeometry(el::Waku(0), grown);
    const QImage shot = renderFace(b, storeAt(2.0), 2.0);

    const QImage bg2x = file(kRoot + QStringLiteral("/scenes/image1_01@2x.jpg"));
    const QImage bg1x = file(kRoot + QStringLiteral("/scenes/image1_01.jpg"));
    ASSERT_EQ(bg2x.size(), bg1x.size() * 2);
    // The signpost, whose edges show what an enlarged picture loses.
    const QRect post(660, 720, 580, 580);
    const Difference near2x = compare(shot, bg2x, post, 2.0, &b);
    const Difference near1x = compare(shot, scaledTo(bg1x, bg2x.size()), post, 2.0, &b);
    EXPECT_GT(near2x.pixels, 100000);
    EXPECT_LE(near2x.max, 1);
    EXPECT_LT(near2x.mean * 4, near1x.mean) << near2x.mean << " vs " << near1x.mean;

    const QRect box(modelPixels(b, el::Waku(0)).topLeft() * 2,
                    modelPixels(b, el::Waku(0)).size() * 2);
    const QRect inner = box.adjusted(4, 4, -4, -4);  // clear of the border
    const AssetId symbol = b.assetOf(b.element(el::Waku(0)).picture);
    const QString path = PictureStore::pathOf(kRoot, symbol);
    const QImage sym2x = scaledTo(QImage(PictureStore::pathOf2x(kRoot, symbol)), box.size());
    const QImage sym1x = scaledTo(QImage(path), box.size());
    const QImage drawn = shot.copy(box);
    const QRect local = inner.translated(-box.topLeft());
    const Difference s2 = compare(drawn, sym2x, local, 2.0, nullptr);
    const Difference s1 = compare(drawn, sym1x, local, 2.0, nullptr);
    EXPECT_LE(s2.max, 8) << path.toStdString();
    EXPECT_LT(s2.mean * 4, s1.mean) << s2.mean << " vs " << s1.mean;
}

// Between the sets the larger one is read and the background held at the
// screen's own pixels, so it is copied one to one and never scaled twice.
TEST_F(WindowTest, AtRatioOneAndAHalfTheBackgroundIsHeldAndDrawnAtDevicePixels) {
    const BoardView& b = s.m->board;
    PictureStore& store = storeAt(1.5);
    const QImage held = store.image(b.assetOf(b.background()));
    EXPECT_EQ(held.size(), QSize(1065, 1065));
    EXPECT_EQ(held.devicePixelRatio(), 1.5);
    EXPECT_TRUE(eightBitsPerChannel(held));
    const QImage shot = renderFace(b, store, 1.5);
    // Away from the last row and column, where the window's edge cuts a pixel.
    const QRect area = shot.rect().adjusted(0, 0, -2, -2);
    const Difference d = compare(shot, held.convertToFormat(QImage::Format_RGB32), area, 1.5, &b);
    EXPECT_GT(d.pixels, 200000);
    EXPECT_LE(d.max, 1) << "mean difference " << d.mean;
}

// The background the window opens with is decoded ahead on the store's worker
// and handed over at the first ask; it must be exactly what asking decodes, and a
// second ask (the background put up again) must still get the picture.
TEST(OpeningBackground, HandedOverAheadIsWhatAskingAgainDecodesAtEveryRatio) {
    const AssetId opening = sceneAsset(kOpeningScene);
    for (const qreal ratio : {1.0, 1.5, 2.0}) {
        PictureStore store(kRoot, ratio);
        const QImage ahead = store.image(opening);
        const QImage again = store.image(opening);
        ASSERT_FALSE(ahead.isNull()) << "at " << ratio;
        ASSERT_FALSE(again.isNull()) << "asked again at " << ratio;
        EXPECT_EQ(ahead.devicePixelRatio(), ratio);
        EXPECT_EQ(ahead.format(), again.format()) << "at " << ratio;
        EXPECT_TRUE(ahead == again) << "the opening background decoded ahead differs at " << ratio;
    }
}

struct MovedCase {
    const char* name;
    qreal readFor;  // the ratio the pictures were read for
    qreal shownAt;  // the ratio of the screen the window is on now
};

class MovedWindow : public WindowTest, public ::testing::WithParamInterface<MovedCase> {};

// A window moved to a screen of another ratio keeps the pictures it read, scaled
// to the new device pixels: every picture still lands in its place.
TEST_P(MovedWindow, EveryPictureStillShowsInItsPlace) {
    const MovedCase& c = GetParam();
    BoardView& b = s.m->board;
    const QImage shot = renderFace(b, storeAt(c.readFor), c.shownAt);
    const QSize device = (QSizeF(710, 710) * c.shownAt).toSize();
    const QImage bg = scaledTo(file(kRoot + QStringLiteral("/scenes/image1_01.jpg")), device);
    int checked = 0;
    for (int y = 6; y < 660; y += 9) {
        for (int x = 6; x < 700; x += 9) {
            if (!showsBackground(b, QPointF(x, y))) continue;
            const QPoint p = (QPointF(x, y) * c.shownAt).toPoint();
            EXPECT_LE(distanceNear(bg, p, shot.pixelColor(p)), 24) << x << "," << y;
            ++checked;
        }
    }
    EXPECT_GT(checked, 1000);
    const QRect box = modelPixels(b, el::Waku(1));
    const QRect device1(
        QPoint(static_cast<int>(box.left() * c.shownAt), static_cast<int>(box.top() * c.shownAt)),
        (QSizeF(box.size()) * c.shownAt).toSize());
    const AssetId symbol = b.assetOf(b.element(el::Waku(1)).picture);
    const QImage want = scaledTo(QImage(PictureStore::pathOf(kRoot, symbol)), device1.size());
    const int inset = static_cast<int>(std::ceil(3 * c.shownAt));
    for (int f = 1; f < 8; ++f) {
        const QPoint local(inset + (device1.width() - 2 * inset) * f / 8,
                           inset + (device1.height() - 2 * inset) * (8 - f) / 8);
        EXPECT_LE(distanceNear(want, local, shot.pixelColor(device1.topLeft() + local)), 24)
            << local.x() << "," << local.y();
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, MovedWindow,
                         ::testing::Values(MovedCase{"ReadAt2ShownAt1", 2.0, 1.0},
                                           MovedCase{"ReadAt1ShownAt2", 1.0, 2.0},
                                           MovedCase{"ReadAt2ShownAt1_5", 2.0, 1.5}),
                         CaseName{});

// The program's store reads the set of the screen it opens on (run again by ctest
// with QT_SCALE_FACTOR 1.5 and 2).
TEST_F(WindowTest, TheDefaultStoreReadsTheSetOfThePrimaryScreensRatio) {
    const qreal screen = QGuiApplication::primaryScreen()->devicePixelRatio();
    EXPECT_EQ(pictures.ratio(), screen);
    const qreal fileRatio = screen > 1.0 ? 2.0 : 1.0;
    for (AssetId a : {symbolAsset(0), nijiAsset(1), hreAsset(0), gunAsset(0)}) {
        const bool has2x = !PictureStore::pathOf2x(kRoot, a).isEmpty();
        EXPECT_EQ(pictures.image(a).devicePixelRatio(), has2x ? fileRatio : 1.0) << assetPath(a);
        EXPECT_EQ(pictures.naturalSize(a), QImage(PictureStore::pathOf(kRoot, a)).size())
            << assetPath(a);
    }
    const QImage& bg = pictures.image(sceneAsset(0));
    EXPECT_EQ(bg.devicePixelRatio(), screen);
    EXPECT_EQ(bg.size(), (QSizeF(710, 710) * screen).toSize());
}

}  // namespace
}  // namespace sorayu::test
