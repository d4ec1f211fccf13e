#pragma once
// The picture files of the face, by the slot that loads them; only the picture
// store and the tests of embedded pictures need them. Paths are relative
// to the embedded resource folder; the window turns them into pixels.

#include <array>
#include <cstdint>
#include <string_view>

#include "board/asset_id.h"

namespace sorayu {

inline constexpr auto kAssetPaths = std::to_array<std::string_view>(
    {// Youso(0..13): the fourteen symbols, 200 x 200, opaque
     "symbols/youso_00.png", "symbols/youso_01.png", "symbols/youso_02.png", "symbols/youso_03.png",
     "symbols/youso_04.png", "symbols/youso_05.png", "symbols/youso_06.png", "symbols/youso_07.png",
     "symbols/youso_08.png", "symbols/youso_09.png", "symbols/youso_10.png", "symbols/youso_11.png",
     "symbols/youso_12.png", "symbols/youso_13.png",
     // Image1(0..19): the twenty backgrounds, 710 x 710, opaque
     "scenes/image1_00.jpg", "scenes/image1_01.jpg", "scenes/image1_02.jpg", "scenes/image1_03.jpg",
     "scenes/image1_04.jpg", "scenes/image1_05.jpg", "scenes/image1_06.jpg", "scenes/image1_07.jpg",
     "scenes/image1_08.jpg", "scenes/image1_09.jpg", "scenes/image1_10.jpg", "scenes/image1_11.jpg",
     "scenes/image1_12.jpg", "scenes/image1_13.jpg", "scenes/image1_14.jpg", "scenes/image1_15.jpg",
     "scenes/image1_16.jpg", "scenes/image1_17.jpg", "scenes/image1_18.jpg", "scenes/image1_19.jpg",
     // rainbow frames: pastel, vivid (transparent)
     "effects/niji_1.png", "effects/niji_2.png",
     // weather: outlined sun, flat sun, glossy rain cloud, storm cloud with umbrella
     "effects/hre_0.png", "effects/hre_1.png", "effects/ame_0.png", "effects/ame_1.png",
     // the parade of specialties (transparent)
     "parade/gun_0.png", "parade/gun_1.png", "parade/gun_2.png", "parade/gun_3.png",
     "parade/gun_4.png", "parade/gun_5.png"});

// The count follows from the list: a path left out or one too many fails here, as
// does a path written twice, which would leave a slot showing another's picture.
static_assert(kAssetPaths.size() == kAssetCount, "a path for every slot of the face");

constexpr bool eachPathOnce() {
    for (std::size_t i = 0; i < kAssetPaths.size(); ++i) {
        if (kAssetPaths[i].empty()) return false;
        for (std::size_t j = i + 1; j < kAssetPaths.size(); ++j) {
            if (kAssetPaths[i] == kAssetPaths[j]) return false;
        }
    }
    return true;
}
static_assert(eachPathOnce(), "every path given, none twice");

constexpr std::string_view assetPath(AssetId a) {
    return kAssetPaths[a.index];
}

// The program icon, also the buttons' cursor.
inline constexpr std::array<int, 7> kIconSizesPx{16, 24, 32, 48, 64, 128, 256};

}  // namespace sorayu
