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

}  // namespace
}  // namespace sorayu::test
