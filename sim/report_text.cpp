#include "report_text.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <vector>

#include "stats.h"
#include "theory.h"
#include "version.h"

namespace sorayu::sim {

namespace {

void printf(std::string& out, const char* format, ...) __attribute__((format(printf, 2, 3)));
void printf(std::string& out, const char* format, ...) {
    char line[512];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    if (n > 0) out.append(line, std::min(static_cast<std::size_t>(n), sizeof line - 1));
}

std::string padded(std::string_view s, std::size_t width) {
    std::string out(s);
    for (std::size_t w = displayWidth(s); w < width; ++w)
        out += ' ';
    return out;
}

std::string fractionText(Fraction f) {
    if (f.den == 1) return std::to_string(f.num);
    return std::to_string(f.num) + "/" + std::to_string(f.den);
}

// The board as the window lays it out: caption cell, value cell.
struct BoardPair {
    int caption, value;
};
constexpr BoardPair kLeftColumn[] = {{20, 21}, {0, 10}, {7, 11}, {8, 12}, {22, 23}, {9, 13}};
constexpr BoardPair kRightColumn[] = {{1, 14}, {2, 15}, {3, 16}, {4, 17}, {5, 18}, {6, 19}};
constexpr BoardPair kPremiums[] = {{24, 25}, {26, 27}};

void board(std::string& out, const Tally& t) {
    auto cell = [&t](int i) -> const std::string& { return t.board[static_cast<std::size_t>(i)]; };
    out += "Board\n";
    for (const BoardPair& p : kPremiums)
        out += "  " + padded(cell(p.caption), 14) + padded(cell(p.value), 12) + "\n";
    for (std::size_t r = 0; r < std::size(kLeftColumn); ++r) {
        const BoardPair l = kLeftColumn[r];
        const BoardPair g = kRightColumn[r];
        out += "  " + padded(cell(l.caption), 14) + padded(cell(l.value), 12) +
               padded(cell(g.caption), 22) + cell(g.value) + "\n";
    }
    out += "\n";
}

struct Table {
    std::string& out;

    void header(const char* title) {
        out += std::string(title) + "\n  " + padded("", 34) + " " + padded("theory", 23) + " " +
               padded("measured (95% CI)", 22) + " " + "      z\n";
    }
    void row(const std::string& label, Fraction theory, const Measured& m, const char* note = "") {
        row(label, fractionText(theory), theory.value(), m, note);
    }
    void row(const std::string& label, const std::string& theoryText, double theory,
             const Measured& m, const char* note = "") {
        char value[64] = "-";
        char z[32] = "";
        const char* mark = "";
        if (m.valid) {
            std::snprintf(value, sizeof value, "%.6f ±%.6f", m.value, m.halfWidth95);
            const double zs = zScore(m, theory);
            std::snprintf(z, sizeof z, "%+.2f", zs);
            if (std::fabs(zs) > kAlarmSigmas) mark = "  <<< beyond 4σ";
        }
        out += "  " + padded(label, 34) + " " + padded(theoryText, 12) + " " +
               padded(shortDecimal(theory), 10) + " " + padded(value, 22) + " ";
        printf(out, "%7s%s%s\n", z, mark, note);
    }
    static std::string shortDecimal(double v) {
        char s[32];
        std::snprintf(s, sizeof s, "%.6f", v);
        return s;
    }
};

constexpr const char* kHitShowNames[kHitShows] = {
    "normal reach, direct",  "normal reach, revival",  "premium rain",
    "weather super, direct", "weather super, revival", "parade super, direct",
    "parade super, revival",
};
constexpr const char* kMissShowNames[kMissShows] = {"normal reach", "weather super",
                                                    "parade super"};
constexpr const char* kNoticeNames[kNotices] = {
    "normal reach", "weather notice", "parade super reach", "premium rain", "premium emblem"};
constexpr const char* kModeNames[2] = {"normal", "kakuhen"};

std::vector<double> asDoubles(const auto& v) {
    return std::vector<double>(v.begin(), v.end());
}

}  // namespace

std::size_t displayWidth(std::string_view utf8) {
    std::size_t width = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        const std::size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        // Three- and four-byte sequences here are CJK, kana and full-width forms.
        width += len >= 3 ? 2 : 1;
        i += len;
    }
    return width;
}

