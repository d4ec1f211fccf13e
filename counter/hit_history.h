#pragma once
// 大当たり履歴 for a window that plays for days: the last kKept hits in full, each
// with the time of day it was paid, and how many there were in all. Memory stays
// the same however long play goes on.

#include <array>
#include <cstddef>
#include <cstdint>

#include "counter/hit_record.h"

namespace sorayu {

class HitHistory {
  public:
    static constexpr std::size_t kKept = 100;

    struct Entry {
        HitRecord hit;
        std::int64_t wallMs = 0;   // when it was paid, ms since the epoch
        std::uint64_t number = 0;  // 1 for the first hit since Start
    };

    void add(const HitRecord& h, std::int64_t wallMs);
    std::uint64_t total() const { return total_; }
    std::size_t kept() const { return total_ < kKept ? static_cast<std::size_t>(total_) : kKept; }
    // 0 is the newest; below kept().
    const Entry& newest(std::size_t i) const;

  private:
    std::array<Entry, kKept> ring_{};
    std::uint64_t total_ = 0;
};

}  // namespace sorayu
