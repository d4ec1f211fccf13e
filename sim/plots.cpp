#include "plots.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

#include "stats.h"
#include "svg_chart.h"
#include "theory.h"

namespace sorayu::sim {

namespace {

constexpr std::size_t kSlumpColumns = 1200;  // more points than this only thicken the line
constexpr const char* kMeasured = "#3b6fb6";
constexpr const char* kTheory = "#d0452f";

std::string fixed(double v, int digits) {
    char s[32];
    std::snprintf(s, sizeof s, "%.*f", digits, v);
    return s;
}

std::string seedNote(const Tally& t) {
    return "seed " + std::to_string(t.seed);
}

}  // namespace

std::string slumpSvg(const Tally& t) {
    const std::vector<std::int64_t>& s = t.slump;
    // Each column keeps the lowest and the highest value it covers, so no swing is lost.
    std::vector<std::pair<double, double>> xy;
    const std::size_t per = std::max<std::size_t>(1, s.size() / kSlumpColumns);
    double lo = 0, hi = 0;
    for (std::size_t i = 0; i < s.size(); i += per) {
        const auto end = std::min(s.size(), i + per);
        const auto [mn, mx] = std::minmax_element(s.begin() + static_cast<std::ptrdiff_t>(i),
                                                  s.begin() + static_cast<std::ptrdiff_t>(end));
        const bool minFirst = mn < mx;
        const auto a = minFirst ? mn : mx;
        const auto b = minFirst ? mx : mn;
        xy.emplace_back(static_cast<double>(a - s.begin() + 1), static_cast<double>(*a));
        if (a != b)
            xy.emplace_back(static_cast<double>(b - s.begin() + 1), static_cast<double>(*b));
        lo = std::min(lo, static_cast<double>(*mn));
        hi = std::max(hi, static_cast<double>(*mx));
    }
    const double n = static_cast<double>(s.size());
    const double slope = theory::pointsPerSpin().value();
    lo = std::min(lo, slope * n);
    hi = std::max(hi, slope * n);
    const double pad = (hi - lo) * 0.05 + 1;
    SvgChart c("Slump graph: points over spins", "spins", "points", 0, std::max(n, 1.0), lo - pad,
               hi + pad);
    c.note(seedNote(t) + ", " + std::to_string(s.size()) + " spins (the first run)");
    if (slope > 0) c.legendTopLeft();
    c.line(xy, kMeasured, "points after each spin");
    c.line({{0, 0}, {n, slope * n}}, kTheory, "theory: " + fixed(slope, 4) + " points per spin",
           true);
    return c.svg();
}

std::string spinsToHitSvg(const Tally& t) {
    const std::vector<std::uint64_t>& h = t.mode[kNormal].spinsToHit;
    const double total = static_cast<double>(histogramTotal(h));
    const double p = theory::hitPerSpin(kNormal).value();
    // Out to where the geometric tail leaves about 1 in 1000.
    const std::size_t maxSpins =
        static_cast<std::size_t>(std::ceil(std::log(1e-3) / std::log(1 - p)));
    constexpr std::size_t kBin = 10;
    std::vector<std::pair<double, double>> bars, curve;
    double top = 0;
    for (std::size_t from = 1; from <= maxSpins; from += kBin) {
        double count = 0, expected = 0;
        for (std::size_t k = from; k < from + kBin; ++k) {
            if (k < h.size()) count += static_cast<double>(h[k]);
            expected += total * theory::spinsToHitProbability(kNormal, k);
        }
        const double mid = static_cast<double>(from) + (kBin - 1) / 2.0;
        bars.emplace_back(mid, count);
        curve.emplace_back(mid, expected);
        top = std::max({top, count, expected});
    }
    SvgChart c("Spins to hit in normal mode", "spins from the last hit to the next (bins of 10)",
               "hits", 0, static_cast<double>(maxSpins + 1), 0, top * 1.1);
    c.note(seedNote(t) + ", " + std::to_string(histogramTotal(h)) + " hits, median " +
           std::to_string(histogramMedian(h)) + " (theory " +
           std::to_string(theory::spinsToHitMedian(kNormal)) + ")");
    c.bars(bars, kBin, kMeasured, "measured");
    c.line(curve, kTheory, "geometric, p = 25/1512 (1/60.48)");
    return c.svg();
}

std::string streaksSvg(const Tally& t) {
    const std::vector<std::uint64_t>& h = t.streaks;
    const double total = static_cast<double>(histogramTotal(h));
    const std::size_t longest = std::max<std::size_t>(h.empty() ? 1 : h.size() - 1, 8);
    std::vector<std::pair<double, double>> bars, expected;
    double top = 0;
    for (std::size_t k = 1; k <= longest; ++k) {
        const double count = k < h.size() ? static_cast<double>(h[k]) : 0;
        const double e = total * theory::chainLengthProbability(k);
        bars.emplace_back(static_cast<double>(k), count);
        expected.emplace_back(static_cast<double>(k), e);
        top = std::max({top, count, e});
    }
    SvgChart c("連チャン: hits per kakuhen chain", "hits in the chain", "chains", 0.5,
               static_cast<double>(longest) + 0.5, 0, top * 1.1);
    c.note(seedNote(t) + ", " + std::to_string(histogramTotal(h)) + " chains, mean " +
           fixed(histogramMean(h, 0).value, 3) + " (theory 35/18 = 1.944)");
    c.bars(bars, 0.8, kMeasured, "measured");
    c.line(expected, kTheory, "theory: (17/35)^(k-1) · 18/35");
    c.dots(expected, kTheory, "theory, per length");
    return c.svg();
}

bool writePlots(const Tally& t, const std::string& dir) {
    const std::pair<const char*, std::string> files[] = {
        {"slump.svg", slumpSvg(t)},
        {"spins-to-hit.svg", spinsToHitSvg(t)},
        {"streaks.svg", streaksSvg(t)},
    };
    for (const auto& [name, text] : files) {
        std::ofstream out(dir + "/" + name, std::ios::binary);
        out << text;
        if (!out.flush()) return false;
    }
    return true;
}

}  // namespace sorayu::sim
