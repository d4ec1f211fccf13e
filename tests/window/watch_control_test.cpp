// Watching in the window, offscreen: a skip to a spin number lands at that spin's
// start with the data counter's hit history the simulator's for the spins before it;
// a pause holds the clock and the sound; a skip to hits lands on the simulator's
// first hit and then skips on; the title says what is chosen.

#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "counter/data_counter.h"
#include "cues/cue_watch.h"
#include "flow/machine.h"
#include "run.h"
#include "watch/replay_source.h"
#include "window/face/picture_store.h"
#include "window/program/board_window.h"
#include "window/program/clock_driver.h"
#include "window/program/watch_control.h"
#include "window/sound/sound_player.h"

namespace sorayu::test {
namespace {

// Shared by the window's machine and the simulator, so both take the same draws and their hits can
// be compared spin by spin.
constexpr std::uint64_t kSeed = 5150;

// A whole player for one test: machine, counter, muted sound, window and watch control. Members
// are built in the order they are declared, and the counter, the window and the cues all take the
// machine, so it must stay ahead of them.
struct Watching {
    Watching()
        : m([this] {
              auto s = std::make_unique<ReplaySource>(std::make_unique<SeededSource>(kSeed));
              // Keeps a plain pointer before ownership leaves with the return; WatchControl needs
              // the replay source itself later.
              draws = s.get();
              return s;
          }()),
          counter(m, [] { return std::int64_t{0}; }),
          sound(true),
          window(m, pictures, QUrl(), {}),
          cues(m, [this](const TimedCue& c) {
              // Records just the cues the watch control lets through; until the constructor's body
              // has made it, watch is null and cues pass unfiltered.
              if (watch == nullptr || watch->hears(c.cue)) heard.push_back(c.cue);
          }) {
        window.attachCounter(counter);
        watch = new WatchControl(window, m, *draws, cues, sound, nullptr);
        window.show();
    }
    // Runs the event loop until the seek ends, and gives false after 20 seconds. It returns at
    // once when nothing is being sought, so start the seek first.
    bool waitLanded() {
        return QTest::qWaitFor([this] { return !watch->seeking(); }, 20'000);
    }

    // Must stay declared before m: building m sets this pointer, and a later declaration would
    // reset it to null afterwards.
    ReplaySource* draws = nullptr;
    Machine m;
    DataCounter counter;
    SoundPlayer sound;
    PictureStore pictures;
    BoardWindow window;
    std::vector<Cue> heard;
    CueWatch cues;
    WatchControl* watch = nullptr;
};

// The simulator's hit list for the first `spins` spins of the seed: spin and points.
std::vector<std::pair<std::uint64_t, std::int64_t>> simulatorHits(std::uint64_t spins) {
    char* text = nullptr;
    std::size_t size = 0;
    std::FILE* out = open_memstream(&text, &size);
    sim::RunConfig c;
    c.seed = kSeed;
    c.spins = spins;
    c.hits = out;
    sim::runOne(c);
    // The stream's text and size are settled only by a flush or close, so it is closed before they
    // are read. The buffer is then the caller's to free.
    std::fclose(out);
    std::istringstream lines(std::string(text, size));
    std::free(text);
    std::vector<std::pair<std::uint64_t, std::int64_t>> hits;
    std::string line;
    std::getline(lines, line);  // the header
    while (std::getline(lines, line)) {
        // The spin is the field before the first comma and the points the one after the last,
        // whatever lies between: "12,x,1500" would give 12 and 1500.
        const std::uint64_t spin = std::stoull(line.substr(0, line.find(',')));
        const std::int64_t points = std::stoll(line.substr(line.rfind(',') + 1));
        hits.emplace_back(spin, points);
    }
    return hits;
}

TEST(WatchControl, FromSpinLandsAtItsStartWithTheSimulatorsHitHistory) {
    constexpr std::uint64_t kFrom = 700;
    Watching w;
    w.watch->startFromSpin(kFrom);
    EXPECT_TRUE(w.window.windowTitle().startsWith(QStringLiteral("Sorayu — スキップ中")))
        << w.window.windowTitle().toStdString();
    ASSERT_TRUE(w.waitLanded());
    EXPECT_EQ(w.m.ticks(TimerId::Timer8), kFrom);
    EXPECT_EQ(w.window.windowTitle(), QStringLiteral("Sorayu"));
    // At the start of spin 700 only 699 spins have been played out, so the simulator runs one
    // fewer.
    const auto expected = simulatorHits(kFrom - 1);
    ASSERT_FALSE(expected.empty()) << "the seed gives no hit to compare";
    const HitHistory& h = w.counter.history();
    ASSERT_EQ(h.total(), expected.size());
    for (std::size_t i = 0; i < h.kept(); ++i) {
        // The simulator lists the oldest hit first and the history is read from the newest, so
        // index 0 here meets the last expected hit. Only the kept hits are compared; the total was
        // checked above.
        const auto& [spin, points] = expected[expected.size() - 1 - i];
        EXPECT_EQ(h.newest(i).hit.spin, spin) << "hit " << i << " from the newest";
        EXPECT_EQ(h.newest(i).hit.points, points) << "hit " << i << " from the newest";
    }
}

TEST(WatchControl, APauseHoldsTheClockAndTheSoundAndResumingGoesOnFromThere) {
    Watching w;
    w.watch->startFromSpin(3);
    ASSERT_TRUE(w.waitLanded());
    w.watch->pauseAction()->trigger();
    EXPECT_EQ(w.window.windowTitle(), QStringLiteral("Sorayu — 一時停止"));
    EXPECT_TRUE(w.watch->pauseAction()->isChecked());
    EXPECT_FALSE(w.window.driver()->aimed()) << "a paused clock aims no timer";
    // Clock and cue count are noted once paused; after 200 ms of running event loop both must be
    // unchanged.
    const VirtualMs stood = w.m.now();
    const std::size_t heard = w.heard.size();
    QTest::qWait(200);
    EXPECT_EQ(w.m.now(), stood);
    EXPECT_EQ(w.heard.size(), heard);
    // The cue recorder asks this same question, so a paused watch keeps cues out of the list too.
    EXPECT_FALSE(w.watch->hears(Cue::Reach));
    w.watch->pauseAction()->trigger();
    EXPECT_EQ(w.window.windowTitle(), QStringLiteral("Sorayu"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.m.now() > stood; }, 5000));
    EXPECT_LT(w.m.now(), stood + 5000) << "the pause's time was played";
}

TEST(WatchControl, ASkipToHitsLandsOnTheSimulatorsFirstHitAndSkipsOnAfterIt) {
    const auto hits = simulatorHits(2000);
    // Both hits[0] and hits[1] are read below, so the seed must give two within 2000 spins.
    ASSERT_GE(hits.size(), 2u);
    Watching w;
    w.watch->skipAction(SkipTo::Hit)->trigger();
    EXPECT_EQ(w.window.windowTitle(), QStringLiteral("Sorayu — スキップ: 大当たりまで"))
        << "before Start nothing is skipped";
    // The skip was chosen beforehand and only waits; this click starts play and with it the seek.
    w.window.button(el::Start)->click();
    ASSERT_TRUE(w.waitLanded());
    EXPECT_EQ(w.m.ticks(TimerId::Timer8), hits[0].first);
    // The landed spin plays at the chosen pace; at ×8 it ends soon, and the skip goes on.
    w.watch->speedAction(8)->trigger();
    EXPECT_EQ(w.window.driver()->speed(), 8);
    // Both conditions are needed: at the first landing the seek is already over but the spin is
    // still hits[0], and the spin number alone could match before the seek has ended.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !w.watch->seeking() && w.m.ticks(TimerId::Timer8) == hits[1].first; }, 60'000))
        << "at spin " << w.m.ticks(TimerId::Timer8);
    // Choosing the active skip again turns it off. The speed stays at 8, so the title falls back
    // to showing that.
    w.watch->skipAction(SkipTo::Hit)->trigger();
    EXPECT_EQ(w.watch->skip(), SkipTo::Off);
    EXPECT_EQ(w.window.windowTitle(), QStringLiteral("Sorayu — ×8"));
}

}  // namespace
}  // namespace sorayu::test
