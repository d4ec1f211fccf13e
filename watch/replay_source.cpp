#include "watch/replay_source.h"

#include <stdexcept>
#include <string>

namespace sorayu {

int ReplaySource::draw(int n) {
    if (next_ < kept_.size()) {
        const Taken t = kept_[next_++];
        if (t.n != n) {
            throw std::logic_error("replayed play drew Draw(" + std::to_string(n) +
                                   ") where it had drawn Draw(" + std::to_string(t.n) + ")");
        }
        return t.value;
    }
    const int value = inner_->draw(n);
    kept_.push_back({n, value});
    next_ = kept_.size();
    return value;
}

void ReplaySource::mark() {
    kept_.erase(kept_.begin(), kept_.begin() + static_cast<std::ptrdiff_t>(next_));
    next_ = 0;
}

}  // namespace sorayu
