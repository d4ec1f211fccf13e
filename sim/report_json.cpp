/*
 * Builds the JSON report by appending text to one string, with no document tree behind it. The
 * helpers each append one piece, and commas are kept by hand: field and list put one after
 * themselves unless told not to, while pairs, tables and shard put one in front. jsonReport calls
 * them in sequence, which fixes the order of the keys. A new key must fit the comma habit of the
 * pieces on both sides of it.
 */
#include "report_json.h"

#include <cmath>
#include <cstdio>
#include <string_view>

#include "report_tables.h"
#include "shard.h"
#include "version.h"

namespace sorayu::sim {

namespace {

void quoted(std::string& out, std::string_view s) {
    out += '"';
    for (const char ch : s) {
        // A UTF-8 byte above 0x7f is negative where char is signed and would pass for a control
        // character in the test against 0x20.
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20) {
            char esc[8];
            std::snprintf(esc, sizeof esc, "\\u%04x", c);
            out += esc;
        } else {
            out += ch;  // UTF-8 passes through as it is
        }
    }
    out += '"';
}

template <class N>
void field(std::string& out, std::string_view key, N value, bool comma = true) {
    // The value goes in without quotes, so it must be a number. The last key of an object needs
    // comma = false, since JSON allows no trailing comma.
    quoted(out, key);
    out += ": ";
    out += std::to_string(value);
    if (comma) out += ", ";
}

// A list of whole numbers under `key`.
template <class Range>
void list(std::string& out, std::string_view key, const Range& values, bool comma = true) {
    quoted(out, key);
    out += ": [";
    bool first = true;
    for (const auto v : values) {
        // The comma goes before each value but the first, so an empty range gives a plain pair of
        // brackets.
        if (!first) out += ", ";
        first = false;
        out += std::to_string(v);
    }
    out += comma ? "], " : "]";
}

// A mode's counts; in full, with the counts by presentation and the histogram too.
void modeObject(std::string& out, const ModeTally& m, bool full = false) {
    out += '{';
    field(out, "spins", m.spins);
    field(out, "reaches", m.reaches);
    field(out, "hits", m.hits);
    field(out, "kakuhen_hits", m.kakuhenHits);
    field(out, "re_lotteries", m.reLotteries);
    field(out, "premium_emblems", m.premiumEmblems);
    // This is the last key of the short form, so its comma depends on whether the full form's
    // lists follow.
    field(out, "premium_rains", m.premiumRains, full);
    if (full) {
        list(out, "hit_shows", m.hitShows);
        list(out, "miss_shows", m.missShows);
        list(out, "notice_reaches", m.noticeReaches);
        list(out, "notice_hits", m.noticeHits);
        list(out, "spins_to_hit", m.spinsToHit, false);
    }
    out += '}';
}

// A number JSON can hold: infinities and NaN become null.
void number(std::string& out, double v) {
    if (!std::isfinite(v)) {
        out += "null";
        return;
    }
    char s[40];
    std::snprintf(s, sizeof s, "%.10g", v);
    out += s;
}

void pairs(std::string& out, std::string_view key,
           const std::vector<std::pair<std::string, std::string>>& kv) {
    // Brings its own comma, so the text before it must end in a complete value. Names are not
    // checked for repeats: two equal ones in kv would give the object the same key twice.
    out += ", ";
    quoted(out, key);
    out += ": {";
    for (std::size_t i = 0; i < kv.size(); ++i) {
        if (i != 0) out += ", ";
        quoted(out, kv[i].first);
        out += ": ";
        quoted(out, kv[i].second);
    }
    out += '}';
}

void row(std::string& out, const Row& r) {
    out += "{\"label\": ";
    quoted(out, r.label);
    out += ", \"theory\": ";
    number(out, r.theory);
    out += ", \"theory_text\": ";
    quoted(out, r.theoryText);
    // A row without data still has the keys measured, ci95 and z, as null, so a reader finds them
    // in each row.
    if (r.measured.valid) {
        out += ", \"measured\": ";
        number(out, r.measured.value);
        out += ", \"ci95\": [";
        number(out, r.measured.lo);
        out += ", ";
        // An open upper end is an infinity in the row and comes out as null here.
        number(out, r.measured.hi);
        out += "], \"z\": ";
        number(out, r.z());
    } else {
        out += ", \"measured\": null, \"ci95\": null, \"z\": null";
    }
    // The k out of n behind a share, added only where the binomial flag is set.
    if (r.measured.binomial) {
        out += ", \"count\": " + std::to_string(r.measured.k) +
               ", \"of\": " + std::to_string(r.measured.n);
    }
    out += ", \"beyond_4_sigma\": ";
    out += r.flagged() ? "true" : "false";
    out += '}';
}

void tables(std::string& out, const std::vector<ReportTable>& all) {
    out += ", \"tables\": {";
    for (std::size_t i = 0; i < all.size(); ++i) {
        const ReportTable& t = all[i];
        if (i != 0) out += ", ";
        quoted(out, t.key);
        out += ": {\"title\": ";
        quoted(out, t.title);
        out += ", \"rows\": [";
        for (std::size_t j = 0; j < t.rows.size(); ++j) {
            if (j != 0) out += ", ";
            row(out, t.rows[j]);
        }
        out += "], \"beyond_4_sigma\": " + std::to_string(t.flagged());
        // The rows of such a table test the print and not the machine, so the chance for a correct
        // machine is left out and the table is marked instead.
        if (t.testsPrintedFigures) {
            out += ", \"tests_printed_figures\": true";
        } else {
            out += ", \"chance_for_a_correct_machine\": ";
            number(out, chanceOfAlarms(t.flagged(), t.measuredRows()));
        }
        out += '}';
    }
    out += '}';
}

// Everything a merge needs beyond the keys above: each count in full, the runs
// counted, the first run's slump columns, and what wrote them.
void shard(std::string& out, const Tally& t) {
    out += ", ";
    quoted(out, "shard");
    out += ": {\"program\": \"sorayu-sim\", \"version\": ";
    quoted(out, kVersion);
    out += ", ";
    field(out, "format", kShardFormat);
    out += "\"runs\": [";
    // One pair for each run, seed then spins, such as [7, 100000].
    for (std::size_t i = 0; i < t.runs.size(); ++i) {
        if (i != 0) out += ", ";
        out += '[' + std::to_string(t.runs[i].seed) + ", " + std::to_string(t.runs[i].spins) + ']';
    }
    out += "], ";
    list(out, "values", t.values);
    quoted(out, "modes");
    out += ": [";
    modeObject(out, t.mode[kNormal], true);
    out += ", ";
    modeObject(out, t.mode[kKakuhen], true);
    out += "], ";
    list(out, "streaks", t.streaks);
    out += "\"slump\": {";
    field(out, "spins", t.slump.spins());
    field(out, "last", t.slump.last());
    out += "\"columns\": [";
    const std::vector<SlumpColumn>& columns = t.slump.columns();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const SlumpColumn& c = columns[i];
        if (i != 0) out += ", ";
        // Four numbers for each column: the low's spin, the low, the high's spin, the high. A
        // reader has only this order to tell them apart.
        out += '[' + std::to_string(c.lowAt) + ", " + std::to_string(c.low) + ", " +
               std::to_string(c.highAt) + ", " + std::to_string(c.high) + ']';
    }
    // Closes the columns, the slump object and the shard object; the report's own brace is left to
    // jsonReport.
    out += "]}}";
}

}  // namespace

