// Every showing on the virtual clock: its planned draws make play stage exactly that
// presentation, from the start of a spin to the tick that would start the next, with
// the timers, cells, pictures and sounds of that presentation.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "board/face_design.h"
#include "case_name.h"
#include "cues/cue_watch.h"
#include "flow/intervals.h"
#include "flow/steps.h"
#include "showing/showing_play.h"
#include "spin_deadline.h"

namespace sorayu::test {
namespace {

using T = TimerId;
using C = ScoreboardCounter;

// What the face shows at a named moment: after the first tick of `after` in the
// showing, or at its end.
struct Moment {
    // Also the key by which a timed moment is later found among those seen. The comparison is by
    // text, so two timed moments in one case need different wording, or one being seen would cover
    // for the other.
    const char* what;
    // Empty means the moment is judged once play has stopped. With a timer, only that timer's
    // first tick within the showing counts, and a showing in which it never ticks fails.
    std::optional<TimerId> after;
    // Run on the live board right after the step, so it sees what that tick has just drawn.
    std::function<bool(const BoardView&)> holds;
};

// One row of the table below. The rows fill it by position, so the order of the fields matters:
// hitCell and outCell share a type, as do ticked and untouched, and swapping either pair would
// still compile.
struct ShowingCase {
    const char* name;
    Showing showing;
    std::vector<TimerId> ticked;     // each ticks during the showing
    std::vector<TimerId> untouched;  // none of these ticks
    // Points does not belong here: its expected change comes from the points field, whatever this
    // list holds.
    std::vector<C> credited;         // each +1; every other count but spins and drought stays
    // The net change over the whole spin, so a hit is the payout less the spin's cost, not the
    // payout alone.
    std::int64_t points;             // what the spin does to the points
    // What play.HitCell must hold at the end. Normal reach hits expect kNone here although they
    // are hits; the weather and parade super hits name their own cell.
    std::int16_t hitCell;
    // The counterpart for misses: only the two super misses name a cell, and a normal reach miss
    // leaves kNone.
    std::int16_t outCell;
    // Each must sound at least once. Order and number are not checked, and a cue missing from this
    // list may sound without failing the case.
    std::vector<Cue> heard;
    bool kakuhenAtEnd;
    std::vector<Moment> moments;
};

// Judges a reel by comparing its picture with the symbol's own picture element, so it reads what
// is drawn and not what play has stored. Reel 1 is the center.
bool shows(const BoardView& b, int reel, int symbol) {
    return b.samePicture(el::Waku(reel), el::Youso(symbol));
}
// The one sun place shown, and whether it shows rain.
std::optional<bool> shownSunRains(const BoardView& b) {
    // The first visible place decides, and later ones are not looked at. Either of the two rain
    // pictures counts as rain.
    for (int i = 0; i < kSunPlaces; ++i) {
        if (b.visible(el::Sun(i)))
            return b.samePicture(el::Sun(i), el::ame(0)) || b.samePicture(el::Sun(i), el::ame(1));
    }
    // No sun visible is a third answer. An empty optional equals neither true nor false, so
    // callers that compare with == fail here instead of taking a missing sun for a sunny one.
    return std::nullopt;
}

// The symbol is captured by value because the returned function runs long after this call has
// ended.
Moment centerEnds(int symbol) {
    return {"the center ends on its symbol", std::nullopt,
            [symbol](const BoardView& b) { return shows(b, 1, symbol); }};
}
// The check runs after the first tick of restart, so that tick must still leave the old symbol
// standing. In NormalRevival the center shows 8 after the first Hit22 and 7 at the end, which
// proves that it stopped off and then moved.
Moment centerRevivesFrom(int symbol, TimerId restart) {
    return {"the center stopped off before the revival", restart,
            [symbol](const BoardView& b) { return shows(b, 1, symbol); }};
}
// Compared with false, not negated: an empty result must fail too.
const Moment kSunnyNotice{"a sun of the weather notice", T::Sun1,
                          [](const BoardView& b) { return shownSunRains(b) == false; }};
const Moment kVividRainbow{"the squares and the turning rainbow", T::Act1, [](const BoardView& b) {
                               return b.visible(el::Waku2(0)) && b.visible(el::niji(0));
                           }};
// Visible is not enough: the first piece must already stand left of its home after the first Gungo
// tick, so a parade that appears without moving fails.
const Moment kParadeCrossing{"the parade crossing", T::Gungo, [](const BoardView& b) {
                                 return b.visible(el::Gun(0)) &&
                                        b.left(el::Gun(0)) < kGunHomeLeft[0];
                             }};
const Moment kKakuhenShown{"the kakuhen indicator", T::Tkaku,
                           [](const BoardView& b) { return b.visible(el::Kaku); }};
// The background is compared with the picture held by Image1(5), so the check follows whatever
// picture that element carries.
const Moment kNewScene{"the scene asked for at the end", std::nullopt, [](const BoardView& b) {
                           return b.background() == b.element(el::Image1(5)).picture;
                       }};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ShowingCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const ShowingCase& c, std::ostream* os) {
    *os << c.name;
}

class Showings : public ::testing::TestWithParam<ShowingCase> {};

// Takes a baseline of scores and tick counts, plays the showing while an observer checks the timed
// moments, then compares the differences and the final board with the row. The baseline must be
// read before the first advance, since the spin's own Timer8 tick belongs to the showing.
TEST_P(Showings, ItsDrawsStageItFromASpinStartToTheNext) {
    const ShowingCase& c = GetParam();
    ShowingPlay show(c.showing);
    Machine& m = show.machine();
    const BoardView& b = m.board;

    // Before the spin: nothing of it has run; the clock stands at its first tick.
    ASSERT_EQ(m.nextDue(), show.startMs());
    ASSERT_TRUE(m.isOn(T::Timer8));
    // Kept from before the spin because the showing may change the mode, while the left reel's
    // delay is checked against the mode the spin started in.
    const bool kakuhenAtStart = m.kakuhen();
    std::array<std::int64_t, kScoreboardCells.size()> before{};
    for (std::size_t i = 0; i < kScoreboardCells.size(); ++i)
        before[i] = m.score.value(kScoreboardCells[i].value);
    std::array<std::uint64_t, kTimerCount> ticksBefore{};
    for (std::size_t i = 0; i < kTimerCount; ++i)
        ticksBefore[i] = m.ticks(static_cast<TimerId>(i));
    // Ticks since the baseline; the machine's own counts are running totals.
    auto ticksIn = [&](TimerId t) { return m.ticks(t) - ticksBefore[indexOf(t)]; };

    std::vector<TimedCue> cues;
    CueWatch watch(m, [&](const TimedCue& cue) { cues.push_back(cue); });
    std::optional<VirtualMs> leftStopAt;
    std::vector<std::string> seen;
    m.setStepObserver([&](VirtualMs at, TimerId t) {
        watch.afterStep(at, t);
        // Only the first Timer4 step is kept. If there is none this stays empty, and the
        // comparison with the expected time fails.
        if (t == T::Timer4 && !leftStopAt) leftStopAt = at;
        for (const Moment& moment : c.moments) {
            // An empty after equals no timer, so end moments are passed over here. The observer
            // runs after the step, so the first tick already reads as 1, not 0.
            if (moment.after != t || ticksIn(t) != 1) continue;
            EXPECT_TRUE(moment.holds(b))
                << moment.what << ", after " << timerName(t) << " at " << at << " ms";
            // Noted even when the check above failed, so a wrong picture is reported once and not
            // also as a timer that never ticked.
            seen.push_back(moment.what);
        }
    });

    SpinDeadline deadline(m.now());
    // Steps from one due time to the next until the showing reports its end. The deadline is asked
    // after every unfinished step, so a showing that never ends fails instead of looping on.
    while (!show.advanceTo(show.nextDue().value_or(m.now())))
        ASSERT_TRUE(deadline.kept(m));

    EXPECT_EQ(show.source().strayed(), "");
    EXPECT_TRUE(show.source().planTaken()) << "the showing ended before play took all its draws";
    // It ends where the next spin would start, that spin not begun.
    EXPECT_EQ(m.nextDue(), m.now());
    EXPECT_TRUE(m.isOn(T::Timer8));
    // The tick that starts this spin is the one counted; a second would mean the next spin had
    // begun.
    EXPECT_EQ(ticksIn(T::Timer8), 1u) << "one spin is shown";
    const auto& stops = kakuhenAtStart ? kStopDelaysKakuhenMs : kStopDelaysNormalMs;
    EXPECT_EQ(leftStopAt, show.startMs() + stops[0]) << "the left reel stops at its own delay";

    for (TimerId t : c.ticked)
        EXPECT_GT(ticksIn(t), 0u) << timerName(t) << " never ticked";
    for (TimerId t : c.untouched)
        EXPECT_EQ(ticksIn(t), 0u) << timerName(t) << " ticked";
    for (std::size_t i = 0; i < kScoreboardCells.size(); ++i) {
        const C counter = kScoreboardCells[i].counter;
        // The spin count has its own check after the loop; the drought is not compared.
        if (counter == C::TotalSpins || counter == C::Drought) continue;
        const std::int64_t change = m.score.value(kScoreboardCells[i].value) - before[i];
        const bool credited = std::ranges::find(c.credited, counter) != c.credited.end();
        // For NormalMiss, NormalReachMisses must change by 1, Points by the negative spin cost,
        // and the remaining compared cells by 0. KakuhenSpin credits nothing, so there every
        // compared cell must stay put.
        const std::int64_t expected = counter == C::Points ? c.points : (credited ? 1 : 0);
        EXPECT_EQ(change, expected) << kScoreboardCells[i].text;
    }
    // Index 0 is the baseline of the spin count only while that cell comes first in
    // kScoreboardCells.
    EXPECT_EQ(m.score.value(cell::kTotalSpins) - before[0], 1);
    EXPECT_EQ(m.play.HitCell, c.hitCell);
    EXPECT_EQ(m.play.OutCell, c.outCell);
    EXPECT_EQ(m.kakuhen(), c.kakuhenAtEnd);
    for (Cue cue : c.heard)
        EXPECT_TRUE(std::ranges::any_of(cues, [cue](const TimedCue& t) { return t.cue == cue; }))
            << cueName(cue) << " never heard";

    for (const Moment& moment : c.moments) {
        if (moment.after) {
            EXPECT_NE(std::ranges::find(seen, moment.what), seen.end())
                << moment.what << ": " << timerName(*moment.after) << " never ticked";
        } else {
            EXPECT_TRUE(moment.holds(b)) << moment.what << ", at the end";
        }
    }
    // The observer refers to locals that are destroyed before the showing and its machine, so it
    // is taken off first.
    m.setStepObserver(nullptr);
}

constexpr std::int64_t kMissPoints = -kSpinCostPoints;
constexpr std::int64_t kHitPoints = kPayoutPoints - kSpinCostPoints;
constexpr std::int16_t kNone = 0;

// Direct and revival rows rule each other out by their timers: NormalDirect needs Hit1 and forbids
// Hit2, NormalRevival the reverse, and the super hits do the same with Hit3 and Hit4. A showing
// that took the other branch therefore fails even where its final symbol and credits agree.
INSTANTIATE_TEST_SUITE_P(
    Table, Showings,
    ::testing::Values(
        ShowingCase{"NormalDirect",
                    Showing::NormalDirect,
                    {T::Timer7, T::Hit, T::Hit1, T::Hit12, T::Hitiv1, T::Hitiv3},
                    {T::Sun1, T::Gungo, T::Act1, T::Hit2},
                    {C::NormalReachHits, C::KakuhenHits},
                    kHitPoints,
                    kNone,
                    kNone,
                    {Cue::Reach, Cue::ReachPulse, Cue::Jackpot, Cue::Payout, Cue::KakuhenStart},
                    true,
                    {centerEnds(7), kNewScene}},
        ShowingCase{"NormalRevival",
                    Showing::NormalRevival,
                    {T::Hit2, T::Hit21, T::Hit22, T::Hit23, T::Hitiv3},
                    {T::Hit1, T::Sun1},
                    {C::NormalReachHits, C::KakuhenHits},
                    kHitPoints,
                    kNone,
                    kNone,
                    {Cue::Reach, Cue::Jackpot},
                    true,
                    {centerRevivesFrom(8, T::Hit22), centerEnds(7)}},
        ShowingCase{"WeatherDirect",
                    Showing::WeatherDirect,
                    {T::Sun1, T::Sun2, T::Hit3, T::Hit33, T::Act1, T::Hitiv3},
                    {T::Gungo, T::Hit4},
                    {C::WeatherSuperHits, C::KakuhenHits},
                    kHitPoints,
                    cell::kWeatherSuperHits,
                    kNone,
                    {Cue::Weather, Cue::Jackpot},
                    true,
                    {kSunnyNotice, kVividRainbow, centerEnds(7)}},
        ShowingCase{"WeatherRevival",
                    Showing::WeatherRevival,
                    {T::Sun1, T::Hit4, T::Hit43, T::Hit44, T::Hit45},
                    {T::Gungo, T::Hit3},
                    {C::WeatherSuperHits, C::KakuhenHits},
                    kHitPoints,
                    cell::kWeatherSuperHits,
                    kNone,
                    {Cue::Weather, Cue::Jackpot},
                    true,
                    {kSunnyNotice, centerRevivesFrom(6, T::Hit44), centerEnds(7)}},
        ShowingCase{"ParadeDirect",
                    Showing::ParadeDirect,
                    {T::Gungo, T::Hit3, T::Hit33},
                    {T::Sun1, T::Hit4},
                    {C::ParadeSuperHits, C::KakuhenHits},
                    kHitPoints,
                    cell::kParadeSuperHits,
                    kNone,
                    {Cue::Parade, Cue::Jackpot},
                    true,
                    {kParadeCrossing, kVividRainbow, centerEnds(7)}},
        ShowingCase{"ParadeRevival",
                    Showing::ParadeRevival,
                    {T::Gungo, T::Hit4, T::Hit45},
                    {T::Sun1, T::Hit3},
                    {C::ParadeSuperHits, C::KakuhenHits},
                    kHitPoints,
                    cell::kParadeSuperHits,
                    kNone,
                    {Cue::Parade, Cue::Jackpot},
                    true,
                    {kParadeCrossing, centerRevivesFrom(8, T::Hit44), centerEnds(7)}},
        ShowingCase{"PremiumRain",
                    Showing::PremiumRain,
                    {T::Sun1, T::Sun2, T::Hit3},
                    {T::Gungo},
                    {C::WeatherSuperHits, C::KakuhenHits, C::PremiumRains},
                    kHitPoints,
                    cell::kWeatherSuperHits,
                    kNone,
                    {Cue::Rain, Cue::Jackpot},
                    true,
                    {{"rain where a sun would be", T::Sun1,
                      [](const BoardView& b) { return shownSunRains(b) == true; }},
                     {"the suns sunny again", std::nullopt,
                      [](const BoardView& b) { return b.samePicture(el::Sun(0), el::Hre(1)); }}}},
        ShowingCase{"NormalMiss",
                    Showing::NormalMiss,
                    {T::Out, T::Out1, T::Out12, T::Selepic},
                    {T::Sun1, T::Hit, T::Hitiv1},
                    {C::NormalReachMisses},
                    kMissPoints,
                    kNone,
                    kNone,
                    {Cue::Reach},
                    false,
                    {centerEnds(5), kNewScene}},
        ShowingCase{"WeatherNoticeNormalMiss",
                    Showing::WeatherNoticeNormalMiss,
                    {T::Sun1, T::Sun2, T::Out1, T::Out12},
                    {T::Out2, T::Act1},
                    {C::NormalReachMisses},
                    kMissPoints,
                    kNone,
                    kNone,
                    {Cue::Reach, Cue::Weather},
                    false,
                    {kSunnyNotice, centerEnds(5)}},
        ShowingCase{"WeatherSuperMiss",
                    Showing::WeatherSuperMiss,
                    {T::Sun1, T::Out2, T::Out23, T::Act1},
                    {T::Out1, T::Gungo},
                    {C::WeatherSuperMisses},
                    kMissPoints,
                    kNone,
                    cell::kWeatherSuperMisses,
                    {Cue::Weather},
                    false,
                    {kSunnyNotice, kVividRainbow, centerEnds(5)}},
        ShowingCase{"ParadeSuperMiss",
                    Showing::ParadeSuperMiss,
                    {T::Gungo, T::Out2, T::Out23},
                    {T::Sun1, T::Out1},
                    {C::ParadeSuperMisses},
                    kMissPoints,
                    kNone,
                    cell::kParadeSuperMisses,
                    {Cue::Parade},
                    false,
                    {kParadeCrossing, centerEnds(3), kNewScene}},
        ShowingCase{"PremiumEmblem",
                    Showing::PremiumEmblem,
                    {T::Pre1, T::Pre2, T::Hit1},
                    {T::Sun1, T::Gungo},
                    {C::NormalReachHits, C::KakuhenHits, C::PremiumEmblems},
                    kHitPoints,
                    kNone,
                    kNone,
                    {Cue::Emblem, Cue::Jackpot},
                    true,
                    {{"the emblem lit", T::Pre1,
                      [](const BoardView& b) { return b.foreColor(el::S) == kRed; }},
                     {"the emblem out after the payout", std::nullopt,
                      [](const BoardView& b) { return b.foreColor(el::S) == kBlack; }}}},
        ShowingCase{"KakuhenHit",
                    Showing::KakuhenHit,
                    {T::Hit1, T::Tkaku2, T::Tkaku},
                    {T::Resel1},
                    {C::NormalReachHits, C::KakuhenHits},
                    kHitPoints,
                    kNone,
                    kNone,
                    {Cue::Jackpot, Cue::KakuhenStart},
                    true,
                    {kKakuhenShown, centerEnds(3)}},
        ShowingCase{"ReLotteryWon",
                    Showing::ReLotteryWon,
                    {T::Resel1, T::Resel2, T::Tkaku},
                    {},
                    {C::NormalReachHits, C::KakuhenHits, C::ReLotteries},
                    kHitPoints,
                    kNone,
                    kNone,
                    {Cue::Jackpot, Cue::KakuhenStart},
                    true,
                    {{"the re-lottery lands on 7", T::Resel2,
                      [](const BoardView&
                             b) { return shows(b, 0, 7) && shows(b, 1, 7) && shows(b, 2, 7); }},
                     kKakuhenShown}},
        ShowingCase{"ReLotteryLost",
                    Showing::ReLotteryLost,
                    {T::Hitiv1, T::Hitiv3},
                    {T::Resel1, T::Tkaku2, T::Tkaku},
                    {C::NormalReachHits, C::NormalTypeHits},
                    kHitPoints,
                    kNone,
                    kNone,
                    {Cue::Jackpot, Cue::Payout},
                    false,
                    {centerEnds(4),
                     {"no kakuhen indicator", std::nullopt,
                      [](const BoardView& b) { return !b.visible(el::Kaku); }}}},
        ShowingCase{"KakuhenSpin",
                    Showing::KakuhenSpin,
                    {T::Timer4, T::Timer5, T::Timer6, T::Tkaku},
                    {T::Timer7, T::Selepic},
                    {},
                    0,
                    kNone,
                    kNone,
                    {Cue::SpinStart, Cue::ReelStopCenter},
                    true,
                    {centerEnds(5)}}),
    CaseName{});

// The menu lists every showing under a name of its own.
TEST(Showings, EveryRowHasItsOwnName) {
    for (const ShowingRow& a : kShowings) {
        for (const ShowingRow& b : kShowings) {
            // Skips a row against itself. Two different rows meet twice, once each way round, so
            // one shared name is reported twice.
            if (a.showing == b.showing) continue;
            EXPECT_NE(a.name, b.name);
        }
    }
}

}  // namespace
}  // namespace sorayu::test
