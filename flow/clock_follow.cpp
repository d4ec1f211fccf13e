#include "flow/clock_follow.h"

namespace sorayu {

VirtualMs ClockFollower::follow(std::int64_t realMs) {
    if (planned_ && realMs - *planned_ > kMaxCatchUpMs) {
        const std::int64_t dropped = realMs - *planned_ - kMaxCatchUpMs;
        realAtAnchor_ += dropped;
        skippedMs_ += dropped;
    }
    planned_.reset();
    const VirtualMs target = virtualAtAnchor_ + (realMs - realAtAnchor_) * speed_;
    if (target > lastVirtual_) lastVirtual_ = target;
    return lastVirtual_;
}

void ClockFollower::rebase(std::int64_t realMs, VirtualMs v) {
    realAtAnchor_ = realMs;
    virtualAtAnchor_ = v;
    lastVirtual_ = v;
    planned_.reset();
}

void ClockFollower::setSpeed(int factor, std::int64_t realMs) {
    speed_ = std::clamp(factor, 1, kMaxSpeed);
    rebase(realMs, lastVirtual_);
}

}  // namespace sorayu
