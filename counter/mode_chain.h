#pragma once
// The modes as a Markov chain over spins, for figures that add up over spins
// (kakuhen spins, hits, points): their long-run mean and the variance of their sum.
// Spins in kakuhen mode come in runs, so the spread of such a sum is many times
// what independent spins would give; the chain gives it exactly, at every length.

#include <array>

namespace sorayu {

// What a spin can end in: a miss, a normal-type hit or a kakuhen-type hit.
enum class Outcome { Miss, NormalHit, KakuhenHit };

struct ChainModel {
    std::array<double, 2> hitPerSpin{};  // by mode: normal, kakuhen
    double kakuhenShareOfHits = 0;       // hits that turn (or keep) kakuhen mode on

    double outcomeProbability(int mode, Outcome o) const;
    double kakuhenShareOfSpins() const;  // the stationary share
};

// A value each spin adds to the sum, by the spin's mode and outcome.
using SpinValue = std::array<std::array<double, 3>, 2>;

// Per spin, in the long run: the mean of the value, and the limit of Var(sum of n) / n.
double chainMean(const ChainModel& m, const SpinValue& f);
double chainVariancePerSpin(const ChainModel& m, const SpinValue& f);

}  // namespace sorayu
