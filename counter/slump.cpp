#include "counter/slump.h"

#include <utility>

namespace sorayu {

SlumpSeries::SlumpSeries() {
    columns_.reserve(kColumns);
}

SlumpSeries::SlumpSeries(std::uint64_t spins)
    : perColumn_(spins / kColumns + (spins % kColumns != 0 ? 1 : 0)) {
    if (perColumn_ == 0) perColumn_ = 1;
    columns_.reserve(kColumns);
}

SlumpSeries::SlumpSeries(std::uint64_t spins, std::int64_t last, std::vector<SlumpColumn> columns)
    : SlumpSeries(spins) {
    spins_ = spins;
    last_ = last;
    columns_ = std::move(columns);
}

void SlumpSeries::add(std::int64_t points) {
    const std::uint64_t spin = ++spins_;
    last_ = points;
    if ((spin - 1) % perColumn_ == 0) {
        // A series told its length never fills up; a growing one halves its columns.
        if (columns_.size() == kColumns) mergePairs();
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

// Ties keep the earlier spin, as adding one spin at a time does.
void SlumpSeries::mergePairs() {
    std::size_t to = 0;
    for (std::size_t from = 0; from < columns_.size(); from += 2, ++to) {
        SlumpColumn c = columns_[from];
        if (from + 1 < columns_.size()) {
            const SlumpColumn& b = columns_[from + 1];
            if (b.low < c.low) c.low = b.low, c.lowAt = b.lowAt;
            if (b.high > c.high) c.high = b.high, c.highAt = b.highAt;
        }
        columns_[to] = c;
    }
    columns_.resize(to);
    perColumn_ *= 2;
}

}  // namespace sorayu
