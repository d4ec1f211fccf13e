// Moved elements' rects joined into few parts: joined only where they touch and
// the box adds little, and never leaving a pixel of what moved unpainted.

#include <gtest/gtest.h>

#include <QRegion>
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

}  // namespace
}  // namespace sorayu::test
