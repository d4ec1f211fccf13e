// Each exact rate the report measures against, checked against the steps themselves:
// a first spin is played once for every value of the draws that decide the rate, and
// what the simulator saw is counted. The count over every value is the rate exactly,
// so a wrong fraction fails at once, without a long run.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "counter/spin_watch.h"
#include "counter/theory.h"
#include "draws.h"
#include "flow/intervals.h"
#include "flow/machine.h"
#include "flow/steps.h"

namespace sorayu::sim {
namespace {

using test::Expected;
namespace draw = test::draw;

// Pinned draws, in order: the next pin answers the first draw of its range still to
// come; every other draw comes from a seeded source.
class PinnedDraws final : public DrawSource {
  public:
    explicit PinnedDraws(std::vector<Expected> pins) : pins_(pins.begin(), pins.end()) {}
    int draw(int n) override {
        if (pins_.empty() || pins_.front().n != n) return rest_.draw(n);
        const int value = pins_.front().value;
        pins_.pop_front();
        return value;
    }
    std::size_t left() const { return pins_.size(); }

  private:
    std::deque<Expected> pins_;
    SeededSource rest_{7};
};

// Plays the first spin with the draws pinned and returns what the simulator saw of it.
Tally firstSpin(const std::vector<Expected>& pins) {
    auto source = std::make_unique<PinnedDraws>(pins);
    const PinnedDraws& pinned = *source;
    Machine m(std::move(source));
    Tally tally;
    SpinWatch watch(m, tally, false);
    m.setTickObserver([&watch](VirtualMs, TimerId t) { watch.onTick(t); }, SpinWatch::watched());
    m.pressStart();
    const bool ended = m.runUntilTick(TimerId::Timer8, 2, kLongestSpinMs * 2);
    watch.finish();
    EXPECT_TRUE(ended) << "the first spin had not ended at " << m.now() << " ms";
    EXPECT_EQ(pinned.left(), 0U) << "a pinned draw was never made";
    return tally;
}

const ModeTally& normal(const Tally& t) {
    return t.mode[kNormal];
}

// A rate and the draws that decide it: `values` ways the draws can come out, each as
// likely as the others, and the pins that play the i-th of them.
struct Count {
    std::string name;
    int values;
    std::function<std::vector<Expected>(int i)> pins;
    std::function<std::uint64_t(const Tally&)> counted;
    Fraction theory;
};

std::vector<Expected> hitWith(int emblem, int presentation) {
    return {draw::rightCopiesLeft(),
            draw::reachHits(),
            draw::emblem(emblem),
            {kPresentationDraws, presentation}};
}

std::vector<Count> counts() {
    std::vector<Count> c;
    // Left, copy draw and right symbol: a reach when the right copies the left or
    // draws the same symbol.
    const int copies = copyDraws(false);
    c.push_back({"reach per spin", kSymbolCount * copies * kSymbolCount,
                 [copies](int i) {
                     const int left = i / (copies * kSymbolCount);
                     const int copy = i / kSymbolCount % copies;
                     std::vector<Expected> p{draw::leftSymbol(left),
                                             draw::rightCopy(copy, draw::Play::Normal)};
                     if (copy != kRightCopiesLeft) p.push_back(draw::rightSymbol(i % kSymbolCount));
                     return p;
                 },
                 [](const Tally& t) { return normal(t).reaches; }, theory::reachPerSpin(kNormal)});
    c.push_back({"hit per reach", decisionDraws(false),
                 [](int i) {
                     return std::vector<Expected>{draw::rightCopiesLeft(), draw::decision(i)};
                 },
                 [](const Tally& t) { return normal(t).hits; }, theory::hitPerReach(kNormal)});
    c.push_back({"premium emblem share of hits", kEmblemDraws,
                 [](int i) { return hitWith(i, presentationDraws(HitShow::ParadeDirect).first); },
                 [](const Tally& t) { return normal(t).premiumEmblems; },
                 theory::premiumEmblemShareOfHits()});
    c.push_back(
        {"premium rain share of hits", kPresentationDraws, [](int i) { return hitWith(0, i); },
         [](const Tally& t) { return normal(t).premiumRains; }, theory::premiumRainShareOfHits()});
    for (std::size_t s = 0; s < kHitShows; ++s) {
        c.push_back({"hit show " + std::to_string(s), kPresentationDraws,
                     [](int i) { return hitWith(0, i); },
                     [s](const Tally& t) { return normal(t).hitShows[s]; },
                     theory::hitShow(static_cast<HitShow>(s))});
    }
    for (std::size_t s = 0; s < kMissShows; ++s) {
        c.push_back({"miss show " + std::to_string(s), kPresentationDraws,
                     [](int i) {
                         return std::vector<Expected>{
                             draw::rightCopiesLeft(), draw::decision(1), {kPresentationDraws, i}};
                     },
                     [s](const Tally& t) { return normal(t).missShows[s]; },
                     theory::missShow(static_cast<MissShow>(s))});
    }
    // Left symbol and resolution draw: a hit on a kakuhen symbol is kakuhen-type; on
    // another symbol the resolution draw may send it to the re-lottery.
    auto leftAndResolution = [](int i) {
        const int left = i / kResolutionDraws;
        std::vector<Expected> p{draw::leftSymbol(left)};
        for (const Expected& e : hitWith(0, presentationDraws(HitShow::NormalDirect).first))
            p.push_back(e);
        if (!isKakuhenSymbol(left)) p.push_back(draw::resolution(i % kResolutionDraws));
        return p;
    };
    c.push_back({"kakuhen share of hits", kSymbolCount * kResolutionDraws, leftAndResolution,
                 [](const Tally& t) { return normal(t).kakuhenHits; },
                 theory::kakuhenShareOfHits()});
    c.push_back({"re-lottery share of hits", kSymbolCount * kResolutionDraws, leftAndResolution,
                 [](const Tally& t) { return normal(t).reLotteries; },
                 theory::reLotteryShareOfHits()});
    return c;
}

TEST(TheoryCount, EveryValueOfTheDecidingDrawsGivesTheTheorysRateExactly) {
    for (const Count& c : counts()) {
        std::uint64_t counted = 0;
        for (int i = 0; i < c.values; ++i) {
            const Tally t = firstSpin(c.pins(i));
            ASSERT_EQ(t.mode[kNormal].spins, 1U) << c.name << ", value " << i;
            counted += c.counted(t);
        }
        const Fraction got = reduce(static_cast<std::int64_t>(counted), c.values);
        EXPECT_TRUE(got == c.theory)
            << c.name << ": the steps give it on " << counted << " of " << c.values
            << " equally likely draws (" << got.num << "/" << got.den << "), the theory says "
            << c.theory.num << "/" << c.theory.den;
    }
}

}  // namespace
}  // namespace sorayu::sim
