#pragma once
// Exact rates of play, worked out from the core's tables of the draws the steps make
// (flow/draw_ranges.h, the emblem delays in flow/intervals.h) and its points. The
// steps are checked against these by tests that count every value of each draw.

#include <array>
#include <cstdint>

#include "counter/mode_chain.h"
#include "counter/tally.h"
#include "flow/scoreboard.h"

namespace sorayu {

struct Fraction {
    std::int64_t num = 0;
    std::int64_t den = 1;
    double value() const { return static_cast<double>(num) / static_cast<double>(den); }
};

Fraction reduce(std::int64_t num, std::int64_t den);
Fraction operator+(Fraction a, Fraction b);
Fraction operator-(Fraction a, Fraction b);
Fraction operator*(Fraction a, Fraction b);
Fraction operator/(Fraction a, Fraction b);
bool operator==(Fraction a, Fraction b);

namespace theory {

// A reach: the right reel copies the left or matches it by chance; a reach hits on
// one value of the decision draw.
Fraction reachPerSpin(Mode m);
Fraction hitPerReach(Mode m);
Fraction hitPerSpin(Mode m);
// A hit is kakuhen-type when the left symbol is a kakuhen symbol, else by the
// re-lottery.
Fraction kakuhenShareOfHits();
Fraction reLotteryShareOfHits();
Fraction hitShow(HitShow s);    // share of hits, by the presentation draw
Fraction missShow(MissShow s);  // share of misses, by the presentation draw
Fraction premiumEmblemShareOfHits();
Fraction premiumRainShareOfHits();
// Hits among the reaches that show the notice.
Fraction reliability(Notice n, Mode m);

// The modes as a two-state chain: a kakuhen-type hit turns kakuhen mode on for the
// next spin, a normal-type hit turns it off.
Fraction kakuhenShareOfSpins();
Fraction hitPerSpinOverall();
Fraction pointsPerSpin();  // the charge of a normal-mode spin, the payout of a hit
// Points paid out over points charged (機械割): a hit's payout over a normal-mode spin's charge.
Fraction payoutRatio();
// The chain of modes with the theory's rates; what a spin adds to the points.
ChainModel chainModel();
SpinValue pointsOfASpin();

// Hits in a chain: the first from normal mode, then on while hits are kakuhen-type.
Fraction meanChainLength();
double chainLengthProbability(std::uint64_t length);

// Spins K up to and including the hit, at a constant hit rate, are geometric:
// P(K <= k) and P(K >= k).
double spinsToHitAtMost(Mode m, std::uint64_t spins);
double spinsToHitAtLeast(Mode m, std::uint64_t spins);
// The least k with P(K <= k) >= q.
std::uint64_t spinsToHitQuantile(Mode m, double q);

}  // namespace theory
}  // namespace sorayu
