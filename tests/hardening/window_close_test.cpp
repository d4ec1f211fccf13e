// Closing the real window at named moments of play: the clock driver stops, no
// tick runs afterwards, and the window and the machine come apart cleanly (the
// sanitizer build checks the last part).

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <memory>

#include "case_name.h"
#include "driver_aim.h"
#include "flow/intervals.h"
#include "flow/steps.h"
#include "moments.h"
#include "window/face/picture_store.h"
#include "window/program/board_window.h"
#include "window/program/clock_driver.h"

namespace sorayu::test {
namespace {

constexpr std::uint64_t kSeed = 7;
constexpr VirtualMs kSearchLimitMs = 6 * 3600 * 1000;

void pumpEvents(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Runs the event loop until `done` holds; the ceiling only catches a driver that
// never plays (a busy machine may keep it waiting, or have it pause play).
constexpr qint64 kCeilingMs = 60'000;
template <class Done>
bool pumpUntil(Done done) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < kCeilingMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

// One store per test, gone before the application: it may still be reading
// pictures on a worker thread when a short test ends.

enum class Closer { EndButton, WindowClose };

struct CloseCase {
    const char* name;
    // Null: play from Start on the real clock for a while; else: brought there on
    // the virtual clock before the window opens.
    bool (*moment)(const Machine&);
    Closer closer;
};

class CloseAt : public ::testing::TestWithParam<CloseCase> {};

TEST_P(CloseAt, TheDriverStopsAndNothingTicksAfterwards) {
    const CloseCase& c = GetParam();
    Machine m(std::make_unique<SeededSource>(kSeed));
    std::uint64_t ticks = 0;
    m.setTickObserver([&ticks](VirtualMs, TimerId) { ++ticks; });
    if (c.moment != nullptr) {
        m.pressStart();
        while (!c.moment(m)) {
            ASSERT_LT(m.now(), kSearchLimitMs);
            m.advanceTo(m.nextDue().value_or(m.now() + 1));
        }
    }

    PictureStore pictures;
    QElapsedTimer sinceWindow;  // started before the window's driver
    sinceWindow.start();
    auto window = std::make_unique<BoardWindow>(m, pictures, QUrl(), nullptr);
    window->show();
    window->button(el::Start)->click();  // disabled when play already runs: harmless
    if (c.moment == nullptr) {
        window->driver()->pressStart();
        ASSERT_TRUE(aimedAtTheNextTick(*window->driver(), m, sinceWindow));
        // The first spin starts kFirstSpinMs after Start.
        ASSERT_TRUE(pumpUntil([&m] { return m.ticks(TimerId::Timer8) > 0; }))
            << "the driver did not play";
    } else {
        // The driver goes on from the machine's own time: wait for its next tick
        // (a re-lottery can be quiet for a second).
        window->driver()->pressStart();
        ASSERT_TRUE(aimedAtTheNextTick(*window->driver(), m, sinceWindow));
        const std::uint64_t before = ticks;
        ASSERT_TRUE(pumpUntil([&] { return ticks > before; }))
            << "the driver did not play on from the moment";
    }
    window->refresh();
    EXPECT_FALSE(window->grab().isNull());  // paints the moment
    ASSERT_TRUE(window->driver()->aimed());

    if (c.closer == Closer::EndButton) {
        window->button(el::End)->click();
    } else {
        window->close();
    }
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->driver()->aimed());
    const std::uint64_t ticksAtClose = ticks;
    const VirtualMs nowAtClose = m.now();
    pumpEvents(300);
    EXPECT_EQ(ticks, ticksAtClose) << "a tick ran after the window closed";
    EXPECT_EQ(m.now(), nowAtClose);

    window.reset();
    pumpEvents(50);  // anything left posted to the window must not reach it
    EXPECT_EQ(ticks, ticksAtClose);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, CloseAt,
    ::testing::Values(CloseCase{"ReelsSpinningByEnd", nullptr, Closer::EndButton},
                      CloseCase{"ReelsSpinningByWindowClose", nullptr, Closer::WindowClose},
                      CloseCase{"MidReachByEnd", inReach, Closer::EndButton},
                      CloseCase{"MidReLotteryByEnd", inReLottery, Closer::EndButton},
                      CloseCase{"MidReLotteryByWindowClose", inReLottery, Closer::WindowClose},
                      CloseCase{"MidPayoutByEnd", inPayout, Closer::EndButton},
                      CloseCase{"MidPayoutByWindowClose", inPayout, Closer::WindowClose},
                      CloseCase{"MidParadeByEnd", inParade, Closer::EndButton},
                      CloseCase{"MidParadeByWindowClose", inParade, Closer::WindowClose}),
    CaseName{});

// Closing twice, or pressing Start after closing, must not set the clock going again.
TEST(CloseAt, StartAfterCloseLeavesTheDriverStopped) {
    Machine m(std::make_unique<SeededSource>(kSeed));
    PictureStore pictures;
    BoardWindow window(m, pictures, QUrl(), nullptr);
    window.show();
    window.close();
    window.driver()->pressStart();
    window.close();
    EXPECT_FALSE(window.driver()->aimed());
    EXPECT_EQ(m.ticks(TimerId::Timer8), 0u);
}

}  // namespace
}  // namespace sorayu::test
