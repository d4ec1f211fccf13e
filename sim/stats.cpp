#include "stats.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sorayu::sim {

namespace {

constexpr double kNoChance = -std::numeric_limits<double>::infinity();
// Above this variance the binomial is normal to well within what an alarm needs,
// and summing its terms would take too long.
constexpr double kExactTailVariance = 1e6;

double logPmf(std::uint64_t k, std::uint64_t n, double p) {
    const double dk = static_cast<double>(k);
    const double dn = static_cast<double>(n);
    return std::lgamma(dn + 1) - std::lgamma(dk + 1) - std::lgamma(dn - dk + 1) + dk * std::log(p) +
           (dn - dk) * std::log1p(-p);
}

// log Q(z), Q the upper tail of the standard normal; asymptotic far out.
double logNormalUpper(double z) {
    if (z < 30) return std::log(0.5 * std::erfc(z / std::sqrt(2.0)));
    return -z * z / 2 - std::log(z * std::sqrt(2 * M_PI));
}

// The z >= 0 with log Q(z) = logTail, for a one-sided tail of at most 1/2.
double zForLogTail(double logTail) {
    if (logTail >= std::log(0.5)) return 0;
    double lo = 0, hi = 1;
    while (logNormalUpper(hi) > logTail)
        hi *= 2;
    for (int i = 0; i < 100; ++i) {
        const double mid = (lo + hi) / 2;
        (logNormalUpper(mid) > logTail ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

double plainZ(const Measured& m, double theory) {
    if (m.sigma == 0) return m.value == theory ? 0 : (m.value > theory ? INFINITY : -INFINITY);
    return (m.value - theory) / m.sigma;
}

}  // namespace

Measured proportion(std::uint64_t k, std::uint64_t n, double p) {
    if (n == 0) return {};
    const double dn = static_cast<double>(n);
    const double v = static_cast<double>(k) / dn;
    const double z2 = kZ95 * kZ95;
    const double centre = (v + z2 / (2 * dn)) / (1 + z2 / dn);
    const double half = kZ95 / (1 + z2 / dn) * std::sqrt(v * (1 - v) / dn + z2 / (4 * dn * dn));
    Measured m;
    m.value = v;
    m.sigma = std::sqrt(p * (1 - p) / dn);
    // At 0 or n the bound is exact: rounding must not leave the measured share outside.
    m.lo = k == 0 ? 0.0 : std::clamp(centre - half, 0.0, v);
    m.hi = k == n ? 1.0 : std::clamp(centre + half, v, 1.0);
    m.valid = true;
    m.binomial = true;
    m.k = k;
    m.n = n;
    return m;
}

Measured normalMean(double value, double sigma, double halfWidth95) {
    Measured m;
    m.value = value;
    m.sigma = sigma;
    m.lo = value - halfWidth95;
    m.hi = value + halfWidth95;
    m.valid = true;
    return m;
}

Measured within(Measured m, double least, double most) {
    m.lo = std::clamp(m.lo, least, most);
    m.hi = std::clamp(m.hi, least, most);
    return m;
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
    const double sampleVar = n > 1 ? std::max(0.0, (sq - n * mean * mean) / (n - 1)) : 0;
    // One value says nothing of the spread: the interval then uses the theory's.
    const double sd = n > 1 ? std::sqrt(sampleVar) : theorySd;
    return normalMean(mean, theorySd / std::sqrt(n), kZ95 * sd / std::sqrt(n));
}

std::uint64_t histogramQuantile(std::span<const std::uint64_t> counts, double q) {
    const double total = static_cast<double>(histogramTotal(counts));
    double seen = 0;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        seen += static_cast<double>(counts[i]);
        if (seen > 0 && seen >= q * total) return i;
    }
    return 0;
}

std::uint64_t histogramAtOrAbove(std::span<const std::uint64_t> counts, std::uint64_t from) {
    std::uint64_t n = 0;
    for (std::size_t i = static_cast<std::size_t>(std::min<std::uint64_t>(from, counts.size()));
         i < counts.size(); ++i)
        n += counts[i];
    return n;
}

double logUpperTail(std::uint64_t k, std::uint64_t n, double p) {
    if (k == 0) return 0;
    if (k > n || p <= 0) return kNoChance;
    if (p >= 1) return 0;
    // Terms fall from k on once k is above the mean; summed until they no longer count.
    const double first = logPmf(k, n, p);
    double sum = 1, term = 1;
    const double odds = p / (1 - p);
    for (std::uint64_t j = k; j < n; ++j) {
        term *= static_cast<double>(n - j) / static_cast<double>(j + 1) * odds;
        sum += term;
        if (term < sum * 1e-17) break;
    }
    return first + std::log(sum);
}

double logLowerTail(std::uint64_t k, std::uint64_t n, double p) {
    if (k >= n) return 0;
    return logUpperTail(n - k, n, 1 - p);
}

double zScore(const Measured& m, double theory) {
    if (!m.valid) return 0;
    const double z = plainZ(m, theory);
    if (!m.binomial || theory <= 0 || theory >= 1) return z;
    const double dn = static_cast<double>(m.n);
    if (dn * theory * (1 - theory) > kExactTailVariance) return z;
    const bool above = static_cast<double>(m.k) > dn * theory;
    const double logTail = above ? logUpperTail(m.k, m.n, theory) : logLowerTail(m.k, m.n, theory);
    const double exact = zForLogTail(logTail);
    if (exact == 0) return 0;  // no sign on a count at the centre
    return above ? exact : -exact;
}

double alarmRate() {
    return std::erfc(kAlarmSigmas / std::sqrt(2.0));
}

bool beyondAlarm(const Measured& m, double theory) {
    return m.valid && std::fabs(zScore(m, theory)) > kAlarmSigmas;
}

double chanceOfAlarms(std::size_t flagged, std::size_t rows) {
    // Rows taken as independent, each with the alarm rate: P(at least `flagged`).
    if (flagged == 0) return 1;
    if (flagged > rows) return 0;
    return std::exp(logUpperTail(flagged, rows, alarmRate()));
}

}  // namespace sorayu::sim
