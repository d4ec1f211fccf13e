#pragma once
// The statistics board: value cells backed by whole numbers, shown as decimal text.

#include <array>
#include <cstdint>

#include "board/board_view.h"

namespace sorayu {

class Scoreboard {
  public:
    explicit Scoreboard(BoardView& board) : board_(board) {}

    // Adds d to the cell Date1(cell) and shows the sum ("-11", "370").
    // Saturates at the limits of 64 bits rather than overflow.
    void credit(int cell, std::int64_t d);
    void reset(int cell);
    std::int64_t value(int cell) const { return values_[static_cast<std::size_t>(cell)]; }

  private:
    void show(int cell);

    BoardView& board_;
    std::array<std::int64_t, kBoardCellCount> values_{};  // by Date1 index; captions stay 0
};

// Value cells of the board, by what they count.
namespace cell {
inline constexpr int kTotalSpins = 10;
inline constexpr int kDrought = 11;
inline constexpr int kKakuhenHits = 12;
inline constexpr int kNormalTypeHits = 13;
inline constexpr int kNormalReachHits = 14;
inline constexpr int kNormalReachMisses = 15;
inline constexpr int kWeatherSuperHits = 16;
inline constexpr int kWeatherSuperMisses = 17;
inline constexpr int kParadeSuperHits = 18;
inline constexpr int kParadeSuperMisses = 19;
inline constexpr int kPoints = 21;
inline constexpr int kReLotteries = 23;
inline constexpr int kPremiumEmblems = 25;
inline constexpr int kPremiumRains = 27;
}  // namespace cell

}  // namespace sorayu
