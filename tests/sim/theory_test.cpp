// The exact rates the report measures against, worked out by hand from the draws.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "counter/mode_chain.h"
#include "counter/theory.h"

namespace sorayu::sim {
namespace {

struct Rate {
    const char* name;
    Fraction (*rate)();
    Fraction expected;
};

const Rate kRates[] = {
    {"ReachNormal", [] { return theory::reachPerSpin(kNormal); }, {25, 168}},
    {"ReachKakuhen", [] { return theory::reachPerSpin(kKakuhen); }, {8, 21}},
    {"HitNormal", [] { return theory::hitPerSpin(kNormal); }, {25, 1512}},
    {"HitKakuhen", [] { return theory::hitPerSpin(kKakuhen); }, {8, 63}},
    {"KakuhenShare", theory::kakuhenShareOfHits, {17, 35}},
    {"ReLotteryShare", theory::reLotteryShareOfHits, {9, 70}},
    // Three emblem draws of fifteen light it; one presentation value of twenty rains.
    {"EmblemShare", theory::premiumEmblemShareOfHits, {3, 15}},
    {"RainShare", theory::premiumRainShareOfHits, {1, 20}},
    {"MeanChain", theory::meanChainLength, {35, 18}},
    // 17·25 against 18·192 (in 1512ths): the mode's stationary share.
    {"KakuhenSpins", theory::kakuhenShareOfSpins, {425, 3881}},
    // Normal: 2/9 against 12·8/9; weather: 6 hits against 6 + 12/3 misses; parade 12 against 2.
    {"NormalReachNormal",
     [] { return theory::reliability(Notice::NormalReach, kNormal); },
     {1, 49}},
    {"NormalReachKakuhen",
     [] { return theory::reliability(Notice::NormalReach, kKakuhen); },
     {1, 13}},
    {"WeatherNormal", [] { return theory::reliability(Notice::Weather, kNormal); }, {3, 43}},
    {"WeatherKakuhen", [] { return theory::reliability(Notice::Weather, kKakuhen); }, {3, 13}},
    {"ParadeNormal", [] { return theory::reliability(Notice::Parade, kNormal); }, {3, 7}},
    {"ParadeKakuhen", [] { return theory::reliability(Notice::Parade, kKakuhen); }, {3, 4}},
    // The super reach a weather notice announces: 6 hit shares against 6 miss shares,
    // so its reliability is the mode's hit per reach.
    {"WeatherSuperNormal",
     [] { return theory::reliability(Notice::WeatherSuper, kNormal); },
     {1, 9}},
    {"WeatherSuperKakuhen",
     [] { return theory::reliability(Notice::WeatherSuper, kKakuhen); },
     {1, 3}},
    // (3456·25/1512 + 425·8/63) / 3881 hits a spin: 1/34.929.
    {"HitOverall", theory::hitPerSpinOverall, {1000, 34929}},
    // 370 · 1000/34929 against 11 · 3456/3881: 108.14 %.
    {"PayoutRatio", theory::payoutRatio, {23125, 21384}},
    {"RainAlwaysHits", [] { return theory::reliability(Notice::PremiumRain, kNormal); }, {1, 1}},
    {"EmblemAlwaysHits",
     [] { return theory::reliability(Notice::PremiumEmblem, kKakuhen); },
     {1, 1}},
};

class ExactRate : public ::testing::TestWithParam<Rate> {};

TEST_P(ExactRate, MatchesTheHandWorkedFraction) {
    const Fraction f = GetParam().rate();
    EXPECT_EQ(f.num, GetParam().expected.num);
    EXPECT_EQ(f.den, GetParam().expected.den);
}

INSTANTIATE_TEST_SUITE_P(Table, ExactRate, ::testing::ValuesIn(kRates),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(Theory, PointsPerSpinBalancesCostAgainstPayoutsOverTheModeChain) {
    // 370 per hit over all spins, less 11 for each spin in normal mode.
    const double k = 425.0 / 3881.0;
    const double hits = (1 - k) * 25.0 / 1512.0 + k * 8.0 / 63.0;
    EXPECT_NEAR(theory::pointsPerSpin().value(), 370 * hits - 11 * (1 - k), 1e-12);
}

// The geometric law written out term by term, against which the closed forms of
// the theory are checked.
double spinsToHitProbability(Mode m, std::uint64_t spins) {
    const double p = theory::hitPerSpin(m).value();
    return std::pow(1 - p, static_cast<double>(spins - 1)) * p;
}

// The least k with P(K <= k) >= 1/2, in closed form.
std::uint64_t spinsToHitMedian(Mode m) {
    const double p = theory::hitPerSpin(m).value();
    return static_cast<std::uint64_t>(std::ceil(std::log(0.5) / std::log(1 - p)));
}

TEST(Theory, DistributionsSumToOneAndTheMedianSplitsTheGeometric) {
    for (Mode m : {kNormal, kKakuhen}) {
        double total = 0;
        double below = 0;
        const std::uint64_t median = spinsToHitMedian(m);
        for (std::uint64_t k = 1; k < 20000; ++k) {
            total += spinsToHitProbability(m, k);
            if (k < median) below += spinsToHitProbability(m, k);
            if (k == 10 || k == 300) {
                EXPECT_NEAR(theory::spinsToHitAtMost(m, k), total, 1e-12) << "P(K <= " << k << ")";
            }
        }
        EXPECT_NEAR(total, 1.0, 1e-9);
        EXPECT_LT(below, 0.5);
        EXPECT_GE(below + spinsToHitProbability(m, median), 0.5);
    }
    double chains = 0;
    for (std::uint64_t k = 1; k < 200; ++k)
        chains += theory::chainLengthProbability(k);
    EXPECT_NEAR(chains, 1.0, 1e-12);
}

struct Percentile {
    Mode mode;
    double share;
    std::uint64_t spins;
};

// Spins to a hit in normal mode by which 25 ... 99.9 % of hits have come.
const Percentile kPercentiles[] = {{kNormal, 0.25, 18}, {kNormal, 0.5, 42},   {kNormal, 0.75, 84},
                                   {kNormal, 0.9, 139}, {kNormal, 0.99, 277}, {kNormal, 0.999, 415},
                                   {kKakuhen, 0.5, 6}};

TEST(Theory, SpinsToHitPercentilesAreTheLeastSpinsReachingTheShare) {
    for (const Percentile& c : kPercentiles) {
        EXPECT_EQ(theory::spinsToHitQuantile(c.mode, c.share), c.spins) << c.share;
        EXPECT_GE(theory::spinsToHitAtMost(c.mode, c.spins), c.share);
        EXPECT_LT(theory::spinsToHitAtMost(c.mode, c.spins - 1), c.share);
    }
    EXPECT_EQ(theory::spinsToHitQuantile(kNormal, 0.5), spinsToHitMedian(kNormal));
    // P(K >= k) is what is left after k - 1 misses.
    EXPECT_NEAR(theory::spinsToHitAtLeast(kNormal, 300), std::pow(1 - 25.0 / 1512, 299), 1e-15);
    EXPECT_NEAR(theory::spinsToHitAtLeast(kNormal, 1), 1.0, 1e-15);
}

// The variance of a sum over spins, worked out the long way: the chain of
// (mode, outcome) pairs, its covariances lag by lag.
double varianceByLags(const ChainModel& m, const SpinValue& f, int lags) {
    constexpr int kStates = 6;  // mode * 3 + outcome
    auto mode = [](int s) { return s / 3; };
    auto next = [](int s) { return s % 3 == 2 ? 1 : (s % 3 == 1 ? 0 : s / 3); };
    auto prob = [&](int s) { return m.outcomeProbability(s / 3, static_cast<Outcome>(s % 3)); };
    auto value = [&](int s) {
        return f[static_cast<std::size_t>(s / 3)][static_cast<std::size_t>(s % 3)];
    };
    const double k = m.kakuhenShareOfSpins();
    std::vector<double> pi(kStates);
    double mean = 0;
    for (int s = 0; s < kStates; ++s) {
        pi[static_cast<std::size_t>(s)] = (mode(s) == 1 ? k : 1 - k) * prob(s);
        mean += pi[static_cast<std::size_t>(s)] * value(s);
    }
    double var = 0;
    for (int s = 0; s < kStates; ++s)
        var += pi[static_cast<std::size_t>(s)] * (value(s) - mean) * (value(s) - mean);
    // h(s) = E[f(Y_j) - mean | Y_0 = s], stepped forward one lag at a time.
    std::vector<double> h(kStates);
    for (int s = 0; s < kStates; ++s)
        h[static_cast<std::size_t>(s)] = value(s) - mean;
    for (int lag = 1; lag <= lags; ++lag) {
        std::vector<double> stepped(kStates, 0);
        for (int s = 0; s < kStates; ++s)
            for (int t = 0; t < kStates; ++t)
                if (mode(t) == next(s))
                    stepped[static_cast<std::size_t>(s)] +=
                        prob(t) * h[static_cast<std::size_t>(t)];
        h = stepped;
        for (int s = 0; s < kStates; ++s)
            var += 2 * pi[static_cast<std::size_t>(s)] * (value(s) - mean) *
                   h[static_cast<std::size_t>(s)];
    }
    return var;
}

TEST(ModeChain, VarianceOfASumMatchesTheCovariancesLagByLag) {
    const ChainModel m = theory::chainModel();
    const SpinValue kInKakuhen = {{{0, 0, 0}, {1, 1, 1}}};
    const SpinValue kHits = {{{0, 1, 1}, {0, 1, 1}}};
    for (const SpinValue& f : {kInKakuhen, kHits, theory::pointsOfASpin()}) {
        const double closed = chainVariancePerSpin(m, f);
        EXPECT_NEAR(closed, varianceByLags(m, f, 3000), 1e-9 * closed);
    }
    // The share of kakuhen spins: k(1 - k)(1 + λ)/(1 - λ), λ = 1 - a - b.
    const double k = theory::kakuhenShareOfSpins().value();
    const double lambda = 1 - 25.0 / 1512 * 17 / 35 - 8.0 / 63 * 18 / 35;
    EXPECT_NEAR(chainVariancePerSpin(m, kInKakuhen), k * (1 - k) * (1 + lambda) / (1 - lambda),
                1e-12);
    EXPECT_NEAR(chainMean(m, theory::pointsOfASpin()), theory::pointsPerSpin().value(), 1e-12);
    EXPECT_NEAR(m.kakuhenShareOfSpins(), k, 1e-15);
}

}  // namespace
}  // namespace sorayu::sim
