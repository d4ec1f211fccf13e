#pragma once
// The statistics board: value cells backed by whole numbers, shown as decimal text.

#include <array>
#include <cstdint>

#include "board/board_cells.h"
#include "board/board_view.h"

namespace sorayu {

class Scoreboard {
  public:
    using Values = std::array<std::int64_t, kBoardCellCount>;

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
inline constexpr int kTotalSpins = boardCell(BoardCounter::TotalSpins).value;
inline constexpr int kDrought = boardCell(BoardCounter::Drought).value;
inline constexpr int kKakuhenHits = boardCell(BoardCounter::KakuhenHits).value;
inline constexpr int kNormalTypeHits = boardCell(BoardCounter::NormalTypeHits).value;
inline constexpr int kNormalReachHits = boardCell(BoardCounter::NormalReachHits).value;
inline constexpr int kNormalReachMisses = boardCell(BoardCounter::NormalReachMisses).value;
inline constexpr int kWeatherSuperHits = boardCell(BoardCounter::WeatherSuperHits).value;
inline constexpr int kWeatherSuperMisses = boardCell(BoardCounter::WeatherSuperMisses).value;
inline constexpr int kParadeSuperHits = boardCell(BoardCounter::ParadeSuperHits).value;
inline constexpr int kParadeSuperMisses = boardCell(BoardCounter::ParadeSuperMisses).value;
inline constexpr int kPoints = boardCell(BoardCounter::Points).value;
inline constexpr int kReLotteries = boardCell(BoardCounter::ReLotteries).value;
inline constexpr int kPremiumEmblems = boardCell(BoardCounter::PremiumEmblems).value;
inline constexpr int kPremiumRains = boardCell(BoardCounter::PremiumRains).value;
}  // namespace cell

}  // namespace sorayu
