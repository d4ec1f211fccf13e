// What a message quotes stays one line of plain text.

#include "text/one_line.h"

#include <gtest/gtest.h>

namespace sorayu {
namespace {

TEST(OneLine, ShowsControlCharactersAsEscapesAndKeepsTheRest) {
    const struct {
        std::string_view given, shown;
    } kCases[] = {
        {"plain ./a b.json", "plain ./a b.json"},
        {"a\nb\r\tc", "a\\nb\\r\\tc"},
        {"\x1b[31mred", "\\x1b[31mred"},
        {std::string_view("nul\0end", 7), "nul\\x00end"},
        {"\x7f\x01", "\\x7f\\x01"},
        {"総回転数 \xff", "総回転数 \xff"},  // text beyond ASCII as it is, valid or not
        {"", ""},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(oneLine(c.given), c.shown);
}

}  // namespace
}  // namespace sorayu
