// sorayu-skip-run: plays a seeded machine headless as the window skips: the data
// counter and the cues watching, a skip to KIND in slices, each landed spin played
// to its end and the skip going on, until SPINS spins have run. For measuring the
// skip's spins per second against the simulator's and its memory over long skips
// (tools/measure-watch.sh).
//
//   sorayu-skip-run SPINS SEED reach|super|hit

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "counter/data_counter.h"
#include "cues/cue_watch.h"
#include "flow/intervals.h"
#include "flow/machine.h"
#include "watch/replay_source.h"
#include "watch/seeker.h"

namespace {

long rssKib() {
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == "VmRSS:" && status >> value) return value;
        status.ignore(1 << 10, '\n');
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace sorayu;
    const auto kind = argc == 4 ? skipFromName(argv[3]) : std::nullopt;
    if (!kind || *kind == SkipTo::Off) {
        std::fputs("usage: sorayu-skip-run SPINS SEED reach|super|hit\n", stderr);
        return 2;
    }
    const std::uint64_t spins = std::strtoull(argv[1], nullptr, 10);
    auto source = std::make_unique<ReplaySource>(
        std::make_unique<SeededSource>(std::strtoull(argv[2], nullptr, 10)));
    ReplaySource& draws = *source;
    Machine m(std::move(source));
    DataCounter counter(m, [&m] { return m.now(); });
    std::uint64_t cues = 0;
    CueWatch cueWatch(m, [&cues](const TimedCue&) { ++cues; });
    Seeker seeker(m, draws);

    // Only the skipping is timed: a landed spin is the one the window shows.
    std::chrono::steady_clock::duration skipping{};
    m.pressStart();
    std::uint64_t landings = 0, skipped = 0;
    long rssAtTenth = -1;
    while (m.ticks(TimerId::Timer8) < spins) {
        seeker.seek(*kind);
        // Slices of a thousand spins, as the window's slices of a few milliseconds.
        std::uint64_t inSlice = 0;
        const auto more = [&] { return ++inSlice % 1000 != 0 && m.ticks(TimerId::Timer8) < spins; };
        const auto begun = std::chrono::steady_clock::now();
        Seeker::Outcome outcome = seeker.play(more);
        while (outcome != Seeker::Outcome::Landed && m.ticks(TimerId::Timer8) < spins) {
            counter.settle();
            outcome = seeker.play(more);
        }
        skipping += std::chrono::steady_clock::now() - begun;
        skipped += seeker.skipped();
        if (outcome != Seeker::Outcome::Landed) break;
        ++landings;
        cueWatch.resync();
        // The landed spin, shown: played to its end.
        if (!m.runUntilTick(TimerId::Timer8, m.ticks(TimerId::Timer8) + 1,
                            m.now() + kLongestSpinMs)) {
            std::fputs("sorayu-skip-run: a landed spin never ended\n", stderr);
            return 1;
        }
        counter.settle();
        if (rssAtTenth < 0 && m.ticks(TimerId::Timer8) >= spins / 10) rssAtTenth = rssKib();
    }
    const double wallMs = std::chrono::duration<double, std::milli>(skipping).count();
    std::printf(
        "spins %llu skipped %llu landings %llu skip_ms %.0f skipped_per_s %.0f "
        "rss_kib_at_tenth %ld rss_kib_at_end %ld hits %llu\n",
        static_cast<unsigned long long>(m.ticks(TimerId::Timer8)),
        static_cast<unsigned long long>(skipped), static_cast<unsigned long long>(landings), wallMs,
        static_cast<double>(skipped) / (wallMs / 1000.0), rssAtTenth, rssKib(),
        static_cast<unsigned long long>(counter.figures().hits));
    return 0;
}
