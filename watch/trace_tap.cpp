#include "watch/trace_tap.h"

namespace sorayu {

TraceTap::TraceTap(Machine& m, TraceWriter& out)
    : out_(out), inner_(m.tickObserver()), innerTimers_(m.observedTimers()) {
    m.setTickObserver([this](VirtualMs at, TimerId t) {
        out_.tick(at - originMs_, timerName(t));
        if (inner_ && innerTimers_.test(indexOf(t))) inner_(at, t);
    });
}

Seeker::DrawSink TraceTap::drawSink() {
    return [this](VirtualMs at, int n, int value) { out_.draw(at - originMs_, n, value); };
}

}  // namespace sorayu
