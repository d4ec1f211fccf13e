// Skipping to the spins that matter, on the virtual clock with seeded draws: a skip
// lands on the first spin of its kind, at that spin's start, with the machine as
// plain play has it there; and play shown from the landing on, the trace and the
// data counter are those of plain play, as if nothing had been skipped.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "case_name.h"
#include "counter/data_counter.h"
#include "flow/draw_ranges.h"
#include "flow/intervals.h"
#include "flow/machine.h"
#include "watch/replay_source.h"
#include "watch/seeker.h"
#include "watch/trace_tap.h"

namespace sorayu {
namespace {

constexpr std::uint64_t kSeed = 42;

// A machine watched as the window watches it: the data counter, a trace, and (when
// asked) a seeker in front of them.
class Watched {
  public:
    explicit Watched(bool seeking) {
        auto source = std::make_unique<ReplaySource>(std::make_unique<SeededSource>(kSeed));
        source_ = source.get();
        m_.emplace(std::move(source));
        counter_.emplace(*m_, [] { return std::int64_t{0}; });
        mem_ = open_memstream(&text_, &size_);
        writer_.emplace(mem_);
        tap_.emplace(*m_, *writer_);
        if (seeking)
            seeker_.emplace(*m_, *source_, tap_->drawSink());
        else
            m_->draw.setObserver([this](int n, int v) { tap_->drawSink()(m_->now(), n, v); });
        m_->pressStart();
    }
    ~Watched() {
        seeker_.reset();
        tap_.reset();
        writer_.reset();
        std::fclose(mem_);
        std::free(text_);
    }
    Watched(const Watched&) = delete;
    Watched& operator=(const Watched&) = delete;

    Machine& m() { return *m_; }
    Seeker& seeker() { return *seeker_; }
    DataCounter& counter() { return *counter_; }
    std::string trace() {
        writer_->flush();
        std::fflush(mem_);
        return {text_, size_};
    }
    // Plays to the stop before the first tick of spin `spin`, as the simulator stops.
    void playToStopBefore(std::uint64_t spin) {
        for (std::uint64_t next = m_->ticks(TimerId::Timer8) + 1; next <= spin; ++next) {
            ASSERT_TRUE(m_->runUntilTick(TimerId::Timer8, next, m_->now() + kLongestSpinMs))
                << "spin " << next - 1 << " did not end";
            counter_->settle();
        }
    }
    // Plays through the first ticks of spin `spin`: where a landing stands.
    void playToStartOf(std::uint64_t spin) {
        playToStopBefore(spin);
        m_->advanceTo(m_->now());
    }

