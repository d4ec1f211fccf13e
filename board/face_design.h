#pragma once
// Design constants of the face shared by play and the window.

#include <array>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "board/asset_id.h"
#include "board/element.h"
#include "board/element_id.h"

namespace sorayu {

inline constexpr Twips kClientWidthTwips = 10635;
inline constexpr Twips kClientHeightTwips = 9990;

// The desktop's button-face colour; the window background and the cover use it.
inline constexpr Rgb kButtonFace{240, 240, 240};

inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr Rgb kLightCyan{128, 255, 255};
inline constexpr Rgb kPink{255, 128, 255};
inline constexpr Rgb kLightPink{255, 192, 255};
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kGray{128, 128, 128};
inline constexpr Rgb kYellow{255, 255, 0};
inline constexpr Rgb kGreen{0, 255, 0};
inline constexpr Rgb kLightYellow{255, 255, 128};
inline constexpr Rgb kLightRed{255, 128, 128};
inline constexpr Rgb kDarkPurple{64, 0, 64};

// The five face names of the design, byte for byte.
inline constexpr std::string_view kFontPGothic = "ＭＳ Ｐゴシック";
inline constexpr std::string_view kFontPMincho = "ＭＳ Ｐ明朝";
inline constexpr std::string_view kFontSquareGothicS = "HGS創英角ｺﾞｼｯｸUB";
inline constexpr std::string_view kFontSquareGothic = "HG創英角ｺﾞｼｯｸUB";
inline constexpr std::string_view kFontPop = "HGS創英角ﾎﾟｯﾌﾟ体";

// Home geometry of the reels and of a stopped (grown) reel.
inline constexpr Twips kReelTop = 3780;
inline constexpr Twips kReelSize = 1275;
inline constexpr Twips kReelHomeLeft[3] = {1890, 4680, 7470};
inline constexpr Twips kGrowTwips = 480;
inline constexpr Twips kGrowShiftTwips = 230;  // not 240: the grown frame sits 10 twips off center

// Home lefts of the parade and its name labels.
inline constexpr Twips kGunHomeLeft[6] = {11100, 12600, 13080, 13770, 16530, 15330};
inline constexpr Twips kMeiHomeLeft[6] = {11400, 13080, 15330, 14160, 13080, 16320};

// The symbol each reel shows as the window opens.
inline constexpr std::array<int, 3> kOpeningSymbols{1, 2, 3};

// The background the window opens with: Image1(kOpeningScene), showing sceneAsset(kOpeningScene).
inline constexpr int kOpeningScene = 1;

// The whole face as the window opens: every element in its design state, the pictures
// that elements load as objects of their own (in loading order), the pictures elements
// share with a store, and the store that gives the first background.
struct FaceDesign {
    std::array<Element, kElementCount> elements{};
    std::vector<std::pair<ElementId, AssetId>> loads;
    std::vector<std::pair<ElementId, ElementId>> shares;  // {element, the store it shows}
    ElementId background;
};
FaceDesign designFace();

// Pictures, labels and the shape that are ever visible, back to front.
std::span<const ElementId> designBackToFront();

}  // namespace sorayu
