#pragma once
// The data counter's figures as a fan reads them, for the simulator's report and
// the window alike.

#include <cstdint>
#include <string>
#include <string_view>

#include "counter/hit_record.h"
#include "counter/presentations.h"
#include "counter/theory.h"

namespace sorayu {

// Each hit presentation in a few words, as the counter's history and the showings
// name it (flow/presentations.def).
constexpr std::string_view hitShowWords(HitShow s) {
    return namesOf(s).word;
}

std::string oddsText(double p);  // measured odds: "1/60.66"; "0" for none
// The odds of `hits` in `spins`: "1/60.66"; "-" before the first hit.
std::string measuredOddsText(std::uint64_t hits, std::uint64_t spins);
std::string modeText(Mode m);                     // 通常時 or 確変中
std::string fractionText(Fraction f);             // "25/1512"; "3" for a whole number
std::string exactOddsText(Fraction p);            // a theory's odds to its last digit: "1/7.875"
std::string hitTypeText(const HitRecord& h);      // 確変, 確変 (再抽選) or 通常
std::string chainPlaceText(std::uint64_t chain);  // 初当たり, 2連目, ...
std::string timeOfDayText(std::int64_t wallMs);   // local "14:05:09"

}  // namespace sorayu
