// The window's frame, push buttons, clock driver and fonts.

#include <QApplication>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>

#include "board/face_design.h"
#include "case_name.h"
#include "window/face/font_faces.h"
#include "window/face/qt_convert.h"
#include "window/program/clock_driver.h"
#include "window_fixture.h"

namespace sorayu::test {
namespace {

TEST_F(WindowTest, OpensWithTheDesignCaptionSizeAndFrame) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Sorayu"));
    EXPECT_EQ(window->size(), QSize(709, 666));
    const Qt::WindowFlags f = window->windowFlags();
    EXPECT_TRUE(f & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(f & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(f & Qt::WindowMaximizeButtonHint);
}

// Set once the face has painted its first frame, which it does not wait for.
TEST_F(WindowTest, TheIconComesAfterTheFirstFrameWithEverySize) {
    ASSERT_ASSET(symbolAsset(0));  // pictures and icon are generated together
    EXPECT_TRUE(window->windowIcon().isNull()) << "before any frame";
    render();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->windowIcon().isNull(); }, 20000))
        << "no icon after the first frame";
    const QList<QSize> sizes = window->windowIcon().availableSizes();
    for (int px : kIconSizesPx)
        EXPECT_TRUE(sizes.contains(QSize(px, px))) << px;
}

TEST_F(WindowTest, ResizingKeepsTheFaceWhereItWas) {
    const QImage before = render();
    window->resize(900, 800);
    const QImage after = render();
    EXPECT_EQ(after.copy(0, 0, 709, 666), before);
    EXPECT_EQ(after.pixelColor(850, 750), toColor(kButtonFace));
}

struct ButtonCase {
    const char* name;
    ElementId id;
    const char* caption;
};

class ButtonGeometry : public WindowTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ButtonGeometry, ButtonSitsAtItsModelBoxWithItsCaption) {
    const ButtonCase& c = GetParam();
    QPushButton* b = window->button(c.id);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->geometry(), toRectF(s.m->board.element(c.id).geo).toRect());
    EXPECT_EQ(b->text(), QString::fromUtf8(c.caption));
    EXPECT_TRUE(b->isEnabled());
    // Drawn above the face, in the design's green.
    const QImage shot = render();
    EXPECT_EQ(shot.pixelColor(b->geometry().topLeft() + QPoint(4, 4)), toColor(kGreen));
}

INSTANTIATE_TEST_SUITE_P(Buttons, ButtonGeometry,
                         ::testing::Values(ButtonCase{"Start", el::Start, "Start"},
                                           ButtonCase{"End", el::End, "End"},
                                           ButtonCase{"HomePage", el::Command1, "H P"}),
                         CaseName{});

TEST_F(WindowTest, StartHasTheFocusAndTabGoesStartEndHomePage) {
    QPushButton* start = window->button(el::Start);
    EXPECT_EQ(window->focusWidget(), start);
    QWidget* w = start;
    for (ElementId next : {el::End, el::Command1, el::Start}) {
        do {
            w = w->nextInFocusChain();
        } while (w->focusPolicy() == Qt::NoFocus);
        EXPECT_EQ(w, window->button(next));
    }
}

TEST_F(WindowTest, StartBeginsPlayOnceAndDisablesItself) {
    QPushButton* start = window->button(el::Start);
    EXPECT_FALSE(window->driver()->aimed());
    start->click();
    EXPECT_FALSE(s.m->board.enabled(el::Start));
    EXPECT_FALSE(start->isEnabled());
    EXPECT_TRUE(s.m->isOn(TimerId::Timer8));
    EXPECT_TRUE(window->driver()->aimed());
    start->click();  // disabled: nothing more happens
    EXPECT_EQ(s.m->ticks(TimerId::Timer8), 0u);
}

// Guards a trap: Start disabling itself passed the focus to End, so the next Space
// ended the game.
TEST_F(WindowTest, AfterStartAKeyPressCannotEndTheGame) {
    window->show();
    QApplication::setActiveWindow(window.get());
    window->button(el::Start)->setFocus(Qt::OtherFocusReason);
    window->button(el::Start)->click();
    EXPECT_NE(window->focusWidget(), window->button(el::End));
    EXPECT_NE(window->focusWidget(), window->button(el::Command1));
    for (const int key : {Qt::Key_Space, Qt::Key_Return}) {
        QWidget* target = window->focusWidget() ? window->focusWidget() : window.get();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &press);
        QCoreApplication::sendEvent(target, &release);
    }
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->driver()->aimed());
}

TEST_F(WindowTest, HomePageOpensTheAddressAndPlayGoesOn) {
    window->button(el::Start)->click();
    window->button(el::Command1)->click();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.front(), QUrl(QStringLiteral("https://home.test/")));
    EXPECT_TRUE(window->driver()->aimed());
}

TEST_F(WindowTest, EndClosesTheWindowAndStopsTheClock) {
    window->show();
    window->button(el::Start)->click();
    window->button(el::End)->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->driver()->aimed());
}

// Each face name of the design must reach a face that can draw Japanese.
class FontFace : public ::testing::TestWithParam<std::string_view> {};

TEST_P(FontFace, DesignFaceResolvesToAnInstalledJapaneseFace) {
    const QStringList subs = substitutesFor(GetParam());
    ASSERT_FALSE(subs.isEmpty());
    EXPECT_TRUE(QFontDatabase::writingSystems(subs.front()).contains(QFontDatabase::Japanese))
        << subs.front().toStdString();
    const QFont f = fontFor({GetParam(), 11.25, false, false});
    EXPECT_EQ(f.pixelSize(), 15);  // 11.25 pt at 96 dpi
    EXPECT_TRUE(QFontInfo(f).exactMatch() ||
                subs.contains(QFontInfo(f).family(), Qt::CaseInsensitive))
        << QFontInfo(f).family().toStdString();
}

INSTANTIATE_TEST_SUITE_P(DesignFaces, FontFace,
                         ::testing::Values(kFontPGothic, kFontPMincho, kFontSquareGothicS,
                                           kFontSquareGothic, kFontPop));

}  // namespace
}  // namespace sorayu::test
