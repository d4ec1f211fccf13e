#include "watch/skip_kind.h"

namespace sorayu {

namespace {

constexpr std::array<std::string_view, 4> kNames{"off", "reach", "super", "hit"};

bool ticked(TimerId t, const Machine& m, const TickCounts& atStart) {
    return m.ticks(t) != atStart[indexOf(t)];
}

}  // namespace

TickCounts tickCounts(const Machine& m) {
    TickCounts counts{};
    for (std::size_t i = 0; i < kTimerCount; ++i)
        counts[i] = m.ticks(static_cast<TimerId>(i));
    return counts;
}

bool spinIsOfKind(SkipTo kind, const Machine& m, const TickCounts& atStart) {
    switch (kind) {
        case SkipTo::Off:
            return false;
        case SkipTo::Reach:
            // Timer7 decides every reach, hit or miss.
            return ticked(TimerId::Timer7, m, atStart);
        case SkipTo::Super:
            // The super reaches' own sequences: the hits' direct and revival, the miss.
            return ticked(TimerId::Hit3, m, atStart) || ticked(TimerId::Hit4, m, atStart) ||
                   ticked(TimerId::Out2, m, atStart);
        case SkipTo::Hit:
            return ticked(TimerId::Hit, m, atStart);
    }
    return false;
}

std::optional<SkipTo> skipFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<SkipTo>(i);
    }
    return std::nullopt;
}

std::string_view skipName(SkipTo kind) {
    return kNames[static_cast<std::size_t>(kind)];
}

}  // namespace sorayu
