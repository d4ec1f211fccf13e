/*
 * Tests whether the figures of a tally agree with one another, by recomputing totals from their
 * parts and comparing them with the stored ones. mergeContractFault goes from the runs to the
 * spins, the two modes, the scoreboard, the chains and droughts, and last the slump series, and
 * returns the first fault as a phrase. The order matters, because later steps subtract and add on
 * the strength of bounds that earlier ones proved. The helpers for sums return nullopt on
 * overflow, which callers treat as a fault.
 */
#include "merge_contract.h"

#include <algorithm>
#include <optional>
#include <span>
#include <unordered_set>

#include "flow/scoreboard.h"
#include "options.h"

namespace sorayu::sim {

namespace {

// Wide enough that no sum or product of two counts overflows.
__extension__ typedef __int128 Wide;

// A sum that does not fit in 64 bits is no count at all.
std::optional<std::uint64_t> total(std::span<const std::uint64_t> counts) {
    // An empty span totals 0, which is a valid count and not the nullopt of an overflow.
    std::uint64_t sum = 0;
    for (const std::uint64_t c : counts)
        if (__builtin_add_overflow(sum, c, &sum)) return std::nullopt;
    return sum;
}

// Σ k·count[k]: the spins or hits a histogram by length stands for.
std::optional<std::uint64_t> weighted(const std::vector<std::uint64_t>& h) {
    // For {0, 2, 1} this gives 0·0 + 1·2 + 2·1 = 4.
    std::uint64_t sum = 0;
    for (std::size_t k = 0; k < h.size(); ++k) {
        std::uint64_t part = 0;
        if (__builtin_mul_overflow(h[k], k, &part) || __builtin_add_overflow(sum, part, &sum))
            return std::nullopt;
    }
    return sum;
}

std::int64_t value(const Tally& t, int cell) {
    return t.values[static_cast<std::size_t>(cell)];
}

// A value cell against the count it shows.
bool shows(const Tally& t, int cell, std::uint64_t count) {
    // The sign is tested before the cast, since -1 would turn into 2^64 - 1 and could equal a
    // count.
    return value(t, cell) >= 0 && static_cast<std::uint64_t>(value(t, cell)) == count;
}

std::string modeFault(const ModeTally& m, const char* mode) {
    const std::string in = std::string(" in ") + mode + " mode";
    const auto shownHits = total(m.hitShows), shownMisses = total(m.missShows);
    if (!shownHits || *shownHits != m.hits) return "its hits" + in + " are not its hit shows";
    // Hits above reaches are refused first, so the subtraction cannot wrap below zero.
    if (!shownMisses || m.hits > m.reaches || *shownMisses != m.reaches - m.hits)
        return "its reaches" + in + " are not its hits and misses";
    if (m.reaches > m.spins) return "more reaches than spins" + in;
    for (const auto& [part, name] :
         {std::pair{m.kakuhenHits, "kakuhen hits"}, std::pair{m.reLotteries, "re-lotteries"},
          std::pair{m.premiumEmblems, "premium emblems"},
          std::pair{m.premiumRains, "premium rains"}})
        if (part > m.hits) return std::string("more ") + name + " than hits" + in;
    for (std::size_t i = 0; i < kNotices; ++i)
        if (m.noticeHits[i] > m.noticeReaches[i] || m.noticeReaches[i] > m.reaches)
            return "its notices" + in + " do not add up";
    if (m.noticeHits[static_cast<std::size_t>(Notice::PremiumRain)] != m.premiumRains ||
        m.noticeHits[static_cast<std::size_t>(Notice::PremiumEmblem)] != m.premiumEmblems)
        return "its premium hits" + in + " are not its premium notices";
    const auto stretches = total(m.spinsToHit);
    // Entry k counts the hits that took k spins, so the entries add up to the hits, and entry 0
    // must be zero because a hit takes at least one spin.
    if (!stretches || *stretches != m.hits || (!m.spinsToHit.empty() && m.spinsToHit[0] != 0))
        return "its spins to each hit" + in + " are not its hits";
    return {};
}

std::string slumpFault(const SlumpSeries& s, const RunId& first) {
    const auto& columns = s.columns();
    // A series without spins passes as long as it is empty throughout.
    if (s.spins() == 0) {
        if (!columns.empty() || s.last() != 0) return "its slump series has no spins";
        return {};
    }
    if (s.spins() != first.spins) return "its slump series is not its first run's";
    const std::uint64_t per = s.spinsPerColumn();
    // A partly filled last column counts too: 10 spins at 4 a column make 3 columns, and the third
    // covers spins 9 to 10.
    if (columns.size() != s.spins() / per + (s.spins() % per != 0 ? 1 : 0))
        return "its slump series has the wrong number of columns";
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const SlumpColumn& c = columns[i];
        const std::uint64_t from = i * per + 1, to = std::min(from + per - 1, s.spins());
        if (c.low > c.high || c.lowAt < from || c.lowAt > to || c.highAt < from || c.highAt > to)
            return "its slump column " + std::to_string(i + 1) + " is not one of its spins";
    }
    return {};
}

}  // namespace

