#pragma once
// What a run counts, in a form that adds up across runs.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "board/element_id.h"
#include "flow/timer_id.h"

namespace sorayu::sim {

// How a hit is staged, in the order of the hit draw's ranges.
enum class HitShow : std::uint8_t {
    NormalDirect,
    NormalRevival,
    PremiumRain,
    WeatherDirect,
    WeatherRevival,
    ParadeDirect,
    ParadeRevival,
};
inline constexpr std::size_t kHitShows = 7;

enum class MissShow : std::uint8_t { Normal, WeatherSuper, ParadeSuper };
inline constexpr std::size_t kMissShows = 3;

// Presentations whose reliability (hits among reaches showing them) the report gives.
enum class Notice : std::uint8_t { NormalReach, Weather, Parade, PremiumRain, PremiumEmblem };
inline constexpr std::size_t kNotices = 5;

enum Mode : std::uint8_t { kNormal = 0, kKakuhen = 1 };

struct ModeTally {
    std::uint64_t spins = 0;
    std::uint64_t reaches = 0;
    std::uint64_t hits = 0;
    std::uint64_t kakuhenHits = 0;  // hits that turn kakuhen mode on (re-lotteries included)
    std::uint64_t reLotteries = 0;
    std::uint64_t premiumEmblems = 0;
    std::uint64_t premiumRains = 0;
    std::array<std::uint64_t, kHitShows> hitShows{};
    std::array<std::uint64_t, kMissShows> missShows{};
    std::array<std::uint64_t, kNotices> noticeReaches{};
    std::array<std::uint64_t, kNotices> noticeHits{};
    // Spins from the one after a hit (or the first) up to the next hit, all in this mode.
    std::vector<std::uint64_t> spinsToHit;  // count by length

    void add(const ModeTally& o);
};

// Spins are grouped in blocks so that rates of a correlated series (points, the
// mode) get an honest error bar from the spread of block means.
inline constexpr std::uint64_t kBlockSpins = 1000;

struct Tally {
    std::uint64_t seed = 0;
    std::uint64_t spins = 0;
    std::int64_t gameMs = 0;
    std::array<std::string, kBoardCellCount> board;      // Date1 texts of the first run
    std::array<std::int64_t, kBoardCellCount> values{};  // Date1 values, summed
    std::array<std::uint64_t, kTimerCount> ticks{};
    std::array<ModeTally, 2> mode;
    std::uint64_t draws = 0;
    std::vector<std::uint64_t> streaks;     // complete kakuhen chains, count by hits in the chain
    std::vector<std::int64_t> blockPoints;  // points won in each full block of spins
    std::vector<std::uint64_t> blockKakuhenSpins;
    std::vector<std::int64_t> slump;  // points after each spin (first run, when asked)

    void add(const Tally& o);  // another run: counts add, its board captions are the same
    std::uint64_t hits() const { return mode[0].hits + mode[1].hits; }
};

void addCount(std::vector<std::uint64_t>& histogram, std::size_t at, std::uint64_t n = 1);

bool isValueCell(int cell);

}  // namespace sorayu::sim
