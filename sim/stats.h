#pragma once
// Measured rates beside their theory, with error bars and an honest alarm.

#include <cstdint>
#include <span>
#include <string>

#include "counter/theory.h"

namespace sorayu::sim {

// A measurement: its value, the standard error of its value under the theory, and
// its own 95 % confidence interval. `valid` is false without data. A count of
// successes also keeps k and n, so its alarm comes from the exact binomial tails.
struct Measured {
    double value = 0;
    double sigma = 0;
    double lo = 0, hi = 0;
    bool valid = false;
    bool binomial = false;
    std::uint64_t k = 0, n = 0;
};

// The standard normal deviate of a two-sided 95 % interval.
inline constexpr double kZ95 = 1.959964;

// k successes in n trials, each with probability p by theory; Wilson interval.
Measured proportion(std::uint64_t k, std::uint64_t n, double p);
// A mean per unit with a known standard error under theory and a 95 % interval
// of half-width `halfWidth95` (both from the caller's model of the data).
Measured normalMean(double value, double sigma, double halfWidth95);
// The interval cut to what the figure can possibly be: a normal approximation on
// a short run reaches past it (a share below 0, a payout ratio under 0 %).
Measured within(Measured m, double least, double most);
// The mean of a histogram (count by value) with the theory's standard deviation.
Measured histogramMean(std::span<const std::uint64_t> counts, double theorySd);
std::uint64_t histogramTotal(std::span<const std::uint64_t> counts);
// The least value with at least the share q of the counts at or below it.
std::uint64_t histogramQuantile(std::span<const std::uint64_t> counts, double q);
std::uint64_t histogramAtOrAbove(std::span<const std::uint64_t> counts, std::uint64_t from);

// How far a measurement lies from theory, as the standard normal deviate with the
// same one-sided tail probability (exact for counts); 0 without data.
double zScore(const Measured& m, double theory);
// Beyond the alarm: a deviation a correct machine shows less often than a normal
// variable strays beyond 4σ (either side, 6.3e-5).
bool beyondAlarm(const Measured& m, double theory);
inline constexpr double kAlarmSigmas = 4.0;
double alarmRate();  // the two-sided chance per row, for a correct machine

// The chance that a correct machine shows at least `flagged` alarms among `rows`.
double chanceOfAlarms(std::size_t flagged, std::size_t rows);

// Exact tails of Binomial(n, p): P(X >= k) and P(X <= k), as natural logarithms.
double logUpperTail(std::uint64_t k, std::uint64_t n, double p);
double logLowerTail(std::uint64_t k, std::uint64_t n, double p);

}  // namespace sorayu::sim
