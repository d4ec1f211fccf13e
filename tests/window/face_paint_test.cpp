// The painted face against the model, in pixels of an offscreen render.

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <functional>

#include "board/face_design.h"
#include "case_name.h"
#include "flow/intervals.h"
#include "window/face/board_widget.h"
#include "window/face/qt_convert.h"
#include "window_fixture.h"

namespace sorayu::test {
namespace {

// Smooth scaling and JPEG decoding may differ slightly between two scalings.
constexpr int kPictureTolerance = 24;
constexpr VirtualMs kLeftStopMs = kFirstSpinMs + kStopDelaysNormalMs[0];

QRect pixelsOf(const BoardView& b, ElementId e) {
    return toRectF(b.element(e).geo).toRect();
}

// Checks a grid of points inside `box` (clear of its border) against `expected`.
void expectShowsPicture(const QImage& shot, QRect box, const QImage& expected, int inset) {
    int checked = 0;
    for (int fy = 1; fy < 8; ++fy) {
        for (int fx = 1; fx < 8; ++fx) {
            const QPoint local(inset + (box.width() - 2 * inset) * fx / 8,
                               inset + (box.height() - 2 * inset) * fy / 8);
            const QColor want = expected.pixelColor(local);
            if (want.alpha() < 255) continue;
            const QColor got = shot.pixelColor(box.topLeft() + local);
            EXPECT_LE(colorDistance(got, want), kPictureTolerance)
                << "at " << local.x() << "," << local.y() << " of the box";
            ++checked;
        }
    }
    EXPECT_GT(checked, 20);
}

class ReelPaint : public WindowTest, public ::testing::WithParamInterface<int> {};

TEST_P(ReelPaint, ReelShowsItsSymbolInsideABorderAtItsModelBox) {
    const int reel = GetParam();
    const ElementId w = el::Waku(reel);
    ASSERT_ASSET(s.m->board.assetOf(s.m->board.element(w).picture));
    const QImage shot = render();
    const QRect box = pixelsOf(s.m->board, w);
    ASSERT_EQ(box, QRect(static_cast<int>(kReelHomeLeft[reel] / 15), kReelTop / 15, 85, 85));

    expectShowsPicture(shot, box, expectedPicture(w), 2);
    // The single-line border sits on the box's outermost pixels.
    for (QPoint edge :
         {QPoint(box.left(), box.center().y()), QPoint(box.right(), box.center().y()),
          QPoint(box.center().x(), box.top()), QPoint(box.center().x(), box.bottom())})
        EXPECT_EQ(shot.pixelColor(edge), QColor(Qt::black)) << edge.x() << "," << edge.y();
    // Just outside, the background shows.
    for (QPoint out :
         {QPoint(box.left() - 2, box.center().y()), QPoint(box.right() + 2, box.center().y()),
          QPoint(box.center().x(), box.top() - 2), QPoint(box.center().x(), box.bottom() + 2)}) {
        EXPECT_NE(shot.pixelColor(out), QColor(Qt::black));
        EXPECT_LE(colorDistance(shot.pixelColor(out), backgroundAt(out)), kPictureTolerance);
    }
}

INSTANTIATE_TEST_SUITE_P(EachReel, ReelPaint, ::testing::Values(0, 1, 2));

// At two device pixels per logical pixel the reel lands on doubled coordinates
// and shows its picture scaled for the device, not a blown-up small copy.
TEST_F(WindowTest, AtPixelRatioTwoAReelIsDrawnSharpAtDoubledPixels) {
    const ElementId w = el::Waku(0);
    ASSERT_ASSET(s.m->board.assetOf(s.m->board.element(w).picture));
    QImage shot(window->size() * 2, QImage::Format_RGB32);
    shot.setDevicePixelRatio(2.0);
    window->face()->render(&shot);
    shot.setDevicePixelRatio(1.0);

    const QRect box = pixelsOf(s.m->board, w);
    const QRect device(box.topLeft() * 2, box.size() * 2);
    EXPECT_EQ(shot.pixelColor(device.left(), device.center().y()), QColor(Qt::black));
    EXPECT_NE(shot.pixelColor(device.left() - 3, device.center().y()), QColor(Qt::black));
    const QImage sharp =
        pictures
            .scaled(s.m->board.assetOf(s.m->board.element(w).picture), QSizeF(box.size()) * 2, 1.0)
            .toImage();
    expectShowsPicture(shot, device, sharp, 4);
}

TEST_F(WindowTest, AStoppedReelIsDrawnGrownWithTheDrawnSymbol) {
    ASSERT_ASSET(symbolAsset(4));
    saveGrab(render(), "opened");
    s.m->pressStart();
    s.expect({draw::leftSymbol(4)});
    s.runTo(kLeftStopMs);
    refresh();
    const QImage shot = render();
    saveGrab(shot, "left_reel_stopped");

    const QRect grown = pixelsOf(s.m->board, el::Waku(0));
    EXPECT_EQ(grown.width(), (kReelSize + kGrowTwips) / 15);
    expectShowsPicture(shot, grown, pictures.scaled(symbolAsset(4), grown.size(), 1.0).toImage(),
                       2);
}

struct LabelCase {
    const char* name;
    ElementId id;
};

class LabelPaint : public WindowTest, public ::testing::WithParamInterface<LabelCase> {};

// What a label adds to the face is its caption in its fore colour, inside its box.
TEST_P(LabelPaint, CaptionIsDrawnInsideItsBoxInItsForeColour) {
    const ElementId id = GetParam().id;
    BoardView& b = s.m->board;
    b.setVisible(id, false);
    refresh();
    const QImage without = render();
    b.setVisible(id, true);
    refresh();
    const QImage with = render();

    const QRect box = pixelsOf(b, id);
    const QColor fore = toColor(b.foreColor(id));
    int changedInside = 0;
    int foreInside = 0;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            if (with.pixel(x, y) == without.pixel(x, y)) continue;
            const QPoint p(x, y);
            ASSERT_TRUE(box.adjusted(-1, -1, 1, 1).contains(p))
                << "the caption changed " << x << "," << y << " outside its box";
            ++changedInside;
            if (colorDistance(with.pixelColor(p), fore) <= 8) ++foreInside;
        }
    }
    EXPECT_GT(changedInside, 30);
    EXPECT_GT(foreInside, 10);
}

