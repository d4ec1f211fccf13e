// Whole spins of play with every step, as the simulator runs them. items_per_second
// is spins per second.

#include <benchmark/benchmark.h>

#include <limits>
#include <memory>

#include "flow/machine.h"
#include "run.h"

namespace sorayu {
namespace {

constexpr VirtualMs kForever = std::numeric_limits<VirtualMs>::max();

// One spin per iteration on the bare machine; the rate counter is virtual ms per
// second of wall time, so 1e9/s is a million times real time.
void BM_OneSpin(benchmark::State& state) {
    Machine m(std::make_unique<SeededSource>(1));
    m.pressStart();
    std::uint64_t spins = 0;
    const VirtualMs start = m.now();
    for (auto _ : state)
        m.runUntilTick(TimerId::Timer8, ++spins + 1, kForever);
    state.SetItemsProcessed(static_cast<std::int64_t>(spins));
    state.counters["virtual_ms"] =
        benchmark::Counter(static_cast<double>(m.now() - start), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_OneSpin);

// Spins per second of play: the bare machine, and the simulator's run with every
// watcher it attaches (its spin watch, the cues), both from a fresh machine and for
// the same seeded spins. Their ratio is what watching costs.
constexpr std::int64_t kSpins = 10000;

void BM_SpinsBare(benchmark::State& state) {
    std::int64_t gameMs = 0;
    for (auto _ : state) {
        Machine m(std::make_unique<SeededSource>(1));
        m.pressStart();
        for (std::uint64_t spin = 1; spin <= static_cast<std::uint64_t>(kSpins) + 1; ++spin) {
            if (!m.runUntilTick(TimerId::Timer8, spin, kForever)) state.SkipWithError("stalled");
        }
        gameMs += m.now();
        benchmark::DoNotOptimize(m.drawCount());
    }
    state.SetItemsProcessed(state.iterations() * kSpins);
    state.counters["virtual_ms"] =
        benchmark::Counter(static_cast<double>(gameMs), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SpinsBare)->Unit(benchmark::kMillisecond);

void BM_SpinsSimulator(benchmark::State& state) {
    std::int64_t gameMs = 0;
    for (auto _ : state) {
        sim::RunConfig c;
        c.seed = 1;
        c.spins = static_cast<std::uint64_t>(kSpins);
        gameMs += sim::runOne(c).gameMs;
    }
    state.SetItemsProcessed(state.iterations() * kSpins);
    state.counters["virtual_ms"] =
        benchmark::Counter(static_cast<double>(gameMs), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SpinsSimulator)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sorayu
