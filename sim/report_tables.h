#pragma once
// Everything the reports say about a run, worked out once: the data counter a fan
// reads first, and the tables of measured figures beside their theory. The text
// and the JSON report both render these.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "counter/counter_text.h"
#include "counter/tally.h"
#include "stats.h"

namespace sorayu::sim {

// How a figure reads: a share, odds as 1 in x, a percentage, or a number of spins.
enum class Style { Decimal, Odds, Percent, Spins };

struct Row {
    std::string label;       // what the row counts
    std::string theoryText;  // the exact theory as a fan reads it
    double theory = 0;
    Measured measured;
    Style style = Style::Decimal;
    std::string note;
    // When the shown figure is tested through another one (a percentile through the
    // share of stretches at or below the theory's value), that one and its theory.
    std::optional<Measured> test;
    double testTheory = 0;

    double z() const;
    bool flagged() const;
};

struct ReportTable {
    std::string key;    // its name in the JSON report
    std::string title;  // its heading in the text report
    std::vector<Row> rows;
    // The face's printed figures are not the machine's theory: their rows test the
    // print, and a flag there says the data reject it, not that the machine is wrong.
    bool testsPrintedFigures = false;
    std::vector<std::string> lines;  // said under the rows

    std::size_t flagged() const;
    std::size_t measuredRows() const;
};

struct CounterLine {
    std::string caption;  // the data counter's word
    std::string value;    // as shown
    std::string theory;   // the theory's figure, where it has one
};

std::vector<CounterLine> dataCounter(const Tally& t);
std::vector<ReportTable> reportTables(const Tally& t);

// The scoreboard as the report shows it, caption -> value: the current drought is the
// first run's, every count is summed over the runs.
std::vector<std::pair<std::string, std::string>> scoreboardCells(const Tally& t);

// Texts of a figure in a style; "-" without data.
std::string styled(double v, Style s);
std::string measuredText(const Measured& m, Style s);

}  // namespace sorayu::sim
