#include "spin_deadline.h"

namespace sorayu::test {

std::string timersOn(const Machine& m) {
    std::string out;
    for (std::size_t i = 0; i < kTimerCount; ++i) {
        const auto t = static_cast<TimerId>(i);
        if (!m.isOn(t)) continue;
        if (!out.empty()) out += ' ';
        out += timerName(t);
    }
    return out.empty() ? "none" : out;
}

::testing::AssertionResult SpinDeadline::kept(VirtualMs now, std::uint64_t spinsStarted) {
    if (looked_ && now <= lastNow_) {
        return ::testing::AssertionFailure()
               << "the clock stood at " << now << " ms across a wake: nothing was due after it";
    }
    looked_ = true;
    lastNow_ = now;
    if (spinsStarted != spins_) {
        spins_ = spinsStarted;
        spinFrom_ = now;
    }
    if (now - spinFrom_ > kLongestSpinMs) {
        ::testing::AssertionResult r = ::testing::AssertionFailure();
        if (spins_ == 0) {
            r << "no spin had started";
        } else {
            r << "spin " << spins_ << " began by " << spinFrom_ << " ms and had not ended";
        }
        return r << " at " << now << " ms; no spin lasts longer than " << kLongestSpinMs << " ms";
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult SpinDeadline::kept(const Machine& m) {
    ::testing::AssertionResult r = kept(m.now(), m.ticks(TimerId::Timer8));
    if (!r) r << "; timers on: " << timersOn(m);
    return r;
}

}  // namespace sorayu::test
