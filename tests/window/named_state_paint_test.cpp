// The real window at named moments of play (the stages sorayu-stage shows),
// checked in pixels against the model: where each element is, and which is in
// front where two overlap.

#include <algorithm>

#include "board/face_design.h"
#include "case_name.h"
#include "layer_probe.h"
#include "stages.h"
#include "window/face/qt_convert.h"
#include "window_fixture.h"

namespace sorayu::test {
namespace {

using stage::Stage;

constexpr int kPictureTolerance = 24;
// Anti-aliased text and smooth scaling may reach one pixel past a box.
constexpr int kEdgeSlackPx = 1;
constexpr int kTextSlack = 8;

class NamedState : public WindowTest {
  protected:
    // Plays the stage's draws on the virtual clock and paints the window there.
    void playTo(Stage st) {
        for (const stage::PlannedDraw d : stage::drawsFor(st))
            s.expect({d});
        ASSERT_EQ(stage::driveTo(*s.m, st), "");
        EXPECT_TRUE(s.script->empty()) << s.script->left() << " planned draws not taken";
        refresh();
        shot = render();
        saveGrab(shot, ("state_" + std::string(stage::nameOf(st))).c_str());
    }
    // Every picture: the stages put up most of them.
    void requireEveryPicture() const {
        for (std::size_t i = 0; i < kAssetPaths.size(); ++i)
            ASSERT_ASSET(AssetId{static_cast<std::uint8_t>(i)});
    }
    const BoardView& board() const { return s.m->board; }

