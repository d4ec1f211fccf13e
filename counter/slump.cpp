#include "counter/slump.h"

namespace sorayu {

SlumpSeries::SlumpSeries(std::uint64_t spins)
    : perColumn_(spins / kColumns + (spins % kColumns != 0 ? 1 : 0)) {
    if (perColumn_ == 0) perColumn_ = 1;
    columns_.reserve(kColumns);
}

void SlumpSeries::add(std::int64_t points) {
    const std::uint64_t spin = ++spins_;
    last_ = points;
    if ((spin - 1) % perColumn_ == 0) {
        columns_.push_back({spin, spin, points, points});
        return;
    }
    SlumpColumn& c = columns_.back();
    if (points < c.low) {
        c.low = points;
        c.lowAt = spin;
    }
    if (points > c.high) {
        c.high = points;
        c.highAt = spin;
    }
}

}  // namespace sorayu
