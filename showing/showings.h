#pragma once
// The presentations a player can watch on demand, one row each: the name a fan
// knows it by (the data counter's and the scoreboard's words), the group it is listed
// in, and the draws that make play stage it, named by what each one draws.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "board/scoreboard_cells.h"
#include "counter/counter_text.h"
#include "flow/named_draws.h"
#include "flow/timer_id.h"

namespace sorayu {

enum class Showing : std::uint8_t {
    // each hit presentation
    NormalDirect,
    NormalRevival,
    WeatherDirect,
    WeatherRevival,
    ParadeDirect,
    ParadeRevival,
    PremiumRain,
    // each miss presentation; the weather notice with and without a super reach
    NormalMiss,
    WeatherNoticeNormalMiss,
    WeatherSuperMiss,
    ParadeSuperMiss,
    // the premium emblem
    PremiumEmblem,
    // how a hit resolves, and the mode it leads to
    KakuhenHit,
    ReLotteryWon,
    ReLotteryLost,
    KakuhenSpin,
};

// Where a showing is listed: the menu separates the groups.
enum class ShowingGroup : std::uint8_t { Hits, Misses, Premium, Resolution };

constexpr std::string_view scoreboardCaption(ScoreboardCounter c) {
    return scoreboardCell(c).text;
}

struct ShowingRow {
    Showing showing;
    std::string_view name;
    ShowingGroup group;
    // Spins played at once, unseen, before the one shown: a spin in kakuhen mode
    // needs a kakuhen hit first.
    int leadInSpins;
};

// The names are the counter's words for the hits and the scoreboard's captions where
// they have one; the rest as the counter window and its history write them.
inline constexpr std::array<ShowingRow, 16> kShowings{{
    {Showing::NormalDirect, hitShowWords(HitShow::NormalDirect), ShowingGroup::Hits, 0},
    {Showing::NormalRevival, hitShowWords(HitShow::NormalRevival), ShowingGroup::Hits, 0},
    {Showing::WeatherDirect, hitShowWords(HitShow::WeatherDirect), ShowingGroup::Hits, 0},
    {Showing::WeatherRevival, hitShowWords(HitShow::WeatherRevival), ShowingGroup::Hits, 0},
    {Showing::ParadeDirect, hitShowWords(HitShow::ParadeDirect), ShowingGroup::Hits, 0},
    {Showing::ParadeRevival, hitShowWords(HitShow::ParadeRevival), ShowingGroup::Hits, 0},
    {Showing::PremiumRain, hitShowWords(HitShow::PremiumRain), ShowingGroup::Hits, 0},
    {Showing::NormalMiss, scoreboardCaption(ScoreboardCounter::NormalReachMisses),
     ShowingGroup::Misses, 0},
    {Showing::WeatherNoticeNormalMiss, "晴れ予告 ノーマルはずれ", ShowingGroup::Misses, 0},
    {Showing::WeatherSuperMiss, "晴れ予告 スーパーはずれ", ShowingGroup::Misses, 0},
    {Showing::ParadeSuperMiss, scoreboardCaption(ScoreboardCounter::ParadeSuperMisses),
     ShowingGroup::Misses, 0},
    {Showing::PremiumEmblem, scoreboardCaption(ScoreboardCounter::PremiumEmblems),
     ShowingGroup::Premium, 0},
    {Showing::KakuhenHit, scoreboardCaption(ScoreboardCounter::KakuhenHits),
     ShowingGroup::Resolution, 0},
    {Showing::ReLotteryWon, "確変 (再抽選)", ShowingGroup::Resolution, 0},
    {Showing::ReLotteryLost, scoreboardCaption(ScoreboardCounter::NormalTypeHits),
     ShowingGroup::Resolution, 0},
    {Showing::KakuhenSpin, "確変中", ShowingGroup::Resolution, 1},
}};

static_assert(
    [] {
        for (std::size_t i = 0; i < kShowings.size(); ++i)
            if (static_cast<std::size_t>(kShowings[i].showing) != i) return false;
        return true;
    }(),
    "row i of the showings is Showing i");

constexpr const ShowingRow& showingRow(Showing s) {
    return kShowings[static_cast<std::size_t>(s)];
}

// Every draw the showing's play makes, lead-in included, in order.
std::vector<ScriptedDraw> showingDraws(Showing s);

// The draws of a weather notice's flicker: one a tick until the notice ends, which
// runs before the flicker's tick due with it.
inline constexpr int kWeatherFlickers =
    designIntervalMs(TimerId::Sun2) / designIntervalMs(TimerId::Sun1) - 1;

}  // namespace sorayu
