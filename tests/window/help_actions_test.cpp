// The keys' window lists every item of the face's menu with its keys, and the About
// window's licences are embedded whole.

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QKeySequence>
#include <QMenu>
#include <QRegularExpression>

#include "window/program/face_menu.h"
#include "window/program/help_actions.h"
#include "window/program/view_actions.h"
#include "window/program/volume_actions.h"
#include "window/sound/sound_player.h"
#include "window_fixture.h"

namespace sorayu::test {
namespace {

// Two checks work together here: the loop takes names and keys from the live menu and looks for
// them in the listing, and the fixed strings at the end hold whatever the menu contains.
TEST_F(WindowTest, TheKeysListingNamesEveryMenuItemWithItsKeys) {
    SoundPlayer sound(true, QString());
    addVolumeActions(*window->faceMenu(), sound);
    addViewActions(*window->faceMenu(), *window);
    addHelpActions(*window->faceMenu(), QStringLiteral("9.9.9"));
    // Items added after the help, one in a submenu: listed too, as the listing is
    // read from the menu when the window opens.
    auto* late = new QAction(QStringLiteral("後から(&L)"), window.get());
    late->setShortcut(QKeySequence(Qt::Key_L));
    window->faceMenu()->add(late);
    QMenu* sub = window->faceMenu()->addMenu(QStringLiteral("小メニュー"));
    sub->addAction(QStringLiteral("その中(&N)"))->setShortcut(QKeySequence(Qt::Key_N));

    const QString listing = keysListing(*window->faceMenu());
    int items = 0;
    QList<QAction*> actions = window->faceMenu()->actions();
    // QMenu::actions() gives only a menu's direct entries, so the submenu's are appended by hand;
    // the entry that opens the submenu is skipped in the loop.
    actions += sub->actions();
    for (const QAction* a : actions) {
        if (a->isSeparator() || a->menu() != nullptr) continue;
        ++items;
        QString name = a->text();
        // The bracketed letter goes first, while its ampersand is still there to match: "後から(&L)"
        // becomes "後から". The next removal handles a bare mnemonic, turning "&Open" into "Open".
        name.remove(QRegularExpression(QStringLiteral("\\(&.\\)")));
        name.remove(QLatin1Char('&'));
        EXPECT_TRUE(listing.contains(name.toHtmlEscaped())) << "no " << name.toStdString();
        for (const QKeySequence& k : a->shortcuts())
            EXPECT_TRUE(listing.contains(k.toString(QKeySequence::NativeText).toHtmlEscaped()))
                << "no key " << k.toString().toStdString() << " for " << name.toStdString();
    }
    // The two items added above count towards the nine, so the three add functions must supply at
    // least seven.
    EXPECT_GE(items, 9) << "the menu lost items";
    EXPECT_TRUE(listing.contains(QStringLiteral("小メニュー › その中")))
        << "a submenu's item is listed under its name";
    // This also catches an escaped ampersand, since "(&amp;" begins with the same two characters.
    EXPECT_FALSE(listing.contains(QStringLiteral("(&"))) << "a key's letter left in a name";
    for (const char* button : {"Start", "End", "H P"})
        EXPECT_TRUE(listing.contains(QLatin1String(button))) << "no button " << button;
    // Spelled out because the loop asks only for shortcuts the actions still have: an action that
    // lost Ctrl+Q would pass there and fail here.
    for (const char* key : {"F11", "Ctrl+Q", "F1", "Ctrl+0", "Esc"})
        EXPECT_TRUE(listing.contains(QLatin1String(key))) << "no " << key;
}

TEST(LicenceFiles, AreEmbeddedWhole) {
    for (const LicenceFile& l : kLicenceFiles) {
        QFile f(QString::fromUtf8(l.path));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << l.path << " is not embedded";
        const QByteArray text = f.readAll();
        // A floor in bytes, not an exact length, so a licence's text may change without touching
        // the test.
        EXPECT_GT(text.size(), 500) << l.path << " is cut short";
    }
}

}  // namespace
}  // namespace sorayu::test
