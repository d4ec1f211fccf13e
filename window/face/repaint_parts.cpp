#include "window/face/repaint_parts.h"

#include <algorithm>
#include <cstdint>

namespace sorayu {

namespace {

std::int64_t area(const QRect& r) {
    return std::int64_t{r.width()} * r.height();
}

bool touch(const QRect& a, const QRect& b) {
    return a.adjusted(-1, -1, 1, 1).intersects(b);
}

// Whether the box of a and b adds little to the pixels a and b cover.
bool worthJoining(const QRect& a, const QRect& b) {
    const std::int64_t covered = area(a) + area(b) - area(a.intersected(b));
    return area(a.united(b)) * 100 <= covered * (100 + kMergeSlackPercent);
}

}  // namespace

std::vector<QRect> mergedMoves(std::vector<QRect> rects) {
    std::erase_if(rects, [](const QRect& r) { return r.isEmpty(); });
    // A few dozen rects a frame at most: joining pairs until none is worth it is cheap.
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < rects.size() && !joined; ++i) {
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                if (!touch(rects[i], rects[j]) || !worthJoining(rects[i], rects[j])) continue;
                rects[i] = rects[i].united(rects[j]);
                rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                joined = true;
                break;
            }
        }
    }
    return rects;
}

std::vector<QRect> coarseParts(const QRegion& region) {
    std::vector<QRect> parts;
    for (const QRect& r : region) {
        auto above = std::find_if(parts.begin(), parts.end(), [&](const QRect& q) {
            return q.left() == r.left() && q.right() == r.right() && q.bottom() + 1 == r.top();
        });
        if (above != parts.end())
            above->setBottom(r.bottom());
        else
            parts.push_back(r);
    }
    return parts;
}

}  // namespace sorayu
