#pragma once
// Scripted draws by name: draw::leftSymbol(4) is the Draw the left stop makes,
// giving 4. Each range comes from the core's flow/draw_ranges.h, the one the step
// draws from, so a script names what is drawn and cannot disagree on the range.

#include "flow/draw_ranges.h"

namespace sorayu::test {

// One scripted draw: Draw(n) returns value.
struct Expected {
    int n;
    int value;
};

namespace draw {

enum class Play : bool { Normal, Kakuhen };
constexpr Play playOf(bool kakuhen) {
    return kakuhen ? Play::Kakuhen : Play::Normal;
}

// --- a spin: the three stops, the reach, its decision

constexpr Expected leftSymbol(int s) {
    return {kSymbolCount, s};
}
// Whether the right copies the left; any value but kRightCopiesLeft draws its own symbol.
constexpr Expected rightCopy(int value, Play p = Play::Normal) {
    return {copyDraws(p == Play::Kakuhen), value};
}
constexpr Expected rightCopiesLeft(Play p = Play::Normal) {
    return rightCopy(kRightCopiesLeft, p);
}
constexpr Expected rightSymbol(int s) {
    return {kSymbolCount, s};
}
constexpr Expected centerSymbol(int s) {
    return {kSymbolCount, s};
}
// Whether a reach hits; only kReachHits does.
constexpr Expected decision(int value, Play p = Play::Normal) {
    return {decisionDraws(p == Play::Kakuhen), value};
}
constexpr Expected reachHits(Play p = Play::Normal) {
    return decision(kReachHits, p);
}

// --- how a hit or a miss is staged

constexpr Expected emblem(int value) {
    return {kEmblemDraws, value};
}
// A presentation's first or last value of the presentation draw.
enum class End : bool { First, Last };
constexpr Expected presentation(DrawSpan span, End end) {
    return {kPresentationDraws, end == End::First ? span.first : span.last};
}
constexpr Expected presentation(HitShow s, End end = End::First) {
    return presentation(presentationDraws(s), end);
}
constexpr Expected presentation(MissShow s, End end = End::First) {
    return presentation(presentationDraws(s), end);
}
// The symbol a normal reach's revival stops on first.
constexpr Expected revivalTarget(int s) {
    return {kSymbolCount, s};
}
// 0 stops a super reach first one below the left symbol, 1 one above.
constexpr Expected offset(int value) {
    return {kOffsetDraws, value};
}
// Whether a normal reach miss shows a weather notice; only kMissNoticeShown does.
constexpr Expected missNotice(int value) {
    return {kMissNoticeDraws, value};
}
constexpr Expected missTarget(int s) {
    return {kSymbolCount, s};
}
constexpr Expected sunPlace(int place) {
    return {kSunPlaces, place};
}
constexpr Expected background(int k) {
    return {kBackgroundCount, k};
}

// --- after a hit on a symbol that is no kakuhen symbol

constexpr Expected resolution(int value) {
    return {kResolutionDraws, value};
}
constexpr Expected reLottery() {
    return resolution(kReLotteryDraw);
}
// The re-lottery ends on the i-th kakuhen symbol.
constexpr Expected reLotterySymbol(int i) {
    return {kReLotterySymbolDraws, i};
}

}  // namespace draw
}  // namespace sorayu::test