  private:
    ReplaySource* source_ = nullptr;
    std::optional<Machine> m_;
    std::optional<DataCounter> counter_;
    char* text_ = nullptr;
    std::size_t size_ = 0;
    std::FILE* mem_ = nullptr;
    std::optional<TraceWriter> writer_;
    std::optional<TraceTap> tap_;
    std::optional<Seeker> seeker_;
};

// What plain play shows at a spin's start.
struct SpinStart {
    std::uint64_t spin = 0;
    VirtualMs at = 0;
    std::unique_ptr<Machine::Snapshot> state = std::make_unique<Machine::Snapshot>();
};

// The kind of a finished spin as the data counter tells it (not as the seeker does).
struct Told {
    std::uint64_t reaches = 0, supers = 0, hits = 0;
};
Told told(const Tally& t) {
    Told c;
    for (const ModeTally& mt : t.mode) {
        c.reaches += mt.reaches;
        c.hits += mt.hits;
        c.supers += mt.reaches - mt.hitShows[static_cast<std::size_t>(HitShow::NormalDirect)] -
                    mt.hitShows[static_cast<std::size_t>(HitShow::NormalRevival)] -
                    mt.missShows[static_cast<std::size_t>(MissShow::Normal)];
    }
    return c;
}
bool isOfKind(SkipTo kind, const Told& before, const Told& after) {
    switch (kind) {
        case SkipTo::Reach:
            return after.reaches != before.reaches;
        case SkipTo::Super:
            return after.supers != before.supers;
        case SkipTo::Hit:
            return after.hits != before.hits;
        case SkipTo::Off:
            break;
    }
    return false;
}

// The starts of the first `count` spins of `kind` from spin `from` on, in plain play.
std::vector<SpinStart> plainStarts(SkipTo kind, std::size_t count, std::uint64_t from = 1) {
    Watched plain(false);
    std::vector<SpinStart> found;
    plain.playToStartOf(from);
    for (std::uint64_t spin = from; found.size() < count; ++spin) {
        SpinStart s;
        s.spin = spin;
        s.at = plain.m().now();
        plain.m().save(*s.state);
        const Told before = told(plain.counter().tally());
        // The counter closes the spin as the next one starts.
        plain.playToStartOf(spin + 1);
        if (isOfKind(kind, before, told(plain.counter().tally()))) found.push_back(std::move(s));
    }
    return found;
}

void expectSameMachine(const Machine& m, const SpinStart& s) {
    EXPECT_EQ(m.ticks(TimerId::Timer8), s.spin) << "landed on another spin";
    EXPECT_EQ(m.now(), s.at) << "landed, but not at the spin's start";
    for (std::size_t i = 0; i < kElementCount; ++i) {
        const ElementId e{static_cast<std::uint16_t>(i)};
        EXPECT_EQ(m.board.element(e), s.state->board.element(e)) << "element " << i;
    }
    EXPECT_EQ(m.board.background(), s.state->board.background());
    EXPECT_EQ(m.play, s.state->play);
    for (int c = 0; c < kScoreboardCellCount; ++c)
        EXPECT_EQ(m.score.value(c), s.state->score[static_cast<std::size_t>(c)]) << "cell " << c;
}

struct SkipCase {
    const char* name;
    SkipTo kind;
    bool oneSpinASlice;  // play() asked to stop after every spin, as the window's slices do
};

void PrintTo(const SkipCase& c, std::ostream* os) {
    *os << c.name;
}

class Skip : public ::testing::TestWithParam<SkipCase> {};

TEST_P(Skip, LandsAtTheStartOfTheFirstSpinOfItsKindAsPlainPlayHasIt) {
    const SkipCase& c = GetParam();
    const std::vector<SpinStart> plain = plainStarts(c.kind, 1);
    Watched w(true);
    w.seeker().seek(c.kind);
    int calls = 0;
    while (w.seeker().play([&] { return !c.oneSpinASlice; }) != Seeker::Outcome::Landed)
        ASSERT_LT(++calls, 100'000) << "never landed";
    expectSameMachine(w.m(), plain[0]);
    EXPECT_FALSE(w.seeker().seeking());
}

TEST_P(Skip, PlayFromTheLandingOnIsPlainPlayInTheTraceAndTheCounter) {
    const SkipCase& c = GetParam();
    Watched w(true);
    std::vector<std::uint64_t> landed;
    // Three landings, each spin shown to its end, and then skipping on.
    for (int i = 0; i < 3; ++i) {
        w.seeker().seek(c.kind);
        while (w.seeker().play([&] { return !c.oneSpinASlice; }) != Seeker::Outcome::Landed) {
        }
        landed.push_back(w.m().ticks(TimerId::Timer8));
        w.playToStopBefore(landed.back() + 1);
    }
    const std::uint64_t end = landed.back() + 2;
    w.playToStopBefore(end);

    std::vector<std::uint64_t> expected;
    for (const SpinStart& s : plainStarts(c.kind, 3))
        expected.push_back(s.spin);
    EXPECT_EQ(landed, expected);
    Watched plain(false);
    plain.playToStopBefore(end);
    EXPECT_EQ(w.trace(), plain.trace()) << "the trace is not plain play's";
    EXPECT_EQ(w.counter().figures(), plain.counter().figures());
    ASSERT_EQ(w.counter().history().total(), plain.counter().history().total());
    for (std::size_t i = 0; i < w.counter().history().kept(); ++i) {
        const HitRecord& a = w.counter().history().newest(i).hit;
        const HitRecord& b = plain.counter().history().newest(i).hit;
        EXPECT_EQ(a.spin, b.spin) << "hit " << i << " from the newest";
        EXPECT_EQ(a.points, b.points) << "hit " << i << " from the newest";
        EXPECT_EQ(a.chain, b.chain) << "hit " << i << " from the newest";
        EXPECT_EQ(a.show, b.show) << "hit " << i << " from the newest";
    }
    EXPECT_EQ(w.counter().tally().slump.spins(), plain.counter().tally().slump.spins());
    EXPECT_EQ(w.counter().tally().slump.last(), plain.counter().tally().slump.last());
    EXPECT_EQ(w.m().drawCount(), plain.m().drawCount());
}

INSTANTIATE_TEST_SUITE_P(Kinds, Skip,
                         ::testing::Values(SkipCase{"Reach", SkipTo::Reach, false},
                                           SkipCase{"SuperReach", SkipTo::Super, false},
                                           SkipCase{"Hit", SkipTo::Hit, false},
                                           SkipCase{"HitOneSpinASlice", SkipTo::Hit, true}),
                         test::CaseName{});

TEST(Skip, StartedInTheMiddleOfASpinPlaysItOutAndLandsOnALaterOne) {
    Watched w(true);
    w.playToStartOf(1);
    w.m().advanceTo(w.m().now() + 2000);  // the left reel has stopped
    w.seeker().seek(SkipTo::Reach);
    while (w.seeker().play([] { return true; }) != Seeker::Outcome::Landed) {
    }
    const std::vector<SpinStart> plain = plainStarts(SkipTo::Reach, 1, 2);
    expectSameMachine(w.m(), plain[0]);
}

TEST(Skip, CancelledBetweenSlicesPlayGoesOnFromASpinStartAsPlainPlay) {
    Watched w(true);
    w.seeker().seek(SkipTo::Hit);
    int spins = 0;
    ASSERT_EQ(w.seeker().play([&] { return ++spins < 5; }), Seeker::Outcome::Seeking);
    w.seeker().cancel();
    const std::uint64_t at = w.m().ticks(TimerId::Timer8);
    w.playToStopBefore(at + 3);
    Watched plain(false);
    plain.playToStopBefore(at + 3);
    EXPECT_EQ(w.trace(), plain.trace());
    EXPECT_EQ(w.counter().figures(), plain.counter().figures());
}

TEST(Skip, ToASpinNumberLandsAtThatSpinsStart) {
    Watched w(true);
    w.seeker().seekSpin(200);
    while (w.seeker().play([] { return true; }) != Seeker::Outcome::Landed) {
    }
    Watched plain(false);
    plain.playToStartOf(200);
    EXPECT_EQ(w.m().ticks(TimerId::Timer8), 200u);
    EXPECT_EQ(w.m().now(), plain.m().now());
    EXPECT_EQ(w.trace(), plain.trace());
}

}  // namespace
}  // namespace sorayu