// seed, jobs and wallMs are written as the caller gives them; the measured figures come from the
// tally.
std::string jsonReport(const Tally& t, std::uint64_t seed, unsigned jobs, std::int64_t wallMs) {
    std::string out = "{";
    field(out, "seed", seed);
    field(out, "spins", t.spins);
    field(out, "jobs", jobs);
    field(out, "game_ms", t.gameMs);
    field(out, "wall_ms", wallMs);
    field(out, "draws", t.draws);
    quoted(out, "board");
    out += ": [";
    for (std::size_t i = 0; i < t.board.size(); ++i) {
        if (i != 0) out += ", ";
        quoted(out, t.board[i]);
    }
    out += "], ";
    quoted(out, "ticks");
    out += ": {";
    for (std::size_t i = 0; i < kTimerCount; ++i)
        field(out, kTimerDesign[i].name, t.ticks[i], i + 1 != kTimerCount);
    out += "}, ";
    quoted(out, "normal");
    out += ": ";
    modeObject(out, t.mode[kNormal]);
    out += ", ";
    quoted(out, "kakuhen");
    out += ": ";
    modeObject(out, t.mode[kKakuhen]);
    // Added keys; those above keep their form and values.
    out += ", ";
    field(out, "current_drought", t.currentDrought);
    // No comma here, because pairs starts with one.
    field(out, "longest_drought", t.longestDrought, false);
    pairs(out, "board_cells", boardCells(t));
    std::vector<std::pair<std::string, std::string>> counter, counterTheory;
    // The captions become keys, so rewording one in dataCounter changes the report's form. Lines
    // without a theory are left out of counter_theory, so the two objects do not have the same
    // keys.
    for (const CounterLine& line : dataCounter(t)) {
        counter.emplace_back(line.caption, line.value);
        if (!line.theory.empty()) counterTheory.emplace_back(line.caption, line.theory);
    }
    pairs(out, "counter", counter);
    pairs(out, "counter_theory", counterTheory);
    tables(out, reportTables(t));
    out += ", ";
    quoted(out, "cues");
    out += ": {";
    for (std::size_t i = 0; i < kCueCount; ++i)
        field(out, kCueNames[i], t.cues[i], i + 1 != kCueCount);
    out += '}';
    shard(out, t);
    out += "}\n";
    return out;
}

}  // namespace sorayu::sim
