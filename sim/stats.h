#pragma once
// Measured rates beside their theory, with error bars.

#include <cstdint>
#include <span>
#include <string>

#include "theory.h"

namespace sorayu::sim {

// A measurement: its value, the standard error of its value under the theory, and
// the half-width of its own 95 % confidence interval. `valid` is false without data.
struct Measured {
    double value = 0;
    double sigma = 0;
    double halfWidth95 = 0;
    bool valid = false;
};

// k successes in n trials, each with probability p by theory.
Measured proportion(std::uint64_t k, std::uint64_t n, double p);
// The mean per spin of block sums (each block kBlockSpins spins); the error comes
// from the spread of the block means, which absorbs the runs of kakuhen mode.
Measured blockMean(std::span<const double> blockSums, std::uint64_t spinsPerBlock);
// The mean of a histogram (count by value) with the theory's standard deviation.
Measured histogramMean(std::span<const std::uint64_t> counts, double theorySd);
std::uint64_t histogramMedian(std::span<const std::uint64_t> counts);
std::uint64_t histogramTotal(std::span<const std::uint64_t> counts);

// Standard errors between measurement and theory.
double zScore(const Measured& m, double theory);
inline constexpr double kAlarmSigmas = 4.0;

}  // namespace sorayu::sim
