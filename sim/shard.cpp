#include "shard.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "merge_contract.h"
#include "tally_json.h"
#include "text/one_line.h"
#include "version.h"

namespace sorayu::sim {

namespace {

// The counts, once the shard is known to be one of this program's format.
Shard readCounts(const Json& doc, const Json& shard) {
    Shard s;
    s.tally = readTally(doc, shard);
    s.wallMs = signedNumber(member(doc, "wall_ms"));
    // Figures that must agree, or the file was changed after it was written.
    if (std::string fault = mergeContractFault(s.tally, s.wallMs); !fault.empty())
        throw std::runtime_error(fault);
    return s;
}

std::string readFile(const std::string& path, std::string& error) {
    // The deleter closes the file on every return and is not called when fopen gave null.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(path.c_str(), "rb"),
                                                            &std::fclose);
    std::string text;
    if (f == nullptr) {
        error = std::strerror(errno);
        return text;
    }
    char buf[1 << 16];
    std::size_t n;
    // fread returns 0 at the end of the file and on an error alike; ferror below tells them apart.
    // After an error, text may hold the part already read, so the caller must look at error first.
    while ((n = std::fread(buf, 1, sizeof buf, f.get())) != 0)
        text.append(buf, n);
    if (std::ferror(f.get())) error = std::strerror(errno);
    return text;
}

}  // namespace

Shard readShard(std::string_view json) {
    Json doc;
    try {
        doc = Json::parse(json);
    } catch (const Json::exception& e) {
        // Not only a syntax error: a number past a double's range (1e999) is the
        // library's out_of_range, and is as much not a report.
        // The library's own tag ("[json.exception.parse_error.101] ") says nothing to a user.
        std::string what = e.what();
        if (const auto tag = what.find("] "); what.starts_with("[json.") && tag != what.npos)
            what.erase(0, tag + 2);
        throw std::runtime_error("not a whole JSON report (" + what + ")");
    }
    try {
        const Json* shard = doc.is_object() && doc.contains("shard") ? &doc["shard"] : nullptr;
        if (shard == nullptr || !shard->is_object() || !shard->contains("program") ||
            (*shard)["program"] != "sorayu-sim")
            throw JsonError("it holds no shard");
        const std::string& version = string(member(*shard, "version"));
        if (version != kVersion) {
            throw std::runtime_error("written by sorayu-sim " + version + ", not " + kVersion +
                                     ": another version may play or count differently");
        }
        const std::uint64_t format = unsignedNumber(member(*shard, "format"));
        if (format != kShardFormat) {
            throw std::runtime_error("a shard of format " + std::to_string(format) + ", not " +
                                     std::to_string(kShardFormat));
        }
        return readCounts(doc, *shard);
    } catch (const JsonError& e) {
        throw std::runtime_error(std::string("not a sorayu-sim --json report: ") + e.what());
    }
}

bool ShardMerge::fail(const std::string& path, const std::string& reason) {
    error_ = oneLine(path + ": " + reason);  // both may hold anything
    return false;
}

bool ShardMerge::add(const std::string& path) {
    std::string readError;
    const std::string text = readFile(path, readError);
    if (!readError.empty()) return fail(path, "cannot read it: " + readError);
    return add(path, text);
}

bool ShardMerge::add(const std::string& name, std::string_view text) {
    Shard s;
    try {
        s = readShard(text);
    } catch (const std::runtime_error& e) {
        return fail(name, e.what());
    }
    for (const RunId& r : s.tally.runs) {
        if (const auto at = fileOfSeed_.find(r.seed); at != fileOfSeed_.end()) {
            return fail(name, "seed " + std::to_string(r.seed) + " was played in " + at->second +
                                  " too: the same play would count twice");
        }
    }
    std::int64_t wallMs = 0;
    if (__builtin_add_overflow(wallMs_, s.wallMs, &wallMs))
        return fail(name, "added to the files before it, the wall time does not fit its count");
    const std::vector<RunId> runs = s.tally.runs;
    // Summed apart, so that a sum too large for its count leaves the merge as it was.
    Tally sum;
    try {
        if (empty_) {
            sum = std::move(s.tally);
        } else if (s.tally.seed < merged_.seed) {
            sum = std::move(s.tally);
            sum.add(merged_);  // the lowest seed's run is the first
        } else {
            sum = merged_;
            sum.add(s.tally);
        }
    } catch (const std::overflow_error& e) {
        return fail(name, std::string("added to the files before it, ") + e.what());
    }
    for (const RunId& r : runs)
        fileOfSeed_.emplace(r.seed, name);
    merged_ = std::move(sum);
    empty_ = false;
    wallMs_ = wallMs;
    return true;
}

Tally ShardMerge::result() const {
    Tally t = merged_;
    // The first run stays first: a report's own runs may wrap past the top seed.
    if (t.runs.empty()) return t;
    std::stable_sort(t.runs.begin() + 1, t.runs.end(),
                     [](const RunId& a, const RunId& b) { return a.seed < b.seed; });
    return t;
}

}  // namespace sorayu::sim
