#pragma once
// Draws by name: draw::leftSymbol(4) is the Draw the left stop makes, giving 4.
// Each range comes from flow/draw_ranges.h, the one the step draws from, so a
// script of draws names what is drawn and cannot disagree on the range. Tests
// script play with these, and a showing plans its draws with them.

#include "flow/draw_ranges.h"

namespace sorayu {

// One draw of a script: Draw(n) returns value.
struct ScriptedDraw {
    int n;
    int value;
    friend constexpr bool operator==(ScriptedDraw, ScriptedDraw) = default;
};

namespace draw {

enum class Play : bool { Normal, Kakuhen };
constexpr Play playOf(bool kakuhen) {
    return kakuhen ? Play::Kakuhen : Play::Normal;
}

// --- a spin: the three stops, the reach, its decision

constexpr ScriptedDraw leftSymbol(int s) {
    return {kSymbolCount, s};
}
// Whether the right copies the left; any value but kRightCopiesLeft draws its own symbol.
constexpr ScriptedDraw rightCopy(int value, Play p = Play::Normal) {
    return {copyDraws(p == Play::Kakuhen), value};
}
constexpr ScriptedDraw rightCopiesLeft(Play p = Play::Normal) {
    return rightCopy(kRightCopiesLeft, p);
}
constexpr ScriptedDraw rightSymbol(int s) {
    return {kSymbolCount, s};
}
constexpr ScriptedDraw centerSymbol(int s) {
    return {kSymbolCount, s};
}
// Whether a reach hits; only kReachHits does.
constexpr ScriptedDraw decision(int value, Play p = Play::Normal) {
    return {decisionDraws(p == Play::Kakuhen), value};
}
constexpr ScriptedDraw reachHits(Play p = Play::Normal) {
    return decision(kReachHits, p);
}

// --- how a hit or a miss is staged

constexpr ScriptedDraw emblem(int value) {
    return {kEmblemDraws, value};
}
// A presentation's first or last value of the presentation draw.
enum class End : bool { First, Last };
constexpr ScriptedDraw presentation(DrawSpan span, End end) {
    return {kPresentationDraws, end == End::First ? span.first : span.last};
}
constexpr ScriptedDraw presentation(HitShow s, End end = End::First) {
    return presentation(presentationDraws(s), end);
}
constexpr ScriptedDraw presentation(MissShow s, End end = End::First) {
    return presentation(presentationDraws(s), end);
}
// The symbol a normal reach's revival stops on first.
constexpr ScriptedDraw revivalTarget(int s) {
    return {kSymbolCount, s};
}
// 0 stops a super reach first one below the left symbol, 1 one above.
constexpr ScriptedDraw offset(int value) {
    return {kOffsetDraws, value};
}
// Whether a normal reach miss shows a weather notice; only kMissNoticeShown does.
constexpr ScriptedDraw missNotice(int value) {
    return {kMissNoticeDraws, value};
}
constexpr ScriptedDraw missTarget(int s) {
    return {kSymbolCount, s};
}
constexpr ScriptedDraw sunPlace(int place) {
    return {kSunPlaces, place};
}
constexpr ScriptedDraw background(int k) {
    return {kBackgroundCount, k};
}

// --- after a hit on a symbol that is no kakuhen symbol

constexpr ScriptedDraw resolution(int value) {
    return {kResolutionDraws, value};
}
constexpr ScriptedDraw reLottery() {
    return resolution(kReLotteryDraw);
}
// The re-lottery ends on the i-th kakuhen symbol.
constexpr ScriptedDraw reLotterySymbol(int i) {
    return {kReLotterySymbolDraws, i};
}

}  // namespace draw
}  // namespace sorayu
