/*
 * Searches a list held in order of use, where a hit or a new entry goes to the front.
 */
#include "window/face/kept_parts.h"

#include <algorithm>

namespace sorayu {

const QImage* KeptParts::find(const PartScene& scene) {
    const auto it =
        std::find_if(kept_.begin(), kept_.end(), [&](const auto& k) { return k.first == scene; });
    if (it == kept_.end()) return nullptr;
    kept_.splice(kept_.begin(), kept_, it);
    return &kept_.front().second;
}

const QImage& KeptParts::keep(PartScene scene, QImage pixels) {
    kept_.emplace_front(std::move(scene), std::move(pixels));
    // A 33rd entry drops the back one, and pointers find() returned to it then dangle.
    if (kept_.size() > kMaxKept) kept_.pop_back();
    return kept_.front().second;
}

}  // namespace sorayu
