// The data counter window over the counter stage's seeded history: every label
// shows what the model holds, a few of them pinned, and the window keeps to its
// hall-unit conventions (title, icon, Esc, the accessibility tree's text).

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLCDNumber>
#include <QLabel>
#include <QTest>
#include <memory>

#include "counter/counter_text.h"
#include "counter/data_counter.h"
#include "qt_print.h"
#include "stages.h"
#include "window/counter/counter_window.h"
#include "window/counter/slump_graph.h"
#include "window/face/picture_store.h"
#include "window/face/qt_convert.h"
#include "window/program/board_window.h"
#include "window/program/mute_action.h"
#include "window/sound/sound_player.h"

namespace sorayu::test {
namespace {

using stage::Stage;

struct StagedCounter {
    explicit StagedCounter(bool open = true)
        : m(std::make_unique<stage::StageSource>(Stage::Counter, stage::kStageSeed)),
          counter(m, [this] { return stage::counterStartWallMs() + m.now(); }),
          window(m, pictures, QUrl(), {}) {
        driven = stage::driveTo(m, Stage::Counter);
        window.attachCounter(counter);
        window.show();
        if (open) window.toggleCounter();
        window.refresh();
    }
    Machine m;
    DataCounter counter;
    PictureStore pictures;
    BoardWindow window;
    std::string driven;
};

QString text(QLabel* l) {
    return l == nullptr ? QStringLiteral("<no label>") : l->text();
}

TEST(CounterWindow, ShowsTheStagedHistoryExactly) {
    StagedCounter s;
    ASSERT_EQ(s.driven, "");
    CounterWindow* w = s.window.counterWindow();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    const CounterFigures f = s.counter.figures();

    // Pinned: the stage's seed and 600 spins give these, whatever the model says.
    EXPECT_EQ(text(w->figure(QStringLiteral("総回転数"))), QStringLiteral("600"));
    EXPECT_EQ(text(w->figure(QStringLiteral("大当たり回数"))),
              QStringLiteral("20  (確変 11 / 通常 9)"));
    EXPECT_EQ(text(w->figure(QStringLiteral("最大はまり"))), QStringLiteral("129"));
    EXPECT_EQ(text(w->figure(QStringLiteral("最大連チャン"))), QStringLiteral("4連"));
    EXPECT_EQ(text(w->figure(QStringLiteral("差玉"))), QStringLiteral("+1779"));
    EXPECT_EQ(text(w->figure(QStringLiteral("通常時 理論"))), QStringLiteral("1/60.48"));
    EXPECT_EQ(text(w->figure(QStringLiteral("確変中 理論"))), QStringLiteral("1/7.875"));
    EXPECT_EQ(text(w->figure(QStringLiteral("通常時 盤面表記"))), QStringLiteral("1/58.14"));
    EXPECT_EQ(text(w->figure(QStringLiteral("確変中 盤面表記"))), QStringLiteral("1/7.41"));
    const QString newest[CounterWindow::kHistoryColumns] = {
        QStringLiteral("20"),       QStringLiteral("72"),       QStringLiteral("確変"),
        QStringLiteral("晴れ予告"), QStringLiteral("初当たり"), QStringLiteral("11:04:28")};
    for (int c = 0; c < CounterWindow::kHistoryColumns; ++c)
        EXPECT_EQ(w->historyCell(0, c)->text(), newest[c]) << "column " << c;

    // Against the model: the digits, the odds and every history row.
    EXPECT_EQ(w->sinceHitDigits()->intValue(), static_cast<int>(f.sinceHit));
    EXPECT_EQ(text(w->figure(QStringLiteral("通常時 実測"))),
              QString::fromStdString(oddsText(static_cast<double>(f.modeHits[kNormal]) /
                                              static_cast<double>(f.modeSpins[kNormal]))));
    const HitHistory& h = s.counter.history();
    ASSERT_GE(h.kept(), static_cast<std::size_t>(CounterWindow::kHistoryRows));
    for (int r = 0; r < CounterWindow::kHistoryRows; ++r) {
        const HitHistory::Entry& e = h.newest(static_cast<std::size_t>(r));
        const QString row[CounterWindow::kHistoryColumns] = {
            QString::number(e.number),
            QString::number(e.hit.sinceLast),
            QString::fromStdString(hitTypeText(e.hit)),
            toQString(hitShowWords(e.hit.show)),
            QString::fromStdString(chainPlaceText(e.hit.chain)),
            QString::fromStdString(timeOfDayText(e.wallMs))};
        for (int c = 0; c < CounterWindow::kHistoryColumns; ++c)
            EXPECT_EQ(w->historyCell(r, c)->text(), row[c]) << "row " << r << ", column " << c;
    }
    EXPECT_EQ(w->graph()->accessibleDescription(), SlumpGraph::describe(s.counter.slump()));
}

TEST(CounterWindow, HasItsTitleAndIconAndClosesWithEscOrItsToggle) {
    StagedCounter s;
    CounterWindow* w = s.window.counterWindow();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("データカウンター"));
    EXPECT_FALSE(w->windowIcon().isNull());
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(w, &esc);
    EXPECT_FALSE(w->isVisible());
    s.window.toggleCounter();
    EXPECT_TRUE(w->isVisible());
    s.window.toggleCounter();
    EXPECT_FALSE(w->isVisible());
    // The face is still there: the counter closes alone.
    EXPECT_TRUE(s.window.isVisible());
}

// The face's keys reach whichever of the two windows is active, and run once there:
// M mutes and unmutes (twice gives back the start), D closes the counter. Starting
// muted opens no audio device.
TEST(CounterWindow, TheFacesKeysWorkInEitherWindow) {
    for (const bool inCounter : {false, true}) {
        SCOPED_TRACE(inCounter ? "the counter active" : "the face active");
        StagedCounter s;
        SoundPlayer sound(true);
        addMuteAction(*s.window.faceMenu(), sound);
        CounterWindow* counter = s.window.counterWindow();
        QWidget* active = inCounter ? static_cast<QWidget*>(counter) : &s.window;
        active->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(active));

        QTest::keyClick(active, Qt::Key_M);
        EXPECT_FALSE(sound.muted()) << "M did not reach the active window";
        QTest::keyClick(active, Qt::Key_M);
        EXPECT_TRUE(sound.muted()) << "the second M did not mute again";
        ASSERT_TRUE(counter->isVisible());
        QTest::keyClick(active, Qt::Key_D);
        EXPECT_FALSE(counter->isVisible()) << "D did not close the counter";
        EXPECT_TRUE(s.window.isVisible());
    }
}

