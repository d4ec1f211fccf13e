/*
 * Renders a Tally as one plain-text report by appending to a single string: a header, the data
 * counter, the scoreboard, the tables and last the sound counts. The figures and their theory come
 * worked out from report_tables.h, so what is decided here is width, order and wording. Columns
 * line up because padding is measured in terminal columns through displayWidth, not in bytes.
 */
#include "report_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "counter/formatted.h"
#include "report_tables.h"
#include "version.h"

namespace sorayu::sim {

namespace {

// Text already wider than `width` comes back whole: a long label pushes the later columns right
// instead of being cut.
std::string padded(std::string_view s, std::size_t width) {
    std::string out(s);
    for (std::size_t w = displayWidth(s); w < width; ++w)
        out += ' ';
    return out;
}

// In terminal columns. The heading and the rows of a table both use these, so a change here moves
// them together.
constexpr std::size_t kLabelWidth = 46, kTheoryWidth = 24, kMeasuredWidth = 32;

void counter(std::string& out, const Tally& t) {
    // 80 is the indent of 2 plus the 42 and 36 columns below, which puts the heading over the
    // theory figures.
    out += padded("データカウンター", 80) + "theory\n";
    for (const CounterLine& line : dataCounter(t)) {
        out += "  " + padded(line.caption, 42) + padded(line.value, 36) + line.theory;
        // A line without a theory figure would end in padding. The strip cannot reach the line
        // before, which ends in a newline.
        while (!out.empty() && out.back() == ' ')
            out.pop_back();
        out += "\n";
    }
    out += "\n";
}

// The scoreboard as the window lays it out: the premium notices, then the two columns
// side by side, each from the top down.
void scoreboard(std::string& out, const Tally& t) {
    const auto cells = scoreboardCells(t);  // a pair for each row of kScoreboardCells
    auto rowsOf = [](ScoreboardColumn column) {
        std::vector<std::size_t> rows;
        for (std::size_t i = 0; i < kScoreboardCells.size(); ++i)
            if (kScoreboardCells[i].column == column) rows.push_back(i);
        // Sorted by the caption's top edge, so the order of kScoreboardCells does not matter. The
        // sort is not stable: two cells of a column at the same height may come out in either
        // order.
        std::ranges::sort(rows, {},
                          [](std::size_t i) { return kScoreboardCells[i].captionGeo.top; });
        return rows;
    };
    out += "Board (the statistics board as the window shows it)\n";
    for (std::size_t i : rowsOf(ScoreboardColumn::Premium))
        out += "  " + padded(cells[i].first, 14) + cells[i].second + "\n";
    const auto left = rowsOf(ScoreboardColumn::Left);
    const auto right = rowsOf(ScoreboardColumn::Right);
    for (std::size_t r = 0; r < std::max(left.size(), right.size()); ++r) {
        std::string line = "  ";
        // Once the left column has run out, 26 blanks (14 + 12) hold the right one in place.
        line += r < left.size()
                    ? padded(cells[left[r]].first, 14) + padded(cells[left[r]].second, 12)
                    : padded("", 26);
        if (r < right.size()) line += padded(cells[right[r]].first, 22) + cells[right[r]].second;
        while (line.back() == ' ')
            line.pop_back();
        out += line + "\n";
    }
    out += "\n";
}

void table(std::string& out, const ReportTable& tab) {
    out += tab.title + "\n  " + padded("", kLabelWidth) + " " + padded("theory", kTheoryWidth) +
           " " + padded("measured [95% CI]", kMeasuredWidth) + "       z\n";
    for (const Row& r : tab.rows) {
        // Seven characters with the sign shown, as 1.5 gives "  +1.50". A row without data leaves
        // the column blank, since z() would be a meaningless figure there.
        const std::string z = r.measured.valid ? formatted("%+7.2f", r.z()) : "";
        std::string mark;
        if (r.flagged())
            mark = tab.testsPrintedFigures ? "  <<< rejected at 4σ" : "  <<< beyond 4σ";
        std::string line = "  " + padded(r.label, kLabelWidth) + " " +
                           padded(r.theoryText, kTheoryWidth) + " " +
                           padded(measuredText(r.measured, r.style), kMeasuredWidth) + " " +
                           padded(z, 7) + mark + (r.note.empty() ? "" : "   " + r.note);
        while (line.back() == ' ')
            line.pop_back();
        out += line + "\n";
    }
    for (const std::string& line : tab.lines)
        out += "  " + line + "\n";  // the tables' own line breaks keep them readable
    const std::size_t flagged = tab.flagged();
    const std::size_t rows = tab.measuredRows();
    if (tab.testsPrintedFigures) {
        if (flagged == 0) {
            out += "  The data do not reject the printed figures at 4σ.\n";
        } else {
            out += formatted("  The data reject %zu of the %zu printed figures at 4σ.\n", flagged,
                             rows);
        }
    } else if (rows != 0) {
        // Without a flag the chance asked for is that of at least one, as "at least none" is
        // always 1. For 100 rows at about 6.3e-5 each it is near 0.0063, so "1 run of 158". A
        // table with no measured rows is left out above: its chance would be 0, and 1 / chance has
        // no finite value.
        const double chance = chanceOfAlarms(flagged == 0 ? 1 : flagged, rows);
        if (flagged == 0) {
            out += formatted(
                "  No row outside 4σ (a correct machine shows one in about 1 run of %.0f).\n",
                1 / chance);
        } else {
            // Several flags make the chance tiny, so %.3g keeps the number short: 2 of 100 rows is
            // about 1 in 50,000, printed in e+04 form.
            out += formatted(
                "  %zu of %zu rows outside 4σ: a correct machine shows as many in about 1 run "
                "of %.3g.\n",
                flagged, rows, 1 / chance);
        }
    }
    out += "\n";
}

}  // namespace

// Reads the length of each sequence from its lead byte and steps over the rest, so "4σ" is 3 bytes
// but 2 columns, and "データ" 9 bytes but 6. The text must be well-formed UTF-8: a stray continuation
// byte would be taken for the start of a two-byte sequence.
std::size_t displayWidth(std::string_view utf8) {
    std::size_t width = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        const std::size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        // Three- and four-byte sequences here are CJK, kana and full-width forms; the
        // two-byte ones (σ, ±) are narrow.
        width += len >= 3 ? 2 : 1;
        // A sequence cut off at the end can carry i past the size, which ends the loop as well.
        i += len;
    }
    return width;
}

