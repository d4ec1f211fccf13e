#pragma once
// The data counter's figures as a fan reads them, for the simulator's report and
// the window alike.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "counter/hit_record.h"
#include "counter/theory.h"

namespace sorayu {

// Each hit presentation in a few words, as the counter's history and the showings
// name it.
inline constexpr std::array<std::string_view, kHitShows> kHitShowWords{
    "ノーマルリーチ", "ノーマル 復活", "プレミアム雨", "晴れ予告",
    "晴れ予告 復活",  "名物群",        "名物群 復活",
};
constexpr std::string_view hitShowWords(HitShow s) {
    return kHitShowWords[static_cast<std::size_t>(s)];
}

std::string oddsText(double p);                   // measured odds: "1/60.66"; "0" for none
std::string exactOddsText(Fraction p);            // a theory's odds to its last digit: "1/7.875"
std::string hitTypeText(const HitRecord& h);      // 確変, 確変 (再抽選) or 通常
std::string hitShowText(HitShow s);               // the presentation in a few words
std::string chainPlaceText(std::uint64_t chain);  // 初当たり, 2連目, ...
std::string timeOfDayText(std::int64_t wallMs);   // local "14:05:09"

}  // namespace sorayu
