#include "run.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "flow/machine.h"
#include "spin_watch.h"
#include "trace_writer.h"

namespace sorayu::sim {

namespace {
// Spins played between looks at the progress counter.
constexpr std::uint64_t kChunkSpins = 1000;
constexpr VirtualMs kForever = std::numeric_limits<VirtualMs>::max();
}  // namespace

Tally runOne(const RunConfig& config) {
    Tally tally;
    tally.seed = config.seed;
    Machine m(std::make_unique<SeededSource>(config.seed));
    SpinWatch watch(m, tally, config.keepSlump);
    std::optional<TraceWriter> trace;
    if (config.trace != nullptr) {
        trace.emplace(config.trace);
        m.setTickObserver([&](VirtualMs at, TimerId t) {
            trace->tick(at, timerName(t));
            if (SpinWatch::watched().test(indexOf(t))) watch.onTick(t);
        });
        m.draw.setObserver([&](int n, int value) { trace->draw(m.now(), n, value); });
    } else {
        m.setTickObserver([&watch](VirtualMs, TimerId t) { watch.onTick(t); },
                          SpinWatch::watched());
    }
    if (config.keepSlump) tally.slump.reserve(config.spins);

    m.pressStart();
    std::uint64_t done = 0;
    while (done < config.spins) {
        const std::uint64_t chunk = std::min(kChunkSpins, config.spins - done);
        // Stop before the Timer8 tick that would start spin done + chunk + 1.
        if (!m.runUntilTick(TimerId::Timer8, done + chunk + 1, kForever)) break;
        done += chunk;
        if (config.progress != nullptr) config.progress->fetch_add(chunk);
    }
    watch.finish();
    if (trace) trace->flush();

    tally.spins = done;
    tally.gameMs = m.now();
    for (int c = 0; c < kBoardCellCount; ++c) {
        const auto i = static_cast<std::size_t>(c);
        tally.board[i] = m.board.caption(el::Date1(c));
        if (isValueCell(c)) tally.values[i] = m.score.value(c);
    }
    for (std::size_t i = 0; i < kTimerCount; ++i)
        tally.ticks[i] = m.ticks(static_cast<TimerId>(i));
    tally.draws = m.drawCount();
    return tally;
}

Tally runMany(std::uint64_t seed, std::uint64_t spins, unsigned jobs, bool keepSlump,
              std::atomic<std::uint64_t>* progress) {
    const std::uint64_t each = (spins + jobs - 1) / jobs;
    std::vector<Tally> tallies(jobs);
    std::vector<std::thread> threads;
    for (unsigned j = 0; j < jobs; ++j) {
        RunConfig c;
        c.seed = seed + j;  // wraps past the top of 64 bits, as documented
        c.spins = each;
        c.keepSlump = keepSlump && j == 0;
        c.progress = progress;
        if (jobs == 1) {
            tallies[0] = runOne(c);
        } else {
            threads.emplace_back([&tallies, j, c] { tallies[j] = runOne(c); });
        }
    }
    for (std::thread& t : threads)
        t.join();
    Tally merged = std::move(tallies[0]);
    for (unsigned j = 1; j < jobs; ++j)
        merged.add(tallies[j]);
    return merged;
}

}  // namespace sorayu::sim
