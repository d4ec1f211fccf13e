// The window's data counter, fed by a seeded machine as the window feeds it,
// shows what the simulator's data counter reports for the same seed and spins.

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "counter/counter_text.h"
#include "counter/data_counter.h"
#include "counter/hit_log.h"
#include "flow/intervals.h"
#include "flow/machine.h"
#include "report_tables.h"
#include "run.h"

namespace sorayu {
namespace {

constexpr std::int64_t kStartWallMs = 1'700'000'000'000;

// A seeded machine with its counter, played one spin at a time as the window
// plays it: the counter settles after each stretch of ticks.
struct Counted {
    explicit Counted(std::uint64_t seed)
        : m(std::make_unique<SeededSource>(seed)),
          counter(m, [this] { return kStartWallMs + m.now(); }) {
        m.pressStart();
    }
    // Plays on to just before the Timer8 tick that starts spin `spin` (the
    // simulator's stop after spin - 1 spins); true when the counter changed.
    bool playTo(std::uint64_t spin) {
        EXPECT_TRUE(m.runUntilTick(TimerId::Timer8, spin, m.now() + kLongestSpinMs));
        return counter.settle();
    }
    Machine m;
    DataCounter counter;
};

std::string odds(std::uint64_t hits, std::uint64_t spins) {
    return hits == 0 ? "-" : oddsText(static_cast<double>(hits) / static_cast<double>(spins));
}

std::string lineOf(const std::vector<sim::CounterLine>& lines, const std::string& caption) {
    for (const sim::CounterLine& l : lines)
        if (l.caption == caption) return l.value;
    ADD_FAILURE() << "the simulator's counter has no line " << caption;
    return {};
}

std::vector<std::string> linesOf(std::FILE* f) {
    std::vector<std::string> lines;
    std::rewind(f);
    char line[256];
    while (std::fgets(line, sizeof line, f) != nullptr)
        lines.emplace_back(line);
    return lines;
}

TEST(DataCounter, ShowsWhatTheSimulatorCountsForTheSameSeed) {
    for (const auto& [seed, spins] :
         {std::pair<std::uint64_t, std::uint64_t>{7, 3000}, {11, 20000}, {20240601, 12345}}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed << ", " << spins << " spins");
        std::FILE* simHits = std::tmpfile();
        ASSERT_NE(simHits, nullptr);
        sim::RunConfig c;
        c.seed = seed;
        c.spins = spins;
        c.hits = simHits;
        const Tally t = sim::runOne(c);
        const std::vector<sim::CounterLine> sim = sim::dataCounter(t);

        Counted w(seed);
        for (std::uint64_t s = 2; s <= spins + 1; ++s)
            w.playTo(s);
        const CounterFigures f = w.counter.figures();
        const std::uint64_t normal = f.modeHits[kNormal], kakuhen = f.modeHits[kKakuhen];

        EXPECT_EQ(lineOf(sim, "総回転数"), std::to_string(f.spins));
        EXPECT_EQ(lineOf(sim, "大当たり回数"),
                  std::to_string(f.hits) + "  " + odds(f.hits, f.spins));
        EXPECT_EQ(lineOf(sim, "初当たり (from normal mode)"),
                  std::to_string(normal) + "  " + odds(normal, f.modeSpins[kNormal]));
        EXPECT_EQ(lineOf(sim, "確変中 (hits in kakuhen mode)"),
                  std::to_string(kakuhen) + "  " + odds(kakuhen, f.modeSpins[kKakuhen]));
        EXPECT_EQ(lineOf(sim, "確変 / 通常 (hit types)"),
                  std::to_string(f.kakuhenHits) + " / " + std::to_string(f.normalHits()) +
                      "  (再抽選 " + std::to_string(f.reLotteries) + ")");
        EXPECT_EQ(lineOf(sim, "最大はまり (longest drought)"), std::to_string(f.longestDrought));
        EXPECT_EQ(lineOf(sim, "現在はまり (current drought)"), std::to_string(f.sinceHit));
        EXPECT_EQ(t.values[cell::kPoints], f.points);
        // The simulator counts finished chains; the window also the one in progress.
        const std::uint64_t finished = t.streaks.empty() ? 0 : t.streaks.size() - 1;
        if (w.m.kakuhen())
            EXPECT_GE(f.longestChain, finished);
        else
            EXPECT_EQ(f.longestChain, finished);
        // The report's line says the longest chain its chains table names, which is the
        // window's unless a chain is still going there.
        const std::string longest = lineOf(sim, "最大連チャン (longest chain)");
        std::string chainsTable;
        for (const sim::ReportTable& table : sim::reportTables(t))
            if (table.key == "chains") chainsTable = table.lines.back();
        EXPECT_NE(chainsTable.find("longest " + longest), std::string::npos)
            << "the counter says 最大連チャン " << longest << ", the chains table \"" << chainsTable
            << "\"";
        // Its hits by type and its current drought are the board's.
        std::map<std::string, std::string> board;
        for (const auto& [caption, value] : sim::scoreboardCells(t))
            board[caption] = value;
        const std::string types = lineOf(sim, "確変 / 通常 (hit types)");
        const std::string boardTypes = board["確変当たり"] + " / " + board["通常当たり"] + "  ";
        EXPECT_TRUE(types.starts_with(boardTypes))
            << "the counter's hit types \"" << types << "\", wanted the board's \"" << boardTypes
            << "\" first";
        EXPECT_EQ(lineOf(sim, "現在はまり (current drought)"), board["現在はまり数"])
            << "wanted the board's current drought";
        if (!w.m.kakuhen()) {
            EXPECT_EQ(longest, f.longestChain == 0 ? "-" : std::to_string(f.longestChain) + " 連")
                << "wanted the window's longest chain, " << f.longestChain;
        }

        // A spin's balance joins the slump graph when its story is told: at the
        // next spin's start, or at once for a paid hit.
        w.m.advanceTo(w.m.now() + 1);
        w.counter.settle();
        EXPECT_EQ(w.counter.slump().spins(), spins);
        EXPECT_EQ(w.counter.slump().last(), t.values[cell::kPoints]);

        // The newest hits, written as the simulator writes its list, are its last lines.
        std::FILE* mine = std::tmpfile();
        ASSERT_NE(mine, nullptr);
        {
            HitLog log(mine);
            const HitHistory& h = w.counter.history();
            ASSERT_EQ(h.total(), f.hits);
            for (std::size_t i = h.kept(); i-- > 0;)
                log.add(h.newest(i).hit);
        }
        std::fflush(mine);
        const std::vector<std::string> a = linesOf(simHits), b = linesOf(mine);
        std::fclose(simHits);
        std::fclose(mine);
        ASSERT_EQ(a.size(), f.hits + 1);
        ASSERT_EQ(b.size(), w.counter.history().kept() + 1);
        EXPECT_TRUE(std::equal(b.begin() + 1, b.end(), a.end() - static_cast<long>(b.size() - 1)));
    }
}

// Figures change when a spin begins and when a hit is paid, not between: the
// window redraws the counter that often and no more. A paid hit is counted at
// once, before the next spin starts.
TEST(DataCounter, ChangesWhenASpinBeginsAndWhenAHitIsPaid) {
    Counted w(7);
    EXPECT_TRUE(w.counter.settle());  // the first look
    EXPECT_FALSE(w.counter.settle());
    std::uint64_t hitsSeen = 0;
    for (std::uint64_t s = 1; s <= 400; ++s) {
        // Just after this spin's Timer8 tick: the spin has begun.
        ASSERT_TRUE(w.m.runUntilTick(TimerId::Timer8, s + 1, w.m.now() + kLongestSpinMs));
        const bool paid = w.m.ticks(TimerId::Hitiv3) > hitsSeen;
        const CounterFigures before = w.counter.figures();
        EXPECT_EQ(w.counter.settle(), paid || s == 1) << "spin " << s;
        if (paid) {
            hitsSeen = w.m.ticks(TimerId::Hitiv3);
            const CounterFigures f = w.counter.figures();
            EXPECT_EQ(f.hits, before.hits + 1) << "spin " << s;
            EXPECT_EQ(f.sinceHit, 0u);
            EXPECT_EQ(w.counter.history().newest(0).wallMs, kStartWallMs + w.m.now());
        }
        EXPECT_FALSE(w.counter.settle());
        w.m.advanceTo(w.m.now() + 1);  // the next spin's Timer8 tick
        EXPECT_TRUE(w.counter.settle()) << "spin " << s + 1;
        EXPECT_EQ(w.counter.figures().spins, s + 1);
    }
    EXPECT_GT(hitsSeen, 3u);
}

}  // namespace
}  // namespace sorayu
