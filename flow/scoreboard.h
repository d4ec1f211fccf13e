#pragma once
// The scoreboard: value cells backed by whole numbers, shown as decimal text.

#include <array>
#include <cstdint>

#include "board/board_view.h"
#include "board/scoreboard_cells.h"

namespace sorayu {

class Scoreboard {
  public:
    using Values = std::array<std::int64_t, kScoreboardCellCount>;

    explicit Scoreboard(BoardView& board) : board_(board) {}

    // Adds d to the cell Date1(cell) and shows the sum ("-11", "370").
    // Saturates at the limits of 64 bits rather than overflow.
    void credit(int cell, std::int64_t d);
    void reset(int cell);
    std::int64_t value(int cell) const { return values_[static_cast<std::size_t>(cell)]; }
    // The whole numbers behind the cells; restoring them leaves the captions to the
    // board they were shown on, restored with them.
    const Values& values() const { return values_; }
    void restoreValues(const Values& v) { values_ = v; }

  private:
    void show(int cell);

    BoardView& board_;
    Values values_{};  // by Date1 index; captions stay 0
};

// What a hit pays and what a spin in normal mode costs, in points.
inline constexpr std::int64_t kPayoutPoints = 370;
inline constexpr std::int64_t kSpinCostPoints = 11;

// Value cells of the board, by what they count.
namespace cell {
inline constexpr int kTotalSpins = scoreboardCell(ScoreboardCounter::TotalSpins).value;
inline constexpr int kDrought = scoreboardCell(ScoreboardCounter::Drought).value;
inline constexpr int kKakuhenHits = scoreboardCell(ScoreboardCounter::KakuhenHits).value;
inline constexpr int kNormalTypeHits = scoreboardCell(ScoreboardCounter::NormalTypeHits).value;
inline constexpr int kNormalReachHits = scoreboardCell(ScoreboardCounter::NormalReachHits).value;
inline constexpr int kNormalReachMisses =
    scoreboardCell(ScoreboardCounter::NormalReachMisses).value;
inline constexpr int kWeatherSuperHits = scoreboardCell(ScoreboardCounter::WeatherSuperHits).value;
inline constexpr int kWeatherSuperMisses =
    scoreboardCell(ScoreboardCounter::WeatherSuperMisses).value;
inline constexpr int kParadeSuperHits = scoreboardCell(ScoreboardCounter::ParadeSuperHits).value;
inline constexpr int kParadeSuperMisses =
    scoreboardCell(ScoreboardCounter::ParadeSuperMisses).value;
inline constexpr int kPoints = scoreboardCell(ScoreboardCounter::Points).value;
inline constexpr int kReLotteries = scoreboardCell(ScoreboardCounter::ReLotteries).value;
inline constexpr int kPremiumEmblems = scoreboardCell(ScoreboardCounter::PremiumEmblems).value;
inline constexpr int kPremiumRains = scoreboardCell(ScoreboardCounter::PremiumRains).value;
}  // namespace cell

}  // namespace sorayu
