#pragma once
// The pictures of the face by slot: what the element model records for a picture.
// The files behind the slots are in board/picture_assets.h.

#include <cstddef>
#include <cstdint>

namespace sorayu {

struct AssetId {
    std::uint8_t index = 0;
    friend constexpr bool operator==(AssetId, AssetId) = default;
};

inline constexpr std::size_t kAssetCount = 46;

inline constexpr std::uint8_t kSymbolAssetBase = 0;
inline constexpr std::uint8_t kSceneAssetBase = 14;
inline constexpr std::uint8_t kNijiAssetBase = 34;     // niji_1, niji_2
inline constexpr std::uint8_t kWeatherAssetBase = 36;  // hre_0, hre_1, ame_0, ame_1
inline constexpr std::uint8_t kParadeAssetBase = 40;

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
    return {static_cast<std::uint8_t>(kWeatherAssetBase + 2 + i)};
}
constexpr AssetId gunAsset(int i) {
    return {static_cast<std::uint8_t>(kParadeAssetBase + i)};
}

}  // namespace sorayu
