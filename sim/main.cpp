// sorayu-sim: plays the machine headless on the virtual clock and reports.

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "flow/draw.h"
#include "options.h"
#include "output_file.h"
#include "plots.h"
#include "progress.h"
#include "report_json.h"
#include "report_text.h"
#include "run.h"
#include "shard.h"
#include "text/one_line.h"
#include "version.h"

namespace {

using namespace sorayu::sim;
using sorayu::Tally;

std::uint64_t seedFromClock() {
    std::uint64_t s =
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    return sorayu::splitmix64(s);
}

// Every message is one line, whatever the names it quotes hold.
void complain(const std::string& message) {
    std::fprintf(stderr, "sorayu-sim: %s\n", sorayu::oneLine(message).c_str());
}

// One line, as a bad usage is everywhere; --help has the rest.
int badArguments(const std::string& message) {
    std::fprintf(stderr, "sorayu-sim: %s (try sorayu-sim --help)\n", message.c_str());
    return 2;
}

// Opens an optional output, saying why when it cannot.
bool openOutput(const std::optional<std::string>& path, std::optional<OutputFile>& out) {
    if (!path) return true;
    out.emplace(*path);
    if (out->open()) return true;
    complain(out->error());
    return false;
}

// The report on stdout (stderr when the trace or hit list has stdout), then every
// failed write: the report is never withheld for another output's failure.
int report(const Options& o, const Tally& t, std::uint64_t seed, unsigned jobs, std::int64_t wallMs,
           std::vector<std::string> errors) {
    const std::string text =
        o.json ? jsonReport(t, jobs, wallMs) : textReport(t, seed, jobs, wallMs);
    if (stdoutTaken(o)) {
        std::fwrite(text.data(), 1, text.size(), stderr);
    } else {
        OutputFile out("-");
        bool written = out.open();
        if (written) {
            std::fwrite(text.data(), 1, text.size(), out.get());
            written = out.close();  // a failed write shows here, with its reason
        }
        if (!written) errors.push_back(out.error());
    }
    for (const std::string& e : errors)
        complain(e);
    return errors.empty() ? 0 : 1;
}

// The shards read one at a time and reported as one run of them all.
int merge(const Options& o) {
    std::string plotError;
    if (o.plots && !preparePlotFolder(*o.plots, plotError)) {
        complain("cannot write the plots into " + plotError);
        return 1;
    }
    ShardMerge shards;
    for (const std::string& path : o.shards) {
        if (!shards.add(path)) {
            complain("cannot merge " + shards.error());
            return 1;
        }
    }
    const Tally t = shards.result();
    std::vector<std::string> errors;
    if (o.plots && !writePlots(t, *o.plots, plotError))
        errors.push_back("cannot write the plots into " + plotError);
    return report(o, t, t.seed, static_cast<unsigned>(t.runs.size()), shards.wallMs(),
                  std::move(errors));
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const Parsed parsed = parseArgs(args);
    if (!parsed.error.empty()) return badArguments(parsed.error);
    const Options& o = parsed.options;
    if (o.help) {
        std::fwrite(usage().data(), 1, usage().size(), stdout);
        return 0;
    }
    if (o.version) {
        std::printf("sorayu-sim %s\n", kVersion);
        return 0;
    }
    holdClosedStandardStreams();
    if (o.merge) return merge(o);
    // Shard I plays the seed that run I of --jobs plays, wrapping past the top alike.
    const std::uint64_t seed = o.seed ? *o.seed + o.shard.value_or(0) : seedFromClock();

    // Every place the run writes to is checked before play, with the system's reason.
    std::optional<OutputFile> trace, hits;
    if (!openOutput(o.trace, trace) || !openOutput(o.hits, hits)) return 1;
    std::string plotError;
    if (o.plots && !preparePlotFolder(*o.plots, plotError)) {
        complain("cannot write the plots into " + plotError);
        return 1;
    }

    // The JSON report is a shard, and a merge of shards draws the first run's slump.
    const bool keepSlump = o.plots || o.json;
    const auto start = std::chrono::steady_clock::now();
    std::atomic<std::uint64_t> progress{0};
    ProgressBar bar(spinsPerRun(o.spins, o.jobs) * o.jobs, isatty(STDERR_FILENO) != 0);
    auto play = std::async(std::launch::async, [&] {
        if (!trace && !hits) return runMany(seed, o.spins, o.jobs, keepSlump, &progress);
        RunConfig c;
        c.seed = seed;
        c.spins = o.spins;
        c.trace = trace ? trace->get() : nullptr;
        c.hits = hits ? hits->get() : nullptr;
        c.keepSlump = keepSlump;
        c.progress = &progress;
        return runOne(c);
    });
    while (play.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready)
        bar.show(progress.load());
    Tally tally;
    try {
        tally = play.get();
    } catch (const std::exception& e) {
        // A spin that never ends is a broken machine: say so, never abort.
        bar.done();
        complain(e.what());
        return 1;
    }
    bar.done();
    const auto wallMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::steady_clock::now() - start)
                            .count();

    // What went wrong after play is said after the report, which is never withheld.
    std::vector<std::string> errors;
    if (trace && !trace->close()) errors.push_back(trace->error());
    if (hits && !hits->close()) errors.push_back(hits->error());
    if (o.plots && !writePlots(tally, *o.plots, plotError))
        errors.push_back("cannot write the plots into " + plotError);

    return report(o, tally, seed, o.jobs, wallMs, std::move(errors));
}
