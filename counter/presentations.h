#pragma once
// The names of the presentations and notices, from the rows of
// flow/presentations.def: the data counter's words, the hit list's CSV tokens and
// the simulator's report labels.

#include <array>
#include <cstddef>
#include <cstdint>

#include "flow/draw_ranges.h"

namespace sorayu {

// Presentations whose reliability (hits among reaches showing them) the report gives.
enum class Notice : std::uint8_t {
#define SORAYU_NOTICE(name, label) name,
#include "flow/presentations.def"
};

struct HitShowNames {
    const char* word;   // the data counter's, in a few words
    const char* token;  // the hit list's CSV column
    const char* label;  // the simulator's report
};

inline constexpr std::array kHitShowNames{
#define SORAYU_HIT_SHOW(name, first, last, word, token, label) HitShowNames{word, token, label},
#include "flow/presentations.def"
};
inline constexpr std::array kMissShowLabels{
#define SORAYU_MISS_SHOW(name, first, last, label) label,
#include "flow/presentations.def"
};
inline constexpr std::array kNoticeLabels{
#define SORAYU_NOTICE(name, label) label,
#include "flow/presentations.def"
};
inline constexpr std::size_t kNotices = kNoticeLabels.size();

static_assert(kHitShowNames.size() == kHitShows && kMissShowLabels.size() == kMissShows);

constexpr const HitShowNames& namesOf(HitShow s) {
    return kHitShowNames[static_cast<std::size_t>(s)];
}
constexpr const char* labelOf(MissShow s) {
    return kMissShowLabels[static_cast<std::size_t>(s)];
}
constexpr const char* labelOf(Notice n) {
    return kNoticeLabels[static_cast<std::size_t>(n)];
}

}  // namespace sorayu
