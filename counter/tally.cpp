#include "counter/tally.h"

#include <algorithm>
#include <stdexcept>

namespace sorayu {

namespace {

// Counts read back from files may be anything: a sum that does not fit is refused,
// never wrapped (or, signed, undefined).
template <class T>
void addTo(T& to, T from) {
    if (__builtin_add_overflow(to, from, &to)) throw std::overflow_error("a sum does not fit its count");
}

template <class T, std::size_t N>
void addArray(std::array<T, N>& to, const std::array<T, N>& from) {
    for (std::size_t i = 0; i < N; ++i)
        addTo(to[i], from[i]);
}

void addHistogram(std::vector<std::uint64_t>& to, const std::vector<std::uint64_t>& from) {
    for (std::size_t i = 0; i < from.size(); ++i)
        if (from[i] != 0) addCount(to, i, from[i]);
}

}  // namespace

void addCount(std::vector<std::uint64_t>& histogram, std::size_t at, std::uint64_t n) {
    if (histogram.size() <= at) histogram.resize(at + 1);
    addTo(histogram[at], n);
}

void ModeTally::add(const ModeTally& o) {
    addTo(spins, o.spins);
    addTo(reaches, o.reaches);
    addTo(hits, o.hits);
    addTo(kakuhenHits, o.kakuhenHits);
    addTo(reLotteries, o.reLotteries);
    addTo(premiumEmblems, o.premiumEmblems);
    addTo(premiumRains, o.premiumRains);
    addArray(hitShows, o.hitShows);
    addArray(missShows, o.missShows);
    addArray(noticeReaches, o.noticeReaches);
    addArray(noticeHits, o.noticeHits);
    addHistogram(spinsToHit, o.spinsToHit);
}

std::uint64_t Tally::longestFinishedDrought() const {
    std::uint64_t longest = 0;
    for (const ModeTally& mt : mode)
        if (!mt.spinsToHit.empty())
            longest = std::max<std::uint64_t>(longest, mt.spinsToHit.size() - 1);
    return longest;
}

void Tally::add(const Tally& o) {
    addTo(spins, o.spins);
    addTo(gameMs, o.gameMs);
    addArray(values, o.values);
    // The current drought is where one machine stands, not a count: the merged
    // board keeps the first run's, as the counter does.
    values[static_cast<std::size_t>(cell::kDrought)] = static_cast<std::int64_t>(currentDrought);
    for (int c = 0; c < kBoardCellCount; ++c) {
        if (isValueCell(c))
            board[static_cast<std::size_t>(c)] =
                std::to_string(values[static_cast<std::size_t>(c)]);
    }
    longestDrought = std::max(longestDrought, o.longestDrought);
    runs.insert(runs.end(), o.runs.begin(), o.runs.end());
    addArray(ticks, o.ticks);
    addArray(cues, o.cues);
    mode[0].add(o.mode[0]);
    mode[1].add(o.mode[1]);
    addTo(draws, o.draws);
    addHistogram(streaks, o.streaks);
}

}  // namespace sorayu
