/*
 * Turns a tally into the figures of the reports: the data counter's lines, the scoreboard's cells,
 * and tables that set a theoretical value beside a measured one. Each table function takes an
 * exact fraction from theory and a count from the tally, has the error worked out, and joins them
 * with rateRow or percentileRow. Shares of like trials go through proportion, while figures over
 * all spins use the mode chain's variance, because successive spins are not independent there. Row
 * then gives the z and the alarm, and styled and measuredText turn the numbers into text. Nothing
 * here changes the tally.
 */
#include "report_tables.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

#include "board/printed_figures.h"
#include "counter/counter_text.h"
#include "counter/formatted.h"
#include "counter/mode_chain.h"
#include "counter/presentations.h"
#include "counter/theory.h"
#include "flow/scoreboard.h"

namespace sorayu::sim {

namespace {

std::string count(std::uint64_t n) {
    return std::to_string(n);
}

// "25/1512 = 1/60.48", "17/35 = 0.4857", "1/9 = 11.1 %".
std::string theoryText(Fraction f, Style s) {
    const std::string exact = fractionText(f);
    // The second form is dropped where it would say the same again: odds of 1/60 stand alone, and
    // so does a whole number. A percentage keeps both forms even then, since the fraction does not
    // show it.
    if ((f.den == 1 && s != Style::Percent) || (f.num == 1 && s == Style::Odds)) return exact;
    return exact + " = " + styled(f.value(), s);
}

// Adds one counter over both modes; the caller picks it with a pointer to member, as in
// &ModeTally::kakuhenHits.
std::uint64_t total(const Tally& t, std::uint64_t ModeTally::*field) {
    return t.mode[kNormal].*field + t.mode[kKakuhen].*field;
}

// Takes both the theory's number and its text from one fraction. Callers that want another wording
// replace theoryText afterwards. No separate test is set here, so the row's z compares the
// measured value with the theory directly.
Row rateRow(std::string label, Fraction theory, const Measured& m, Style s, std::string note = "") {
    Row r;
    r.label = std::move(label);
    r.theoryText = theoryText(theory, s);
    r.theory = theory.value();
    r.measured = m;
    r.style = s;
    r.note = std::move(note);
    return r;
}

// The chain's rates fitted to the run, for the intervals; the theory's where the
// run has no data for one.
ChainModel fittedModel(const Tally& t) {
    ChainModel m = theory::chainModel();
    for (Mode mode : {kNormal, kKakuhen}) {
        const ModeTally& mt = t.mode[mode];
        // A rate of exactly 0 or 1 would leave the hit draw without any spread and make the
        // interval too narrow, so the theory's rate stays. 0 hits in 50 spins keep it; 3 hits in
        // 1000 spins set 0.003. The first test also covers a mode with no spins, before the
        // division.
        if (mt.hits != 0 && mt.hits != mt.spins)
            m.hitPerSpin[mode] = static_cast<double>(mt.hits) / static_cast<double>(mt.spins);
    }
    const std::uint64_t hits = t.hits();
    const std::uint64_t kakuhen = total(t, &ModeTally::kakuhenHits);
    // The same rule for the hit type: a run whose hits are all of one type keeps the theory's
    // share.
    if (kakuhen != 0 && kakuhen != hits)
        m.kakuhenShareOfHits = static_cast<double>(kakuhen) / static_cast<double>(hits);
    return m;
}

// A sum over spins of f, per spin: error under the theory's chain, interval from the
// chain fitted to the run.
Measured perSpin(const Tally& t, double sum, const SpinValue& f) {
    if (t.spins == 0) return {};
    const double n = static_cast<double>(t.spins);
    // The variance per spin divided by n is that of the mean, so four times the spins halve both
    // errors. The chain's variance is needed because a hit changes the mode of the spins after it;
    // treating spins as independent would misjudge the error.
    const double sigma = std::sqrt(chainVariancePerSpin(theory::chainModel(), f) / n);
    const double half = kZ95 * std::sqrt(chainVariancePerSpin(fittedModel(t), f) / n);
    // A mean cannot leave the range of the values it averages, so the smallest and largest entries
    // of f become the limits: 0 and 1 for kHit, the extreme point results for points per spin.
    double least = f[0][0], most = f[0][0];
    for (const auto& byOutcome : f) {
        least = std::min(least, *std::min_element(byOutcome.begin(), byOutcome.end()));
        most = std::max(most, *std::max_element(byOutcome.begin(), byOutcome.end()));
    }
    return within(normalMean(sum / n, sigma, half), least, most);
}

// The first index is the mode a spin starts in, normal then kakuhen; the second is the outcome, a
// miss and then the two kinds of hit. This one counts spins in kakuhen mode whatever their
// outcome, the next one counts hits whatever the mode.
constexpr SpinValue kInKakuhen = {{{0, 0, 0}, {1, 1, 1}}};
constexpr SpinValue kHit = {{{0, 1, 1}, {0, 1, 1}}};

// 機械割, paid out over charged: its error from the linearised ratio,
// out - R·in, whose sum has mean 0 under theory R.
Measured payoutRatio(const Tally& t) {
    const std::uint64_t normalSpins = t.mode[kNormal].spins;
    // Only normal spins are charged, so without one the ratio has nothing to divide by.
    if (normalSpins == 0) return {};
    const double pay = static_cast<double>(kPayoutPoints);
    const double cost = static_cast<double>(kSpinCostPoints);
    const double value =
        pay * static_cast<double>(t.hits()) / (cost * static_cast<double>(normalSpins));
    auto spreadOf = [&](const ChainModel& m, double ratio) {
        // Each entry is a spin's payout less R times its charge. A normal miss gives -R·cost, a
        // normal hit pay - R·cost; kakuhen spins cost nothing and give 0 or pay.
        const SpinValue f = {
            {{-ratio * cost, pay - ratio * cost, pay - ratio * cost}, {0, pay, pay}}};
        // The mean charge per spin, cost times the share of normal spins; dividing by it turns the
        // spread in points back into a spread of the ratio.
        const double in = cost * (1 - m.kakuhenShareOfSpins());
        return std::sqrt(chainVariancePerSpin(m, f) / static_cast<double>(t.spins)) / in;
    };
    // The test pairs the theory's model with the theory's ratio, the interval pairs the fitted
    // model with the measured ratio. Mixing them would move the mean of out - R·in away from 0.
    const Measured m =
        normalMean(value, spreadOf(theory::chainModel(), theory::payoutRatio().value()),
                   kZ95 * spreadOf(fittedModel(t), value));
    return within(m, 0, INFINITY);
}

// A percentile of spins to a hit, with its interval from the order statistics and
// its test through the share of stretches at or below the theory's value.
Row percentileRow(const std::vector<std::uint64_t>& h, Mode mode, double q) {
    Row r;
    r.label = formatted("%g %% of hits come within (spins)", q * 100);
    const std::uint64_t theorySpins = theory::spinsToHitQuantile(mode, q);
    r.theoryText = count(theorySpins);
    r.theory = static_cast<double>(theorySpins);
    r.style = Style::Spins;
    const std::uint64_t n = histogramTotal(h);
    // With no stretches the row keeps its label and theory and has no measurement and no test.
    if (n == 0) return r;
    const double dn = static_cast<double>(n);
    // How far the rank of the percentile may stray, from the binomial spread of the count below
    // it. For 100 stretches and q = 0.5 that is about 9.8, so the interval runs from the 40th to
    // the 60th stretch. For q = 0.999 the upper rank comes to 101, beyond the 100 seen, and the
    // end stays open.
    const double spread = kZ95 * std::sqrt(dn * q * (1 - q));
    auto atRank = [&](double rank) { return static_cast<double>(histogramQuantile(h, rank / dn)); };
    // Sets the value alone: the zero errors are placeholders, the bounds are overwritten below,
    // and the row's z comes from the test instead.
    r.measured = normalMean(static_cast<double>(histogramQuantile(h, q)), 0, 0);
    // Ranks beyond the stretches seen bound nothing: below, the least possible
    // drought (1 spin) is the bound; above, the interval stays open.
    const double lowRank = std::floor(dn * q - spread), highRank = std::ceil(dn * q + spread);
    r.measured.lo = lowRank < 1 ? 1 : atRank(lowRank);
    r.measured.hi = highRank > dn ? INFINITY : atRank(highRank);
    // Spins are whole, so the theory's percentile seldom covers exactly q. At odds of 1/10 the
    // median is 7 spins, and 52.2 % of hits come within them, not 50 %; testing against q itself
    // would show a deviation where there is none.
    const double p = theory::spinsToHitAtMost(mode, theorySpins);
    // Stretches at or below the theory's value, counted as all less those at least one spin
    // longer.
    r.test = proportion(n - histogramAtOrAbove(h, theorySpins + 1), n, p);
    r.testTheory = p;
    return r;
}

ReportTable named(std::string key, std::string title) {
    ReportTable t;
    t.key = std::move(key);
    t.title = std::move(title);
    return t;
}

std::string signedCount(std::int64_t v) {
    // The plus sign is printed for 0 too. The cast fits the argument to %lld, whichever type
    // std::int64_t is on the platform.
    return formatted("%+lld", static_cast<long long>(v));
}

}  // namespace

std::string styled(double v, Style s) {
    switch (s) {
        case Style::Decimal:
            return formatted("%.4f", v);
        case Style::Odds:
            return oddsText(v);
        case Style::Percent:
            return formatted("%.1f %%", 100 * v);
        case Style::Spins:
            return formatted("%.0f", v);
    }
    // Reached only by a value without a case above; a new Style needs its own case, or its figures
    // come out empty.
    return "";
}

std::string measuredText(const Measured& m, Style s) {
    if (!m.valid) return "-";
    if (s == Style::Odds) {
        // Odds turn the interval round: the lower share is the longer odds.
        return styled(m.value, s) + " [" + styled(m.hi, s) + ", " + styled(m.lo, s) + "]";
    }
    if (s == Style::Percent) {
        // Digits enough for the interval of a rare event (はまり of 500) to mean something.
        const char* f = m.hi < 0.01 ? "%.3f" : (m.hi < 0.1 ? "%.2f" : "%.1f");
        // The upper bound picks one format for all three numbers, so they line up: 0.002 with
        // bounds 0.0015 and 0.0025 reads "0.200 % [0.150, 0.250]".
        return formatted(f, 100 * m.value) + " % [" + formatted(f, 100 * m.lo) + ", " +
               formatted(f, 100 * m.hi) + "]";
    }
    // An open end (an infinite bound) is one the data cannot give.
    auto end = [s](double v) { return std::isfinite(v) ? styled(v, s) : std::string("-"); };
    return styled(m.value, s) + " [" + end(m.lo) + ", " + end(m.hi) + "]";
}

double Row::z() const {
    // Percentile rows carry a test of their own, and it takes precedence: their measured value was
    // built with a zero error and cannot give a z.
    if (test) return zScore(*test, testTheory);
    return zScore(measured, theory);
}

bool Row::flagged() const {
    // Must choose between the two just as z() does, or the alarm would disagree with the z beside
    // it.
    if (test) return beyondAlarm(*test, testTheory);
    return beyondAlarm(measured, theory);
}

std::size_t ReportTable::flagged() const {
    return static_cast<std::size_t>(
        std::count_if(rows.begin(), rows.end(), [](const Row& r) { return r.flagged(); }));
}

// The JSON report hands this to chanceOfAlarms as the number of rows that were tried; a row
// without data was no trial.
std::size_t ReportTable::measuredRows() const {
    return static_cast<std::size_t>(
        std::count_if(rows.begin(), rows.end(), [](const Row& r) { return r.measured.valid; }));
}

// Each line is a caption, the run's value and the theory's. An empty theory means there is none to
// show, and the JSON report then leaves the caption out of counter_theory.
std::vector<CounterLine> dataCounter(const Tally& t) {
    const ModeTally& n = t.mode[kNormal];
    const ModeTally& k = t.mode[kKakuhen];
    const std::uint64_t kakuhenHits = total(t, &ModeTally::kakuhenHits);
    const std::uint64_t chains = histogramTotal(t.streaks);
    const Measured ratio = payoutRatio(t);
    const Fraction chain = theory::meanChainLength();
    std::vector<CounterLine> c;
    c.push_back({"総回転数", count(t.spins), ""});
    c.push_back({"大当たり回数", count(t.hits()) + "  " + measuredOddsText(t.hits(), t.spins),
                 oddsText(theory::hitPerSpinOverall().value())});
    c.push_back({"初当たり (from normal mode)",
                 count(n.hits) + "  " + measuredOddsText(n.hits, n.spins),
                 oddsText(theory::hitPerSpin(kNormal).value())});
    c.push_back({"確変中 (hits in kakuhen mode)",
                 count(k.hits) + "  " + measuredOddsText(k.hits, k.spins),
                 oddsText(theory::hitPerSpin(kKakuhen).value())});
    // Normal-type hits are not read from a counter but are the hits left after the kakuhen-type
    // ones: 20 hits with 9 of them kakuhen show as 9 / 11.
    c.push_back({"確変 / 通常 (hit types)",
                 count(kakuhenHits) + " / " + count(t.hits() - kakuhenHits) + "  (再抽選 " +
                     count(total(t, &ModeTally::reLotteries)) + ")",
                 "確変 " + theoryText(theory::kakuhenShareOfHits(), Style::Percent)});
    c.push_back({"最大はまり (longest drought)", t.spins == 0 ? "-" : count(t.longestDrought), ""});
    c.push_back({t.runs.size() > 1 ? "現在はまり (current drought, first run)"
                                   : "現在はまり (current drought)",
                 count(t.currentDrought), ""});
    // The last index of the histogram is the longest chain. The test for 0 chains also keeps
    // size() - 1 from wrapping round on an empty vector.
    c.push_back({"最大連チャン (longest chain)",
                 chains == 0 ? "-" : count(t.streaks.size() - 1) + " 連", ""});
    // Only the mean's value is used here, so the spread is passed as 0; chainsTable passes the
    // real one for its test.
    c.push_back({"平均連チャン (mean chain)",
                 chains == 0 ? "-" : formatted("%.2f 連", histogramMean(t.streaks, 0).value),
                 formatted("%.2f 連", chain.value())});
    c.push_back({"機械割 (payout ratio)",
                 ratio.valid ? formatted("%.1f %%", 100 * ratio.value) : "-",
                 formatted("%.1f %%", 100 * theory::payoutRatio().value())});
    c.push_back(
        {"ポイント (差玉)", signedCount(t.values[cell::kPoints]),
         formatted("%+.0f", theory::pointsPerSpin().value() * static_cast<double>(t.spins))});
    return c;
}

// Caption and value are both looked up in the tally's scoreboard text by cell number. The drought
// is the exception: its value comes from the tally's own count.
std::vector<std::pair<std::string, std::string>> scoreboardCells(const Tally& t) {
    std::vector<std::pair<std::string, std::string>> cells;
    for (const ScoreboardCell& b : kScoreboardCells) {
        cells.emplace_back(t.scoreboard[static_cast<std::size_t>(b.caption)],
                           b.value == cell::kDrought
                               ? std::to_string(t.currentDrought)
                               : t.scoreboard[static_cast<std::size_t>(b.value)]);
    }
    return cells;
}

namespace {

// Parses the text printed on the face, so the figure tested and the figure shown come from one
// constant.
Fraction printed(std::string_view text) {
    const PrintedRatio r = printedRatio(text);
    return {r.num, r.den};
}

// Within one mode each spin has the same chance, so plain proportions serve here. The three rates
// hang together: reaches over spins times hits over reaches is hits over spins, which is why the
// second row divides by reaches.
ReportTable ratesTable(const Tally& t) {
    const std::uint64_t hits = t.hits();
    ReportTable rates = named("rates", "大当たり確率 and reaches, by the mode a spin starts in");
    for (Mode m : {kNormal, kKakuhen}) {
        const ModeTally& mt = t.mode[m];
        const std::string name(modeName(m));
        rates.rows.push_back(rateRow(
            "reach per spin, " + name, theory::reachPerSpin(m),
            proportion(mt.reaches, mt.spins, theory::reachPerSpin(m).value()), Style::Odds));
        rates.rows.push_back(
            rateRow("hit per reach, " + name, theory::hitPerReach(m),
                    proportion(mt.hits, mt.reaches, theory::hitPerReach(m).value()), Style::Odds));
        rates.rows.push_back(rateRow("大当たり確率 (hit per spin), " + name, theory::hitPerSpin(m),
                                     proportion(mt.hits, mt.spins, theory::hitPerSpin(m).value()),
                                     Style::Odds, "face: " + std::string(kPrintedHitOdds[m])));
    }
    // From here on the two modes are pooled and the share is of hits, not of spins.
    rates.rows.push_back(rateRow(
        "確変 share of hits (kakuhen type)", theory::kakuhenShareOfHits(),
        proportion(total(t, &ModeTally::kakuhenHits), hits, theory::kakuhenShareOfHits().value()),
        Style::Decimal, "face: " + std::string(kPrintedKakuhenShare)));
    rates.rows.push_back(rateRow(
        "再抽選 share of hits (re-lottery)", theory::reLotteryShareOfHits(),
        proportion(total(t, &ModeTally::reLotteries), hits, theory::reLotteryShareOfHits().value()),
        Style::Decimal));
    rates.rows.push_back(rateRow("プレミアムＳ share of hits (emblem)",
                                 theory::premiumEmblemShareOfHits(),
                                 proportion(total(t, &ModeTally::premiumEmblems), hits,
                                            theory::premiumEmblemShareOfHits().value()),
                                 Style::Decimal));
    rates.rows.push_back(rateRow("プレミアム雨 share of hits (rain)",
                                 theory::premiumRainShareOfHits(),
                                 proportion(total(t, &ModeTally::premiumRains), hits,
                                            theory::premiumRainShareOfHits().value()),
                                 Style::Decimal));
    return rates;
}

ReportTable playTable(const Tally& t) {
    const ModeTally& n = t.mode[kNormal];
    const ModeTally& k = t.mode[kKakuhen];
    const std::uint64_t hits = t.hits();
    ReportTable play =
        named("play", "Over all spins: the modes come in runs, and the errors allow for it");
    // Each hit pays, whatever its mode, but only normal spins are charged. This total has to be
    // the sum of pointsOfASpin over the run, since perSpin takes the error from that table and the
    // mean from this number.
    const double points = static_cast<double>(kPayoutPoints) * static_cast<double>(hits) -
                          static_cast<double>(kSpinCostPoints) * static_cast<double>(n.spins);
    play.rows.push_back(rateRow("大当たり確率, all spins", theory::hitPerSpinOverall(),
                                perSpin(t, static_cast<double>(hits), kHit), Style::Odds));
    play.rows.push_back(rateRow("share of spins in kakuhen mode", theory::kakuhenShareOfSpins(),
                                perSpin(t, static_cast<double>(k.spins), kInKakuhen),
                                Style::Decimal));
    play.rows.push_back(rateRow("points per spin", theory::pointsPerSpin(),
                                perSpin(t, points, theory::pointsOfASpin()), Style::Decimal));
    play.rows.push_back(rateRow("機械割 (" + std::to_string(kPayoutPoints) + " a hit over " +
                                    std::to_string(kSpinCostPoints) + " a normal spin)",
                                theory::payoutRatio(), payoutRatio(t), Style::Percent));
    return play;
}

ReportTable faceTable(const Tally& t) {
    const std::uint64_t hits = t.hits();
    ReportTable face =
        named("face", "盤面表記: the odds printed on the face, tested against the data");
    // An alarm in this table speaks about the printed figure, not about the machine, so the JSON
    // report marks the table and gives no chance for a correct machine.
    face.testsPrintedFigures = true;
    for (Mode m : {kNormal, kKakuhen}) {
        const ModeTally& mt = t.mode[m];
        const Fraction odds = printed(kPrintedHitOdds[m]);
        // The printed odds stand in the theory's place, so the row's z tests the data against the
        // face; the true theory moves to the note.
        Row r = rateRow("大当たり確率, " + std::string(modeName(m)) + " (printed)", odds,
                        proportion(mt.hits, mt.spins, odds.value()), Style::Odds,
                        "theory " + theoryText(theory::hitPerSpin(m), Style::Odds));
        // Shows the face's own wording instead of the fraction rateRow made from it.
        r.theoryText = kPrintedHitOdds[m];
        face.rows.push_back(std::move(r));
    }
    const Fraction share = printed(kPrintedKakuhenShare);
    Row r =
        rateRow("確率変動割合 (printed)", share,
                proportion(total(t, &ModeTally::kakuhenHits), hits, share.value()), Style::Decimal,
                "theory " + theoryText(theory::kakuhenShareOfHits(), Style::Decimal));
    r.theoryText = kPrintedKakuhenShare;
    face.rows.push_back(std::move(r));
    return face;
}

ReportTable hitShowsTable(const Tally& t) {
    const ModeTally& n = t.mode[kNormal];
    const ModeTally& k = t.mode[kKakuhen];
    const std::uint64_t hits = t.hits();
    ReportTable shows = named("hit_presentations", "Hit presentations (share of hits)");
    for (std::size_t i = 0; i < kHitShows; ++i) {
        const auto show = static_cast<HitShow>(i);
        const Fraction p = theory::hitShow(show);
        // One probability serves both modes, so their counts are added before the division. The
        // index i is the enumerator's value in the tally's arrays as well.
        shows.rows.push_back(rateRow(namesOf(show).label, p,
                                     proportion(n.hitShows[i] + k.hitShows[i], hits, p.value()),
                                     Style::Decimal));
    }
    return shows;
}

ReportTable missShowsTable(const Tally& t) {
    const ModeTally& n = t.mode[kNormal];
    const ModeTally& k = t.mode[kKakuhen];
    // Counts the reaches that did not hit: 30 and 20 reaches with 8 hits leave 42. The numbers are
    // unsigned, so this relies on there being no more hits than reaches.
    const std::uint64_t misses = n.reaches + k.reaches - t.hits();
    ReportTable missShows =
        named("miss_presentations", "Miss presentations (share of reaches that miss)");
    for (std::size_t i = 0; i < kMissShows; ++i) {
        const auto show = static_cast<MissShow>(i);
        const Fraction p = theory::missShow(show);
        missShows.rows.push_back(rateRow(
            labelOf(show), p, proportion(n.missShows[i] + k.missShows[i], misses, p.value()),
            Style::Decimal));
    }
    return missShows;
}

ReportTable reliabilityTable(const Tally& t) {
    // Reach presentations first, then the notices that can come with any of them.
    static constexpr Notice kReliability[] = {Notice::NormalReach, Notice::WeatherSuper,
                                              Notice::Parade,      Notice::Weather,
                                              Notice::PremiumRain, Notice::PremiumEmblem};
    static_assert(std::size(kReliability) == kNotices, "a row for every notice");
    // With the size check above, this makes the list hold kNotices different entries, so a doubled
    // notice cannot hide a forgotten one. Both are checked at compile time.
    static_assert(
        [] {
            for (std::size_t i = 0; i < kNotices; ++i)
                for (std::size_t j = 0; j < i; ++j)
                    if (kReliability[i] == kReliability[j]) return false;
            return true;
        }(),
        "each notice in one row");
    ReportTable reliability =
        named("reliability", "信頼度: hits among the reaches that show the presentation or notice");
    for (Mode m : {kNormal, kKakuhen}) {
        const ModeTally& mt = t.mode[m];
        for (const Notice notice : kReliability) {
            // The tally is indexed by the notice's own value, not by its place in the list, so the
            // rows can be reordered without touching the counts.
            const auto i = static_cast<std::size_t>(notice);
            const Fraction p = theory::reliability(notice, m);
            reliability.rows.push_back(rateRow(
                std::string(labelOf(notice)) + ", " + modeText(m), p,
                proportion(mt.noticeHits[i], mt.noticeReaches[i], p.value()), Style::Percent));
        }
    }
    reliability.lines.push_back(
        "晴れ予告 counts every reach that shows the notice, the normal-reach misses where it");
    reliability.lines.push_back(
        "promises nothing included; 晴れ予告 super counts the super reaches it announces.");
    return reliability;
}

ReportTable chainsTable(const Tally& t) {
    ReportTable chains = named("chains",
                               "連チャン: hits per kakuhen chain (from a hit in normal mode "
                               "to the first normal-type hit)");
    const double q = theory::kakuhenShareOfHits().value();
    // A chain has k hits with chance q^(k-1)·(1-q), which gives the mean 1/(1-q) and the standard
    // deviation √q/(1-q). For q = 0.5 these are 2 and about 1.41. A chain has at least one hit,
    // hence the lower limit of 1.
    chains.rows.push_back(rateRow(
        "mean chain length", theory::meanChainLength(),
        within(histogramMean(t.streaks, std::sqrt(q) / (1 - q)), 1, INFINITY), Style::Decimal));
    const std::uint64_t chainCount = histogramTotal(t.streaks);
    // A chain reaches 5 when its first four hits are all kakuhen-type.
    const Fraction qf = theory::kakuhenShareOfHits();
    const Fraction fiveOrMore = qf * qf * qf * qf;
    chains.rows.push_back(
        rateRow("chains of 5 連 or more", fiveOrMore,
                proportion(histogramAtOrAbove(t.streaks, 5), chainCount, fiveOrMore.value()),
                Style::Percent));
    // Replaces the multiplied-out fraction, whose numbers would be long, with the power it comes
    // from. It changes the row just added, so it must stay right behind the push.
    chains.rows.back().theoryText =
        std::string("(") + fractionText(qf) + ")^4 = " + styled(fiveOrMore.value(), Style::Percent);
    chains.lines.push_back(
        count(chainCount) + " complete chains, longest " +
        (chainCount == 0 ? std::string("-") : count(t.streaks.size() - 1) + " 連"));
    return chains;
}

ReportTable droughtTable(const Tally& t) {
    const ModeTally& n = t.mode[kNormal];
    const ModeTally& k = t.mode[kKakuhen];
    ReportTable drought =
        named("hamari",
              "はまり: spins from the last hit (or the first spin) to a hit in normal "
              "mode, up to and including the hit");
    const std::vector<std::uint64_t>& hn = n.spinsToHit;
    for (double pct : {0.25, 0.5, 0.75, 0.9, 0.99, 0.999})
        drought.rows.push_back(percentileRow(hn, kNormal, pct));
    const std::uint64_t stretches = histogramTotal(hn);
    for (std::uint64_t deep : {300u, 500u}) {
        const double p = theory::spinsToHitAtLeast(kNormal, deep);
        // This chance is a plain number without an exact fraction, so 0/1 only fills the place.
        // Both theory and theoryText have to be set below, or the row would be tested against 0.
        Row r =
            rateRow(count(deep) + " はまり or deeper (" + count(deep) + "+ spins to a hit)", {0, 1},
                    proportion(histogramAtOrAbove(hn, deep), stretches, p), Style::Percent);
        r.theoryText = formatted("%.2f %%", 100 * p);
        r.theory = p;
        drought.rows.push_back(std::move(r));
    }
    for (Mode m : {kNormal, kKakuhen}) {
        const double p = theory::hitPerSpin(m).value();
        // Spins to a hit follow the geometric law: mean 1/p and standard deviation √(1-p)/p, so p
        // = 0.1 gives 10 and about 9.49. The hit's own spin counts, so the mean cannot be under 1.
        drought.rows.push_back(
            rateRow("mean, " + std::string(modeName(m)), Fraction{1, 1} / theory::hitPerSpin(m),
                    within(histogramMean(t.mode[m].spinsToHit, std::sqrt(1 - p) / p), 1, INFINITY),
                    Style::Decimal));
    }
    drought.rows.push_back(percentileRow(k.spinsToHit, kKakuhen, 0.5));
    // The label percentileRow makes does not name the mode, and this row stands among those for
    // normal mode.
    drought.rows.back().label = "median, kakuhen";
    drought.lines.push_back(
        "A percentile's z tests the share of stretches at or below the theory's value;");
    drought.lines.push_back(
        "its interval ends in - where the data cannot bound it (too few long stretches).");
    return drought;
}

}  // namespace

// The order here is the order of the tables in the report. The JSON report files them by key, so
// two tables with one key would leave only the later.
std::vector<ReportTable> reportTables(const Tally& t) {
    return {ratesTable(t),     playTable(t),        faceTable(t),   hitShowsTable(t),
            missShowsTable(t), reliabilityTable(t), chainsTable(t), droughtTable(t)};
}

}  // namespace sorayu::sim
