#pragma once
// Every Draw(n) a step makes, by what it draws: the range n and the values that
// choose something. Steps draw with these, and scripted tests name their draws by
// them, so a script cannot expect a range the machine no longer draws from.

#include <array>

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

// How a hit or a miss is staged; the values choose the presentation (hits.cpp, misses.cpp).
inline constexpr int kPresentationDraws = 20;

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
