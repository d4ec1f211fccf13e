// A showing in the window: it takes the face and the title, plays on its own
// machine, and leaves the player's machine exactly as it stood, ended normally, by
// Esc midway or by choosing another; play then goes on as if nothing had happened.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "board/face_design.h"
#include "case_name.h"
#include "counter/data_counter.h"
#include "flow/machine.h"
#include "showing/showing_play.h"
#include "window/counter/counter_window.h"
#include "window/face/board_widget.h"
#include "window/program/board_window.h"
#include "window/program/clock_driver.h"
#include "window/program/showing_driver.h"
#include "window/program/showings_menu.h"
#include "window_fixture.h"

namespace sorayu::test {
namespace {

constexpr std::uint64_t kSeed = 3838;
// The player's play is mid-spin when the showing is chosen.
constexpr VirtualMs kChosenAtMs = 21'000;
constexpr VirtualMs kPlayOnMs = 60'000;

// Everything play can see of a machine: its clock, every timer, the whole numbers,
// the draws taken and every element of its face.
std::string digest(const Machine& m) {
    std::ostringstream o;
    o << "now " << m.now() << " due " << m.nextDue().value_or(-1) << " draws " << m.drawCount()
      << "\n";
    for (std::size_t i = 0; i < kTimerCount; ++i) {
        const auto t = static_cast<TimerId>(i);
        o << timerName(t) << ' ' << m.isOn(t) << ' ' << m.interval(t) << ' ' << m.ticks(t) << "\n";
    }
    const PlayState& p = m.play;
    for (int v : p.Ind)
        o << v << ' ';
    for (std::int32_t v : p.Spin)
        o << v << ' ';
    o << p.TaiStep << ' ' << p.HitCell << ' ' << p.OutCell << "\nbg " << m.board.background().id
      << "\n";
    for (std::uint16_t i = 0; i < kElementCount; ++i) {
        const Element& e = m.board.element(ElementId{i});
        o << i << ' ' << e.geo.left << ',' << e.geo.top << ',' << e.geo.width << ',' << e.geo.height
          << ' ' << e.visible << ' ' << e.picture.id << ' ' << e.caption << ' ' << int{e.fore.r}
          << ',' << int{e.fore.g} << ',' << int{e.fore.b} << ' ' << int{e.back.r} << ','
          << int{e.back.g} << ',' << int{e.back.b} << ' ' << int{e.fill.r} << ',' << int{e.fill.g}
          << ',' << int{e.fill.b} << ' ' << e.enabled << "\n";
    }
    return o.str();
}

// The player's window on a real time the test holds, with its data counter, and a
// twin machine on the same seed that no showing ever interrupts.
class ShowingWindow : public ::testing::Test {
  protected:
    ShowingWindow()
        : window(player, storeAt(1.0), QUrl(), {}, nullptr, [this] { return realMs; }),
          menu(
              window, [this](const TimedCue& c) { heard.push_back(c.cue); },
              [this] { return realMs; }) {
        window.attachCounter(counter);
        twin.pressStart();
        window.button(el::Start)->click();
    }

    // Wakes the player's driver as planned until its clock reaches `v`.
    void playTo(VirtualMs v) {
        while (player.now() < v) {
            const auto at = window.driver()->wakeAtMs();
            ASSERT_TRUE(at) << "the player's clock is not aimed at " << player.now() << " ms";
            realMs = *at;
            window.driver()->wake();
        }
    }
    // Wakes the showing's driver as planned, until the showing ends or its clock
    // has run `forMs` since its spin began.
    void watch(VirtualMs forMs = kLongestSpinMs) {
        const VirtualMs until = menu.play()->startMs() + forMs;
        while (menu.on() && menu.play()->machine().now() < until) {
            const auto at = menu.driver()->wakeAtMs();
            ASSERT_TRUE(at) << "the showing's clock is not aimed";
            realMs = *at;
            menu.driver()->wake();
            if (!menu.on()) break;
            EXPECT_FALSE(window.driver()->aimed()) << "the player's clock runs during a showing";
            facePaintedAParade |= paradeOnFace();
        }
    }
    // Where Gun(0) waits, right of the face, it is not on it.
    bool paradeOnFace() const {
        return window.face()->paintedRect(el::Gun(0)).intersects(window.face()->rect());
    }
    // The twin plays to the player's time: the two must agree.
    void expectTwinAgrees() {
        twin.advanceTo(player.now());
        EXPECT_EQ(digest(player), digest(twin));
        EXPECT_EQ(counter.figures(), twinCounter.figures());
    }

