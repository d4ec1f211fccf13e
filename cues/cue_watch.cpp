#include "cues/cue_watch.h"

#include <algorithm>

#include "board/face_design.h"
#include "flow/intervals.h"

namespace sorayu {

namespace {

using T = TimerId;

template <std::size_t N>
constexpr std::size_t slot(const std::array<TimerId, N>& timers, TimerId t) {
    return static_cast<std::size_t>(std::find(timers.begin(), timers.end(), t) - timers.begin());
}

}  // namespace

CueWatch::CueWatch(Machine& m, Sink sink) : m_(m), sink_(std::move(sink)), was_(onBefore()) {
    m_.setStepObserver([this](VirtualMs at, TimerId t) { afterStep(at, t); });
}

CueWatch::~CueWatch() {
    m_.setStepObserver(nullptr);
}

std::array<bool, CueWatch::kSwitched.size()> CueWatch::onBefore() const {
    std::array<bool, kSwitched.size()> on{};
    for (std::size_t i = 0; i < kSwitched.size(); ++i)
        on[i] = m_.isOn(kSwitched[i]);
    return on;
}

void CueWatch::afterStep(VirtualMs at, TimerId t) {
    const auto now = onBefore();
    auto switchedOn = [&](TimerId timer) {
        const std::size_t i = slot(kSwitched, timer);
        return !was_[i] && now[i];
    };
    auto switchedOff = [&](TimerId timer) {
        const std::size_t i = slot(kSwitched, timer);
        return was_[i] && !now[i];
    };
    auto give = [&](Cue c) { sink_({at, c}); };

    if (std::ranges::any_of(timers::kReels, switchedOn)) give(Cue::SpinStart);
    if (switchedOff(T::Timer1)) give(Cue::ReelStopLeft);
    if (switchedOff(T::Timer3)) give(Cue::ReelStopRight);
    if (switchedOff(T::Timer2)) give(Cue::ReelStopCenter);
    if (switchedOn(T::Timer7)) give(Cue::Reach);
    if (t == T::Timer2 && m_.interval(T::Timer2) == kSlowStepMs) give(Cue::ReachPulse);
    if (switchedOn(T::Sun1)) {
        // A premium rain puts its pictures in place before the notice starts.
        give(m_.board.samePicture(el::Sun(0), el::ame(0)) ? Cue::Rain : Cue::Weather);
    }
    if (switchedOn(T::Gungo)) give(Cue::Parade);
    if (switchedOn(T::Pre2)) give(Cue::Emblem);
    // The re-lottery's end starts the payout of a hit already heard.
    if ((switchedOn(T::Hitiv1) || switchedOn(T::Resel1)) && t != T::Resel2) give(Cue::Jackpot);
    if (t == T::Hitiv2) give(Cue::Payout);
    if (switchedOn(T::Tkaku)) give(Cue::KakuhenStart);
    if (switchedOff(T::Tkaku)) give(Cue::KakuhenEnd);
    was_ = now;
}

}  // namespace sorayu
