// A long seeded run: every measured rate lies within 4 standard errors of theory.
// A fault in a step's draw or in how the simulator reads play moves a rate far
// beyond that; chance alone does so about once in 16000 rates.

#include <gtest/gtest.h>

#include "report_tables.h"
#include "run.h"

namespace sorayu::sim {
namespace {

constexpr std::uint64_t kSeed = 20240601;
constexpr std::uint64_t kSpins = 200000;  // two runs of 100000

Tally longRun() {
    return runMany(kSeed, kSpins, 2, false, nullptr);
}

// Every row of every table the report prints, the mode-chain rates (points per spin,
// kakuhen spins, 機械割) and the はまり percentiles included; the face's printed
// figures are not the theory and are left out.
void everyReportRow(const Tally& t) {
    for (const ReportTable& table : reportTables(t)) {
        if (table.testsPrintedFigures) continue;
        for (const Row& r : table.rows) {
            ASSERT_TRUE(r.measured.valid) << table.key << ": " << r.label;
            EXPECT_FALSE(r.flagged()) << table.key << ": " << r.label << ", theory " << r.theoryText
                                      << ", measured " << r.measured.value << ", z " << r.z();
            if (!r.test) {
                EXPECT_LE(r.measured.lo, r.measured.value) << r.label;
                EXPECT_GE(r.measured.hi, r.measured.value) << r.label;
            }
        }
    }
}

// One run feeds every check: it is the slow part.
TEST(Rates, OfASeededLongRunLieWithinFourSigmaOfTheory) {
    const Tally t = longRun();
    ASSERT_EQ(t.spins, kSpins);
    everyReportRow(t);
}

}  // namespace
}  // namespace sorayu::sim
