// The controls of the sound: the M key and the face's menu, and the command line.

#include <gtest/gtest.h>

#include <QMenu>
#include <QTest>
#include <QWidget>

#include "case_name.h"
#include "window/program/command_line.h"
#include "window/program/face_menu.h"
#include "window/program/mute_action.h"
#include "window/sound/sound_player.h"

namespace sorayu::test {
namespace {

// Starting muted opens no audio device, so these run on any machine.
TEST(SoundControls, MuteIsOneActionForTheKeyMAndTheFacesMenu) {
    QWidget window;
    auto* face = new QWidget(&window);
    SoundPlayer sound(true);
    FaceMenu menu(face);
    QAction* mute = addMuteAction(menu, sound);

    EXPECT_EQ(mute->shortcut(), QKeySequence(Qt::Key_M));
    EXPECT_EQ(mute->shortcutContext(), Qt::WindowShortcut);
    EXPECT_TRUE(window.actions().contains(mute)) << "M works wherever the focus is";
    const auto* shown = face->findChild<QMenu*>();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->actions().contains(mute));
    EXPECT_EQ(face->contextMenuPolicy(), Qt::CustomContextMenu);
    EXPECT_TRUE(mute->isCheckable());
    EXPECT_TRUE(mute->isChecked()) << "the menu shows that play started muted";

    mute->trigger();
    EXPECT_FALSE(sound.muted());
    EXPECT_FALSE(mute->isChecked());
    mute->trigger();
    EXPECT_TRUE(sound.muted());
}

// A window that shares the face's keys takes every item's key, whether the item
// came before it or after; the key runs the one action once.
TEST(SoundControls, AWindowSharingTheFacesKeysTakesItemsBeforeAndAfterIt) {
    for (const bool sharedFirst : {false, true}) {
        SCOPED_TRACE(sharedFirst ? "shared before the item" : "shared after the item");
        QWidget face;
        QWidget other;
        SoundPlayer sound(true);
        FaceMenu menu(&face);
        if (sharedFirst) menu.shareKeysWith(&other);
        addMuteAction(menu, sound);
        if (!sharedFirst) menu.shareKeysWith(&other);
        face.show();
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));

        QTest::keyClick(&other, Qt::Key_M);
        EXPECT_FALSE(sound.muted()) << "M did not reach the sharing window";
        face.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&face));
        QTest::keyClick(&face, Qt::Key_M);
        EXPECT_TRUE(sound.muted()) << "M in the face's window did not toggle back";
    }
}

struct ArgsCase {
    const char* name;
    std::vector<std::string_view> args;
    bool mute, help, version;
    std::string error;
};

class CommandLineArgs : public ::testing::TestWithParam<ArgsCase> {};

TEST_P(CommandLineArgs, ParseAsDocumented) {
    const ArgsCase& c = GetParam();
    const CommandLine got = parseCommandLine(c.args);
    EXPECT_EQ(got.mute, c.mute);
    EXPECT_EQ(got.help, c.help);
    EXPECT_EQ(got.version, c.version);
    EXPECT_EQ(got.error, c.error);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineArgs,
    ::testing::Values(
        ArgsCase{"None", {}, false, false, false, ""},
        ArgsCase{"Mute", {"--mute"}, true, false, false, ""},
        ArgsCase{"Help", {"--help"}, false, true, false, ""},
        ArgsCase{"ShortHelp", {"-h"}, false, true, false, ""},
        ArgsCase{"Version", {"--version"}, false, false, true, ""},
        ArgsCase{
            "UnknownOption", {"--mute", "--loud"}, true, false, false, "unknown option '--loud'"},
        ArgsCase{
            "StrayArgument", {"game.ini"}, false, false, false, "unexpected argument 'game.ini'"},
        ArgsCase{
            "MuteTakesNoValue", {"--mute=yes"}, false, false, false, "unknown option '--mute=yes'"},
        // Found by fuzzing: the line break was printed as it stood.
        ArgsCase{"LineBreakInAnArgument",
                 {"a\r\nb"},
                 false,
                 false,
                 false,
                 "unexpected argument 'a\\r\\nb'"}),
    CaseName{});

// --zoom and --volume: their bounds and one past each, both spellings, and the
// values that are not plain whole numbers.
struct PercentCase {
    const char* name;
    std::vector<std::string_view> args;
    int zoom, volume;
    std::string error;
};

class PercentArgs : public ::testing::TestWithParam<PercentCase> {};

TEST_P(PercentArgs, TakeWholePercentagesInTheirRange) {
    const PercentCase& c = GetParam();
    const CommandLine got = parseCommandLine(c.args);
    EXPECT_EQ(got.error, c.error);
    if (c.error.empty()) {
        EXPECT_EQ(got.zoomPercent, c.zoom);
        EXPECT_EQ(got.volumePercent, c.volume);
    }
}

const std::string kZoomRange = "--zoom takes a whole percentage from 100 to 200, not '";
const std::string kVolumeRange = "--volume takes a whole percentage from 0 to 100, not '";

INSTANTIATE_TEST_SUITE_P(
    Table, PercentArgs,
    ::testing::Values(
        PercentCase{"Defaults", {}, 100, 100, ""},
        PercentCase{"LeastZoom", {"--zoom", "100"}, 100, 100, ""},
        PercentCase{"GreatestZoom", {"--zoom=200"}, 200, 100, ""},
        PercentCase{"ZoomBetweenSteps", {"--zoom", "125"}, 125, 100, ""},
        PercentCase{"ZoomBelowLeast", {"--zoom", "99"}, 0, 0, kZoomRange + "99'"},
        PercentCase{"ZoomPastGreatest", {"--zoom=201"}, 0, 0, kZoomRange + "201'"},
        PercentCase{"LeastVolume", {"--volume", "0"}, 100, 0, ""},
        PercentCase{"GreatestVolume", {"--volume=100"}, 100, 100, ""},
        PercentCase{"VolumePastGreatest", {"--volume", "101"}, 0, 0, kVolumeRange + "101'"},
        PercentCase{"NegativeVolume", {"--volume=-1"}, 0, 0, kVolumeRange + "-1'"},
        PercentCase{"SignedZoom", {"--zoom", "+150"}, 0, 0, kZoomRange + "+150'"},
        PercentCase{"PercentSign", {"--volume", "50%"}, 0, 0, kVolumeRange + "50%'"},
        PercentCase{"Fraction", {"--zoom", "150.5"}, 0, 0, kZoomRange + "150.5'"},
        PercentCase{"Empty", {"--volume="}, 0, 0, "--volume needs a value"},
        PercentCase{
            "Huge", {"--zoom", "99999999999999999999"}, 0, 0, kZoomRange + "99999999999999999999'"},
        PercentCase{"Missing", {"--mute", "--zoom"}, 0, 0, "--zoom needs a value"},
        PercentCase{"Both", {"--volume", "30", "--zoom", "200", "--mute"}, 200, 30, ""}),
    CaseName{});

}  // namespace
}  // namespace sorayu::test
