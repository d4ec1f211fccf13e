#include "report_json.h"

#include <cstdio>
#include <string_view>

namespace sorayu::sim {

namespace {

void quoted(std::string& out, std::string_view s) {
    out += '"';
    for (const char ch : s) {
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
    quoted(out, key);
    out += ": ";
    out += std::to_string(value);
    if (comma) out += ", ";
}

void modeObject(std::string& out, const ModeTally& m) {
    out += '{';
    field(out, "spins", m.spins);
    field(out, "reaches", m.reaches);
    field(out, "hits", m.hits);
    field(out, "kakuhen_hits", m.kakuhenHits);
    field(out, "re_lotteries", m.reLotteries);
    field(out, "premium_emblems", m.premiumEmblems);
    field(out, "premium_rains", m.premiumRains, false);
    out += '}';
}

}  // namespace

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
    out += "}\n";
    return out;
}

}  // namespace sorayu::sim
