/*
 * Plays seeded runs of the machine and gathers their counts in a Tally. runOne builds a machine,
 * hangs the watchers on it, steps it spin by spin and then copies its closing state. runMany gives
 * each job its own seed and result slot, so the threads have only the progress counter to contend
 * for, and merges in job order, whichever thread ends first.
 */
#include "run.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "counter/hit_log.h"
#include "counter/spin_watch.h"
#include "cues/cue_watch.h"
#include "flow/intervals.h"
#include "flow/machine.h"
#include "watch/trace_writer.h"

namespace sorayu::sim {

namespace {
// Spins played between looks at the progress counter.
constexpr std::uint64_t kChunkSpins = 1000;

// Plays to the stop before the Timer8 tick that starts spin `spin`, one spin at a time.
// A spin that outlasts the design's longest has stalled: the run stops with an error
// instead of playing (and tracing) on forever.
void playToSpin(Machine& m, std::uint64_t spin, std::uint64_t seed) {
    // The limit runs from the current stop, just before the previous spin's first tick, so each
    // spin gets the full allowance anew. That is also why the error names spin - 1.
    if (m.runUntilTick(TimerId::Timer8, spin, m.now() + kLongestSpinMs)) return;
    throw std::runtime_error("seed " + std::to_string(seed) + ": spin " + std::to_string(spin - 1) +
                             " had not ended at " + std::to_string(m.now()) +
                             " ms of play; no spin lasts longer than " +
                             std::to_string(kLongestSpinMs) + " ms");
}
}  // namespace

Tally runOne(const RunConfig& config) {
    // Declared ahead of the watchers because their callbacks hold references to it; locals are
    // destroyed in reverse order.
    Tally tally;
    tally.seed = config.seed;
    Machine m(std::make_unique<SeededSource>(config.seed));
    std::optional<HitLog> hits;
    if (config.hits != nullptr) hits.emplace(config.hits);
    if (config.keepSlump) tally.slump = SlumpSeries(config.spins);
    SpinWatch::HitSink onHit;
    if (hits) onHit = [&hits](const HitRecord& h) { hits->add(h); };
    SpinWatch watch(m, tally, config.keepSlump, std::move(onHit));
    const CueWatch cues(m, [&tally](const TimedCue& c) { ++tally.cues[indexOf(c.cue)]; });
    std::optional<TraceWriter> trace;
    if (config.trace != nullptr) {
        trace.emplace(config.trace);
        // A trace wants every tick, so no mask is passed and the watched test is made here. The
        // watch gets the same timers as in the untraced branch.
        m.setTickObserver([&](VirtualMs at, TimerId t) {
            trace->tick(at, timerName(t));
            if (SpinWatch::watched().test(indexOf(t))) watch.onTick(t);
        });
        m.draw.setObserver([&](int n, int value) { trace->draw(m.now(), n, value); });
    } else {
        m.setTickObserver([&watch](VirtualMs, TimerId t) { watch.onTick(t); },
                          SpinWatch::watched());
    }
    m.pressStart();
    playToSpin(m, 1, config.seed);
    std::uint64_t done = 0;
    while (done < config.spins) {
        // The last chunk may be short: 2500 spins go as 1000, 1000 and 500, so progress adds up to
        // the exact count.
        const std::uint64_t chunk = std::min(kChunkSpins, config.spins - done);
        // Stop before the Timer8 tick that would start spin done + chunk + 1.
        for (std::uint64_t spin = done + 2; spin <= done + chunk + 1; ++spin)
            playToSpin(m, spin, config.seed);
        done += chunk;
        if (config.progress != nullptr) config.progress->fetch_add(chunk);
    }
    watch.finish();
    if (trace) trace->flush();

    tally.spins = done;
    tally.runs = {{config.seed, done}};
    tally.gameMs = m.now();
    for (int c = 0; c < kScoreboardCellCount; ++c) {
        const auto i = static_cast<std::size_t>(c);
        tally.scoreboard[i] = m.board.caption(el::Date1(c));
        // Cells that hold no value keep the Tally's initial entry.
        if (isValueCell(c)) tally.values[i] = m.score.value(c);
    }
    for (std::size_t i = 0; i < kTimerCount; ++i)
        tally.ticks[i] = m.ticks(static_cast<TimerId>(i));
    tally.draws = m.drawCount();
    return tally;
}

Tally runMany(std::uint64_t seed, std::uint64_t spins, unsigned jobs, bool keepSlump,
              std::atomic<std::uint64_t>* progress) {
    // `jobs` must be at least 1, as it divides here and tallies[0] is read below. Rounding up can
    // play more than asked: 10 spins on 4 jobs are 3 each, 12 in all.
    const std::uint64_t each = spinsPerRun(spins, jobs);
    // Full size before any thread starts: each job writes its own slot, so no lock is needed and
    // nothing moves.
    std::vector<Tally> tallies(jobs);
    std::vector<std::exception_ptr> errors(jobs);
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
            // j and c are copied because they change or end with this pass of the loop; the two
            // vectors outlive the threads, joined below.
            threads.emplace_back([&tallies, &errors, j, c] {
                // An exception leaving a thread's function would end the whole program, so it is
                // kept for the caller's thread.
                try {
                    tallies[j] = runOne(c);
                } catch (...) {
                    errors[j] = std::current_exception();
                }
            });
        }
    }
    for (std::thread& t : threads)
        t.join();
    // If several runs failed, the lowest job's error is the one thrown.
    for (const std::exception_ptr& e : errors)
        if (e) std::rethrow_exception(e);
    // Starting from job 0 keeps its run the first, the one whose slump series was kept.
    Tally merged = std::move(tallies[0]);
    for (unsigned j = 1; j < jobs; ++j)
        merged.add(tallies[j]);
    return merged;
}

}  // namespace sorayu::sim
