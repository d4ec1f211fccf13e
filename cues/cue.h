#pragma once
// The machine's sounds, one per thing play does that a player should hear.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "flow/timer_id.h"

namespace sorayu {

// The order is the order in which cues of one step are given.
enum class Cue : std::uint8_t {
    SpinStart,     // the reels start (a spin, or the re-lottery's spin)
    ReelStopLeft,  // a reel stops
    ReelStopRight,
    ReelStopCenter,
    Reach,         // left and right agree
    ReachPulse,    // each slow step of the center reel while a reach is staged
    Weather,       // the weather notice starts
    Rain,          // ... showing the premium rain
    Parade,        // the parade of specialties starts
    Emblem,        // the premium emblem lights
    Jackpot,       // a hit is decided: the center reel stopped on the reach's symbol
    Payout,        // each flash of the payout
    KakuhenStart,  // kakuhen mode begins
    KakuhenEnd,    // kakuhen mode ends
};

inline constexpr std::array<std::string_view, 14> kCueNames{
    "spin", "stop-left", "stop-right", "stop-center", "reach",  "reach-pulse",   "weather",
    "rain", "parade",    "emblem",     "jackpot",     "payout", "kakuhen-start", "kakuhen-end",
};
inline constexpr std::size_t kCueCount = kCueNames.size();
static_assert(static_cast<std::size_t>(Cue::KakuhenEnd) + 1 == kCueCount);

constexpr std::size_t indexOf(Cue c) {
    return static_cast<std::size_t>(c);
}
constexpr std::string_view cueName(Cue c) {
    return kCueNames[indexOf(c)];
}

// A cue at its time on the virtual clock.
struct TimedCue {
    VirtualMs at;
    Cue cue;
    friend bool operator==(const TimedCue&, const TimedCue&) = default;
};

}  // namespace sorayu