    LayerProbe probe{*s.m, *window, [this] { return render(); }};
    QImage shot;
};

// --- where each element is drawn

struct PlacedCase {
    const char* name;
    Stage stage;
    ElementId id;
};

void PrintTo(const PlacedCase& c, std::ostream* os) {
    *os << c.name;
}

class PlacedAtModelBox : public NamedState, public ::testing::WithParamInterface<PlacedCase> {};

// Hiding the element changes pixels only inside its box (twips / 15), and for a
// picture that fills its box, right up to every edge of it.
TEST_P(PlacedAtModelBox, ElementChangesOnlyPixelsInsideItsModelBox) {
    ASSERT_NO_FATAL_FAILURE(requireEveryPicture());
    const PlacedCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(playTo(c.stage));
    ASSERT_TRUE(board().visible(c.id));
    const QRect box = modelPixels(board(), c.id);
    const QRect changed = differingBounds(shot, probe.without(c.id));
    ASSERT_FALSE(changed.isEmpty()) << "the element is not drawn at all";
    EXPECT_TRUE(
        box.adjusted(-kEdgeSlackPx, -kEdgeSlackPx, kEdgeSlackPx, kEdgeSlackPx).contains(changed))
        << "changed " << changed.x() << "," << changed.y() << " " << changed.width() << "x"
        << changed.height() << " outside the box " << box.x() << "," << box.y() << " "
        << box.width() << "x" << box.height();
    const Element& e = board().element(c.id);
    const bool fillsBox = e.opaque || (e.kind == ElementKind::Picture && e.border);
    if (fillsBox) {
        EXPECT_LE(std::abs(changed.left() - box.left()), kEdgeSlackPx);
        EXPECT_LE(std::abs(changed.right() - box.right()), kEdgeSlackPx);
        EXPECT_LE(std::abs(changed.top() - box.top()), kEdgeSlackPx);
        EXPECT_LE(std::abs(changed.bottom() - box.bottom()), kEdgeSlackPx);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Stages, PlacedAtModelBox,
    ::testing::Values(PlacedCase{"ParadeGun0", Stage::Parade, el::Gun(0)},
                      PlacedCase{"ParadeGun3", Stage::Parade, el::Gun(3)},
                      PlacedCase{"ParadeGun4", Stage::Parade, el::Gun(4)},
                      PlacedCase{"ParadeMei3", Stage::Parade, el::Mei(3)},
                      PlacedCase{"ParadeGrownLeftReel", Stage::Parade, el::Waku(0)},
                      PlacedCase{"ParadeSpinningCenter", Stage::Parade, el::Waku(1)},
                      PlacedCase{"SuperPulsedCenter", Stage::Super, el::Waku(1)},
                      PlacedCase{"SuperLeftSquare", Stage::Super, el::Waku2(0)},
                      PlacedCase{"SuperCenterSquare", Stage::Super, el::Waku2(1)},
                      PlacedCase{"SuperRightSquare", Stage::Super, el::Waku2(2)},
                      PlacedCase{"SuperRainbow", Stage::Super, el::niji(0)},
                      PlacedCase{"KakuhenIndicator", Stage::Kakuhen, el::Kaku},
                      PlacedCase{"KakuhenSpinningReel", Stage::Kakuhen, el::Waku(0)},
                      PlacedCase{"PlayingStoppedLeft", Stage::Playing, el::Waku(0)}),
    CaseName{});

// --- which of two overlapping elements is in front

struct OverlapCase {
    const char* name;
    Stage stage;
    ElementId front;
    ElementId back;
};

void PrintTo(const OverlapCase& c, std::ostream* os) {
    *os << c.name;
}

class Overlap : public NamedState, public ::testing::WithParamInterface<OverlapCase> {
  protected:
    // The pixels in both boxes that the front element paints fully opaque.
    std::vector<QPoint> frontCovers(ElementId front, ElementId back) {
        const QRect both = modelPixels(board(), front)
                               .intersected(modelPixels(board(), back))
                               .adjusted(2, 2, -2, -2);
        const Element& f = board().element(front);
        const QImage picture = f.kind == ElementKind::Picture ? expectedPicture(front) : QImage();
        const QPoint origin = modelPixels(board(), front).topLeft();
        std::vector<QPoint> out;
        for (int y = both.top(); y <= both.bottom(); ++y) {
            for (int x = both.left(); x <= both.right(); ++x) {
                const QPoint p(x, y);
                const bool covers = f.kind == ElementKind::Picture
                                        ? alphaAround(picture, p - origin, 255)
                                        : f.opaque || shot.pixelColor(p) == toColor(f.fore);
                if (covers && !behindAnother(board(), front, p)) out.push_back(p);
            }
        }
        return out;
    }
    static int paintIndex(ElementId e) {
        const auto order = BoardView::paintOrder();
        return static_cast<int>(std::find(order.begin(), order.end(), e) - order.begin());
    }
};

// Where the front element is opaque, the one behind cannot change a pixel; hide
// the front one and the one behind shows there instead.
TEST_P(Overlap, FrontElementHidesTheOneBehindWhereItIsOpaque) {
    ASSERT_NO_FATAL_FAILURE(requireEveryPicture());
    const OverlapCase& c = GetParam();
    EXPECT_GT(paintIndex(c.front), paintIndex(c.back)) << "the model's paint order disagrees";
    ASSERT_NO_FATAL_FAILURE(playTo(c.stage));
    ASSERT_TRUE(board().visible(c.front) && board().visible(c.back));

    const std::vector<QPoint> covered = frontCovers(c.front, c.back);
    ASSERT_GE(covered.size(), 20u) << "the two hardly overlap here";
    const QImage noBack = probe.without(c.back);
    const QImage noFront = probe.without(c.front);
    EXPECT_FALSE(differingBounds(shot, noBack).isEmpty()) << "the one behind is not drawn";
    // A glyph's edge pixel may round to the fore colour yet let a trace through.
    const int slack = board().element(c.front).kind == ElementKind::Label ? kTextSlack : 0;
    int backShowsThrough = 0;
    int frontDecides = 0;
    for (QPoint p : covered) {
        if (colorDistance(noBack.pixelColor(p), shot.pixelColor(p)) > slack) ++backShowsThrough;
        if (noFront.pixel(p) != shot.pixel(p)) ++frontDecides;
    }
    EXPECT_EQ(backShowsThrough, 0) << "of " << covered.size() << " covered pixels";
    EXPECT_GT(frontDecides, static_cast<int>(covered.size()) / 4);
}

INSTANTIATE_TEST_SUITE_P(
    Stages, Overlap,
    ::testing::Values(
        OverlapCase{"ParadeGun0OverLeftReel", Stage::Parade, el::Gun(0), el::Waku(0)},
        OverlapCase{"ParadeGun3OverCenterReel", Stage::Parade, el::Gun(3), el::Waku(1)},
        OverlapCase{"ParadeGun4OverRightReel", Stage::Parade, el::Gun(4), el::Waku(2)},
        OverlapCase{"ParadeMei0OverLeftReel", Stage::Parade, el::Mei(0), el::Waku(0)},
        OverlapCase{"ParadeMei3OverGun3", Stage::Parade, el::Mei(3), el::Gun(3)},
        OverlapCase{"ParadeMei5OverRightReel", Stage::Parade, el::Mei(5), el::Waku(2)},
        OverlapCase{"SuperLeftReelOverSquare", Stage::Super, el::Waku(0), el::Waku2(0)},
        OverlapCase{"SuperCenterReelOverSquare", Stage::Super, el::Waku(1), el::Waku2(1)},
        OverlapCase{"SuperRightReelOverSquare", Stage::Super, el::Waku(2), el::Waku2(2)},
        OverlapCase{"SuperSquareOverRainbow", Stage::Super, el::Waku2(1), el::niji(0)}),
    CaseName{});

// --- what each stage shows around and through its elements

// A parade picture is cut out: where it is transparent the reel beneath shows.
TEST_F(NamedState, ParadeMidCrossingLetsTheReelShowThroughItsTransparentPixels) {
    ASSERT_NO_FATAL_FAILURE(requireEveryPicture());
    ASSERT_NO_FATAL_FAILURE(playTo(Stage::Parade));
    for (int i : {0, 3, 4}) {
        const ElementId gun = el::Gun(i);
        const ElementId reel = el::Waku(i == 0 ? 0 : i == 3 ? 1 : 2);
        const QImage picture = expectedPicture(gun);
        const QRect both = modelPixels(board(), gun)
                               .intersected(modelPixels(board(), reel))
                               .adjusted(2, 2, -2, -2);
        const QImage noReel = probe.without(reel);
        int clear = 0;
        int reelShows = 0;
        for (int y = both.top(); y <= both.bottom(); ++y) {
            for (int x = both.left(); x <= both.right(); ++x) {
                const QPoint p(x, y);
                if (!alphaAround(picture, p - modelPixels(board(), gun).topLeft(), 0) ||
                    behindAnother(board(), gun, p))
                    continue;
                ++clear;
                if (noReel.pixel(p) != shot.pixel(p)) ++reelShows;
            }
        }
        EXPECT_GT(clear, 0) << "Gun(" << i << ") has no clear pixels over its reel";
        EXPECT_EQ(reelShows, clear) << "Gun(" << i << ")";
    }
}

// The flashing squares show their back colour as a border around each reel,
// and the rainbow shows around the center square.
TEST_F(NamedState, SuperReachShowsPinkBordersAroundTheReelsAndTheRainbowAroundThem) {
    ASSERT_NO_FATAL_FAILURE(requireEveryPicture());
    ASSERT_NO_FATAL_FAILURE(playTo(Stage::Super));
    for (int i = 0; i < 3; ++i) {
        const QRect square = modelPixels(board(), el::Waku2(i));
        const QRect reel = modelPixels(board(), el::Waku(i));
        const QColor back = toColor(board().backColor(el::Waku2(i)));
        ASSERT_TRUE(square.contains(reel.adjusted(-4, -4, 4, 4))) << i;
        // Halfway between the reel's edge and the square's, on all four sides.
        const int cx = reel.center().x();
        const int cy = reel.center().y();
        for (QPoint p : {QPoint((square.left() + reel.left()) / 2, cy),
                         QPoint((square.right() + reel.right()) / 2, cy),
                         QPoint(cx, (square.top() + reel.top()) / 2),
                         QPoint(cx, (square.bottom() + reel.bottom()) / 2)})
            EXPECT_EQ(shot.pixelColor(p), back)
                << "square " << i << " at " << p.x() << "," << p.y();
    }

    // Its second turn took the vivid frame: the face shows those pixels, not the pastel.
    EXPECT_TRUE(board().samePicture(el::niji(0), el::niji(2)));
    const QRect rainbow = modelPixels(board(), el::niji(0));
    const QRect square = modelPixels(board(), el::Waku2(1));
    const QImage vivid = expectedPicture(el::niji(0));
    const QImage pastel = pictures.scaled(nijiAsset(1), QSizeF(rainbow.size()), 1.0).toImage();
    int checked = 0;
    int unlikePastel = 0;
    for (int y = rainbow.top() + 2; y < rainbow.bottom() - 2; y += 2) {
        for (int x = rainbow.left() + 2; x < rainbow.right() - 2; x += 2) {
            const QPoint p(x, y);
            const QPoint local = p - rainbow.topLeft();
            if (square.adjusted(-2, -2, 2, 2).contains(p) || !alphaAround(vivid, local, 255))
                continue;
            EXPECT_LE(distanceNear(vivid, local, shot.pixelColor(p)), kPictureTolerance)
                << "rainbow at " << x << "," << y;
            if (distanceNear(pastel, local, shot.pixelColor(p)) > kPictureTolerance) ++unlikePastel;
            ++checked;
        }
    }
    EXPECT_GT(checked, 200) << "too little of the rainbow shows around the square";
    EXPECT_GT(unlikePastel, checked / 4) << "the pastel frame would pass as well";
}

// In kakuhen mode the indicator's caption is drawn in yellow inside its box.
TEST_F(NamedState, KakuhenShowsTheIndicatorInYellowInsideItsBox) {
    ASSERT_NO_FATAL_FAILURE(playTo(Stage::Kakuhen));
    EXPECT_TRUE(s.m->kakuhen());
    const QRect box = modelPixels(board(), el::Kaku);
    const QImage hidden = probe.without(el::Kaku);
    const QColor yellow = toColor(kYellow);
    int changed = 0;
    int yellowInside = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if (shot.pixel(x, y) == hidden.pixel(x, y)) continue;
            ASSERT_TRUE(box.adjusted(-1, -1, 1, 1).contains(QPoint(x, y))) << x << "," << y;
            ++changed;
            if (colorDistance(shot.pixelColor(x, y), yellow) <= 8) ++yellowInside;
        }
    }
    EXPECT_GT(changed, 40);
    EXPECT_GT(yellowInside, 20);
}

}  // namespace
}  // namespace sorayu::test
