#include "counter/tally.h"

#include <algorithm>
#include <stdexcept>
#include <type_traits>

#include "counter/tally_fields.h"

namespace sorayu {

namespace {

// Counts read back from files may be anything: a sum that does not fit is refused,
// never wrapped (or, signed, undefined).
template <class T>
requires std::is_arithmetic_v<T>
void sum(T& to, const T& from) {
    if constexpr (std::is_integral_v<T>) {
        if (__builtin_add_overflow(to, from, &to))
            throw std::overflow_error("a sum does not fit its count");
    } else {
        to += from;
    }
}

void sum(ModeTally& to, const ModeTally& from) {
    to.add(from);
}

template <class T, std::size_t N>
void sum(std::array<T, N>& to, const std::array<T, N>& from) {
    for (std::size_t i = 0; i < N; ++i)
        sum(to[i], from[i]);
}

// A histogram, count by length: the longer one's lengths stay.
void sum(std::vector<std::uint64_t>& to, const std::vector<std::uint64_t>& from) {
    for (std::size_t i = 0; i < from.size(); ++i)
        if (from[i] != 0) addCount(to, i, from[i]);
}

template <class Owner, class Fields>
void join(Owner& to, const Owner& from, const Fields& fields) {
    forEachField(fields, [&](const auto& f) {
        auto& a = to.*f.member;
        const auto& b = from.*f.member;
        constexpr Join kJoin = std::remove_cvref_t<decltype(f)>::kJoin;
        if constexpr (kJoin == Join::Sum) {
            sum(a, b);
        } else if constexpr (kJoin == Join::Max) {
            a = std::max(a, b);
        } else if constexpr (kJoin == Join::Append) {
            a.insert(a.end(), b.begin(), b.end());
        } else {
            static_assert(kJoin == Join::First);  // the first run's stays
        }
    });
}

}  // namespace

void addCount(std::vector<std::uint64_t>& histogram, std::size_t at, std::uint64_t n) {
    if (histogram.size() <= at) histogram.resize(at + 1);
    sum(histogram[at], n);
}

void ModeTally::add(const ModeTally& o) {
    join(*this, o, kModeFields);
}

std::uint64_t Tally::longestFinishedDrought() const {
    std::uint64_t longest = 0;
    for (const ModeTally& mt : mode)
        if (!mt.spinsToHit.empty())
            longest = std::max<std::uint64_t>(longest, mt.spinsToHit.size() - 1);
    return longest;
}

void Tally::add(const Tally& o) {
    join(*this, o, kTallyFields);
    // The current drought is where one machine stands, not a count: the merged
    // scoreboard keeps the first run's, as the counter does.
    values[static_cast<std::size_t>(cell::kDrought)] = static_cast<std::int64_t>(currentDrought);
    for (int c = 0; c < kScoreboardCellCount; ++c) {
        if (isValueCell(c))
            scoreboard[static_cast<std::size_t>(c)] =
                std::to_string(values[static_cast<std::size_t>(c)]);
    }
}

}  // namespace sorayu
