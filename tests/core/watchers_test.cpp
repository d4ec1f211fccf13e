// Watchers of play are told of what they declared and of nothing else, and watching
// costs play nothing: the machine runs and skips the same steps with every watcher
// the window and the simulator attach as with none (the same polls skipped, the same
// reel steps run ahead of the timers).

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "counter/data_counter.h"
#include "counter/spin_watch.h"
#include "cues/cue_watch.h"
#include "flow/machine.h"
#include "watch/replay_source.h"
#include "watch/seeker.h"

namespace sorayu {
namespace {

using T = TimerId;

constexpr VirtualMs kForever = std::numeric_limits<VirtualMs>::max();

// Each call as a line: "tick <ms> <timer>" or "step <ms> <timer> <switched bits>".
struct Recorder final : PlayWatcher {
    std::vector<std::string> calls;
    void beforeTick(VirtualMs at, TimerId t) override {
        calls.push_back("tick " + std::to_string(at) + " " + std::string(timerName(t)));
    }
    void afterStep(VirtualMs at, TimerId t, const TimerSet& switched) override {
        calls.push_back("step " + std::to_string(at) + " " + std::string(timerName(t)) + " " +
                        switched.to_string());
    }
};

void playSpins(Machine& m, std::uint64_t spins) {
    m.pressStart();
    ASSERT_TRUE(m.runUntilTick(T::Timer8, spins + 1, kForever));
}

// One watcher that sees everything, one with a narrow interest: the narrow one's
// calls are exactly the all-seeing one's, filtered by that interest.
TEST(Watchers, AreToldExactlyTheTicksStepsAndSwitchesTheyDeclared) {
    const Interest all{TimerSet{}.set(), TimerSet{}.set(), {}};
    // A poll (its skipped ticks too), a one-shot, a periodic step and two switches.
    const Interest narrow{timerSet({T::Out12, T::Timer8}), timerSet({T::Sp}),
                          timerSet({T::Tkaku, T::Gungo})};
    Machine m(std::make_unique<SeededSource>(5));
    Recorder everything, some;
    m.attach(everything, all);
    m.attach(some, narrow);
    playSpins(m, 400);

    std::vector<std::string> want;
    for (const std::string& call : everything.calls) {
        const std::size_t nameAt = call.find(' ', 5) + 1;
        const std::size_t nameEnd = call.find(' ', nameAt);
        const std::string name = call.substr(nameAt, nameEnd - nameAt);
        TimerId t{};
        for (std::size_t i = 0; i < kTimerCount; ++i) {
            if (timerName(static_cast<TimerId>(i)) == name) t = static_cast<TimerId>(i);
        }
        if (call.starts_with("tick ")) {
            if (narrow.ticks.test(indexOf(t))) want.push_back(call);
        } else if (narrow.steps.test(indexOf(t)) ||
                   (TimerSet(call.substr(nameEnd + 1)) & narrow.switches).any()) {
            want.push_back(call);
        }
    }
    EXPECT_EQ(some.calls, want);
    // The stretch has reaches (skipped polls), parades and kakuhen mode in it.
    EXPECT_GT(m.pollsSkipped(), 0u);
    EXPECT_GT(m.ticks(T::Gungo), 0u);
    EXPECT_GT(m.ticks(T::Tkaku), 0u);
}

TEST(Watchers, DetachedOrReplacedAreToldNothingMore) {
    Machine m(std::make_unique<SeededSource>(2));
    Recorder r;
    m.attach(r, Interest{timerSet({T::Timer8}), {}, {}});
    playSpins(m, 3);
    EXPECT_EQ(r.calls.size(), 3u);
    m.attach(r, Interest{timerSet({T::Timer4}), {}, {}});  // replaces the interest
    ASSERT_TRUE(m.runUntilTick(T::Timer8, 6, kForever));   // spins 4 and 5
    ASSERT_EQ(r.calls.size(), 5u);
    EXPECT_TRUE(r.calls.back().ends_with(" Timer4"));
    m.detach(r);
    ASSERT_TRUE(m.runUntilTick(T::Timer8, 9, kForever));
    EXPECT_EQ(r.calls.size(), 5u);
}

struct Work {
    std::uint64_t steps = 0, skipped = 0, ahead = 0, draws = 0, watcherCalls = 0;
    std::vector<std::uint64_t> ticks;
    std::array<std::uint64_t, kCueCount> cues{};
    std::uint64_t counted = 0;      // spins the simulator's spin watch counted
    std::uint64_t counterHits = 0;  // hits the window's counter counted, behind the seeker
    std::uint64_t simHits = 0;      // the same, by the simulator's spin watch
};

// A seeded stretch on the bare machine, or with the window's watchers (the data
// counter, the cues, and the seeker standing in front of them, not seeking) and the
// simulator's (its spin watch, the cues) all attached. Both draw through the
// replay source the window draws through.
Work playStretch(bool watched) {
    constexpr std::uint64_t kSpins = 2000;
    Work w;
    auto source = std::make_unique<ReplaySource>(std::make_unique<SeededSource>(31));
    ReplaySource& draws = *source;
    Machine m(std::move(source));
    Tally simTally;
    std::unique_ptr<DataCounter> counter;
    std::unique_ptr<SpinWatch> simWatch;
    std::unique_ptr<CueWatch> windowCues, simCues;
    std::unique_ptr<Seeker> seeker;
    if (watched) {
        counter = std::make_unique<DataCounter>(m, [] { return std::int64_t{0}; });
        windowCues =
            std::make_unique<CueWatch>(m, [&w](const TimedCue& c) { ++w.cues[indexOf(c.cue)]; });
        seeker = std::make_unique<Seeker>(m, draws);
        simWatch = std::make_unique<SpinWatch>(m, simTally, false);
        m.attach(*simWatch, SpinWatch::interest());
        simCues = std::make_unique<CueWatch>(m, [](const TimedCue&) {});
    }
    m.pressStart();
    for (std::uint64_t spin = 2; spin <= kSpins + 1; ++spin) {
        EXPECT_TRUE(m.runUntilTick(T::Timer8, spin, kForever));
        if (counter) counter->settle();
    }
    if (watched) {
        simWatch->finish();
        w.counted = simTally.mode[kNormal].spins + simTally.mode[kKakuhen].spins;
        w.counterHits = counter->figures().hits;
        w.simHits = simTally.mode[kNormal].hits + simTally.mode[kKakuhen].hits;
        m.detach(*simWatch);
    }
    w.steps = m.stepsRun();
    w.skipped = m.pollsSkipped();
    w.ahead = m.reelStepsAhead();
    w.draws = m.drawCount();
    w.watcherCalls = m.watcherCalls();
    for (std::size_t i = 0; i < kTimerCount; ++i)
        w.ticks.push_back(m.ticks(static_cast<TimerId>(i)));
    return w;
}

// A watcher told of every step (one that read the timers after each, say) would
// multiply what a spin costs; these four together are told of about a tenth of the
// steps (the spin's start and stops, the pulses of a reach, ...).
TEST(Watchers, EveryWatcherOfTheWindowAndSimulatorCostsPlayNoStepAndFewCalls) {
    const Work bare = playStretch(false);
    const Work watched = playStretch(true);
    EXPECT_EQ(watched.steps, bare.steps);
    EXPECT_EQ(watched.skipped, bare.skipped);
    EXPECT_EQ(watched.ahead, bare.ahead) << "a watcher keeps the reels from running ahead";
    EXPECT_GT(bare.ahead, bare.steps / 2);
    EXPECT_EQ(watched.draws, bare.draws);
    EXPECT_EQ(watched.ticks, bare.ticks);
    EXPECT_EQ(bare.watcherCalls, 0u);
    // They did their work: every spin counted, every spin heard starting.
    EXPECT_EQ(watched.counted, 2000u);
    EXPECT_GT(watched.counterHits, 0u);
    EXPECT_EQ(watched.counterHits, watched.simHits);
    EXPECT_GE(watched.cues[indexOf(Cue::SpinStart)], 2000u);
    EXPECT_LT(watched.watcherCalls * 4, watched.steps)
        << watched.watcherCalls << " calls to watchers for " << watched.steps
        << " steps run: some watcher is told of far more than it reads";
}

}  // namespace
}  // namespace sorayu
