#pragma once
// What is heard at a faster pace. At ×1 every cue; faster, the cues that come
// several times a spin (the reels' start and stops, the slow reach's pulse, the
// payout's flashes) would come many times a second and pile up into noise, so only
// the cues that mark a moment are heard: a reach, a notice, the parade, the emblem,
// a hit and kakuhen mode beginning or ending.

#include "cues/cue.h"

namespace sorayu {

constexpr bool heardAtSpeed(Cue c, int speed) {
    if (speed <= 1) return true;
    switch (c) {
        case Cue::SpinStart:
        case Cue::ReelStopLeft:
        case Cue::ReelStopRight:
        case Cue::ReelStopCenter:
        case Cue::ReachPulse:
        case Cue::Payout:
            return false;
        default:
            return true;
    }
}

}  // namespace sorayu
