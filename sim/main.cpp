// sorayu-sim: plays the machine headless on the virtual clock and reports.

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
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

    std::FILE* trace = nullptr;
    if (o.trace) {
        trace = *o.trace == "-" ? stdout : std::fopen(o.trace->c_str(), "w");
        if (trace == nullptr) {
            std::fprintf(stderr, "sorayu-sim: cannot write %s: %s\n", o.trace->c_str(),
                         std::strerror(errno));
            return 1;
        }
    }

    const auto start = std::chrono::steady_clock::now();
    std::atomic<std::uint64_t> progress{0};
    const std::uint64_t total = ((o.spins + o.jobs - 1) / o.jobs) * o.jobs;
    ProgressBar bar(total, isatty(STDERR_FILENO) != 0);
    auto play = std::async(std::launch::async, [&] {
        if (trace == nullptr) return runMany(seed, o.spins, o.jobs, o.plots.has_value(), &progress);
        RunConfig c;
        c.seed = seed;
        c.spins = o.spins;
        c.trace = trace;
        c.keepSlump = o.plots.has_value();
        c.progress = &progress;
        return runOne(c);
    });
    while (play.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready)
        bar.show(progress.load());
    const Tally tally = play.get();
    bar.done();
    const auto wallMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::steady_clock::now() - start)
                            .count();
    if (trace != nullptr && trace != stdout && std::fclose(trace) != 0) {
        std::fprintf(stderr, "sorayu-sim: cannot write %s\n", o.trace->c_str());
        return 1;
    }

    if (o.plots) {
        std::error_code ec;
        std::filesystem::create_directories(*o.plots, ec);
        if (ec || !writePlots(tally, *o.plots)) {
            std::fprintf(stderr, "sorayu-sim: cannot write the plots into %s\n", o.plots->c_str());
            return 1;
        }
    }
    const std::string report =
        o.json ? jsonReport(tally, seed, o.jobs, wallMs) : textReport(tally, seed, o.jobs, wallMs);
    std::fwrite(report.data(), 1, report.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