// An empty result means that every check passed. The test for an empty run list has to stay ahead
// of the rest, because front() is read again for the droughts and the slump.
std::string mergeContractFault(const Tally& t, std::int64_t wallMs) {
    if (t.gameMs < 0 || wallMs < 0) return "its times are below zero";

    // The runs: each once, the first the report's own, each as long as one run can be.
    if (t.runs.empty() || t.runs.front().seed != t.seed)
        return "its runs do not begin with its seed";
    std::unordered_set<std::uint64_t> seeds;
    std::uint64_t runSpins = 0;
    for (const RunId& r : t.runs) {
        if (!seeds.insert(r.seed).second)
            return "its runs list seed " + std::to_string(r.seed) + " twice";
        if (r.spins == 0 || r.spins > kMaxSpins)
            return "its run of seed " + std::to_string(r.seed) + " has " + std::to_string(r.spins) +
                   " spins";
        if (__builtin_add_overflow(runSpins, r.spins, &runSpins))
            return "its runs have more spins than can be counted";
    }
    const ModeTally& normal = t.mode[kNormal];
    const ModeTally& kakuhen = t.mode[kKakuhen];
    // normal.spins is held to t.spins before the subtraction, so the two modes are shown to add up
    // without a sum that could wrap.
    if (runSpins != t.spins || normal.spins > t.spins || kakuhen.spins != t.spins - normal.spins ||
        !shows(t, cell::kTotalSpins, t.spins) || t.ticks[indexOf(TimerId::Timer8)] != t.spins)
        return "its spins do not add up";

    for (const auto& [m, name] : {std::pair{&normal, "normal"}, std::pair{&kakuhen, "kakuhen"}})
        if (std::string fault = modeFault(*m, name); !fault.empty()) return fault;
    // Every count of a mode is at most its spins, and they add up to the run's
    // spins: none of these sums overflows.
    const std::uint64_t hits = t.hits();
    const std::uint64_t kakuhenHits = normal.kakuhenHits + kakuhen.kakuhenHits;

    // The scoreboard shows the same counts.
    Wide boardHits = 0, boardMisses = 0;
    // Signs have not been checked yet, so a negative cell can enter these sums; the loop after
    // them refuses it.
    for (const int c : {cell::kNormalReachHits, cell::kWeatherSuperHits, cell::kParadeSuperHits})
        boardHits += value(t, c);
    for (const int c :
         {cell::kNormalReachMisses, cell::kWeatherSuperMisses, cell::kParadeSuperMisses})
        boardMisses += value(t, c);
    for (std::size_t c = 0; c < kScoreboardCellCount; ++c)
        if (t.values[c] < 0 && static_cast<int>(c) != cell::kPoints)
            return "its scoreboard counts below zero";
    if (!shows(t, cell::kKakuhenHits, kakuhenHits) ||
        !shows(t, cell::kNormalTypeHits, hits - kakuhenHits) || boardHits != hits ||
        boardMisses != normal.reaches + kakuhen.reaches - hits)
        return "its scoreboard's hits are not its hits";
    if (!shows(t, cell::kReLotteries, normal.reLotteries + kakuhen.reLotteries) ||
        !shows(t, cell::kPremiumEmblems, normal.premiumEmblems + kakuhen.premiumEmblems) ||
        !shows(t, cell::kPremiumRains, normal.premiumRains + kakuhen.premiumRains))
        return "its scoreboard's notices are not its counts";
    // Points: every hit pays, every spin in normal mode costs.
    const Wide points = Wide{kPayoutPoints} * hits - Wide{kSpinCostPoints} * normal.spins;
    // Spins in kakuhen mode are not charged, and the result may be negative: 2 hits and 500 normal
    // spins must show 2·kPayoutPoints - 500·kSpinCostPoints.
    if (value(t, cell::kPoints) != points) return "its points are not its hits and spins";
    for (std::size_t c = 0; c < kScoreboardCellCount; ++c) {
        // The text must be the exact decimal form, so 07 for 7 is refused. A cell that is no value
        // cell must hold 0.
        const bool ok = isValueCell(static_cast<int>(c))
                            ? t.scoreboard[c] == std::to_string(t.values[c])
                            : t.values[c] == 0;
        if (!ok) return "its scoreboard's text is not its counts";
    }
    for (const ScoreboardCell& cell : kScoreboardCells)
        if (t.scoreboard[static_cast<std::size_t>(cell.caption)] != cell.text)
            return "its scoreboard's captions are not this machine's";

    // Chains end with each normal-type hit, and hold no more hits than there were.
    const auto chains = total(t.streaks), chainHits = weighted(t.streaks);
    // With 5 hits, 2 of them normal-type, there must be exactly 2 chains. Streaks of {0, 1, 1}
    // give 2 chains with 3 hits, and the other 2 hits belong to no finished chain.
    if (!chains || *chains != hits - kakuhenHits || !chainHits || *chainHits > hits ||
        (!t.streaks.empty() && t.streaks[0] != 0))
        return "its chains are not its hits";
    const auto toHit = weighted(normal.spinsToHit), toHitKakuhen = weighted(kakuhen.spinsToHit);
    // The second test subtracts what the first has bounded, where adding the two sums could wrap.
    if (!toHit || !toHitKakuhen || *toHit > t.spins || *toHitKakuhen > t.spins - *toHit)
        return "its spins to each hit are more than its spins";

    std::uint64_t longestRun = 0;
    for (const RunId& r : t.runs)
        longestRun = std::max(longestRun, r.spins);
    // A drought lies within one run, so the longest is bounded by the longest run and not by all
    // spins, and the current one by the first run. Runs of 100 and 300 spins allow a current
    // drought of 100 and a longest of 300.
    if (t.currentDrought > t.runs.front().spins || !shows(t, cell::kDrought, t.currentDrought) ||
        t.longestDrought < std::max(t.currentDrought, t.longestFinishedDrought()) ||
        t.longestDrought > longestRun)
        return "its droughts are not its spins";
    return slumpFault(t.slump, t.runs.front());
}

}  // namespace sorayu::sim
