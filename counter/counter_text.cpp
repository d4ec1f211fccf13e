#include "counter/counter_text.h"

#include <array>
#include <cstdio>
#include <ctime>

#include "counter/formatted.h"
#include "counter/presentations.h"

namespace sorayu {

std::string oddsText(double p) {
    if (!(p > 0)) return "0";
    const double x = 1 / p;
    return "1/" + formatted(x >= 1000 ? "%.0f" : (x >= 100 ? "%.1f" : "%.2f"), x);
}

std::string measuredOddsText(std::uint64_t hits, std::uint64_t spins) {
    if (hits == 0) return "-";
    return oddsText(static_cast<double>(hits) / static_cast<double>(spins));
}

std::string modeText(Mode m) {
    return m == kKakuhen ? "確変中" : "通常時";
}

std::string fractionText(Fraction f) {
    if (f.den == 1) return std::to_string(f.num);
    return std::to_string(f.num) + "/" + std::to_string(f.den);
}

std::string exactOddsText(Fraction p) {
    std::string x = formatted("%.3f", static_cast<double>(p.den) / static_cast<double>(p.num));
    while (x.back() == '0')
        x.pop_back();
    if (x.back() == '.') x.pop_back();
    return "1/" + x;
}

std::string hitTypeText(const HitRecord& h) {
    if (!h.kakuhen) return "通常";
    return h.reLottery ? "確変 (再抽選)" : "確変";
}

std::string chainPlaceText(std::uint64_t chain) {
    return chain <= 1 ? "初当たり" : std::to_string(chain) + "連目";
}

std::string timeOfDayText(std::int64_t wallMs) {
    const std::time_t t = static_cast<std::time_t>(wallMs / 1000);
    std::tm local{};
    if (localtime_r(&t, &local) == nullptr) return "--:--:--";
    char s[16];
    std::strftime(s, sizeof s, "%H:%M:%S", &local);
    return s;
}

}  // namespace sorayu
