// Without a UTF-8 locale the program switches the character type alone to UTF-8,
// and leaves a UTF-8 locale, and every other category, as they were.

#include <gtest/gtest.h>
#include <langinfo.h>

#include <clocale>
#include <string>

#include "window/program/text_codeset.h"

namespace sorayu::test {
namespace {

std::string localeOf(int category) {
    const char* name = std::setlocale(category, nullptr);
    return name != nullptr ? name : "";
}

// The process's locale as it was, back after each case.
class TextCodeset : public ::testing::TestWithParam<const char*> {
  protected:
    void TearDown() override { std::setlocale(LC_ALL, before.c_str()); }
    std::string before = localeOf(LC_ALL);
};

TEST_P(TextCodeset, ALocaleWithoutUtf8SwitchesTheCharacterTypeAloneToUtf8) {
    ASSERT_NE(std::setlocale(LC_ALL, GetParam()), nullptr);
    const std::string others = localeOf(LC_NUMERIC);  // glibc calls POSIX "C"
    const std::string taken = useUtf8Codeset();
    EXPECT_EQ(taken, localeOf(LC_CTYPE));
    EXPECT_STREQ(nl_langinfo(CODESET), "UTF-8");
    for (const int category : {LC_NUMERIC, LC_TIME, LC_COLLATE, LC_MONETARY, LC_MESSAGES})
        EXPECT_EQ(localeOf(category), others) << "category " << category;
}

INSTANTIATE_TEST_SUITE_P(Plain, TextCodeset, ::testing::Values("C", "POSIX"));

TEST(TextCodesetUtf8, AUtf8LocaleStaysAsItIs) {
    const std::string before = localeOf(LC_ALL);
    ASSERT_NE(std::setlocale(LC_ALL, "C.UTF-8"), nullptr);
    const std::string ctype = localeOf(LC_CTYPE);
    EXPECT_EQ(useUtf8Codeset(), "");
    EXPECT_EQ(localeOf(LC_CTYPE), ctype);
    std::setlocale(LC_ALL, before.c_str());
}

}  // namespace
}  // namespace sorayu::test
