#include "cues/cue_watch.h"

#include <algorithm>

#include "board/face_design.h"

namespace sorayu {

namespace {

using T = TimerId;

// The timers whose switching on or off is heard. A slow step of the center reel is
// the only step of it that switches on the pulse (Timer22), which is off by then:
// the pulse lasts 40 ms and the slow steps come 500 ms apart.
constexpr TimerSet kSwitched = timerSet({
    T::Timer1,
    T::Timer2,
    T::Timer3,
    T::Timer7,
    T::Sun1,
    T::Gungo,
    T::Pre2,
    T::Hitiv1,
    T::Resel1,
    T::Tkaku,
    T::Timer22,
});
// Steps heard whether or not they switch anything.
constexpr TimerSet kHeardSteps = timerSet({T::Hitiv2});

}  // namespace

Interest CueWatch::interest() {
    return Interest{{}, kHeardSteps, kSwitched};
}

CueWatch::CueWatch(Machine& m, Sink sink)
    : m_(m), sink_(std::move(sink)), was_(m.timersOn() & kSwitched) {
    m_.attach(*this, interest());
}

CueWatch::~CueWatch() {
    m_.detach(*this);
}

void CueWatch::resync() {
    was_ = m_.timersOn() & kSwitched;
}

void CueWatch::afterStep(VirtualMs at, TimerId t, const TimerSet& switched) {
    if ((switched & kSwitched).none()) {
        // A payout flash that switched nothing heard.
        if (t == T::Hitiv2) sink_({at, Cue::Payout});
        return;
    }
    const TimerSet now = m_.timersOn() & kSwitched;
    const TimerSet on = now & ~was_;
    const TimerSet off = was_ & ~now;
    auto switchedOn = [&](TimerId timer) { return on.test(indexOf(timer)); };
    auto switchedOff = [&](TimerId timer) { return off.test(indexOf(timer)); };
    auto give = [&](Cue c) { sink_({at, c}); };

    if (std::ranges::any_of(timers::kReels, switchedOn)) give(Cue::SpinStart);
    if (switchedOff(T::Timer1)) give(Cue::ReelStopLeft);
    if (switchedOff(T::Timer3)) give(Cue::ReelStopRight);
    if (switchedOff(T::Timer2)) give(Cue::ReelStopCenter);
    if (switchedOn(T::Timer7)) give(Cue::Reach);
    if (t == T::Timer2 && switchedOn(T::Timer22)) give(Cue::ReachPulse);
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
