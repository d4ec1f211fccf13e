#pragma once
// Every element of the face by its design name: arrays are a group plus an index.

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace sorayu {

enum class Group : std::uint8_t {
    Waku,
    Waku2,
    Youso,
    Date1,
    Tai,
    Siyou,
    Kaku,
    Mei,
    Gun,
    niji,
    ame,
    Hre,
    Sun,
    Image1,
    S,
    S2,
    Label1,
    Start,
    End,
    Command1,
};

struct GroupInfo {
    std::string_view name;
    std::uint16_t first;
    std::uint16_t count;
    bool array;
};

namespace detail {
constexpr std::array<std::pair<std::string_view, std::uint16_t>, 20> kGroupSizes{{
    {"Waku", 3},  {"Waku2", 3},  {"Youso", 14}, {"Date1", 28},  {"Tai", 7},
    {"Siyou", 3}, {"Kaku", 0},   {"Mei", 6},    {"Gun", 6},     {"niji", 3},
    {"ame", 2},   {"Hre", 2},    {"Sun", 5},    {"Image1", 20}, {"S", 0},
    {"S2", 0},    {"Label1", 0}, {"Start", 0},  {"End", 0},     {"Command1", 0},
}};

constexpr std::array<GroupInfo, 20> makeGroups() {
    std::array<GroupInfo, 20> out{};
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

inline constexpr std::array<GroupInfo, 20> kGroups = detail::makeGroups();
inline constexpr std::size_t kElementCount =
    kGroups.back().first + static_cast<std::size_t>(kGroups.back().count);

constexpr const GroupInfo& groupInfo(Group g) {
    return kGroups[static_cast<std::size_t>(g)];
}

// The symbols the reels show (the Youso stores) and the cells of the statistics board.
inline constexpr int kSymbolCount = groupInfo(Group::Youso).count;
inline constexpr int kBoardCellCount = groupInfo(Group::Date1).count;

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
constexpr ElementId Waku(int i) {
    return elementOf(Group::Waku, i);
}
constexpr ElementId Waku2(int i) {
    return elementOf(Group::Waku2, i);
}
constexpr ElementId Youso(int i) {
    return elementOf(Group::Youso, i);
}
constexpr ElementId Date1(int i) {
    return elementOf(Group::Date1, i);
}
constexpr ElementId Tai(int i) {
    return elementOf(Group::Tai, i);
}
constexpr ElementId Siyou(int i) {
    return elementOf(Group::Siyou, i);
}
constexpr ElementId Mei(int i) {
    return elementOf(Group::Mei, i);
}
constexpr ElementId Gun(int i) {
    return elementOf(Group::Gun, i);
}
constexpr ElementId niji(int i) {
    return elementOf(Group::niji, i);
}
constexpr ElementId ame(int i) {
    return elementOf(Group::ame, i);
}
constexpr ElementId Hre(int i) {
    return elementOf(Group::Hre, i);
}
constexpr ElementId Sun(int i) {
    return elementOf(Group::Sun, i);
}
constexpr ElementId Image1(int i) {
    return elementOf(Group::Image1, i);
}
inline constexpr ElementId Kaku = elementOf(Group::Kaku);
inline constexpr ElementId S = elementOf(Group::S);
inline constexpr ElementId S2 = elementOf(Group::S2);
inline constexpr ElementId Label1 = elementOf(Group::Label1);
inline constexpr ElementId Start = elementOf(Group::Start);
inline constexpr ElementId End = elementOf(Group::End);
inline constexpr ElementId Command1 = elementOf(Group::Command1);
}  // namespace el

}  // namespace sorayu
