/*
 * Draws three SVG charts from one tally and writes them into a folder. Each chart function reads
 * the tally's counts, works out the theory's curve over the same range, follows the extremes of
 * both to size the axes, and returns the SVG as text without touching a file. Two of the charts
 * read histograms in which the index is the length and the entry is how often it came. writePlots
 * renders the three texts first and then writes them one by one; it does not make the folder, so
 * preparePlotFolder has to succeed before it.
 */
#include "plots.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "counter/counter_text.h"
#include "counter/formatted.h"
#include "counter/mode_chain.h"
#include "counter/theory.h"
#include "report_tables.h"
#include "stats.h"
#include "svg_chart.h"

namespace sorayu::sim {

namespace {

constexpr const char* kMeasured = "#3b6fb6";
constexpr const char* kTheory = "#d0452f";
// Steps, not points: the band loop runs from 0 to 200 inclusive and gives 201 points on each edge.
constexpr int kBandPoints = 200;

std::string fixed(double v, int digits) {
    return formatted("%.*f", digits, v);
}

std::string seedNote(const Tally& t) {
    return "seed " + std::to_string(t.seed);
}

}  // namespace

std::string slumpSvg(const Tally& t) {
    const SlumpSeries& s = t.slump;
    // Each column's lowest and highest value, in the order they came.
    std::vector<std::pair<double, double>> xy{{0, 0}};
    double lo = 0, hi = 0;
    for (const SlumpColumn& c : s.columns()) {
        // A column covers many spins but keeps two of them, so the order decides which way the
        // line runs: a low at spin 40 and a high at spin 25 are drawn high first, then low.
        const bool lowFirst = c.lowAt <= c.highAt;
        const auto a = lowFirst ? std::pair{c.lowAt, c.low} : std::pair{c.highAt, c.high};
        const auto b = lowFirst ? std::pair{c.highAt, c.high} : std::pair{c.lowAt, c.low};
        xy.emplace_back(static_cast<double>(a.first), static_cast<double>(a.second));
        // When the low and the high are the same spin and value, one vertex is enough.
        if (a != b) xy.emplace_back(static_cast<double>(b.first), static_cast<double>(b.second));
        lo = std::min(lo, static_cast<double>(c.low));
        hi = std::max(hi, static_cast<double>(c.high));
    }
    const double n = static_cast<double>(s.spins());
    const double slope = theory::pointsPerSpin().value();
    // Standard deviation for one spin under the mode chain; after x spins the graph's spread is
    // this times the square root of x.
    const double sd =
        std::sqrt(chainVariancePerSpin(theory::chainModel(), theory::pointsOfASpin()));
    // The theory line and the band where 95 % of runs stay at each spin count.
    std::vector<std::pair<double, double>> lower, upper;
    for (int i = 0; i <= kBandPoints; ++i) {
        const double x = n * i / kBandPoints;
        // The band widens with the root of x: a quarter of the way along it is half as wide as at
        // the end. The lower edge can dip and turn back up when the slope is positive, which is
        // why the axis limits below are checked at each point and not just at the end.
        lower.emplace_back(x, slope * x - 2 * sd * std::sqrt(x));
        upper.emplace_back(x, slope * x + 2 * sd * std::sqrt(x));
        lo = std::min(lo, lower.back().second);
        hi = std::max(hi, upper.back().second);
    }
    // The extra 1 keeps the axis from collapsing when nothing was played: lo and hi are both 0
    // then, and the chart runs from -1 to 1.
    const double pad = (hi - lo) * 0.05 + 1;
    SvgChart c("スランプグラフ (slump graph): points over spins", "spins", "points", 0,
               std::max(n, 1.0), lo - pad, hi + pad);
    c.note(seedNote(t) + ", " + std::to_string(s.spins()) + " spins (the first run), " +
           (s.last() >= 0 ? "+" : "") + std::to_string(s.last()) + " points at the end");
    c.band(lower, upper, kTheory,
           "theory ±2σ: where a correct machine's graph stays 95 % of the time at each spin count");
    c.line({{0, 0}, {n, slope * n}}, kTheory, "theory: " + fixed(slope, 4) + " points per spin",
           true);
    c.line(xy, kMeasured, "points after each spin (each column's lowest and highest)");
    return c.svg();
}

// Draws the share of stretches that lasted k spins or more, beside the theory's curve for the same
// share. The last index of the histogram is taken as the deepest drought.
std::string spinsToHitSvg(const Tally& t) {
    const std::vector<std::uint64_t>& h = t.mode[kNormal].spinsToHit;
    const std::uint64_t total = histogramTotal(h);
    const double dn = static_cast<double>(total);
    // Out to the deepest drought seen, and at least to the theory's 1 in 1000.
    const std::uint64_t deepest = h.empty() ? 0 : h.size() - 1;
    const std::uint64_t reach = std::max(deepest, theory::spinsToHitQuantile(kNormal, 0.999));
    std::vector<std::pair<double, double>> measured, expected;
    std::uint64_t left = total;  // stretches of k spins or more
    // The point for k is placed before the stretches of exactly k are taken off. With counts 0, 2,
    // 1, 1 for 0 to 3 spins, the total is 4 and the shares are 1, 0.5 and 0.25.
    for (std::uint64_t k = 1; k <= deepest && left != 0; ++k) {
        measured.emplace_back(static_cast<double>(k), static_cast<double>(left) / dn);
        left -= k < h.size() ? h[k] : 0;
    }
    if (!measured.empty())
        measured.emplace_back(static_cast<double>(deepest + 1), measured.back().second);
    // One stretch alone has the share 1/n, so half of that leaves the last measured point above
    // the bottom of the log axis: 10000 hits give 0.00005, while 100 hits stay at 0.001.
    const double floor = total == 0 ? 1e-3 : std::min(1e-3, 0.5 / dn);
    // The step grows with the range so that the curve stays at 800 points or fewer: a reach of
    // 2000 is sampled every 5 spins.
    for (std::uint64_t k = 1; k <= reach + 1; k += std::max<std::uint64_t>(1, reach / 400)) {
        const double p = theory::spinsToHitAtLeast(kNormal, k);
        // The chance of k spins or more does not rise with k, so the first value under the axis
        // ends the curve.
        if (p < floor) break;
        expected.emplace_back(static_cast<double>(k), p);
    }
    SvgChart c("はまり: spins to a hit in normal mode", "spins from the last hit (k)",
               "share of stretches of k spins or more", 0, static_cast<double>(reach + 1), floor,
               1);
    c.logY();
    c.note(seedNote(t) + ", " + std::to_string(total) + " hits, median " +
           (total == 0 ? std::string("-") : std::to_string(histogramQuantile(h, 0.5))) +
           " (theory " + std::to_string(theory::spinsToHitQuantile(kNormal, 0.5)) + "), deepest " +
           (total == 0 ? std::string("-") : std::to_string(deepest)));
    const Fraction p = theory::hitPerSpin(kNormal);
    c.line(expected, kTheory,
           "theory: (1 − " + fractionText(p) + ")^(k−1), odds " + oddsText(p.value()), true);
    c.line(measured, kMeasured, "measured: share of stretches with k spins or more");
    return c.svg();
}

std::string streaksSvg(const Tally& t) {
    const std::vector<std::uint64_t>& h = t.streaks;
    const std::uint64_t total = histogramTotal(h);
    // At least 8 columns are shown, so a short or empty run still has an axis to read.
    const std::size_t longest = std::max<std::size_t>(h.empty() ? 1 : h.size() - 1, 8);
    std::vector<std::pair<double, double>> bars, expected;
    double top = 0;
    for (std::size_t k = 1; k <= longest; ++k) {
        const double count = k < h.size() ? static_cast<double>(h[k]) : 0;
        const double e = static_cast<double>(total) * theory::chainLengthProbability(k);
        bars.emplace_back(static_cast<double>(k), count);
        expected.emplace_back(static_cast<double>(k), e);
        top = std::max({top, count, e});
    }
    const Fraction q = theory::kakuhenShareOfHits();
    const Fraction mean = theory::meanChainLength();
    // On a log scale: the counts fall by about half for every hit more, and a linear
    // one flattens the chains of 8 連 and longer to nothing.
    constexpr double kLeastChains = 0.1;
    // These points would lie under the bottom of the log axis. With no chains at all each
    // expectation is 0 and the whole theory series goes.
    std::erase_if(expected, [](const auto& xy) { return xy.second < kLeastChains; });
    SvgChart c("連チャン: hits per kakuhen chain", "hits in the chain (連)", "chains", 0.5,
               static_cast<double>(longest) + 0.5, kLeastChains, std::max(top, 1.0) * 2);
    c.logY();
    c.countsOnX();
    c.note(seedNote(t) + ", " + std::to_string(total) + " chains, mean " +
           (total == 0 ? std::string("-") : fixed(histogramMean(h, 0).value, 3)) + " (theory " +
           fractionText(mean) + " = " + fixed(mean.value(), 3) + ")");
    c.bars(bars, 0.8, kMeasured, "measured: chains of k hits");
    c.dots(expected, kTheory,
           "theory: expected chains of k hits, " + std::to_string(total) + " × (" +
               fractionText(q) + ")^(k−1) × " + fractionText(Fraction{1, 1} - q));
    return c.svg();
}

// Stops at the first failure; files written before it stay in the folder.
bool writePlots(const Tally& t, const std::string& dir, std::string& error) {
    const std::pair<const char*, std::string> files[] = {
        {"slump.svg", slumpSvg(t)},
        {"spins-to-hit.svg", spinsToHitSvg(t)},
        {"streaks.svg", streaksSvg(t)},
    };
    for (const auto& [name, text] : files) {
        const std::string path = dir + "/" + name;
        std::FILE* f = std::fopen(path.c_str(), "wb");
        const bool ok = f != nullptr && std::fwrite(text.data(), 1, text.size(), f) == text.size();
        // Saved at once, because the fclose below may change errno before the reason is reported.
        const int err = errno;
        // The order of the tests matters: fclose runs for an opened file even after a failed
        // write, and its own failure is reported when the write had seemed good, since buffered
        // data may reach the disk only now.
        if (f != nullptr && std::fclose(f) != 0 && ok) {
            error = path + ": " + std::strerror(errno);
            return false;
        }
        if (!ok) {
            error = path + ": " + std::strerror(err);
            return false;
        }
    }
    return true;
}

bool preparePlotFolder(const std::string& dir, std::string& error) {
    std::error_code ec;
    const auto status = std::filesystem::status(dir, ec);
    // A path that does not exist passes this test and is made below.
    if (std::filesystem::exists(status) && !std::filesystem::is_directory(status)) {
        error = dir + ": " + std::strerror(ENOTDIR);
        return false;
    }
    // For a folder that already exists this returns false without an error, so the error code is
    // checked and not the result.
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        error = dir + ": " + ec.message();
        return false;
    }
    // An existing folder may still refuse new files; making one in it takes both write and search
    // permission.
    if (::access(dir.c_str(), W_OK | X_OK) != 0) {
        error = dir + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace sorayu::sim
