#pragma once
// Every figure of a tally, listed once: its name in a report, how a second run's
// joins the first's, and whether a report shows it at its top or only in the part a
// merge reads back. Adding runs up (Tally::add) and the simulator's report writer
// and reader all walk these lists, so a figure cannot be added up but not written,
// or written but not read back; and a member left out of a list does not compile.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <tuple>

#include "counter/tally.h"

namespace sorayu {

// How a second run's figure joins the first's.
enum class Join : std::uint8_t {
    Sum,     // counts add; histograms add length by length
    Max,     // the furthest any run went
    First,   // where the first run stands: a later run's is dropped
    Append,  // the runs counted, one list after another
};

// Where a report keeps a figure: at its top for anyone to read, or only in the
// shard a merge reads back.
enum class Place : std::uint8_t { Top, Shard };

template <Join J, class Owner, class T>
struct TallyField {
    static constexpr Join kJoin = J;
    std::string_view name;
    T Owner::*member;
    Place place;
    // For a fixed list written as an object: the name of item i.
    std::string_view (*keyOf)(std::size_t) = nullptr;
};

template <Join J, class Owner, class T>
constexpr TallyField<J, Owner, T> tallyField(std::string_view name, T Owner::*member, Place place,
                                             std::string_view (*keyOf)(std::size_t) = nullptr) {
    return {name, member, place, keyOf};
}

// One mode's counts. The report's top shows the brief ones under the mode's name.
inline constexpr auto kModeFields = std::make_tuple(
    tallyField<Join::Sum>("spins", &ModeTally::spins, Place::Top),
    tallyField<Join::Sum>("reaches", &ModeTally::reaches, Place::Top),
    tallyField<Join::Sum>("hits", &ModeTally::hits, Place::Top),
    tallyField<Join::Sum>("kakuhen_hits", &ModeTally::kakuhenHits, Place::Top),
    tallyField<Join::Sum>("re_lotteries", &ModeTally::reLotteries, Place::Top),
    tallyField<Join::Sum>("premium_emblems", &ModeTally::premiumEmblems, Place::Top),
    tallyField<Join::Sum>("premium_rains", &ModeTally::premiumRains, Place::Top),
    tallyField<Join::Sum>("hit_shows", &ModeTally::hitShows, Place::Shard),
    tallyField<Join::Sum>("miss_shows", &ModeTally::missShows, Place::Shard),
    tallyField<Join::Sum>("notice_reaches", &ModeTally::noticeReaches, Place::Shard),
    tallyField<Join::Sum>("notice_hits", &ModeTally::noticeHits, Place::Shard),
    tallyField<Join::Sum>("spins_to_hit", &ModeTally::spinsToHit, Place::Shard));

// The run's figures. The scoreboard's texts are the first run's; Tally::add writes its
// value cells again from the summed values.
inline constexpr auto kTallyFields =
    std::make_tuple(tallyField<Join::First>("seed", &Tally::seed, Place::Top),
                    tallyField<Join::Sum>("spins", &Tally::spins, Place::Top),
                    tallyField<Join::Sum>("game_ms", &Tally::gameMs, Place::Top),
                    tallyField<Join::Sum>("draws", &Tally::draws, Place::Top),
                    tallyField<Join::First>("board", &Tally::scoreboard, Place::Top),
                    tallyField<Join::Sum>("ticks", &Tally::ticks, Place::Top,
                                          [](std::size_t i) { return kTimerDesign[i].name; }),
                    tallyField<Join::First>("current_drought", &Tally::currentDrought, Place::Top),
                    tallyField<Join::Max>("longest_drought", &Tally::longestDrought, Place::Top),
                    tallyField<Join::Sum>("cues", &Tally::cues, Place::Top,
                                          [](std::size_t i) { return kCueNames[i]; }),
                    tallyField<Join::Append>("runs", &Tally::runs, Place::Shard),
                    tallyField<Join::Sum>("values", &Tally::values, Place::Shard),
                    tallyField<Join::Sum>("modes", &Tally::mode, Place::Shard),
                    tallyField<Join::Sum>("streaks", &Tally::streaks, Place::Shard),
                    tallyField<Join::First>("slump", &Tally::slump, Place::Shard));

// Calls f(row) for each row of a list.
template <class Fields, class F>
constexpr void forEachField(const Fields& fields, F&& f) {
    std::apply([&](const auto&... row) { (f(row), ...); }, fields);
}

namespace detail {

// Converts to anything: counts how many initialisers an aggregate takes.
struct AnyMember {
    template <class T>
    operator T() const;
};

template <class T, class... A>
constexpr std::size_t memberCount() {
    if constexpr (requires { T{A{}..., AnyMember{}}; })
        return memberCount<T, A..., AnyMember>();
    else
        return sizeof...(A);
}

// Whether no two rows of `fields` share a name (or a member): two would write one key.
template <class Fields>
constexpr bool rowsDistinct(const Fields& fields) {
    return std::apply(
        [](const auto&... f) {
            const std::string_view names[] = {f.name...};
            for (std::size_t i = 0; i < sizeof...(f); ++i)
                for (std::size_t j = 0; j < i; ++j)
                    if (names[i] == names[j]) return false;
            return true;
        },
        fields);
}

}  // namespace detail

static_assert(detail::rowsDistinct(kModeFields), "each row of kModeFields names its own key");
static_assert(detail::rowsDistinct(kTallyFields), "each row of kTallyFields names its own key");
static_assert(detail::memberCount<ModeTally>() == std::tuple_size_v<decltype(kModeFields)>,
              "every member of ModeTally has a row in kModeFields");
static_assert(detail::memberCount<Tally>() == std::tuple_size_v<decltype(kTallyFields)>,
              "every member of Tally has a row in kTallyFields");

}  // namespace sorayu
