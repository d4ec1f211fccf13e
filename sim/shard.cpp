#include "shard.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "json_value.h"
#include "merge_contract.h"
#include "text/one_line.h"
#include "version.h"

namespace sorayu::sim {

namespace {

template <class T, std::size_t N>
void readArray(std::array<T, N>& to, const JsonValue& from) {
    const auto& items = from.array(N);
    for (std::size_t i = 0; i < N; ++i)
        to[i] = static_cast<T>(items[i].unsignedNumber());
}

std::vector<std::uint64_t> readHistogram(const JsonValue& from) {
    std::vector<std::uint64_t> h;
    for (const JsonValue& v : from.array())
        h.push_back(v.unsignedNumber());
    return h;
}

ModeTally readMode(const JsonValue& m) {
    ModeTally t;
    t.spins = m.at("spins").unsignedNumber();
    t.reaches = m.at("reaches").unsignedNumber();
    t.hits = m.at("hits").unsignedNumber();
    t.kakuhenHits = m.at("kakuhen_hits").unsignedNumber();
    t.reLotteries = m.at("re_lotteries").unsignedNumber();
    t.premiumEmblems = m.at("premium_emblems").unsignedNumber();
    t.premiumRains = m.at("premium_rains").unsignedNumber();
    readArray(t.hitShows, m.at("hit_shows"));
    readArray(t.missShows, m.at("miss_shows"));
    readArray(t.noticeReaches, m.at("notice_reaches"));
    readArray(t.noticeHits, m.at("notice_hits"));
    t.spinsToHit = readHistogram(m.at("spins_to_hit"));
    return t;
}

SlumpSeries readSlump(const JsonValue& s) {
    std::vector<SlumpColumn> columns;
    const auto& items = s.at("columns").array();
    if (items.size() > SlumpSeries::kColumns) throw JsonError("too many slump columns");
    for (const JsonValue& c : items) {
        const auto& v = c.array(4);
        columns.push_back({v[0].unsignedNumber(), v[2].unsignedNumber(), v[1].signedNumber(),
                           v[3].signedNumber()});
    }
    return SlumpSeries(s.at("spins").unsignedNumber(), s.at("last").signedNumber(),
                       std::move(columns));
}

// The counts, once the shard is known to be one of this program's format.
Shard readCounts(const JsonValue& doc, const JsonValue& shard) {
    Shard s;
    Tally& t = s.tally;
    t.seed = doc.at("seed").unsignedNumber();
    t.spins = doc.at("spins").unsignedNumber();
    t.gameMs = doc.at("game_ms").signedNumber();
    s.wallMs = doc.at("wall_ms").signedNumber();
    t.draws = doc.at("draws").unsignedNumber();
    const auto& board = doc.at("board").array(kBoardCellCount);
    for (std::size_t i = 0; i < board.size(); ++i)
        t.board[i] = board[i].string();
    const JsonValue& ticks = doc.at("ticks");
    for (std::size_t i = 0; i < kTimerCount; ++i)
        t.ticks[i] = ticks.at(kTimerDesign[i].name).unsignedNumber();
    const JsonValue& cues = doc.at("cues");
    for (std::size_t i = 0; i < kCueCount; ++i)
        t.cues[i] = cues.at(kCueNames[i]).unsignedNumber();
    t.currentDrought = doc.at("current_drought").unsignedNumber();
    t.longestDrought = doc.at("longest_drought").unsignedNumber();

    for (const JsonValue& r : shard.at("runs").array()) {
        const auto& v = r.array(2);
        t.runs.push_back({v[0].unsignedNumber(), v[1].unsignedNumber()});
    }
    const auto& values = shard.at("values").array(kBoardCellCount);
    for (std::size_t i = 0; i < values.size(); ++i)
        t.values[i] = values[i].signedNumber();
    const auto& modes = shard.at("modes").array(2);
    t.mode[kNormal] = readMode(modes[0]);
    t.mode[kKakuhen] = readMode(modes[1]);
    t.streaks = readHistogram(shard.at("streaks"));
    t.slump = readSlump(shard.at("slump"));
    return s;
}

std::string readFile(const std::string& path, std::string& error) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(path.c_str(), "rb"),
                                                            &std::fclose);
    std::string text;
    if (f == nullptr) {
        error = std::strerror(errno);
        return text;
    }
    char buf[1 << 16];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f.get())) != 0)
        text.append(buf, n);
    if (std::ferror(f.get())) error = std::strerror(errno);
    return text;
}

}  // namespace

Shard readShard(std::string_view json) {
    JsonValue doc;
    try {
        doc = parseJson(json);
    } catch (const JsonError& e) {
        throw std::runtime_error(std::string("not a whole JSON report (") + e.what() + ")");
    }
    const JsonValue* shard = nullptr;
    if (doc.kind == JsonValue::Kind::Object)
        for (const auto& [key, value] : doc.members)
            if (key == "shard") shard = &value;
    try {
        if (shard == nullptr || shard->at("program").string() != "sorayu-sim")
            throw JsonError("it holds no shard");
        const std::string& version = shard->at("version").string();
        if (version != kVersion) {
            throw std::runtime_error("written by sorayu-sim " + version + ", not " + kVersion +
                                     ": another version may play or count differently");
        }
        const std::uint64_t format = shard->at("format").unsignedNumber();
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
    // Figures that must agree, or the file was changed after it was written.
    if (std::string fault = mergeContractFault(s.tally, s.wallMs); !fault.empty())
        return fail(name, fault);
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
