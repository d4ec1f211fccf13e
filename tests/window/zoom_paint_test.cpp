// The face zoomed, or fitted to a full screen, against the plain face painted at
// the equivalent device pixel ratio: the same pixels, and a repainted region
// matches a whole paint there too.

#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <cmath>

#include "board/face_design.h"
#include "flow/intervals.h"
#include "window/face/board_widget.h"
#include "window/face/face_view.h"
#include "window/face/qt_convert.h"
#include "window_fixture.h"

namespace sorayu::test {
namespace {

// Pixels that differ in the top left `area` of both (all of them when empty).
int differingPixels(const QImage& a, const QImage& b, QSize area = {}) {
    if (area.isEmpty()) {
        if (a.size() != b.size()) return a.width() * a.height() + 1;
        area = a.size();
    }
    int n = 0;
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) ++n;
    return n;
}

// The device pixels the face covers whole at `ratio`: where 709 pixels end inside
// a device pixel, the plain face's last one is only partly its own.
QSize wholePixels(qreal ratio) {
    const QSizeF s = QSizeF(designClientSize()) * ratio;
    return {static_cast<int>(s.width()), static_cast<int>(s.height())};
}

// `widget` painted at one device pixel per pixel, whole or only inside `region`
// over `base`.
QImage paintAtOne(BoardWidget& widget, const QRegion& region = {}, QImage base = {}) {
    QImage img = base.isNull() ? QImage(widget.size(), QImage::Format_RGB32) : base;
    widget.render(&img, region.boundingRect().topLeft(), region);
    return img;
}

// Play moved on: a reel given another symbol, the parade spread over the face, a
// caption widened. Returns where that changed, in the face's pixels.
QRegion changePlay(BoardView& b) {
    QRegion region;
    auto change = [&](ElementId e, auto&& edit) {
        region += toRectF(b.element(e).geo).toAlignedRect().adjusted(-1, -1, 1, 1);
        edit();
        region += toRectF(b.element(e).geo).toAlignedRect().adjusted(-1, -1, 1, 1);
    };
    for (int i = 0; i < 6; ++i)
        for (ElementId e : {el::Gun(i), el::Mei(i)})
            change(e, [&] {
                b.setLeft(e, b.element(e).geo.left - 97 * (i + 1));
                b.setTop(e, b.element(e).geo.top + 41 * i);
            });
    change(el::Date1(10), [&] { b.setCaption(el::Date1(10), "123456789"); });
    change(el::Waku(1), [&] { b.takePicture(el::Waku(1), el::Youso(9)); });
    return region;
}

QRegion scaled(const QRegion& faceRegion, qreal zoom) {
    QRegion r;
    for (const QRect& rect : faceRegion)
        r += QRectF(QPointF(rect.topLeft()) * zoom, QSizeF(rect.size()) * zoom).toAlignedRect();
    return r;
}

class ZoomedFace : public WindowTest, public ::testing::WithParamInterface<double> {};

TEST_P(ZoomedFace, PaintsWhatThePlainFacePaintsAtTheZoomTimesTheRatio) {
    const qreal zoom = GetParam();
    BoardView& b = s.m->board;
    PictureStore& store = storeAt(zoom);
    BoardWidget face(b, store);
    face.setView(FaceView{zoom});
    face.resize((QSizeF(designClientSize()) * zoom).toSize());

    const QImage before = paintAtOne(face);
    const QImage plainBefore = renderFace(b, store, zoom);
    EXPECT_EQ(differingPixels(before, plainBefore, wholePixels(zoom)), 0)
        << "the opened face zoomed to " << zoom << " differs from it at that ratio";

    const QRegion changed = changePlay(b);
    const QImage repainted = paintAtOne(face, scaled(changed, zoom), before);
    const QImage whole = paintAtOne(face);
    const QImage plain = renderFace(b, store, zoom);
    const int zoomedOff = differingPixels(whole, plain, wholePixels(zoom));
    const int repaintOff = differingPixels(repainted, whole);
    EXPECT_EQ(zoomedOff, 0) << "the face in play zoomed to " << zoom
                            << " differs from it at that ratio";
    EXPECT_EQ(repaintOff, 0) << "a region repainted at zoom " << zoom
                             << " differs from a whole paint";
    if (zoomedOff + repaintOff != 0) {
        saveGrab(whole, "zoomed_whole");
        saveGrab(plain, "zoomed_plain");
        saveGrab(repainted, "zoomed_repainted");
    }
}

INSTANTIATE_TEST_SUITE_P(Zooms, ZoomedFace, ::testing::Values(1.25, 1.5, 2.0));

// Full screen: the largest face that fits, centred on whole device pixels.
TEST(FittedFace, IsTheLargestThatFitsCentredOnWholeDevicePixels) {
    const QSize design = designClientSize();
    const struct {
        QSize area;
        qreal ratio;
        qreal zoom;
    } cases[] = {
        {{1920, 1080}, 1.0, 1080.0 / design.height()},  // wide: by its height
        {design, 1.0, 1.0},
        {{800, 2000}, 1.0, 800.0 / design.width()},  // tall: by its width
        {{1707, 960}, 1.5, 960.0 / design.height()},
        {{3840, 2160}, 2.0, 2160.0 / design.height()},
    };
    for (const auto& c : cases) {
        const FittedFace f = fittedFace(c.area, c.ratio);
        SCOPED_TRACE(testing::Message()
                     << c.area.width() << "x" << c.area.height() << " at " << c.ratio);
        EXPECT_DOUBLE_EQ(f.view.zoom, c.zoom);
        EXPECT_TRUE(QRect(QPoint(0, 0), c.area).contains(f.rect)) << "the face fits";
        EXPECT_TRUE(f.rect.width() == c.area.width() || f.rect.height() == c.area.height())
            << "the face fills one side";
        EXPECT_LE(std::abs(f.rect.left() - (c.area.width() - f.rect.right() - 1)), 1)
            << "centred across";
        EXPECT_LE(std::abs(f.rect.top() - (c.area.height() - f.rect.bottom() - 1)), 1)
            << "centred down";
        const qreal x = f.rect.left() * c.ratio, y = f.rect.top() * c.ratio;
        EXPECT_EQ(x, std::floor(x));
        EXPECT_EQ(y, std::floor(y));
    }
}

TEST_F(WindowTest, FullScreenShowsTheFaceAloneFittedOnTheButtonFace) {
    window->show();
    window->setFullScreen(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->isFullScreen(); }, 60'000))
        << "the window never went full screen";
    const FittedFace fitted = fittedFace(window->size(), window->devicePixelRatioF());
    EXPECT_EQ(window->face()->geometry(), fitted.rect);
    EXPECT_EQ(window->face()->view(), fitted.view);

    const QImage shot = render();
    PictureStore& store = storeAt(fitted.view.zoom);
    const QImage plain = renderFace(s.m->board, store, fitted.view.zoom);
    int differing = 0;
    const QSize inner = wholePixels(fitted.view.zoom);
    for (int y = 0; y < inner.height(); ++y)
        for (int x = 0; x < inner.width(); ++x) {
            const QPoint at = QPoint(x, y) + fitted.rect.topLeft();
            // The buttons stand above the face.
            bool onButton = false;
            for (const ElementId e : {el::Start, el::End, el::Command1})
                onButton =
                    onButton || window->button(e)->geometry().adjusted(-2, -2, 2, 2).contains(at);
            if (!onButton && shot.pixel(at) != plain.pixel(x, y)) ++differing;
        }
    EXPECT_EQ(differing, 0) << "the fitted face differs from the face at ratio "
                            << fitted.view.zoom;
    const QColor around = toColor(kButtonFace);
    const QRect all(QPoint(0, 0), window->size());
    for (const QRect& beside : QRegion(all).subtracted(fitted.rect.adjusted(-1, -1, 1, 1)))
        EXPECT_EQ(shot.pixelColor(beside.center()), around)
            << "beside the face at " << beside.center().x() << "," << beside.center().y();
    if (differing != 0) saveGrab(shot, "fitted_face");

    window->setFullScreen(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isFullScreen(); }, 60'000));
    EXPECT_EQ(window->face()->view().zoom, 1.0);
    EXPECT_EQ(window->face()->geometry(), QRect(QPoint(0, 0), designClientSize()));
}

// The window takes the zoomed size, and the buttons grow with the face.
TEST_F(WindowTest, ZoomingResizesTheWindowAndTheButtonsWithTheFace) {
    const QRect start = window->button(el::Start)->geometry();
    const int startFont = window->button(el::Start)->font().pixelSize();
    for (const qreal zoom : {1.5, 2.0, 1.25, 1.0}) {
        window->setZoom(zoom);
        EXPECT_EQ(window->size(), (QSizeF(designClientSize()) * zoom).toSize()) << "at " << zoom;
        EXPECT_EQ(window->face()->view().zoom, zoom);
        const QRect r = window->button(el::Start)->geometry();
        EXPECT_NEAR(r.left(), start.left() * zoom, 1.0) << "at " << zoom;
        EXPECT_NEAR(r.width(), start.width() * zoom, 1.0) << "at " << zoom;
        EXPECT_NEAR(window->button(el::Start)->font().pixelSize(), startFont * zoom, 1.0);
        EXPECT_EQ(window->face()->pictures().ratio(), zoom)
            << "the face draws from pictures read for its ratio";
    }
    window->setZoom(5.0);
    EXPECT_EQ(window->zoom(), 2.0) << "a zoom past the last step is the last";
}

// The keys' steps and a launcher's --zoom stop at what fits the screen's room.
TEST(ZoomSteps, StopAtTheLargestThatFitsTheScreen) {
    const QSize frame(10, 40);
    const QSize design = designClientSize();
    const QSize at150 = (QSizeF(design) * 1.5).toSize() + frame;
    const struct {
        qreal wanted;
        QSize room;
        qreal got;
    } cases[] = {
        {2.0, {3000, 2000}, 2.0},
        {2.0, at150, 1.5},                // 150 % fits exactly, 200 % does not
        {2.0, at150 - QSize(0, 1), 1.0},  // one pixel short of 150 %
        {1.25, {1000, 1000}, 1.25},       // between steps, and fits
        {1.75, at150, 1.5},               // between steps, too large
        {1.5, {800, 600}, 1.0},           // a small screen: the design's size
        {1.0, {400, 300}, 1.0},           // smaller still: never below it
    };
    for (const auto& c : cases)
        EXPECT_EQ(largestFittingZoom(c.wanted, c.room, frame), c.got)
            << c.wanted << " in " << c.room.width() << "x" << c.room.height();
}

}  // namespace
}  // namespace sorayu::test
