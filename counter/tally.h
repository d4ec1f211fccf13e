#pragma once
// What a run counts, in a form that adds up across runs.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "board/element_id.h"
#include "counter/presentations.h"
#include "counter/slump.h"
#include "cues/cue.h"
#include "flow/draw_ranges.h"
#include "flow/scoreboard.h"
#include "flow/timer_id.h"

namespace sorayu {

enum Mode : std::uint8_t { kNormal = 0, kKakuhen = 1 };

// A mode's name in the simulator's reports (the JSON's keys, the tables' rows).
constexpr std::string_view modeName(std::size_t mode) {
    return mode == kNormal ? "normal" : "kakuhen";
}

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

// A run's seed and length: what a merge checks so that no play counts twice.
struct RunId {
    std::uint64_t seed = 0;
    std::uint64_t spins = 0;
};

struct Tally {
    std::uint64_t seed = 0;
    std::uint64_t spins = 0;
    std::int64_t gameMs = 0;
    std::array<std::string, kScoreboardCellCount> scoreboard;  // Date1 texts of the first run
    std::array<std::int64_t, kScoreboardCellCount> values{};   // Date1 values, summed
    // Not counts, so not summed: the first run's current drought, and the longest
    // drought of any run (finished stretches and the current one alike).
    std::uint64_t currentDrought = 0;
    std::uint64_t longestDrought = 0;
    std::vector<RunId> runs;  // every run counted, the first first
    std::array<std::uint64_t, kTimerCount> ticks{};
    std::array<std::uint64_t, kCueCount> cues{};  // how often each sound was asked for
    std::array<ModeTally, 2> mode;
    std::uint64_t draws = 0;
    std::vector<std::uint64_t> streaks;  // complete kakuhen chains, count by hits in the chain
    SlumpSeries slump;                   // points after each spin (first run, when asked)

    // Another run: counts add, its scoreboard captions are the same; the first run keeps
    // its current drought and its slump series. Throws std::overflow_error when a
    // sum does not fit its count, leaving this tally partly added.
    void add(const Tally& o);
    std::uint64_t hits() const { return mode[0].hits + mode[1].hits; }
    // The longest finished stretch of spins up to a hit, that hit not counted.
    std::uint64_t longestFinishedDrought() const;
};

void addCount(std::vector<std::uint64_t>& histogram, std::size_t at, std::uint64_t n = 1);

}  // namespace sorayu
