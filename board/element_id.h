#pragma once
// Every element of the face by its design name: arrays are a group plus an index.

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace sorayu {

// Every list here comes from the one table in board/elements.def.
enum class Group : std::uint8_t {
#define SORAYU_ELEMENTS(name, count) name,
#define SORAYU_ELEMENT(name) name,
#include "board/elements.def"
};

struct GroupInfo {
    std::string_view name;
    std::uint16_t first;
    std::uint16_t count;
    bool array;
};

namespace detail {
// A single element is a group of none: it is not indexed.
inline constexpr std::array kGroupSizes{
#define SORAYU_ELEMENTS(name, count) std::pair<std::string_view, std::uint16_t>{#name, count},
#define SORAYU_ELEMENT(name) std::pair<std::string_view, std::uint16_t>{#name, 0},
#include "board/elements.def"
};

constexpr std::array<GroupInfo, kGroupSizes.size()> makeGroups() {
    std::array<GroupInfo, kGroupSizes.size()> out{};
    std::uint16_t next = 0;
    for (std::size_t g = 0; g < kGroupSizes.size(); ++g) {
        const auto [name, size] = kGroupSizes[g];
        const bool isArray = size != 0;
        const std::uint16_t count = isArray ? size : 1;
        out[g] = GroupInfo{name, next, count, isArray};
        next = static_cast<std::uint16_t>(next + count);
    }
    return out;
}
}  // namespace detail

inline constexpr std::array kGroups = detail::makeGroups();
inline constexpr std::size_t kElementCount =
    kGroups.back().first + static_cast<std::size_t>(kGroups.back().count);

constexpr const GroupInfo& groupInfo(Group g) {
    return kGroups[static_cast<std::size_t>(g)];
}

// The symbols the reels show (the Youso stores) and the cells of the scoreboard.
inline constexpr int kSymbolCount = groupInfo(Group::Youso).count;
inline constexpr int kScoreboardCellCount = groupInfo(Group::Date1).count;

struct ElementId {
    std::uint16_t index = 0;
    friend constexpr bool operator==(ElementId, ElementId) = default;
};

[[noreturn]] inline void noSuchElement(const GroupInfo& info, int i) {
    throw std::out_of_range(std::string(info.name) + "(" + std::to_string(i) +
                            "): no such element, the group has " + std::to_string(info.count));
}

// An index from outside a group (say a symbol drawn from a wrong range) is a fault of
// play: it is reported, in every build, and never reaches another element.
constexpr ElementId elementOf(Group g, int i = 0) {
    const GroupInfo& info = groupInfo(g);
    if (i < 0 || i >= info.count) noSuchElement(info, i);
    return ElementId{static_cast<std::uint16_t>(info.first + i)};
}

// The design's names, so handlers read like the design: el::Waku(1), el::Kaku.
namespace el {
#define SORAYU_ELEMENTS(name, count)      \
    constexpr ElementId name(int i) {     \
        return elementOf(Group::name, i); \
    }
#define SORAYU_ELEMENT(name) inline constexpr ElementId name = elementOf(Group::name);
#include "board/elements.def"
}  // namespace el

}  // namespace sorayu
