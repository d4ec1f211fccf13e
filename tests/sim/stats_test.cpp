// Intervals and alarms: right at small counts, where the normal approximation is not.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "stats.h"

namespace sorayu::sim {
namespace {

struct Interval {
    const char* name;
    std::uint64_t k, n;
    double lo, hi;  // Wilson, 95 %
};

const Interval kIntervals[] = {
    {"NoneOfOne", 0, 1, 0.0, 0.7935},
    {"OneOfThree", 1, 3, 0.0615, 0.7924},
    {"AllOfFive", 5, 5, 0.5655, 1.0},
    {"HalfOfAThousand", 500, 1000, 0.4691, 0.5309},
};

class WilsonInterval : public ::testing::TestWithParam<Interval> {};

TEST_P(WilsonInterval, StaysInsideZeroToOneAroundTheShare) {
    const Interval& c = GetParam();
    const Measured m = proportion(c.k, c.n, 0.5);
    ASSERT_TRUE(m.valid);
    EXPECT_NEAR(m.lo, c.lo, 5e-4);
    EXPECT_NEAR(m.hi, c.hi, 5e-4);
    EXPECT_LE(m.lo, m.value);
    EXPECT_GE(m.hi, m.value);
}

INSTANTIATE_TEST_SUITE_P(Table, WilsonInterval, ::testing::ValuesIn(kIntervals),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(Proportion, WithoutTrialsIsNoMeasurement) {
    EXPECT_FALSE(proportion(0, 0, 0.5).valid);
    EXPECT_FALSE(beyondAlarm(proportion(0, 0, 0.5), 0.5));
    EXPECT_EQ(zScore(Measured{}, 0.5), 0);
}

// P(X >= k) summed term by term from the binomial coefficients.
double upperTailBySum(std::uint64_t k, std::uint64_t n, double p) {
    double total = 0;
    for (std::uint64_t j = k; j <= n; ++j) {
        double c = 1;
        for (std::uint64_t i = 0; i < j; ++i)
            c = c * static_cast<double>(n - i) / static_cast<double>(i + 1);
        total +=
            c * std::pow(p, static_cast<double>(j)) * std::pow(1 - p, static_cast<double>(n - j));
    }
    return total;
}

TEST(BinomialTails, MatchTheTermByTermSum) {
    struct Case {
        std::uint64_t k, n;
        double p;
    };
    for (const Case c : std::vector<Case>{{1, 1, 1.0 / 49},
                                          {3, 3, 1.0 / 49},
                                          {5, 10, 0.3},
                                          {9, 20, 0.05},
                                          {30, 40, 0.5},
                                          {0, 7, 0.2}}) {
        EXPECT_NEAR(std::exp(logUpperTail(c.k, c.n, c.p)), upperTailBySum(c.k, c.n, c.p),
                    1e-12 + 1e-9 * upperTailBySum(c.k, c.n, c.p))
            << c.k << " of " << c.n;
        // The lower tail is the upper tail of the misses.
        EXPECT_NEAR(std::exp(logLowerTail(c.k, c.n, c.p)),
                    c.k == 0 ? std::pow(1 - c.p, static_cast<double>(c.n))
                             : 1 - upperTailBySum(c.k + 1, c.n, c.p),
                    1e-9)
            << c.k << " of " << c.n;
    }
}

struct Alarm {
    const char* name;
    std::uint64_t k, n;
    double p;
    bool flagged;
};

// The first two were false alarms of the normal approximation: one hit among one
// reach of a presentation that hits one time in 49 is z = +6.9 by it, yet happens
// one time in 49.
const Alarm kAlarms[] = {
    {"OneRareHitInOneTrial", 1, 1, 1.0 / 49, false},
    {"TwoRareHitsInTwoTrials", 2, 2, 1.0 / 49, false},
    {"ThreeRareHitsInThreeTrials", 3, 3, 1.0 / 49, true},  // 1 in 117649
    {"NoneOfTwentyAtOneHalf", 0, 20, 0.5, true},           // 1 in a million
    {"NoneOfTenAtOneHalf", 0, 10, 0.5, false},
    {"AMissWhereTheoryAlwaysHits", 99, 100, 1.0, true},
    {"AllHitsWhereTheoryAlwaysHits", 100, 100, 1.0, false},
    {"FourSigmaAboveAtLargeCounts", 5210, 10000, 0.5, true},
    {"ThreeSigmaBelowAtLargeCounts", 4850, 10000, 0.5, false},
};

class AlarmAtCounts : public ::testing::TestWithParam<Alarm> {};

TEST_P(AlarmAtCounts, FollowsTheExactTailChance) {
    const Alarm& c = GetParam();
    EXPECT_EQ(beyondAlarm(proportion(c.k, c.n, c.p), c.p), c.flagged)
        << "z " << zScore(proportion(c.k, c.n, c.p), c.p);
}

INSTANTIATE_TEST_SUITE_P(Table, AlarmAtCounts, ::testing::ValuesIn(kAlarms),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(ZScore, OfALargeCountIsThePlainOne) {
    const Measured m = proportion(5150, 10000, 0.5);
    EXPECT_NEAR(zScore(m, 0.5), 3.0, 0.05);
    const Measured far = proportion(5150000000, 10000000000, 0.5);  // beyond exact summing
    EXPECT_NEAR(zScore(far, 0.5), (0.515 - 0.5) / std::sqrt(0.25 / 1e10), 1e-6);
}

TEST(ChanceOfAlarms, IsTheBinomialTailOfTheRowRate) {
    EXPECT_NEAR(alarmRate(), 6.334e-5, 1e-8);
    EXPECT_DOUBLE_EQ(chanceOfAlarms(0, 12), 1);
    EXPECT_NEAR(chanceOfAlarms(1, 12), 1 - std::pow(1 - alarmRate(), 12), 1e-12);
    EXPECT_NEAR(chanceOfAlarms(2, 12), 66 * alarmRate() * alarmRate(), 1e-9);
    EXPECT_EQ(chanceOfAlarms(13, 12), 0);
}

TEST(Histogram, QuantilesCountsAndMeanWithoutData) {
    const std::vector<std::uint64_t> h = {0, 2, 0, 1, 1};  // 1, 1, 3, 4
    EXPECT_EQ(histogramQuantile(h, 0.25), 1u);
    EXPECT_EQ(histogramQuantile(h, 0.5), 1u);
    EXPECT_EQ(histogramQuantile(h, 0.75), 3u);
    EXPECT_EQ(histogramQuantile(h, 1.0), 4u);
    EXPECT_EQ(histogramAtOrAbove(h, 3), 2u);
    EXPECT_EQ(histogramAtOrAbove(h, 9), 0u);
    EXPECT_FALSE(histogramMean(std::vector<std::uint64_t>{}, 1.0).valid);
}

// The alarm asks how far the mean lies from theory under the theory's own spread;
// the interval describes the sample and takes the sample's spread.
TEST(Histogram, MeanIsJudgedByTheTheorySpreadAndBoundedByTheSamples) {
    const std::vector<std::uint64_t> h = {0, 2, 0, 1, 1};  // 1, 1, 3, 4: mean 2.25, sd 1.5
    const double theorySd = 3.0;
    const Measured m = histogramMean(h, theorySd);
    ASSERT_TRUE(m.valid);
    EXPECT_DOUBLE_EQ(m.value, 2.25);
    EXPECT_DOUBLE_EQ(m.sigma, theorySd / 2) << "the standard error under theory, 3 / sqrt(4)";
    EXPECT_NEAR(m.hi - m.value, 1.959964 * 1.5 / 2, 1e-6) << "the sample's 95 % half-width";
    EXPECT_NEAR(m.value - m.lo, 1.959964 * 1.5 / 2, 1e-6);
    EXPECT_DOUBLE_EQ(zScore(m, 0.75), 1.0) << "(2.25 - 0.75) / 1.5, not / 0.75";
    // One value has no spread of its own: the interval falls back on the theory's.
    const Measured one = histogramMean(std::vector<std::uint64_t>{0, 0, 1}, theorySd);
    EXPECT_DOUBLE_EQ(one.sigma, theorySd);
    EXPECT_NEAR(one.hi - one.value, 1.959964 * theorySd, 1e-6);
}

}  // namespace
}  // namespace sorayu::sim
