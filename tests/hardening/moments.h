#pragma once
// Named moments of play, told by which timers are on, for tests that stop, jump or
// close the program part-way through a spin.

#include <functional>

#include "flow/machine.h"

namespace sorayu::test {

struct Moment {
    const char* name;
    std::function<bool(const Machine&)> holds;
};

// The reach polls wait on the center reel while a reach is staged.
inline bool inReach(const Machine& m) {
    return m.anyOn(timers::kReachPolls);
}
inline bool inReLottery(const Machine& m) {
    return m.anyOn(timers::kReLottery);
}
inline bool inPayout(const Machine& m) {
    return m.anyOn(timers::kPayout);
}
inline bool inParade(const Machine& m) {
    return m.isOn(TimerId::Gungo);
}
inline bool inWeatherNotice(const Machine& m) {
    return m.isOn(TimerId::Sun1);
}

// Some timer that moves play on (not only the title lights and scenery) is on.
inline bool playTimerOn(const Machine& m) {
    return m.anyOn(timers::kMovingPlay);
}

}  // namespace sorayu::test