INSTANTIATE_TEST_SUITE_P(Labels, LabelPaint,
                         ::testing::Values(LabelCase{"SpecLine", el::Siyou(0)},
                                           LabelCase{"BoardCaption", el::Date1(20)},
                                           LabelCase{"PremiumCount", el::Date1(25)},
                                           LabelCase{"CondensedTitle", el::Tai(1)},
                                           LabelCase{"KakuhenNotice", el::Kaku}),
                         CaseName{});

TEST_F(WindowTest, AHiddenElementLeavesTheBackgroundShowing) {
    ASSERT_ASSET(s.m->board.assetOf(s.m->board.background()));
    s.m->board.setVisible(el::Waku(1), false);
    refresh();
    const QImage shot = render();
    const QRect box = pixelsOf(s.m->board, el::Waku(1));
    for (QPoint p : {box.center(), box.topLeft() + QPoint(1, 1), box.bottomRight() - QPoint(1, 1)})
        EXPECT_LE(colorDistance(shot.pixelColor(p), backgroundAt(p)), kPictureTolerance);
}

TEST_F(WindowTest, TheParadeIsDrawnOverAReelItMovesOnto) {
    BoardView& b = s.m->board;
    ASSERT_ASSET(gunAsset(0));
    const Geometry reel = b.element(el::Waku(0)).geo;
    b.setGeometry(el::Gun(0), reel);
    refresh();
    const QImage shot = render();
    const QRect box = pixelsOf(b, el::Gun(0));
    const QImage gun = expectedPicture(el::Gun(0));
    const QImage symbol = expectedPicture(el::Waku(0));
    int checked = 0;
    for (int y = 2; y < box.height() - 2; y += 3) {
        for (int x = 2; x < box.width() - 2; x += 3) {
            const QColor g = gun.pixelColor(x, y);
            if (g.alpha() < 255 || colorDistance(g, symbol.pixelColor(x, y)) < 60) continue;
            EXPECT_LE(colorDistance(shot.pixelColor(box.topLeft() + QPoint(x, y)), g),
                      kPictureTolerance);
            ++checked;
        }
    }
    EXPECT_GT(checked, 10) << "the parade picture should cover part of the reel";
}

TEST_F(WindowTest, TheDiscIsTheLargestCentredCircleInItsBox) {
    const QImage shot = render();
    const QRectF box = toRectF(s.m->board.element(el::S2).geo);
    const double r = std::min(box.width(), box.height()) / 2;
    const QColor fill = toColor(s.m->board.fillColor(el::S2));
    // Left of the "S" caption, near the circle's left edge: the fill.
    const QPoint inside(static_cast<int>(box.center().x() - 0.85 * r),
                        static_cast<int>(box.center().y()));
    EXPECT_EQ(shot.pixelColor(inside), fill);
    // The box's corner lies outside the circle.
    const QPoint corner = box.topLeft().toPoint() + QPoint(2, 2);
    EXPECT_NE(shot.pixelColor(corner), fill);
}

