#pragma once
// Every Draw(n) a step makes, by what it draws: the range n and the values that
// choose something. Steps draw with these, and scripted tests name their draws by
// them, so a script cannot expect a range the machine no longer draws from.

#include <array>
#include <cstddef>
#include <cstdint>

#include "board/element_id.h"

namespace sorayu {

// A symbol of the reels: each stop, a normal revival's target, a normal miss's stop.
// kSymbolCount (board/element_id.h) is the range.

// Whether the right reel copies the left one (and so makes a reach).
constexpr int copyDraws(bool kakuhen) {
    return kakuhen ? 3 : 12;
}
inline constexpr int kRightCopiesLeft = 1;

// Whether a reach hits.
constexpr int decisionDraws(bool kakuhen) {
    return kakuhen ? 3 : 9;
}
inline constexpr int kReachHits = 0;

// How a hit or a miss is staged: each presentation owns a span of the draw's values,
// a row each of flow/presentations.def, in order. The steps, the simulator's theory
// and the scripted draws all read these spans.
inline constexpr int kPresentationDraws = 20;

struct DrawSpan {
    int first;
    int last;
    constexpr int size() const { return last - first + 1; }
    constexpr bool holds(int value) const { return value >= first && value <= last; }
};

enum class HitShow : std::uint8_t {
#define SORAYU_HIT_SHOW(name, first, last, word, token, label) name,
#include "flow/presentations.def"
};
inline constexpr std::array kHitShowDraws{
#define SORAYU_HIT_SHOW(name, first, last, word, token, label) DrawSpan{first, last},
#include "flow/presentations.def"
};
inline constexpr std::size_t kHitShows = kHitShowDraws.size();

enum class MissShow : std::uint8_t {
#define SORAYU_MISS_SHOW(name, first, last, label) name,
#include "flow/presentations.def"
};
inline constexpr std::array kMissShowDraws{
#define SORAYU_MISS_SHOW(name, first, last, label) DrawSpan{first, last},
#include "flow/presentations.def"
};
inline constexpr std::size_t kMissShows = kMissShowDraws.size();

constexpr DrawSpan presentationDraws(HitShow s) {
    return kHitShowDraws[static_cast<std::size_t>(s)];
}
constexpr DrawSpan presentationDraws(MissShow s) {
    return kMissShowDraws[static_cast<std::size_t>(s)];
}

// The spans follow one another from 0 and end at the draw's last value, so every
// value chooses exactly one presentation.
template <std::size_t N>
constexpr bool tilesThePresentationDraw(const std::array<DrawSpan, N>& spans) {
    int next = 0;
    for (const DrawSpan& d : spans) {
        if (d.first != next || d.last < d.first) return false;
        next = d.last + 1;
    }
    return next == kPresentationDraws;
}
static_assert(tilesThePresentationDraw(kHitShowDraws), "every hit draw value is one presentation");
static_assert(tilesThePresentationDraw(kMissShowDraws),
              "every miss draw value is one presentation");

template <class Show, std::size_t N>
constexpr Show showOf(const std::array<DrawSpan, N>& spans, int value) {
    std::size_t i = 0;
    while (i + 1 < N && !spans[i].holds(value))
        ++i;
    return static_cast<Show>(i);
}
constexpr HitShow hitShowOf(int value) {
    return showOf<HitShow>(kHitShowDraws, value);
}
constexpr MissShow missShowOf(int value) {
    return showOf<MissShow>(kMissShowDraws, value);
}

// When the premium emblem lights after a hit (kEmblemDelays holds the values that light it).
inline constexpr int kEmblemDraws = 15;

// Which side of the left symbol a super reach first stops on: 0 is -1, 1 is +1.
inline constexpr int kOffsetDraws = 2;

// Whether a normal reach miss shows a weather notice anyway.
inline constexpr int kMissNoticeDraws = 3;
inline constexpr int kMissNoticeShown = 1;

// Where the weather notice's sun shows, at each flicker.
inline constexpr int kSunPlaces = groupInfo(Group::Sun).count;

// The background after a reach miss or a payout.
inline constexpr int kBackgroundCount = groupInfo(Group::Image1).count;

// A hit on one of these symbols puts the machine in kakuhen mode; the re-lottery
// stops on the one it draws (the range is their count).
inline constexpr std::array<int, 5> kKakuhenSymbols{1, 3, 5, 7, 9};
inline constexpr int kReLotterySymbolDraws = static_cast<int>(kKakuhenSymbols.size());

// A hit on another symbol: whether it goes to the re-lottery.
inline constexpr int kResolutionDraws = 5;
inline constexpr int kReLotteryDraw = 2;

}  // namespace sorayu
