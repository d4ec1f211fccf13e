#include "report_json.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "counter/formatted.h"
#include "report_tables.h"
#include "shard.h"
#include "tally_json.h"
#include "version.h"

namespace sorayu::sim {

namespace {

// A figure to ten significant digits, the report's precision; infinities and NaN,
// which JSON cannot hold, as null.
Json number(double v) {
    if (!std::isfinite(v)) return nullptr;
    return std::strtod(formatted("%.10g", v).c_str(), nullptr);
}

Json pairs(const std::vector<std::pair<std::string, std::string>>& kv) {
    Json out = Json::object();
    for (const auto& [key, value] : kv)
        out[key] = value;
    return out;
}

Json row(const Row& r) {
    Json out{{"label", r.label}, {"theory", number(r.theory)}, {"theory_text", r.theoryText}};
    if (r.measured.valid) {
        out["measured"] = number(r.measured.value);
        out["ci95"] = Json::array({number(r.measured.lo), number(r.measured.hi)});
        out["z"] = number(r.z());
    } else {
        out["measured"] = nullptr;
        out["ci95"] = nullptr;
        out["z"] = nullptr;
    }
    if (r.measured.binomial) {
        out["count"] = r.measured.k;
        out["of"] = r.measured.n;
    }
    out["beyond_4_sigma"] = r.flagged();
    return out;
}

Json tables(const std::vector<ReportTable>& all) {
    Json out = Json::object();
    for (const ReportTable& t : all) {
        Json rows = Json::array();
        for (const Row& r : t.rows)
            rows.push_back(row(r));
        Json table{{"title", t.title}, {"rows", std::move(rows)}, {"beyond_4_sigma", t.flagged()}};
        if (t.testsPrintedFigures)
            table["tests_printed_figures"] = true;
        else
            table["chance_for_a_correct_machine"] =
                number(chanceOfAlarms(t.flagged(), t.measuredRows()));
        out[t.key] = std::move(table);
    }
    return out;
}

}  // namespace

std::string jsonReport(const Tally& t, unsigned jobs, std::int64_t wallMs) {
    Json doc = Json::object();
    // What wrote the shard comes first in it, for the reader to check before the rest.
    Json shard{{"program", "sorayu-sim"}, {"version", kVersion}, {"format", kShardFormat}};
    writeTally(t, doc, shard);
    doc["jobs"] = jobs;
    doc["wall_ms"] = wallMs;
    doc["board_cells"] = pairs(scoreboardCells(t));
    std::vector<std::pair<std::string, std::string>> counter, counterTheory;
    for (const CounterLine& line : dataCounter(t)) {
        counter.emplace_back(line.caption, line.value);
        if (!line.theory.empty()) counterTheory.emplace_back(line.caption, line.theory);
    }
    doc["counter"] = pairs(counter);
    doc["counter_theory"] = pairs(counterTheory);
    doc["tables"] = tables(reportTables(t));
    doc["shard"] = std::move(shard);
    // One line, so that a batch system's log of many reports is one report a line.
    return doc.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

}  // namespace sorayu::sim
