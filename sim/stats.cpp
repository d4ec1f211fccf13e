#include "stats.h"

#include <cmath>

namespace sorayu::sim {

namespace {
constexpr double kZ95 = 1.959964;
}

Measured proportion(std::uint64_t k, std::uint64_t n, double p) {
    if (n == 0) return {};
    const double dn = static_cast<double>(n);
    const double v = static_cast<double>(k) / dn;
    return {v, std::sqrt(p * (1 - p) / dn), kZ95 * std::sqrt(v * (1 - v) / dn), true};
}

Measured blockMean(std::span<const double> blockSums, std::uint64_t spinsPerBlock) {
    constexpr std::size_t kFewestBlocks = 10;  // fewer give no honest spread
    if (blockSums.size() < kFewestBlocks) return {};
    const double n = static_cast<double>(blockSums.size());
    const double per = static_cast<double>(spinsPerBlock);
    double sum = 0;
    for (double s : blockSums)
        sum += s / per;
    const double mean = sum / n;
    double sq = 0;
    for (double s : blockSums)
        sq += (s / per - mean) * (s / per - mean);
    const double se = std::sqrt(sq / (n - 1) / n);
    return {mean, se, kZ95 * se, true};
}

std::uint64_t histogramTotal(std::span<const std::uint64_t> counts) {
    std::uint64_t total = 0;
    for (std::uint64_t c : counts)
        total += c;
    return total;
}

Measured histogramMean(std::span<const std::uint64_t> counts, double theorySd) {
    const std::uint64_t total = histogramTotal(counts);
    if (total == 0) return {};
    double sum = 0;
    double sq = 0;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        sum += static_cast<double>(i) * static_cast<double>(counts[i]);
        sq += static_cast<double>(i) * static_cast<double>(i) * static_cast<double>(counts[i]);
    }
    const double n = static_cast<double>(total);
    const double mean = sum / n;
    const double sampleVar = n > 1 ? (sq - n * mean * mean) / (n - 1) : 0;
    return {mean, theorySd / std::sqrt(n), kZ95 * std::sqrt(sampleVar / n), true};
}

std::uint64_t histogramMedian(std::span<const std::uint64_t> counts) {
    const std::uint64_t total = histogramTotal(counts);
    std::uint64_t seen = 0;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        seen += counts[i];
        if (2 * seen >= total && total != 0) return i;
    }
    return 0;
}

double zScore(const Measured& m, double theory) {
    if (!m.valid || m.sigma == 0) return m.valid && m.value != theory ? INFINITY : 0;
    return (m.value - theory) / m.sigma;
}

}  // namespace sorayu::sim
