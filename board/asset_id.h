#pragma once
// The pictures of the face by slot: what the element model records for a picture.
// The files behind the slots are in board/picture_assets.h.

#include <cstddef>
#include <cstdint>

#include "board/element_id.h"

namespace sorayu {

struct AssetId {
    std::uint8_t index = 0;
    friend constexpr bool operator==(AssetId, AssetId) = default;
};

// The slots follow the element groups that show them, one after another: a
// picture for each symbol (Youso), background (Image1), sun (Hre), cloud (ame) and
// specialty (Gun); the three rainbow elements share two frames.
inline constexpr int kNijiFrames = 2;  // pastel, vivid

// The first slot after `count` slots from `base`.
constexpr std::uint8_t slotAfter(std::uint8_t base, int count) {
    return static_cast<std::uint8_t>(base + count);
}

inline constexpr std::uint8_t kSymbolAssetBase = 0;
inline constexpr std::uint8_t kSceneAssetBase =
    slotAfter(kSymbolAssetBase, groupInfo(Group::Youso).count);
inline constexpr std::uint8_t kNijiAssetBase =
    slotAfter(kSceneAssetBase, groupInfo(Group::Image1).count);
// hre_0, hre_1, ame_0, ame_1
inline constexpr std::uint8_t kWeatherAssetBase = slotAfter(kNijiAssetBase, kNijiFrames);
inline constexpr std::uint8_t kParadeAssetBase =
    slotAfter(kWeatherAssetBase, groupInfo(Group::Hre).count + groupInfo(Group::ame).count);
inline constexpr std::size_t kAssetCount = slotAfter(kParadeAssetBase, groupInfo(Group::Gun).count);

constexpr AssetId symbolAsset(int k) {
    return {static_cast<std::uint8_t>(kSymbolAssetBase + k)};
}
constexpr AssetId sceneAsset(int k) {
    return {static_cast<std::uint8_t>(kSceneAssetBase + k)};
}
constexpr AssetId nijiAsset(int frame) {  // frame 1 pastel, 2 vivid
    return {static_cast<std::uint8_t>(kNijiAssetBase + frame - 1)};
}
constexpr AssetId hreAsset(int i) {
    return {static_cast<std::uint8_t>(kWeatherAssetBase + i)};
}
constexpr AssetId ameAsset(int i) {
    return {static_cast<std::uint8_t>(kWeatherAssetBase + groupInfo(Group::Hre).count + i)};
}
constexpr AssetId gunAsset(int i) {
    return {static_cast<std::uint8_t>(kParadeAssetBase + i)};
}

}  // namespace sorayu
