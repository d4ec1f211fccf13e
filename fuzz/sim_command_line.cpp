// The simulator's command line as an argument vector: a refusal is one line; what
// is accepted is something the program can carry out as asked.

#include <cstddef>
#include <cstdint>
#include <string>

#include "arguments.h"
#include "fuzz_check.h"
#include "options.h"
#include "run.h"

namespace {

using namespace sorayu::sim;
using sorayu::fuzz::expect;

bool isOption(const std::string& value) {
    return value.starts_with("--");
}

void checkAccepted(const Options& o) {
    if (o.help || o.version) return;  // answered before anything else is read
    expect(o.spins >= 1 && o.spins <= kMaxSpins, "spins out of range");
    expect(o.jobs >= 1 && o.jobs <= kMaxJobs, "jobs out of range");
    // What the progress bar counts to: every run's spins, without overflow.
    const std::uint64_t perRun = spinsPerRun(o.spins, o.jobs);
    expect(perRun >= 1 && perRun <= o.spins && perRun * o.jobs - o.spins < o.jobs,
           "the spins do not share out among the runs");
    if (o.merge) {
        expect(!o.shards.empty(), "a merge of nothing");
        expect(!o.seed && !o.shard && !o.trace && !o.hits, "a merge that would also play");
        for (const std::string& f : o.shards)
            expect(!f.empty() && !f.starts_with("-"), "a shard named like an option");
    } else {
        expect(o.shards.empty(), "files to merge without --merge");
    }
    expect(!o.shard || (o.seed && o.jobs == 1), "a shard without its study's seed");
    expect(!(o.trace || o.hits) || o.jobs == 1, "one run followed among many");
    int toStdout = (o.trace == "-") + (o.hits == "-") + o.json;
    expect(toStdout <= 1, "two outputs on stdout");
    for (const auto& path : {o.trace, o.hits, o.plots})
        expect(!path || (!path->empty() && !isOption(*path)), "an output named like an option");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto args = sorayu::fuzz::arguments(data, size);
    const Parsed p = parseArgs(args);
    if (!p.error.empty()) {
        expect(sorayu::fuzz::isOneLine(p.error), "a refusal of more than one line: " + p.error);
        return 0;
    }
    checkAccepted(p.options);
    return 0;
}
