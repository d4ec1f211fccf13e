#pragma once
// The zoom's steps, in percent of the design's size: up to 200 %, where the
// twice-the-pixels pictures are drawn one to one on a screen of ratio 1. The keys go
// through them; --zoom takes any whole percentage between the first and the last.

#include <array>

namespace sorayu {

inline constexpr std::array<int, 3> kZoomPercents{100, 150, 200};

}  // namespace sorayu
