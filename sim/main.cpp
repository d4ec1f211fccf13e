// sorayu-sim: plays the machine headless on the virtual clock and reports.

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include "flow/draw.h"
#include "options.h"
#include "plots.h"
#include "progress.h"
#include "report_json.h"
#include "report_text.h"
#include "run.h"
#include "version.h"

namespace {

using namespace sorayu::sim;
using sorayu::Tally;

std::uint64_t seedFromClock() {
    std::uint64_t s =
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    return sorayu::splitmix64(s);
}

int badArguments(const std::string& message) {
    std::fprintf(stderr, "sorayu-sim: %s\n%.*s", message.c_str(), static_cast<int>(usage().size()),
                 usage().data());
    return 2;
}

// A file to write, or stdout for "-"; says why when it cannot be opened.
bool openOutput(const std::string& path, std::FILE*& f) {
    f = path == "-" ? stdout : std::fopen(path.c_str(), "w");
    if (f != nullptr) return true;
    std::fprintf(stderr, "sorayu-sim: cannot write %s: %s\n", path.c_str(), std::strerror(errno));
    return false;
}

bool closeOutput(const std::string& path, std::FILE* f) {
    if (path == "-") return std::fflush(f) == 0;
    return std::fclose(f) == 0;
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
    const std::uint64_t seed = o.seed ? *o.seed : seedFromClock();

    // Every place the run writes to is checked before play, with the system's reason.
    std::FILE* trace = nullptr;
    std::FILE* hits = nullptr;
    if (o.trace && !openOutput(*o.trace, trace)) return 1;
    if (o.hits && !openOutput(*o.hits, hits)) return 1;
    std::string plotError;
    if (o.plots && !preparePlotFolder(*o.plots, plotError)) {
        std::fprintf(stderr, "sorayu-sim: cannot write the plots into %s\n", plotError.c_str());
        return 1;
    }

    const auto start = std::chrono::steady_clock::now();
    std::atomic<std::uint64_t> progress{0};
    ProgressBar bar(spinsPerRun(o.spins, o.jobs) * o.jobs, isatty(STDERR_FILENO) != 0);
    auto play = std::async(std::launch::async, [&] {
        if (trace == nullptr && hits == nullptr)
            return runMany(seed, o.spins, o.jobs, o.plots.has_value(), &progress);
        RunConfig c;
        c.seed = seed;
        c.spins = o.spins;
        c.trace = trace;
        c.hits = hits;
        c.keepSlump = o.plots.has_value();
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
        std::fprintf(stderr, "sorayu-sim: %s\n", e.what());
        return 1;
    }
    bar.done();
    const auto wallMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::steady_clock::now() - start)
                            .count();

    // What went wrong after play is said after the report, which is never withheld.
    std::vector<std::string> errors;
    if (trace != nullptr && !closeOutput(*o.trace, trace)) errors.push_back(*o.trace);
    if (hits != nullptr && !closeOutput(*o.hits, hits)) errors.push_back(*o.hits);
    if (o.plots && !writePlots(tally, *o.plots, plotError))
        errors.push_back("the plots into " + plotError);

    const std::string report =
        o.json ? jsonReport(tally, seed, o.jobs, wallMs) : textReport(tally, seed, o.jobs, wallMs);
    std::FILE* to = stdoutTaken(o) ? stderr : stdout;
    std::fwrite(report.data(), 1, report.size(), to);
    if (std::fflush(to) != 0) errors.push_back(to == stdout ? "stdout" : "stderr");
    for (const std::string& e : errors)
        std::fprintf(stderr, "sorayu-sim: cannot write %s\n", e.c_str());
    return errors.empty() ? 0 : 1;
}
