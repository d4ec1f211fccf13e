#pragma once
// What the face prints about the machine, as a hall's sign gives it: the hit odds in
// each mode and the share of hits that turn kakuhen on. Rounded, and not the
// machine's theory: the simulator tests the print against the data. The face's
// caption, the simulator's report and the data counter's window all take them from
// here.

#include <array>
#include <cstdint>
#include <string_view>

namespace sorayu {

inline constexpr std::array<std::string_view, 2> kPrintedHitOdds{"1/58.14", "1/7.41"};  // by mode
inline constexpr std::string_view kPrintedKakuhenShare = "48.6/100";

// A printed "a/b", a and b decimals, as an exact fraction: "1/58.14" is 100/5814.
struct PrintedRatio {
    std::int64_t num = 0;
    std::int64_t den = 1;
};

constexpr PrintedRatio printedRatio(std::string_view text) {
    // Reads one decimal as a whole number and the power of ten it was scaled by.
    const auto decimal = [](std::string_view s, std::int64_t& scale) {
        std::int64_t n = 0;
        scale = 1;
        bool point = false;
        for (const char c : s) {
            if (c == '.') {
                point = true;
                continue;
            }
            n = n * 10 + (c - '0');
            if (point) scale *= 10;
        }
        return n;
    };
    const std::size_t slash = text.find('/');
    std::int64_t numScale = 1, denScale = 1;
    const std::int64_t num = decimal(text.substr(0, slash), numScale);
    const std::int64_t den = decimal(text.substr(slash + 1), denScale);
    return {num * denScale, den * numScale};
}

static_assert(printedRatio("1/58.14").num == 100 && printedRatio("1/58.14").den == 5814);
static_assert(printedRatio("48.6/100").num == 486 && printedRatio("48.6/100").den == 1000);

}  // namespace sorayu