// While closed the counter redraws nothing; opened, it shows every change since.
TEST(CounterWindow, OpenedLateShowsEverythingSinceStart) {
    StagedCounter s;
    CounterWindow* w = s.window.counterWindow();
    s.window.toggleCounter();
    ASSERT_FALSE(w->isVisible());
    const QString before = text(w->figure(QStringLiteral("総回転数")));
    s.m.advanceTo(s.m.now() + 60000);  // ten spins or so, the counter closed
    s.window.refresh();
    EXPECT_EQ(text(w->figure(QStringLiteral("総回転数"))), before);
    s.window.toggleCounter();
    EXPECT_EQ(text(w->figure(QStringLiteral("総回転数"))),
              QString::number(s.counter.figures().spins));
    EXPECT_NE(text(w->figure(QStringLiteral("総回転数"))), before);
}

// The face opens without the counter's window: it is built at its first opening,
// showing the count of all play since the start.
TEST(CounterWindow, BuiltAtItsFirstOpeningWithEverythingSinceStart) {
    StagedCounter s(false);
    const auto counterWindows = [&s] {
        int n = 0;
        for (const QWidget* c : s.window.findChildren<QWidget*>())
            n += c->isWindow() && c->windowTitle() == QStringLiteral("データカウンター");
        return n;
    };
    EXPECT_EQ(counterWindows(), 0);
    s.m.advanceTo(s.m.now() + 60000);
    s.window.refresh();
    s.window.toggleCounter();
    EXPECT_EQ(counterWindows(), 1);
    CounterWindow* w = s.window.counterWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(text(w->figure(QStringLiteral("総回転数"))),
              QString::number(s.counter.figures().spins));
}

// Screen readers read the figures as text: a value's label is its text, the
// large digits carry their caption and their number.
TEST(CounterWindow, ItsFiguresAreTextInTheAccessibilityTree) {
    StagedCounter s;
    CounterWindow* w = s.window.counterWindow();
    QLabel* spins = w->figure(QStringLiteral("総回転数"));
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(spins);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("600"));
    QAccessibleInterface* digits = QAccessible::queryAccessibleInterface(w->sinceHitDigits());
    ASSERT_NE(digits, nullptr);
    EXPECT_EQ(digits->text(QAccessible::Name), QStringLiteral("現在の回転数"));
    EXPECT_EQ(digits->text(QAccessible::Description),
              QString::number(s.counter.figures().sinceHit));
}

}  // namespace
}  // namespace sorayu::test
