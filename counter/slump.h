#pragma once
// Points after each spin, thinned to a bounded number of columns for the slump
// graph: each column keeps the lowest and the highest value it covers (so no
// swing is lost) and its last one, whatever the length of play.
//
// A series told the spins of its run gives each column its share from the start.
// One that is not told (a window playing for days) starts with a spin a column and,
// when the columns are full, merges them in pairs: its memory stays bounded while
// it grows without end.

#include <cstdint>
#include <vector>

namespace sorayu {

struct SlumpColumn {
    std::uint64_t lowAt = 0, highAt = 0;  // spin numbers, from 1
    std::int64_t low = 0, high = 0;
};

class SlumpSeries {
  public:
    static constexpr std::uint64_t kColumns = 1200;  // more only thicken the line

    SlumpSeries();                              // grows with play
    explicit SlumpSeries(std::uint64_t spins);  // the spins the run will play
    // A series read back as it was written out: its spins, last value and columns.
    SlumpSeries(std::uint64_t spins, std::int64_t last, std::vector<SlumpColumn> columns);

    void add(std::int64_t points);  // after each spin
    const std::vector<SlumpColumn>& columns() const { return columns_; }
    std::uint64_t spins() const { return spins_; }
    std::uint64_t spinsPerColumn() const { return perColumn_; }
    std::int64_t last() const { return last_; }

  private:
    void mergePairs();

    std::uint64_t perColumn_ = 1;
    std::uint64_t spins_ = 0;
    std::int64_t last_ = 0;
    std::vector<SlumpColumn> columns_;
};

}  // namespace sorayu
