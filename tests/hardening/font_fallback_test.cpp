// With only one Japanese font directory visible to fontconfig (CTest points
// FONTCONFIG_FILE at a generated fonts.conf), every face the design names still
// resolves to a family that draws Japanese.

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <string>

#include "board/face_design.h"
#include "qt_print.h"
#include "window/face/font_faces.h"
#include "window/face/qt_convert.h"

namespace sorayu {
namespace {

TEST(FontFallback, OnlyTheOneJapaneseDirectoryIsSeen) {
    if (qEnvironmentVariableIsEmpty("FONTCONFIG_FILE"))
        GTEST_SKIP() << "FONTCONFIG_FILE is not set: run through CTest";
    const QStringList families = QFontDatabase::families();
    EXPECT_FALSE(families.contains(QStringLiteral("Noto Sans CJK JP"))) << "the full set is seen";
    EXPECT_FALSE(families.contains(QStringLiteral("MotoyaLMaru")));
    EXPECT_FALSE(QFontDatabase::families(QFontDatabase::Japanese).isEmpty());
}

class DesignFace : public ::testing::TestWithParam<std::string_view> {};

TEST_P(DesignFace, ResolvesToAFamilyWithJapaneseGlyphs) {
    const QStringList subs = substitutesFor(GetParam());
    ASSERT_FALSE(subs.isEmpty()) << "no substitute at all";
    EXPECT_TRUE(QFontDatabase::writingSystems(subs.front()).contains(QFontDatabase::Japanese))
        << subs.front().toStdString();
    // The family Qt really draws with, through the substitution table.
    const QFont f = fontFor({GetParam(), 11.25, false, false});
    const QString used = QFontInfo(f).family();
    EXPECT_TRUE(QFontDatabase::writingSystems(used).contains(QFontDatabase::Japanese))
        << used.toStdString();
    const QFontMetrics metrics(f);
    for (const char* text : {"総回転数", "ポイント", "確変当たり", "（再抽選数）"}) {
        const QString s = QString::fromUtf8(text);
        for (QChar c : s)
            EXPECT_TRUE(metrics.inFont(c)) << text << " in " << used.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Faces, DesignFace,
                         ::testing::Values(kFontPGothic, kFontPMincho, kFontSquareGothicS,
                                           kFontSquareGothic, kFontPop),
                         [](const ::testing::TestParamInfo<std::string_view>& p) {
                             return "Face" + std::to_string(p.index);
                         });

}  // namespace
}  // namespace sorayu
