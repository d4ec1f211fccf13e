// Moved elements' rects joined into few parts: joined only where they touch and
// the box adds little, and never leaving a pixel of what moved unpainted.

#include <gtest/gtest.h>

#include <QRegion>
#include <string>
#include <vector>

#include "window/face/repaint_parts.h"

namespace sorayu::test {
namespace {

QRegion covered(const std::vector<QRect>& rects) {
    QRegion r;
    for (const QRect& q : rects)
        r += q;
    return r;
}

struct MergeCase {
    const char* name;
    std::vector<QRect> moves;
    std::size_t parts;  // how many rects should remain
};

class MergedMoves : public ::testing::TestWithParam<MergeCase> {};

TEST_P(MergedMoves, JoinOnlyWhatTouchesAndCoverEveryRectGiven) {
    const MergeCase& c = GetParam();
    const std::vector<QRect> parts = mergedMoves(c.moves);
    EXPECT_EQ(parts.size(), c.parts) << c.name;
    EXPECT_TRUE(covered(c.moves).subtracted(covered(parts)).isEmpty())
        << c.name << ": a moved rect is left out";
    for (const QRect& p : parts)
        EXPECT_FALSE(p.isEmpty()) << c.name;
}

const MergeCase kCases[] = {
    // A parade picture and its name below it, moved together: one part.
    {"picture over its name", {{100, 100, 130, 62}, {110, 162, 100, 22}}, 1},
    // Apart by a pixel: nothing to join (the gap would be painted for nothing).
    {"a pixel apart", {{0, 0, 10, 10}, {12, 0, 10, 10}}, 2},
    // Touching only at a corner of two long strips: the box would be mostly waste.
    {"corner of two strips", {{0, 0, 200, 4}, {200, 4, 4, 200}}, 2},
    // Six items in a cluster, each overlapping the next: one box at the end.
    {"a cluster joined in turn",
     {{0, 0, 60, 40},
      {50, 10, 60, 40},
      {100, 20, 60, 40},
      {20, 45, 60, 40},
      {70, 50, 60, 40},
      {120, 55, 60, 40}},
     1},
    // Empty rects (an element hidden or shown) are dropped.
    {"empty ones dropped", {{}, {5, 5, 10, 10}, {}}, 1},
    {"nothing", {}, 0},
};

INSTANTIATE_TEST_SUITE_P(Table, MergedMoves, ::testing::ValuesIn(kCases));

std::string rectsText(const std::vector<QRect>& rects) {
    std::string text;
    for (const QRect& r : rects) {
        text += "{" + std::to_string(r.x()) + "," + std::to_string(r.y()) + " " +
                std::to_string(r.width()) + "x" + std::to_string(r.height()) + "} ";
    }
    return text;
}

struct BandCase {
    const char* name;
    std::vector<QRect> rects;  // united into the region QRegion cuts into bands
    std::size_t parts;
};

void PrintTo(const BandCase& c, std::ostream* os) {
    *os << c.name;
}

class CoarseParts : public ::testing::TestWithParam<BandCase> {};

// Parts that leave a pixel of the region out leave stale pixels on the screen;
// parts beyond it paint what did not change.
TEST_P(CoarseParts, CoverTheRegionExactly) {
    const BandCase& c = GetParam();
    const QRegion region = covered(c.rects);
    const std::vector<QRect> parts = coarseParts(region);
    const QRegion painted = covered(parts);
    const QRegion missing = region.subtracted(painted);
    EXPECT_TRUE(missing.isEmpty()) << c.name << ": the parts " << rectsText(parts) << "leave out "
                                   << rectsText({missing.begin(), missing.end()});
    EXPECT_TRUE(painted.subtracted(region).isEmpty())
        << c.name << ": the parts " << rectsText(parts) << "reach past the region";
    EXPECT_EQ(parts.size(), c.parts) << c.name << ": " << rectsText(parts);
}

const BandCase kBands[] = {
    // Overlapping rects of one width: QRegion's three bands are one part again.
    {"the same sides", {{0, 0, 100, 50}, {0, 30, 100, 50}}, 1},
    // Each band is as wide as its rows: joining on the left edge alone would drop
    // x 100-149 of the lower band.
    {"only the left sides agree", {{0, 0, 100, 50}, {0, 30, 150, 50}}, 2},
    {"only the right sides agree", {{50, 0, 100, 50}, {0, 30, 150, 50}}, 2},
    {"neither side agrees", {{20, 0, 100, 30}, {0, 30, 150, 30}}, 2},
    // Two rects side by side over a wide one: the narrow bands stay apart from it.
    {"two columns over a wide rect", {{0, 0, 40, 30}, {60, 0, 40, 30}, {0, 20, 100, 30}}, 3},
    {"nothing", {}, 0},
};

INSTANTIATE_TEST_SUITE_P(Table, CoarseParts, ::testing::ValuesIn(kBands));

}  // namespace
}  // namespace sorayu::test
