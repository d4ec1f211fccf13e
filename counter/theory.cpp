#include "counter/theory.h"

#include <cmath>
#include <numeric>

#include "flow/intervals.h"

namespace sorayu {

Fraction reduce(std::int64_t num, std::int64_t den) {
    const std::int64_t g = std::gcd(num, den);
    if (den < 0) return {-num / g, -den / g};
    return {num / g, den / g};
}
Fraction operator+(Fraction a, Fraction b) {
    return reduce(a.num * b.den + b.num * a.den, a.den * b.den);
}
Fraction operator-(Fraction a, Fraction b) {
    return reduce(a.num * b.den - b.num * a.den, a.den * b.den);
}
Fraction operator*(Fraction a, Fraction b) {
    return reduce(a.num * b.num, a.den * b.den);
}
Fraction operator/(Fraction a, Fraction b) {
    return reduce(a.num * b.den, a.den * b.num);
}
bool operator==(Fraction a, Fraction b) {
    return a.num * b.den == b.num * a.den;
}

namespace theory {

namespace {
constexpr Fraction kOne{1, 1};

// The share of a single value among a draw's values.
Fraction oneOf(std::int64_t range) {
    return reduce(1, range);
}

Fraction kakuhenSymbolShare() {
    return reduce(static_cast<std::int64_t>(kKakuhenSymbols.size()), kSymbolCount);
}
}  // namespace

Fraction reachPerSpin(Mode m) {
    const Fraction copy = oneOf(copyDraws(m == kKakuhen));
    return copy + (kOne - copy) * oneOf(kSymbolCount);
}

Fraction hitPerReach(Mode m) {
    return oneOf(decisionDraws(m == kKakuhen));
}

Fraction hitPerSpin(Mode m) {
    return reachPerSpin(m) * hitPerReach(m);
}

Fraction kakuhenShareOfHits() {
    return kakuhenSymbolShare() + reLotteryShareOfHits();
}

Fraction reLotteryShareOfHits() {
    return (kOne - kakuhenSymbolShare()) * oneOf(kResolutionDraws);
}

Fraction hitShow(HitShow s) {
    return reduce(presentationDraws(s).size(), kPresentationDraws);
}

Fraction missShow(MissShow s) {
    return reduce(presentationDraws(s).size(), kPresentationDraws);
}

// Left unreduced: the report shows it as the values that light the emblem.
Fraction premiumEmblemShareOfHits() {
    return {static_cast<std::int64_t>(kEmblemDelays.size()), kEmblemDraws};
}

Fraction premiumRainShareOfHits() {
    return hitShow(HitShow::PremiumRain);
}

Fraction reliability(Notice n, Mode m) {
    using H = HitShow;
    Fraction hitShare{0, 1};
    Fraction missShare{0, 1};
    switch (n) {
        case Notice::NormalReach:
            hitShare = hitShow(H::NormalDirect) + hitShow(H::NormalRevival);
            missShare = missShow(MissShow::Normal);
            break;
        case Notice::Weather:  // a normal-reach miss shows it on one value of its own draw
            hitShare =
                hitShow(H::PremiumRain) + hitShow(H::WeatherDirect) + hitShow(H::WeatherRevival);
            missShare = missShow(MissShow::WeatherSuper) +
                        missShow(MissShow::Normal) * oneOf(kMissNoticeDraws);
            break;
        case Notice::WeatherSuper:  // the super reach the weather notice announces
            hitShare =
                hitShow(H::PremiumRain) + hitShow(H::WeatherDirect) + hitShow(H::WeatherRevival);
            missShare = missShow(MissShow::WeatherSuper);
            break;
        case Notice::Parade:
            hitShare = hitShow(H::ParadeDirect) + hitShow(H::ParadeRevival);
            missShare = missShow(MissShow::ParadeSuper);
            break;
        case Notice::PremiumRain:
            hitShare = premiumRainShareOfHits();
            break;
        case Notice::PremiumEmblem:
            hitShare = premiumEmblemShareOfHits();
            break;
    }
    const Fraction p = hitPerReach(m);
    const Fraction hits = p * hitShare;
    return hits / (hits + (kOne - p) * missShare);
}

Fraction kakuhenShareOfSpins() {
    const Fraction on = hitPerSpin(kNormal) * kakuhenShareOfHits();
    const Fraction off = hitPerSpin(kKakuhen) * (kOne - kakuhenShareOfHits());
    return on / (on + off);
}

Fraction hitPerSpinOverall() {
    const Fraction k = kakuhenShareOfSpins();
    return (kOne - k) * hitPerSpin(kNormal) + k * hitPerSpin(kKakuhen);
}

Fraction pointsPerSpin() {
    return hitPerSpinOverall() * Fraction{kPayoutPoints, 1} -
           (kOne - kakuhenShareOfSpins()) * Fraction{kSpinCostPoints, 1};
}

Fraction payoutRatio() {
    return hitPerSpinOverall() * Fraction{kPayoutPoints, 1} /
           ((kOne - kakuhenShareOfSpins()) * Fraction{kSpinCostPoints, 1});
}

ChainModel chainModel() {
    return {{hitPerSpin(kNormal).value(), hitPerSpin(kKakuhen).value()},
            kakuhenShareOfHits().value()};
}

SpinValue pointsOfASpin() {
    const double pay = static_cast<double>(kPayoutPoints);
    const double cost = static_cast<double>(kSpinCostPoints);
    // Normal mode: the charge, and the payout on a hit of either type; kakuhen: free.
    return {{{-cost, pay - cost, pay - cost}, {0, pay, pay}}};
}

Fraction meanChainLength() {
    return kOne / (kOne - kakuhenShareOfHits());
}

double chainLengthProbability(std::uint64_t length) {
    if (length == 0) return 0;
    const double q = kakuhenShareOfHits().value();
    return std::pow(q, static_cast<double>(length - 1)) * (1 - q);
}

double spinsToHitAtMost(Mode m, std::uint64_t spins) {
    return -std::expm1(static_cast<double>(spins) * std::log1p(-hitPerSpin(m).value()));
}

double spinsToHitAtLeast(Mode m, std::uint64_t spins) {
    if (spins == 0) return 1;
    return std::exp(static_cast<double>(spins - 1) * std::log1p(-hitPerSpin(m).value()));
}

std::uint64_t spinsToHitQuantile(Mode m, double q) {
    const double k = std::ceil(std::log1p(-q) / std::log1p(-hitPerSpin(m).value()));
    auto spins = static_cast<std::uint64_t>(std::max(1.0, k));
    // Rounding can land one off either way: settle on the least k that reaches q.
    while (spins > 1 && spinsToHitAtMost(m, spins - 1) >= q)
        --spins;
    while (spinsToHitAtMost(m, spins) < q)
        ++spins;
    return spins;
}

}  // namespace theory
}  // namespace sorayu
