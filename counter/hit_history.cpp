#include "counter/hit_history.h"

namespace sorayu {

void HitHistory::add(const HitRecord& h, std::int64_t wallMs) {
    ++total_;
    ring_[static_cast<std::size_t>((total_ - 1) % kKept)] = {h, wallMs, total_};
}

const HitHistory::Entry& HitHistory::newest(std::size_t i) const {
    return ring_[static_cast<std::size_t>((total_ - 1 - i) % kKept)];
}

}  // namespace sorayu