std::string textReport(const Tally& t, std::uint64_t seed, unsigned jobs, std::int64_t wallMs) {
    std::string out;
    const ModeTally& n = t.mode[kNormal];
    const ModeTally& k = t.mode[kKakuhen];
    const double speed =
        wallMs > 0 ? static_cast<double>(t.gameMs) / static_cast<double>(wallMs) : 0.0;
    printf(out, "sorayu-sim %s  seed %llu  jobs %u\n", kVersion,
           static_cast<unsigned long long>(seed), jobs);
    printf(out, "%llu spins in %.1f h of play, %lld ms of wall time (%.3g × real time)\n\n",
           static_cast<unsigned long long>(t.spins), static_cast<double>(t.gameMs) / 3.6e6,
           static_cast<long long>(wallMs), speed);
    board(out, t);

    Table tab{out};
    tab.header("Rates");
    for (Mode m : {kNormal, kKakuhen}) {
        const ModeTally& mt = t.mode[m];
        const std::string name = kModeNames[m];
        tab.row("reach per spin, " + name, theory::reachPerSpin(m),
                proportion(mt.reaches, mt.spins, theory::reachPerSpin(m).value()));
        tab.row("hit per reach, " + name, theory::hitPerReach(m),
                proportion(mt.hits, mt.reaches, theory::hitPerReach(m).value()));
        tab.row("hit per spin, " + name, theory::hitPerSpin(m),
                proportion(mt.hits, mt.spins, theory::hitPerSpin(m).value()),
                m == kNormal ? "   face: 1/58.14" : "   face: 1/7.41");
    }
    const std::uint64_t hits = t.hits();
    const std::uint64_t misses = n.reaches + k.reaches - hits;
    tab.row("kakuhen share of hits", theory::kakuhenShareOfHits(),
            proportion(n.kakuhenHits + k.kakuhenHits, hits, theory::kakuhenShareOfHits().value()),
            "   face: 48.6/100");
    tab.row(
        "re-lottery share of hits", theory::reLotteryShareOfHits(),
        proportion(n.reLotteries + k.reLotteries, hits, theory::reLotteryShareOfHits().value()));
    tab.row("premium emblem share of hits", theory::premiumEmblemShareOfHits(),
            proportion(n.premiumEmblems + k.premiumEmblems, hits,
                       theory::premiumEmblemShareOfHits().value()));
    tab.row("premium rain share of hits", theory::premiumRainShareOfHits(),
            proportion(n.premiumRains + k.premiumRains, hits,
                       theory::premiumRainShareOfHits().value()));
    const Fraction kShare = theory::kakuhenShareOfSpins();
    tab.row("share of spins in kakuhen mode", kShare,
            t.blockKakuhenSpins.size() >= 10
                ? blockMean(asDoubles(t.blockKakuhenSpins), kBlockSpins)
                : proportion(k.spins, t.spins, kShare.value()));
    const Fraction pps = theory::pointsPerSpin();
    tab.row("points per spin", pps, blockMean(asDoubles(t.blockPoints), kBlockSpins));
    out += "\n";

    tab.header("Hit presentations (share of hits)");
    for (std::size_t i = 0; i < kHitShows; ++i) {
        const Fraction p = theory::hitShow(static_cast<HitShow>(i));
        tab.row(kHitShowNames[i], p, proportion(n.hitShows[i] + k.hitShows[i], hits, p.value()));
    }
    out += "\n";
    tab.header("Miss presentations (share of reaches that miss)");
    for (std::size_t i = 0; i < kMissShows; ++i) {
        const Fraction p = theory::missShow(static_cast<MissShow>(i));
        tab.row(kMissShowNames[i], p,
                proportion(n.missShows[i] + k.missShows[i], misses, p.value()));
    }
    out += "\n";

    tab.header("信頼度: hits among the reaches showing a notice");
    for (Mode m : {kNormal, kKakuhen}) {
        const ModeTally& mt = t.mode[m];
        for (std::size_t i = 0; i < kNotices; ++i) {
            const Fraction p = theory::reliability(static_cast<Notice>(i), m);
            tab.row(std::string(kNoticeNames[i]) + ", " + kModeNames[m], p,
                    proportion(mt.noticeHits[i], mt.noticeReaches[i], p.value()));
        }
    }
    out += "\n";

    tab.header("連チャン: kakuhen chains, hits per chain");
    const double q = theory::kakuhenShareOfHits().value();
    const Fraction chain = theory::meanChainLength();
    tab.row("mean chain length", chain, histogramMean(t.streaks, std::sqrt(q) / (1 - q)));
    printf(out, "  %llu complete chains, longest %zu\n\n",
           static_cast<unsigned long long>(histogramTotal(t.streaks)),
           t.streaks.empty() ? std::size_t{0} : t.streaks.size() - 1);

    tab.header("Spins to hit (geometric at the mode's hit rate)");
    for (Mode m : {kNormal, kKakuhen}) {
        const ModeTally& mt = t.mode[m];
        const double p = theory::hitPerSpin(m).value();
        const Fraction mean = Fraction{1, 1} / theory::hitPerSpin(m);
        tab.row(std::string("mean, ") + kModeNames[m], mean,
                histogramMean(mt.spinsToHit, std::sqrt(1 - p) / p));
        printf(out, "  %-34s %-23llu %llu\n", (std::string("median, ") + kModeNames[m]).c_str(),
               static_cast<unsigned long long>(theory::spinsToHitMedian(m)),
               static_cast<unsigned long long>(histogramMedian(mt.spinsToHit)));
    }
    return out;
}

}  // namespace sorayu::sim
