// A long seeded run: every measured rate lies within 4 standard errors of theory.
// A fault in a step's draw or in how the simulator reads play moves a rate far
// beyond that; chance alone does so about once in 16000 rates.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "counter/theory.h"
#include "report_tables.h"
#include "run.h"
#include "stats.h"

namespace sorayu::sim {
namespace {

constexpr std::uint64_t kSeed = 20240601;
constexpr std::uint64_t kSpins = 200000;  // two runs of 100000

Tally longRun() {
    return runMany(kSeed, kSpins, 2, false, nullptr);
}

void expectWithin4Sigma(const std::string& what, const Measured& m, Fraction theory) {
    ASSERT_TRUE(m.valid) << what;
    EXPECT_LE(std::fabs(zScore(m, theory.value())), kAlarmSigmas)
        << what << ": measured " << m.value << ", theory " << theory.num << "/" << theory.den;
}

void perModeRates(const Tally& t) {
    for (Mode m : {kNormal, kKakuhen}) {
        const ModeTally& mt = t.mode[m];
        const std::string mode = m == kNormal ? " normal" : " kakuhen";
        expectWithin4Sigma("reach" + mode,
                           proportion(mt.reaches, mt.spins, theory::reachPerSpin(m).value()),
                           theory::reachPerSpin(m));
        expectWithin4Sigma("hit" + mode,
                           proportion(mt.hits, mt.spins, theory::hitPerSpin(m).value()),
                           theory::hitPerSpin(m));
        for (std::size_t i = 0; i < kNotices; ++i) {
            const Fraction p = theory::reliability(static_cast<Notice>(i), m);
            expectWithin4Sigma("reliability " + std::to_string(i) + mode,
                               proportion(mt.noticeHits[i], mt.noticeReaches[i], p.value()), p);
        }
        const double p = theory::hitPerSpin(m).value();
        expectWithin4Sigma("spins to hit" + mode,
                           histogramMean(mt.spinsToHit, std::sqrt(1 - p) / p),
                           Fraction{1, 1} / theory::hitPerSpin(m));
    }
}

void sharesOfHitsAndMisses(const Tally& t) {
    ModeTally all = t.mode[kNormal];
    all.add(t.mode[kKakuhen]);
    const std::uint64_t misses = all.reaches - all.hits;
    auto share = [&](const char* what, std::uint64_t k, std::uint64_t n, Fraction p) {
        expectWithin4Sigma(what, proportion(k, n, p.value()), p);
    };
    share("kakuhen share", all.kakuhenHits, all.hits, theory::kakuhenShareOfHits());
    share("re-lottery share", all.reLotteries, all.hits, theory::reLotteryShareOfHits());
    share("emblem", all.premiumEmblems, all.hits, theory::premiumEmblemShareOfHits());
    share("rain", all.premiumRains, all.hits, theory::premiumRainShareOfHits());
    for (std::size_t i = 0; i < kHitShows; ++i) {
        share("hit show", all.hitShows[i], all.hits, theory::hitShow(static_cast<HitShow>(i)));
    }
    for (std::size_t i = 0; i < kMissShows; ++i) {
        share("miss show", all.missShows[i], misses, theory::missShow(static_cast<MissShow>(i)));
    }
}

// Every row of every table the report prints, the mode-chain rates (points per spin,
// kakuhen spins, 機械割) and the はまり percentiles included; the face's printed
// figures are not the theory and are left out.
void everyReportRow(const Tally& t) {
    for (const ReportTable& table : reportTables(t)) {
        if (table.testsPrintedFigures) continue;
        for (const Row& r : table.rows) {
            ASSERT_TRUE(r.measured.valid) << table.key << ": " << r.label;
            EXPECT_FALSE(r.flagged()) << table.key << ": " << r.label << " z " << r.z();
            if (!r.test) {
                EXPECT_LE(r.measured.lo, r.measured.value) << r.label;
                EXPECT_GE(r.measured.hi, r.measured.value) << r.label;
            }
        }
    }
}

void modeChainRates(const Tally& t) {
    const double q = theory::kakuhenShareOfHits().value();
    expectWithin4Sigma("chain length", histogramMean(t.streaks, std::sqrt(q) / (1 - q)),
                       theory::meanChainLength());
}

// One run feeds every check: it is the slow part.
TEST(Rates, OfASeededLongRunLieWithinFourSigmaOfTheory) {
    const Tally t = longRun();
    ASSERT_EQ(t.spins, kSpins);
    perModeRates(t);
    sharesOfHitsAndMisses(t);
    modeChainRates(t);
    everyReportRow(t);
}

}  // namespace
}  // namespace sorayu::sim
