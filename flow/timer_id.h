#pragma once
// The fifty timers of the machine. Which of them are on is the state of play.
// Every list here comes from the one table in flow/timers.def.

#include <array>
#include <bitset>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace sorayu {

// A time on the virtual clock, in whole milliseconds.
using VirtualMs = std::int64_t;

enum class TimerId : std::uint8_t {
#define SORAYU_TIMER(name, ms, kind) name,
#include "flow/timers.def"
};

// What a timer does with itself once it ticks.
enum class TimerKind : std::uint8_t { OneShot, Periodic, Poll };

struct TimerDesign {
    std::string_view name;
    std::int32_t intervalMs;
    TimerKind kind;
};

inline constexpr std::array kTimerDesign{
#define SORAYU_TIMER(name, ms, kind) TimerDesign{#name, ms, TimerKind::kind},
#include "flow/timers.def"
};

inline constexpr std::size_t kTimerCount = kTimerDesign.size();

constexpr std::size_t indexOf(TimerId t) {
    return static_cast<std::size_t>(t);
}
constexpr std::string_view timerName(TimerId t) {
    return kTimerDesign[indexOf(t)].name;
}
constexpr std::int32_t designIntervalMs(TimerId t) {
    return kTimerDesign[indexOf(t)].intervalMs;
}
constexpr TimerKind kindOf(TimerId t) {
    return kTimerDesign[indexOf(t)].kind;
}

static_assert(kTimerCount == 50);

// A set of timers, one bit each.
using TimerSet = std::bitset<kTimerCount>;
constexpr TimerSet timerSet(std::initializer_list<TimerId> timers) {
    unsigned long long bits = 0;
    for (const TimerId t : timers)
        bits |= 1ULL << indexOf(t);
    return TimerSet(bits);
}
static_assert(kTimerCount <= 64, "a set of timers is built from one 64-bit word");
static_assert(indexOf(TimerId::Selepic) + 1 == kTimerCount);

}  // namespace sorayu