    std::int64_t realMs = 0;
    Machine player{std::make_unique<SeededSource>(kSeed)};
    DataCounter counter{player, [] { return std::int64_t{0}; }};
    Machine twin{std::make_unique<SeededSource>(kSeed)};
    DataCounter twinCounter{twin, [] { return std::int64_t{0}; }};
    BoardWindow window;
    ShowingsMenu menu;
    std::vector<Cue> heard;
    bool facePaintedAParade = false;
};

enum class Ending { ItsOwnEnd, EscMidway, AnotherChosen };

struct EndingCase {
    const char* name;
    Ending ending;
    bool counterOpen;  // the data counter's window open beside the face
};

class ShowingEnds : public ShowingWindow, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(ShowingEnds, ThePlayersMachineStandsAsItWasAndPlaysOn) {
    if (GetParam().counterOpen) window.toggleCounter();
    playTo(kChosenAtMs);
    counter.settle();
    twinCounter.settle();
    expectTwinAgrees();
    const std::string before = digest(player);
    const CounterFigures figures = counter.figures();
    const QString title = window.windowTitle();
    heard.clear();

    menu.entry(Showing::ParadeDirect)->trigger();
    ASSERT_TRUE(menu.on());
    EXPECT_TRUE(window.windowTitle().contains(QStringLiteral("名物群")));
    EXPECT_TRUE(menu.stopAction()->isEnabled());
    switch (GetParam().ending) {
        case Ending::ItsOwnEnd:
            watch();
            EXPECT_FALSE(menu.on()) << "the showing did not end by itself";
            break;
        case Ending::EscMidway:
            watch(4000);
            ASSERT_TRUE(menu.on());
            menu.stopAction()->trigger();
            break;
        case Ending::AnotherChosen:
            watch(4000);
            menu.entry(Showing::PremiumRain)->trigger();
            EXPECT_TRUE(window.windowTitle().contains(QStringLiteral("プレミアム雨")));
            watch(3000);
            EXPECT_EQ(digest(player), before) << "between two showings";
            menu.stopAction()->trigger();
            break;
    }
    EXPECT_TRUE(facePaintedAParade) << "the face never showed the showing's parade";
    EXPECT_NE(std::ranges::find(heard, Cue::Parade), heard.end()) << "the parade was not heard";

    ASSERT_FALSE(menu.on());
    EXPECT_EQ(window.windowTitle(), title);
    EXPECT_FALSE(menu.stopAction()->isEnabled());
    EXPECT_FALSE(paradeOnFace()) << "the face kept the showing";
    EXPECT_EQ(digest(player), before);
    counter.settle();
    EXPECT_EQ(counter.figures(), figures);
    if (GetParam().counterOpen) {
        EXPECT_TRUE(window.counterWindow()->isVisible()) << "the showing closed the counter";
    }

    // Real time went by during the showing; none of it is played: the player's clock
    // takes up where it stood, keeping real time from the showing's end.
    const VirtualMs heldAt = player.now();
    const std::int64_t endedAtMs = realMs;
    const VirtualMs due = player.nextDue().value_or(-1);
    EXPECT_EQ(window.driver()->wakeAtMs(),
              endedAtMs + std::max<std::int64_t>(due - heldAt, kFrameMs));
    for (int wake = 0; wake < 10; ++wake) {
        realMs = window.driver()->wakeAtMs().value_or(realMs);
        window.driver()->wake();
        ASSERT_EQ(player.now(), heldAt + (realMs - endedAtMs)) << "at wake " << wake;
    }
    playTo(kPlayOnMs);
    counter.settle();
    twinCounter.settle();
    expectTwinAgrees();
}

INSTANTIATE_TEST_SUITE_P(Endings, ShowingEnds,
                         ::testing::Values(EndingCase{"ItsOwnEnd", Ending::ItsOwnEnd, false},
                                           EndingCase{"EscMidway", Ending::EscMidway, true},
                                           EndingCase{"AnotherChosen", Ending::AnotherChosen,
                                                      true}),
                         CaseName{});

// Before Start the player's face waits; a showing must not leave it started, nor
// the focus on End, where the next Space would end the game.
TEST_F(ShowingWindow, BeforeStartAShowingLeavesStartAsItWas) {
    Machine idle{std::make_unique<SeededSource>(kSeed)};
    BoardWindow w(idle, storeAt(1.0), QUrl(), {}, nullptr, [this] { return realMs; });
    ShowingsMenu m(w, {}, [this] { return realMs; });
    const std::string before = digest(idle);
    m.entry(Showing::NormalMiss)->trigger();
    EXPECT_FALSE(w.button(el::Start)->isEnabled()) << "Start mirrors the showing's face";
    m.stopAction()->trigger();
    EXPECT_TRUE(w.button(el::Start)->isEnabled());
    EXPECT_EQ(digest(idle), before);
    EXPECT_FALSE(w.driver()->aimed()) << "play started by itself";
}

}  // namespace
}  // namespace sorayu::test