// Counts the face's paint events, so a test can wait for a repaint to land.
class PaintCounter final : public QObject {
  public:
    explicit PaintCounter(QWidget* w) { w->installEventFilter(this); }
    int paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// Applies the model's changes and lets the window system deliver the repaint
// (it may hold an update back until the next frame).
void refreshOnScreen(BoardWindow& w, PaintCounter& counter) {
    const int before = counter.paints;
    w.refresh();
    QElapsedTimer waited;
    waited.start();
    while (counter.paints == before && waited.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

QImage onScreen(BoardWindow& w) {
    return w.windowHandle()->screen()->grabWindow(w.winId()).toImage().convertToFormat(
        QImage::Format_RGB32);
}

// What the window shows once it shows `expected`, or at the ceiling, which only
// catches a hang: the window system may show a repaint a frame later, and a stale
// rect never heals.
QImage shownOnceSettled(BoardWindow& w, const QImage& expected) {
    QImage shown;
    QElapsedTimer waited;
    waited.start();
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        shown = onScreen(w);
    } while (shown != expected && waited.elapsed() < 60'000);
    return shown;
}

int differingPixels(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) ++n;
    return n;
}

// Guards the partial repaint: a moved element must be repainted where it was
// as well as where it is, or the old picture stays on screen.
TEST_F(WindowTest, PartialRepaintsLeaveTheSameFaceAsAFullPaint) {
    PaintCounter counter(window->face());
    window->show();
    QCoreApplication::processEvents();
    s.m->pressStart();
    s.expect({draw::leftSymbol(4)});
    while (*s.m->nextDue() <= kLeftStopMs) {
        s.m->advanceTo(*s.m->nextDue());
        refreshOnScreen(*window, counter);
    }
    for (int reel : {2, 1}) {
        s.m->board.setGeometry(el::Gun(0), s.m->board.element(el::Waku(reel)).geo);
        refreshOnScreen(*window, counter);
    }

    const QImage full = render();
    const QImage shown = shownOnceSettled(*window, full);
    ASSERT_EQ(shown.size(), full.size());
    const int differing = differingPixels(shown, full);
    EXPECT_EQ(differing, 0);
    if (differing != 0) {
        saveGrab(shown, "partial_on_screen");
        saveGrab(full, "partial_full");
    }
}

// The face at `ratio`, painted whole or only inside `region` over `base`.
QImage faceAtRatio(BoardWindow& w, qreal ratio, const QRegion& region = {}, QImage base = {}) {
    QImage img = base.isNull()
                     ? QImage((QSizeF(w.face()->size()) * ratio).toSize(), QImage::Format_RGB32)
                     : base;
    img.setDevicePixelRatio(ratio);
    // render() puts the region's bounding rect at the offset given.
    w.face()->render(&img, region.boundingRect().topLeft(), region);
    return img;
}

// At any device pixel ratio a region of many scattered rects (the parade names
// and pictures moved, a caption widened, a reel given another symbol) repainted
// over the old face must give the face a whole paint gives. At 1.25 and 1.5 a
// rect's edge falls inside a device pixel.
class RepaintAtRatio : public WindowTest, public ::testing::WithParamInterface<double> {};

TEST_P(RepaintAtRatio, ARepaintedRegionMatchesAWholePaint) {
    const qreal ratio = GetParam();
    const QImage before = faceAtRatio(*window, ratio);
    QRegion region;
    auto change = [&](ElementId e, auto&& edit) {
        region += toRectF(s.m->board.element(e).geo).toAlignedRect().adjusted(-1, -1, 1, 1);
        edit();
        region += toRectF(s.m->board.element(e).geo).toAlignedRect().adjusted(-1, -1, 1, 1);
    };
    for (int i = 0; i < 6; ++i) {
        for (ElementId e : {el::Gun(i), el::Mei(i)}) {
            change(e, [&] {
                s.m->board.setLeft(e, s.m->board.element(e).geo.left - 97 * (i + 1));
                s.m->board.setTop(e, s.m->board.element(e).geo.top + 41 * i);
            });
        }
    }
    change(el::Date1(10), [&] { s.m->board.setCaption(el::Date1(10), "123456789"); });
    change(el::Waku(1), [&] { s.m->board.takePicture(el::Waku(1), el::Youso(9)); });
    ASSERT_GT(region.rectCount(), 20) << "the region should be cut into many bands";

    const QImage partial = faceAtRatio(*window, ratio, region, before);
    const QImage whole = faceAtRatio(*window, ratio);
    const int differing = differingPixels(partial, whole);
    EXPECT_EQ(differing, 0);
    if (differing != 0) {
        saveGrab(partial, "repainted_partial");
        saveGrab(whole, "repainted_whole");
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, RepaintAtRatio, ::testing::Values(1.0, 1.25, 1.5, 2.0));

// A caption repainted where it stands is copied from pixels kept for what its
// part shows: blinked back to a colour it had, over the same or another
// background, each title's part must be what a whole paint gives.
class TitleLightsAtRatio : public WindowTest, public ::testing::WithParamInterface<double> {};

TEST_P(TitleLightsAtRatio, TitlesBlinkedWhereTheyStandMatchAWholePaint) {
    const qreal ratio = GetParam();
    BoardView& b = s.m->board;
    QRegion titles;
    for (int i = 0; i < groupInfo(Group::Tai).count; ++i)
        titles += toRectF(b.element(el::Tai(i)).geo).toAlignedRect().adjusted(-1, -1, 1, 1);
    const struct {
        const char* name;
        Rgb colour;
        int background;
    } blinks[] = {{"lit", kLightCyan, 1},
                  {"dark", kBlue, 1},
                  {"lit again", kLightCyan, 1},
                  {"dark again", kBlue, 1},
                  {"lit over another", kLightCyan, 7},
                  {"dark over another", kBlue, 7}};
    QImage shown = faceAtRatio(*window, ratio);
    for (const auto& blink : blinks) {
        b.takeBackground(el::Image1(blink.background));
        for (int i = 0; i < groupInfo(Group::Tai).count; ++i)
            b.setForeColor(el::Tai(i), blink.colour);
        // A new background is painted whole first, as the window does.
        if (b.backgroundDirty()) shown = faceAtRatio(*window, ratio);
        b.clearDirty();
        shown = faceAtRatio(*window, ratio, titles, shown);
        const QImage whole = faceAtRatio(*window, ratio);
        const int differing = differingPixels(shown, whole);
        EXPECT_EQ(differing, 0) << blink.name;
        if (differing != 0) {
            saveGrab(shown, "titles_blinked");
            saveGrab(whole, "titles_whole");
        }
    }
}

// Not 1.5: there every title's part starts inside a device pixel, so none is kept.
INSTANTIATE_TEST_SUITE_P(Ratios, TitleLightsAtRatio, ::testing::Values(1.0, 2.0));

// A face that has drawn a caption or a background must draw the new one when the
// text, the box or the background changes, just as a face that never saw the old.
TEST_F(WindowTest, CaptionsAndBackgroundChangedAfterTheyWereDrawnAreDrawnAsNew) {
    (void)render();
    BoardView& b = s.m->board;
    b.setCaption(el::Date1(10), "987654321");  // wider than its box: condensed
    b.setCaption(el::Tai(2), "Ver.3.0");       // same length, other glyphs
    b.setWidth(el::Siyou(2), b.element(el::Siyou(2)).geo.width / 2);  // narrower box
    b.setLeft(el::Mei(0), b.element(el::Mei(0)).geo.left + 300);      // moved only
    b.takeBackground(el::Image1(7));
    refresh();
    const QImage drawnBefore = render();

    BoardWindow fresh(*s.m, pictures, QUrl(), {});
    const QImage neverSeen = fresh.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(drawnBefore.size(), neverSeen.size());
    const int differing = differingPixels(drawnBefore, neverSeen);
    EXPECT_EQ(differing, 0);
    if (differing != 0) {
        saveGrab(drawnBefore, "caption_redrawn");
        saveGrab(neverSeen, "caption_fresh");
    }
}

// Guards the partial repaint and what it skips below an opaque element: after
// each change of play shown on screen, one partial repaint at a time, the screen
// must hold what painting the whole face again gives. A rect left out of a
// repaint, or a layer wrongly taken as hidden, would leave old pixels.
TEST_F(WindowTest, EveryChangeShownInPartsLeavesWhatAWholePaintGives) {
    BoardView& b = s.m->board;
    struct Change {
        const char* name;
        std::function<void()> apply;
    };
    auto lightTitles = [&](Rgb colour) {
        for (int i = 0; i < groupInfo(Group::Tai).count; ++i)
            b.setForeColor(el::Tai(i), colour);
    };
    const Change changes[] = {
        {"the parade moved over the titles and a reel",
         [&] {
             for (int i = 0; i < 6; ++i) {
                 b.setLeft(el::Gun(i), b.element(el::Gun(i)).geo.left - 130 * (i + 1));
                 b.setLeft(el::Mei(i), b.element(el::Mei(i)).geo.left - 130 * (i + 1));
             }
         }},
        // A jump: where each was and where it is lie apart.
        {"the parade came onto the face",
         [&] {
             for (int i = 0; i < 6; ++i) {
                 b.setLeft(el::Gun(i), kGunHomeLeft[i] - 9000);
                 b.setLeft(el::Mei(i), b.element(el::Mei(i)).geo.left - 9000);
             }
         }},
        // Steps shorter than each picture: where it was and where it is overlap.
        {"the parade stepped along the face",
         [&] {
             for (int i = 0; i < 6; ++i) {
                 b.setLeft(el::Gun(i), b.element(el::Gun(i)).geo.left - 130 * (i + 1));
                 b.setLeft(el::Mei(i), b.element(el::Mei(i)).geo.left - 130 * (i + 1));
             }
         }},
        {"the squares and the rainbow shown",
         [&] {
             b.setVisible(el::niji(0), true);
             for (int i = 0; i < 3; ++i)
                 b.setVisible(el::Waku2(i), true);
         }},
        {"the squares flashed and the rainbow turned",
         [&] {
             for (int i = 0; i < 3; ++i)
                 b.setBackColor(el::Waku2(i), kLightPink);
             b.takePicture(el::niji(0), el::niji(1));
         }},
        {"the centre reel pulsed between pixels",
         [&] {
             b.setGeometry(el::Waku(1), {4480, 3550, 1755, 1755});
         }},
        {"a title light and a counter changed",
         [&] {
             b.setForeColor(el::Tai(1), kLightCyan);
             b.setCaption(el::Date1(10), "12");
         }},
        // Each title's part is kept once painted: shown again, it must be what
        // painting it anew gives, in each colour and after other changes.
        {"the title lights blinked on", [&] { lightTitles(kLightCyan); }},
        {"the title lights blinked off", [&] { lightTitles(kBlue); }},
        {"the title lights blinked on again", [&] { lightTitles(kLightCyan); }},
        {"a sun moved behind the parade",
         [&] {
             b.setVisible(el::Sun(2), true);
             b.setLeft(el::Sun(2), b.element(el::Gun(3)).geo.left);
         }},
        {"the squares and the rainbow hidden",
         [&] {
             b.setVisible(el::niji(0), false);
             for (int i = 0; i < 3; ++i)
                 b.setVisible(el::Waku2(i), false);
         }},
        {"the background changed", [&] { b.takeBackground(el::Image1(7)); }},
        {"the title lights blinked off over the new background", [&] { lightTitles(kBlue); }},
        {"the title lights blinked on over the new background", [&] { lightTitles(kLightCyan); }},
    };
    PaintCounter counter(window->face());
    window->show();
    QCoreApplication::processEvents();
    for (const Change& change : changes) {
        change.apply();
        refreshOnScreen(*window, counter);  // painted only where the change was
        const QImage whole = render();      // everything painted again, from the model
        const QImage shown = shownOnceSettled(*window, whole);
        ASSERT_EQ(shown.size(), whole.size());
        const int differing = differingPixels(shown, whole);
        EXPECT_EQ(differing, 0) << "after " << change.name;
        if (differing != 0) {
            saveGrab(shown, "changes_shown");
            saveGrab(whole, "changes_whole");
        }
    }
}

TEST_F(WindowTest, MissingPicturesAreSkippedWithoutFailingThePaint) {
    PictureStore empty(QStringLiteral("/nonexistent-sorayu-assets"));
    EXPECT_FALSE(empty.has(symbolAsset(0)));
    EXPECT_TRUE(empty.scaled(symbolAsset(0), QSizeF(85, 85), 1.0).isNull());
    BoardWindow bare(*s.m, empty, QUrl(), {});
    const QImage shot = bare.grab().toImage();
    const QRect reel = pixelsOf(s.m->board, el::Waku(0));
    // Only the border and the button face remain where the picture would be.
    EXPECT_EQ(shot.pixelColor(reel.center()), toColor(kButtonFace));
    EXPECT_EQ(shot.pixelColor(QPoint(reel.left(), reel.center().y())), QColor(Qt::black));
}

}  // namespace
}  // namespace sorayu::test
