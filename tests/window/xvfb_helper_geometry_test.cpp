// The real-window scripts click where tests/support/xvfb-helpers.sh says the
// buttons are; those numbers must be where the model puts them.

#include <gtest/gtest.h>

#include <QRect>
#include <QSize>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "scripted_draw.h"
#include "window/face/qt_convert.h"
#include "window/program/board_window.h"

namespace sorayu::test {
namespace {

// name=value and name="a b c d" lines of the helper, numbers only. (No std::regex:
// GCC 12 warns inside it at -O2, and warnings are errors.)
std::map<std::string, std::string> helperSettings() {
    std::ifstream in(SORAYU_XVFB_HELPERS);
    std::map<std::string, std::string> out;
    std::string text;
    while (std::getline(in, text)) {
        const auto eq = text.find('=');
        if (text.rfind("xw_", 0) != 0 || eq == std::string::npos) continue;
        std::string value = text.substr(eq + 1);
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        if (!value.empty() && value.find_first_not_of("0123456789 ") == std::string::npos)
            out[text.substr(0, eq)] = value;
    }
    return out;
}

QRect box(const std::string& numbers) {
    std::istringstream in(numbers);
    int l = 0, t = 0, w = 0, h = 0;
    in >> l >> t >> w >> h;
    return {l, t, w, h};
}

TEST(XvfbHelper, ButtonsAndClientAreaAreWhereTheModelPutsThem) {
    const auto settings = helperSettings();
    ASSERT_FALSE(settings.empty()) << "cannot read " << SORAYU_XVFB_HELPERS;
    const ScriptedMachine s;
    EXPECT_EQ(QSize(std::stoi(settings.at("xw_client_w")), std::stoi(settings.at("xw_client_h"))),
              designClientSize());
    for (const auto& [name, id] :
         {std::pair{"xw_box_start", el::Start}, std::pair{"xw_box_end", el::End},
          std::pair{"xw_box_hp", el::Command1}}) {
        EXPECT_EQ(box(settings.at(name)), toRectF(s.m->board.element(id).geo).toRect()) << name;
    }
}

}  // namespace
}  // namespace sorayu::test
