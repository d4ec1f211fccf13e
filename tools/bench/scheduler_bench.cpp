// The timer network alone: how long one tick takes to find, run and re-arm.

#include <benchmark/benchmark.h>

#include "flow/scheduler.h"

namespace sorayu {
namespace {

// Runs the network a virtual second per iteration, with handlers that do nothing.
void runSeconds(benchmark::State& state, Scheduler& s) {
    std::int64_t ticks = 0;
    VirtualMs until = 0;
    for (auto _ : state) {
        until += 1000;
        s.advanceTo(until, [&ticks](TimerId) { ++ticks; });
    }
    state.SetItemsProcessed(ticks);
}

// The spinning reels: three 30 ms timers due together, the title chaser and a
// stop timer, as during most of play. Handlers do nothing.
void BM_SchedulerSpinningReels(benchmark::State& state) {
    Scheduler s;
    for (TimerId t : {TimerId::Timer1, TimerId::Timer2, TimerId::Timer3, TimerId::Ttai,
                      TimerId::Timer4, TimerId::Tkaku})
        s.enable(t);
    runSeconds(state, s);
}
BENCHMARK(BM_SchedulerSpinningReels);

// A poll every millisecond beside a slowed center reel: the worst case when every
// poll tick is run rather than skipped.
void BM_SchedulerPollEveryMs(benchmark::State& state) {
    Scheduler s;
    s.setInterval(TimerId::Timer2, 500);
    for (TimerId t : {TimerId::Timer2, TimerId::Out12, TimerId::Ttai2, TimerId::Sp})
        s.enable(t);
    runSeconds(state, s);
}
BENCHMARK(BM_SchedulerPollEveryMs);

// Switching a one-shot on and off, as Timer4..Timer7 and the sequences do.
void BM_SchedulerEnableDisable(benchmark::State& state) {
    Scheduler s;
    for (TimerId t : {TimerId::Timer1, TimerId::Timer2, TimerId::Timer3, TimerId::Ttai})
        s.enable(t);
    for (auto _ : state) {
        s.enable(TimerId::Timer5);
        s.disable(TimerId::Timer5);
        benchmark::DoNotOptimize(s.nextDue());
    }
}
BENCHMARK(BM_SchedulerEnableDisable);

}  // namespace
}  // namespace sorayu
