// The machine skips polls that change nothing; play must be exactly what running
// every tick's step gives. The reference below runs every step the plain way.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "flow/steps.h"
#include "spin_deadline.h"

namespace sorayu {
namespace {

using Log = std::vector<std::string>;

constexpr VirtualMs kPlayMs = 3'000'000;  // about five hundred spins

void record(Machine& m, Log& log) {
    m.draw.setObserver([&m, &log](int n, int v) {
        log.push_back(std::to_string(m.now()) + " draw " + std::to_string(n) + " " +
                      std::to_string(v));
    });
}

std::vector<std::string> scoreboardTexts(const Machine& m) {
    std::vector<std::string> out;
    for (int i = 0; i < kScoreboardCellCount; ++i)
        out.push_back(m.board.caption(el::Date1(i)));
    return out;
}

struct Played {
    Log log;
    std::vector<std::string> scoreboard;
    std::vector<std::uint64_t> ticks;
    ::testing::AssertionResult onTime = ::testing::AssertionSuccess();  // no spin stalled
};

// Both ways play in slices no longer than a spin, so a stalled machine is caught
// after a spin's worth of log, not after the whole run.
constexpr VirtualMs kSliceMs = test::kLongestSpinMs;

// How a run moves its clock: the machine's own advance, which skips polls that
// change nothing, or the plain one that runs every tick's step.
enum class Advance { SkippingIdlePolls, RunningEveryStep };

Played play(std::uint64_t seed, Advance how) {
    Played p;
    Machine m(std::make_unique<SeededSource>(seed));
    record(m, p.log);
    m.setTickObserver([&p](VirtualMs at, TimerId t) {
        p.log.push_back(std::to_string(at) + " " + std::string(timerName(t)));
    });
    m.pressStart();
    test::SpinDeadline deadline;
    while (m.now() < kPlayMs && p.onTime) {
        const VirtualMs until = std::min(m.now() + kSliceMs, kPlayMs);
        if (how == Advance::SkippingIdlePolls)
            m.advanceTo(until);
        else
            m.advanceRunningEveryStep(until);
        p.onTime = deadline.kept(m);
    }
    p.scoreboard = scoreboardTexts(m);
    for (std::size_t i = 0; i < kTimerCount; ++i)
        p.ticks.push_back(m.ticks(static_cast<TimerId>(i)));
    return p;
}

class FastPath : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(FastPath, SkippedPollsLeaveEveryTickDrawAndCountAsRunningEachStep) {
    const Played fast = play(GetParam(), Advance::SkippingIdlePolls);
    ASSERT_TRUE(fast.onTime);
    const Played plain = play(GetParam(), Advance::RunningEveryStep);
    ASSERT_TRUE(plain.onTime);
    ASSERT_EQ(fast.log.size(), plain.log.size());
    for (std::size_t i = 0; i < fast.log.size(); ++i)
        ASSERT_EQ(fast.log[i], plain.log[i]) << "event " << i;
    EXPECT_EQ(fast.scoreboard, plain.scoreboard);
    EXPECT_EQ(fast.ticks, plain.ticks);
}

INSTANTIATE_TEST_SUITE_P(Seeds, FastPath, ::testing::Values(1u, 7u, 2024u));

// A run stopped before a tick and resumed plays exactly as one run in a go.
TEST(RunUntilTick, StopsAtTheTickWithoutRunningItAndResumesSeamlessly) {
    Machine whole(std::make_unique<SeededSource>(3));
    Machine parts(std::make_unique<SeededSource>(3));
    Log wholeLog, partsLog;
    for (auto [m, log] : {std::pair{&whole, &wholeLog}, std::pair{&parts, &partsLog}}) {
        m->setTickObserver([log](VirtualMs at, TimerId t) {
            log->push_back(std::to_string(at) + " " + std::string(timerName(t)));
        });
        m->pressStart();
    }
    // The n-th spin starts no later than n longest spins after Start.
    const auto deadline = [](std::uint64_t n) {
        return static_cast<VirtualMs>(n) * test::kLongestSpinMs;
    };
    for (std::uint64_t n = 2; n <= 41; ++n) {
        ASSERT_TRUE(parts.runUntilTick(TimerId::Timer8, n, deadline(n)))
            << "spin " << n << " had not started by " << deadline(n) << " ms";
        EXPECT_EQ(parts.ticks(TimerId::Timer8), n - 1);
        EXPECT_EQ(parts.nextDue(), parts.now()) << "the clock waits at the stopped tick";
    }
    ASSERT_TRUE(whole.runUntilTick(TimerId::Timer8, 41, deadline(41)));
    EXPECT_EQ(partsLog, wholeLog);
    EXPECT_EQ(parts.now(), whole.now());
}

TEST(RunUntilTick, FirstSpinStartsAtFifteenHundred) {
    Machine m(std::make_unique<SeededSource>(1));
    m.pressStart();
    ASSERT_TRUE(m.runUntilTick(TimerId::Timer8, 1, 10'000));
    EXPECT_EQ(m.now(), 1500);
    EXPECT_EQ(m.ticks(TimerId::Timer8), 0u);
    EXPECT_FALSE(m.runUntilTick(TimerId::Timer8, 2, 1600));
    EXPECT_EQ(m.now(), 1600);
    EXPECT_EQ(m.ticks(TimerId::Timer8), 1u);
}

}  // namespace
}  // namespace sorayu
