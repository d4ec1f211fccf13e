#include "counter/mode_chain.h"

namespace sorayu {

namespace {

constexpr int kModes = 2;
constexpr Outcome kOutcomes[] = {Outcome::Miss, Outcome::NormalHit, Outcome::KakuhenHit};

double at(const SpinValue& f, int mode, Outcome o) {
    return f[static_cast<std::size_t>(mode)][static_cast<std::size_t>(o)];
}

// The mode of the next spin: a hit decides it, a miss keeps it.
int nextMode(int mode, Outcome o) {
    if (o == Outcome::KakuhenHit) return 1;
    if (o == Outcome::NormalHit) return 0;
    return mode;
}

}  // namespace

double ChainModel::outcomeProbability(int mode, Outcome o) const {
    const double p = hitPerSpin[static_cast<std::size_t>(mode)];
    switch (o) {
        case Outcome::Miss:
            return 1 - p;
        case Outcome::NormalHit:
            return p * (1 - kakuhenShareOfHits);
        case Outcome::KakuhenHit:
            return p * kakuhenShareOfHits;
    }
    return 0;
}

double ChainModel::kakuhenShareOfSpins() const {
    const double on = outcomeProbability(0, Outcome::KakuhenHit);
    const double off = outcomeProbability(1, Outcome::NormalHit);
    return on + off > 0 ? on / (on + off) : 0;
}

double chainMean(const ChainModel& m, const SpinValue& f) {
    const double k = m.kakuhenShareOfSpins();
    double mean = 0;
    for (int mode = 0; mode < kModes; ++mode)
        for (Outcome o : kOutcomes)
            mean += (mode == 1 ? k : 1 - k) * m.outcomeProbability(mode, o) * at(f, mode, o);
    return mean;
}

// Var(sum)/n -> Var(f) + 2 sum over lags of Cov(f(Y0), f(Yj)), Y a spin's (mode, outcome).
// Given spin 0, spin j >= 1 depends only on the mode of spin 1, and in a two-state
// chain every centred function of the mode shrinks by the factor lambda = 1 - a - b
// a spin; so the sum over lags is E[f~(Y0) g~(mode after Y0)] / (1 - lambda), with g
// the mean of f in a mode.
double chainVariancePerSpin(const ChainModel& m, const SpinValue& f) {
    const double k = m.kakuhenShareOfSpins();
    const double mean = chainMean(m, f);
    const double a = m.outcomeProbability(0, Outcome::KakuhenHit);
    const double b = m.outcomeProbability(1, Outcome::NormalHit);
    std::array<double, 2> g{};
    for (int mode = 0; mode < kModes; ++mode)
        for (Outcome o : kOutcomes)
            g[static_cast<std::size_t>(mode)] += m.outcomeProbability(mode, o) * at(f, mode, o);
    double var = 0, cross = 0;
    for (int mode = 0; mode < kModes; ++mode) {
        for (Outcome o : kOutcomes) {
            const double w = (mode == 1 ? k : 1 - k) * m.outcomeProbability(mode, o);
            const double centred = at(f, mode, o) - mean;
            var += w * centred * centred;
            cross += w * centred * (g[static_cast<std::size_t>(nextMode(mode, o))] - mean);
        }
    }
    // Without hits in one of the modes the chain never leaves it: no correlation to add.
    return a + b > 0 ? var + 2 * cross / (a + b) : var;
}

}  // namespace sorayu
