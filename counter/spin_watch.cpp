#include "counter/spin_watch.h"

#include <algorithm>

#include "flow/scoreboard.h"

namespace sorayu {

namespace {
using T = TimerId;
bool had(const TimerSet& s, TimerId t) {
    return s.test(indexOf(t));
}
}  // namespace

SpinWatch::SpinWatch(const Machine& m, Tally& tally, bool keepSlump, HitSink onHit)
    : m_(m), tally_(tally), keepSlump_(keepSlump), onHit_(std::move(onHit)) {}

TimerSet SpinWatch::watched() {
    return timerSet({T::Timer8, T::Timer7, T::Hit, T::Out, T::Hit1, T::Hit2, T::Hit3, T::Hit4,
                     T::Out1, T::Out2, T::Sun1, T::Gungo, T::Pre1});
}

void SpinWatch::onTick(TimerId t) {
    if (t != T::Timer8) {
        ticked_.set(indexOf(t));
        return;
    }
    closeSpin();
    open_ = true;
    mode_ = m_.kakuhen() ? kKakuhen : kNormal;
    ticked_.reset();
    kakuhenHitsAtStart_ = value(cell::kKakuhenHits);
    reLotteriesAtStart_ = value(cell::kReLotteries);
    rainsAtStart_ = value(cell::kPremiumRains);
    ++sinceHit_;
}

void SpinWatch::finish() {
    closeSpin();
    tally_.currentDrought = static_cast<std::uint64_t>(value(cell::kDrought));
    tally_.longestDrought = std::max(tally_.currentDrought, tally_.longestFinishedDrought());
}

void SpinWatch::closeSpin() {
    if (!open_) return;
    open_ = false;
    ModeTally& mt = tally_.mode[mode_];
    ++mt.spins;

    if (had(ticked_, T::Timer7)) {
        ++mt.reaches;
        const bool hit = had(ticked_, T::Hit);
        const bool sun = had(ticked_, T::Sun1);
        const bool parade = had(ticked_, T::Gungo);
        const bool rain = value(cell::kPremiumRains) != rainsAtStart_;
        const bool emblem = had(ticked_, T::Pre1);
        const bool normalReach =
            had(ticked_, T::Hit1) || had(ticked_, T::Hit2) || had(ticked_, T::Out1);
        // By the notice's name, so the table's rows may come in any order.
        bool shown[kNotices] = {};
        const auto mark = [&shown](Notice n, bool was) {
            shown[static_cast<std::size_t>(n)] = was;
        };
        mark(Notice::NormalReach, normalReach);
        mark(Notice::Weather, sun);
        mark(Notice::Parade, parade);
        mark(Notice::PremiumRain, rain);
        mark(Notice::PremiumEmblem, emblem);
        mark(Notice::WeatherSuper, sun && !normalReach);
        for (std::size_t i = 0; i < kNotices; ++i) {
            if (!shown[i]) continue;
            ++mt.noticeReaches[i];
            if (hit) ++mt.noticeHits[i];
        }
        if (hit) {
            HitShow show = HitShow::NormalDirect;
            if (had(ticked_, T::Hit2)) {
                show = HitShow::NormalRevival;
            } else if (had(ticked_, T::Hit3)) {
                show = parade ? HitShow::ParadeDirect
                              : (rain ? HitShow::PremiumRain : HitShow::WeatherDirect);
            } else if (had(ticked_, T::Hit4)) {
                show = parade ? HitShow::ParadeRevival : HitShow::WeatherRevival;
            }
            ++mt.hitShows[static_cast<std::size_t>(show)];
            if (rain) ++mt.premiumRains;
            if (emblem) ++mt.premiumEmblems;
            const bool reLottery = value(cell::kReLotteries) != reLotteriesAtStart_;
            if (reLottery) ++mt.reLotteries;
            countHit(mt, show, value(cell::kKakuhenHits) != kakuhenHitsAtStart_, reLottery);
        } else {
            const MissShow show = had(ticked_, T::Out1)
                                      ? MissShow::Normal
                                      : (parade ? MissShow::ParadeSuper : MissShow::WeatherSuper);
            ++mt.missShows[static_cast<std::size_t>(show)];
        }
    }

    ++spinsClosed_;
    if (keepSlump_) tally_.slump.add(value(cell::kPoints));
}

void SpinWatch::countHit(ModeTally& mt, HitShow show, bool kakuhenHit, bool reLottery) {
    ++mt.hits;
    addCount(mt.spinsToHit, sinceHit_);
    if (kakuhenHit) ++mt.kakuhenHits;
    // A chain starts with a hit in normal mode and ends with the first normal-type hit.
    if (mode_ == kNormal) chain_ = 0;
    ++chain_;
    if (onHit_) {
        // The payout has been credited: the spin ends just before the next one starts.
        onHit_({spinsClosed_ + 1, sinceHit_, mode_, show, kakuhenHit, reLottery, chain_,
                value(cell::kPoints)});
    }
    sinceHit_ = 0;
    if (!kakuhenHit) {
        addCount(tally_.streaks, chain_);
        chain_ = 0;
    }
}

}  // namespace sorayu
