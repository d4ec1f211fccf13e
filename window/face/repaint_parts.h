#pragma once
// How the face's changes are cut into the rectangles painted one by one: what
// play dirtied, joined where that saves work, and the region's bands joined back.

#include <QRect>
#include <QRegion>
#include <vector>

namespace sorayu {

// Rects of things that moved (where each was and where it is; a picture moved
// sideways along its row becomes the one rect of both), with two that touch or
// overlap replaced by their bounding box wherever it covers at most
// kMergeSlackPercent more than the two do. The limit is on each join: a box
// already joined is taken as it is, so a chain of joins can cover more than that
// over the rects first given. The parade's pictures and names, moving together
// and overlapping, become a rect or two rather than the dozens of bands QRegion
// cuts their union into, each of which drew every element across it again. A
// part costs fixed work (a clip, the background's copy, the elements' look-ups,
// each element's draw call, a rect to flush) that outweighs the pixels the box
// adds; the slack is the least past which the parade's painting got no cheaper
// (the figures are in the README's "Measured"). The result covers every rect
// given.
inline constexpr int kMergeSlackPercent = 300;
std::vector<QRect> mergedMoves(std::vector<QRect> rects);

// The region's rects joined again where QRegion cut one dirty rect into bands
// only because another rect beside it starts or ends there: a rect directly on
// top of one with the same sides. Fewer parts, each still inside the region.
std::vector<QRect> coarseParts(const QRegion& region);

}  // namespace sorayu
