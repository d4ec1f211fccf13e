// A shard report as `sorayu-sim --merge` reads it, alone and merged with a real
// shard on either side, through to every figure the merge reports. What the merge
// accepts must keep its contract and read back as itself; what it refuses is one
// line naming the file.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fuzz_check.h"
#include "merge_contract.h"
#include "plots.h"
#include "report_json.h"
#include "report_text.h"
#include "run.h"
#include "shard.h"

namespace {

using namespace sorayu;
using namespace sorayu::sim;
using fuzz::expect;

struct File {
    std::string name;
    std::string_view text;
};

std::string reportOf(const ShardMerge& m, const Tally& t) {
    return jsonReport(t, static_cast<unsigned>(t.runs.size()), m.wallMs());
}

// A real shard to merge with, played once: seed 1000 is far from the corpus's.
const std::string& realShard() {
    static const std::string text = [] {
        const Tally t = runOne({.seed = 1000, .spins = 120, .keepSlump = true});
        return jsonReport(t, 1, 7);
    }();
    return text;
}

// The figures the contract cannot relate to the rest, against the files' own:
// none may wrap round in the sum.
void sumsArePartsOf(const Tally& t, std::int64_t wallMs, const std::vector<File>& files) {
    __extension__ typedef __int128 Wide;
    Wide spins = 0, gameMs = 0, wall = 0, draws = 0;
    std::array<Wide, kTimerCount> ticks{};
    std::array<Wide, kCueCount> cues{};
    for (const File& f : files) {
        const Shard s = readShard(f.text);
        spins += s.tally.spins;
        gameMs += s.tally.gameMs;
        wall += s.wallMs;
        draws += s.tally.draws;
        for (std::size_t i = 0; i < kTimerCount; ++i)
            ticks[i] += s.tally.ticks[i];
        for (std::size_t i = 0; i < kCueCount; ++i)
            cues[i] += s.tally.cues[i];
    }
    bool same = spins == t.spins && gameMs == t.gameMs && wall == wallMs && draws == t.draws;
    for (std::size_t i = 0; i < kTimerCount; ++i)
        same = same && ticks[i] == t.ticks[i];
    for (std::size_t i = 0; i < kCueCount; ++i)
        same = same && cues[i] == t.cues[i];
    expect(same, "a merged count is not the sum of the files' own");
}

// Whether the merge accepted the files.
bool merge(const std::vector<File>& files) {
    ShardMerge m;
    for (const File& f : files) {
        if (m.add(f.name, f.text)) continue;
        expect(fuzz::isOneLine(m.error()) && m.error().starts_with(f.name + ": "),
               "a refusal is one line that names the file: " + m.error());
        return false;
    }
    const Tally t = m.result();
    const std::string fault = mergeContractFault(t, m.wallMs());
    expect(fault.empty(), "the merge accepted what breaks its contract: " + fault);
    sumsArePartsOf(t, m.wallMs(), files);

    // Every figure the merge reports, as the program would write it.
    const std::string json = reportOf(m, t);
    (void)textReport(t, t.seed, static_cast<unsigned>(t.runs.size()), m.wallMs());
    (void)slumpSvg(t);
    (void)spinsToHitSvg(t);
    (void)streaksSvg(t);

    // The report is a shard of its own, which merges alone to itself.
    ShardMerge again;
    expect(again.add("merged.json", json), "the merged report is refused: " + again.error());
    expect(reportOf(again, again.result()) == json, "the merged report does not read back");
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view fuzzed(reinterpret_cast<const char*>(data), size);
    const File shard{"fuzzed.json", fuzzed};
    const File real{"real.json", realShard()};
    // A shard refused alone is refused beside another for the same reason.
    if (merge({shard})) {
        merge({real, shard});
        merge({shard, real});
    }
    return 0;
}