std::string textReport(const Tally& t, std::uint64_t seed, unsigned jobs, std::int64_t wallMs) {
    std::string out;
    // A run too short to measure has a wall time of 0; its speed then reads 0 instead of dividing
    // by zero.
    const double speed =
        wallMs > 0 ? static_cast<double>(t.gameMs) / static_cast<double>(wallMs) : 0.0;
    out += formatted("sorayu-sim %s  seed %llu  jobs %u\n", kVersion,
                     static_cast<unsigned long long>(seed), jobs);
    out += formatted("%llu spins in %.1f h of play, %lld ms of wall time (%.3g × real time)\n\n",
                     static_cast<unsigned long long>(t.spins),
                     static_cast<double>(t.gameMs) / 3.6e6, static_cast<long long>(wallMs), speed);
    counter(out, t);
    scoreboard(out, t);
    for (const ReportTable& tab : reportTables(t))
        table(out, tab);
    out += "z: the standard normal deviate with the same tail chance (exact for counts).\n";
    out += "\nSounds asked for (the window plays them):";
    // Five sounds to a line: indexes 0, 5, 10 and so on open a new one, the others follow a comma.
    // The temporary string lives until formatted returns, so its c_str() holds for the call.
    for (std::size_t i = 0; i < kCueCount; ++i)
        out += formatted("%s %s %llu", i % 5 == 0 ? "\n " : ",", std::string(kCueNames[i]).c_str(),
                         static_cast<unsigned long long>(t.cues[i]));
    out += '\n';
    return out;
}

}  // namespace sorayu::sim
