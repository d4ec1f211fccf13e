#pragma once
// The scoreboard, a row per counter: its caption and value labels (both
// Date1 elements), the caption's text, where each stands, and its colours. The face,
// the steps' cell numbers, the simulator's tally and its report all read these rows,
// so a new counter is one row here and one name in ScoreboardCounter.

#include <array>
#include <cstdint>
#include <string_view>

#include "board/element.h"
#include "board/element_id.h"

namespace sorayu {

enum class ScoreboardCounter : std::uint8_t {
    TotalSpins,
    Drought,
    KakuhenHits,
    NormalTypeHits,
    NormalReachHits,
    NormalReachMisses,
    WeatherSuperHits,
    WeatherSuperMisses,
    ParadeSuperHits,
    ParadeSuperMisses,
    Points,
    ReLotteries,
    PremiumEmblems,
    PremiumRains,
};

// Where a counter stands: the two columns under the reels, or the premium notices
// above them.
enum class ScoreboardColumn : std::uint8_t { Left, Right, Premium };
// The re-lottery count is told apart from the counts of play; the premium notices
// are larger and red.
enum class ScoreboardTone : std::uint8_t { Plain, ReLottery, Premium };

struct ScoreboardCell {
    ScoreboardCounter counter;
    int caption;  // Date1 index of the caption label
    int value;    // Date1 index of the value label, which shows a whole number
    std::string_view text;
    Geometry captionGeo;
    Geometry valueGeo;
    ScoreboardColumn column;
    ScoreboardTone tone;
};

// In the order the simulator reports them. A row: counter, caption and value cells,
// caption, caption's place, value's place, column, tone.
// clang-format off
inline constexpr std::array<ScoreboardCell, 14> kScoreboardCells{{
    {ScoreboardCounter::TotalSpins, 0, 10, "総回転数",
     {150, 8385, 915, 225}, {1530, 8385, 615, 285}, ScoreboardColumn::Left, ScoreboardTone::Plain},
    {ScoreboardCounter::Drought, 7, 11, "現在はまり数",
     {150, 8700, 1275, 225}, {1530, 8700, 615, 285}, ScoreboardColumn::Left, ScoreboardTone::Plain},
    {ScoreboardCounter::KakuhenHits, 8, 12, "確変当たり",
     {150, 9000, 1065, 225}, {1530, 9000, 615, 285}, ScoreboardColumn::Left, ScoreboardTone::Plain},
    {ScoreboardCounter::NormalTypeHits, 9, 13, "通常当たり",
     {150, 9630, 1065, 225}, {1530, 9630, 615, 285}, ScoreboardColumn::Left, ScoreboardTone::Plain},
    {ScoreboardCounter::NormalReachHits, 1, 14, "ノーマル当たり",
     {2250, 8070, 1425, 225}, {4320, 8070, 525, 285}, ScoreboardColumn::Right, ScoreboardTone::Plain},
    {ScoreboardCounter::NormalReachMisses, 2, 15, "ノーマルはずれ",
     {2250, 8385, 1485, 225}, {4320, 8385, 525, 285}, ScoreboardColumn::Right, ScoreboardTone::Plain},
    {ScoreboardCounter::WeatherSuperHits, 3, 16, "スーパー当たり",
     {2250, 8700, 1485, 225}, {4320, 8700, 525, 285}, ScoreboardColumn::Right, ScoreboardTone::Plain},
    {ScoreboardCounter::WeatherSuperMisses, 4, 17, "スーパーはずれ",
     {2250, 9000, 1545, 225}, {4320, 9000, 525, 285}, ScoreboardColumn::Right, ScoreboardTone::Plain},
    {ScoreboardCounter::ParadeSuperHits, 5, 18, "名物群スーパー当たり",
     {2145, 9315, 2145, 225}, {4320, 9315, 525, 285}, ScoreboardColumn::Right, ScoreboardTone::Plain},
    {ScoreboardCounter::ParadeSuperMisses, 6, 19, "名物群スーパーはずれ",
     {2145, 9630, 2205, 225}, {4320, 9630, 525, 285}, ScoreboardColumn::Right, ScoreboardTone::Plain},
    {ScoreboardCounter::Points, 20, 21, "ポイント",
     {150, 8070, 765, 225}, {1530, 8070, 615, 285}, ScoreboardColumn::Left, ScoreboardTone::Plain},
    {ScoreboardCounter::ReLotteries, 22, 23, "（再抽選数）",
     {150, 9315, 1155, 225}, {1530, 9315, 615, 285}, ScoreboardColumn::Left, ScoreboardTone::ReLottery},
    {ScoreboardCounter::PremiumEmblems, 24, 25, "プレミアムＳ",
     {2445, 450, 1305, 240}, {3750, 450, 525, 225}, ScoreboardColumn::Premium, ScoreboardTone::Premium},
    {ScoreboardCounter::PremiumRains, 26, 27, "プレミアム雨",
     {2760, 780, 1395, 240}, {4110, 780, 525, 225}, ScoreboardColumn::Premium, ScoreboardTone::Premium},
}};
// clang-format on

constexpr const ScoreboardCell& scoreboardCell(ScoreboardCounter c) {
    return kScoreboardCells[static_cast<std::size_t>(c)];
}

constexpr bool isValueCell(int cell) {
    for (const ScoreboardCell& b : kScoreboardCells)
        if (b.value == cell) return true;
    return false;
}

// Row i counts ScoreboardCounter i, and every Date1 label belongs to exactly one row.
static_assert(
    [] {
        std::array<int, kScoreboardCellCount> uses{};
        for (std::size_t i = 0; i < kScoreboardCells.size(); ++i) {
            const ScoreboardCell& b = kScoreboardCells[i];
            if (static_cast<std::size_t>(b.counter) != i) return false;
            for (int c : {b.caption, b.value}) {
                if (c < 0 || c >= kScoreboardCellCount) return false;
                ++uses[static_cast<std::size_t>(c)];
            }
        }
        for (int n : uses)
            if (n != 1) return false;
        return true;
    }(),
    "the board's rows name each counter in order and use every Date1 label once");

}  // namespace sorayu
