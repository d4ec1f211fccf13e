// The report tests the odds the face prints against the data; they must be the
// odds the face really shows, so a change to either side is seen here.

#include <gtest/gtest.h>

#include <string>

#include "board/face_design.h"
#include "report_tables.h"

namespace sorayu::sim {
namespace {

TEST(PrintedFigures, TheReportTestsTheOddsTheFaceShows) {
    const FaceDesign face = designFace();
    const std::string hitOdds = face.elements[el::Siyou(0).index].caption;
    const std::string kakuhenShare = face.elements[el::Siyou(1).index].caption;
    const Tally none;
    for (const ReportTable& table : reportTables(none)) {
        if (!table.testsPrintedFigures) continue;
        ASSERT_EQ(table.rows.size(), 3U);
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_NE(hitOdds.find(table.rows[i].theoryText), std::string::npos)
                << "the face prints \"" << hitOdds << "\", the report tests "
                << table.rows[i].theoryText;
        }
        EXPECT_NE(kakuhenShare.find(table.rows[2].theoryText), std::string::npos)
            << "the face prints \"" << kakuhenShare << "\", the report tests "
            << table.rows[2].theoryText;
        return;
    }
    FAIL() << "no table tests the printed figures";
}

}  // namespace
}  // namespace sorayu::sim
