#include "showing/showings.h"

#include <initializer_list>
#include <iterator>
#include <utility>

#include "flow/steps.h"

namespace sorayu {

namespace {

using namespace draw;

// Hits are shown on a kakuhen symbol, whose resolution draws nothing; a hit that
// goes to the resolution's draw needs a symbol that is none.
constexpr int kHitSymbol = 7;
constexpr int kKakuhenHitSymbol = 3;
constexpr int kPlainSymbol = 4;
static_assert(isKakuhenSymbol(kHitSymbol) && isKakuhenSymbol(kKakuhenHitSymbol) &&
              !isKakuhenSymbol(kPlainSymbol));
// A normal revival first stops just past the left symbol, so close it nearly hit.
constexpr int kRevivalStop = kHitSymbol + 1;
// A normal miss stops one past the left symbol as well.
constexpr int kNormalMissStop = kPlainSymbol + 1;
// An emblem draw that lights nothing, and the one that lights it soonest.
constexpr int kNoEmblem = 0;
constexpr int kSoonestEmblem = 5;
// The scene the payout or the miss asks for at the end.
constexpr int kSceneAfter = 5;
// The re-lottery lands on 7, the second kakuhen symbol from the top.
constexpr int kReLotteryLanding = 3;
static_assert(kKakuhenSymbols[kReLotteryLanding] == 7);
// A spin in kakuhen mode without a reach: the right differs from the left.
constexpr int kOwnRightDraw = 0;
static_assert(kOwnRightDraw != kRightCopiesLeft);

class Plan {
  public:
    Plan& add(std::initializer_list<ScriptedDraw> d) {
        draws_.insert(draws_.end(), d);
        return *this;
    }
    // The spin's left and right stops agree.
    Plan& reach(int left) { return add({leftSymbol(left), rightCopiesLeft()}); }
    Plan& hit(int left, int emblemDraw = kNoEmblem) {
        return reach(left).add({reachHits(), emblem(emblemDraw)});
    }
    Plan& miss(int left) { return reach(left).add({decision(kReachHits + 1)}); }
    // The suns flicker on the middle place and its neighbours in turn.
    Plan& flicker() {
        constexpr int kPlaces[] = {2, 1, 3, 0, 4};
        for (int i = 0; i < kWeatherFlickers; ++i)
            add({sunPlace(kPlaces[static_cast<std::size_t>(i) % std::size(kPlaces)])});
        return *this;
    }
    Plan& sceneAfter() { return add({background(kSceneAfter)}); }
    std::vector<ScriptedDraw> done() { return std::move(draws_); }

  private:
    std::vector<ScriptedDraw> draws_;
};

Plan kakuhenHit() {
    return std::move(
        Plan().hit(kKakuhenHitSymbol).add({presentation(HitShow::NormalDirect)}).sceneAfter());
}

}  // namespace

std::vector<ScriptedDraw> showingDraws(Showing s) {
    Plan p;
    switch (s) {
        case Showing::NormalDirect:
            p.hit(kHitSymbol).add({presentation(HitShow::NormalDirect)});
            break;
        case Showing::NormalRevival:
            p.hit(kHitSymbol)
                .add({presentation(HitShow::NormalRevival), revivalTarget(kRevivalStop)});
            break;
        case Showing::WeatherDirect:
            p.hit(kHitSymbol).add({presentation(HitShow::WeatherDirect)}).flicker();
            break;
        case Showing::WeatherRevival:
            p.hit(kHitSymbol).add({presentation(HitShow::WeatherRevival), offset(0)}).flicker();
            break;
        case Showing::ParadeDirect:
            p.hit(kHitSymbol).add({presentation(HitShow::ParadeDirect)});
            break;
        case Showing::ParadeRevival:
            p.hit(kHitSymbol).add({presentation(HitShow::ParadeRevival), offset(1)});
            break;
        case Showing::PremiumRain:
            p.hit(kHitSymbol).add({presentation(HitShow::PremiumRain)}).flicker();
            break;
        case Showing::NormalMiss:
            p.miss(kPlainSymbol)
                .add({presentation(MissShow::Normal), missNotice(0), missTarget(kNormalMissStop)});
            break;
        case Showing::WeatherNoticeNormalMiss:
            p.miss(kPlainSymbol)
                .add({presentation(MissShow::Normal), missNotice(kMissNoticeShown),
                      missTarget(kNormalMissStop)})
                .flicker();
            break;
        case Showing::WeatherSuperMiss:
            p.miss(kPlainSymbol).add({presentation(MissShow::WeatherSuper), offset(1)}).flicker();
            break;
        case Showing::ParadeSuperMiss:
            p.miss(kPlainSymbol).add({presentation(MissShow::ParadeSuper), offset(0)});
            break;
        case Showing::PremiumEmblem:
            p.hit(kHitSymbol, kSoonestEmblem).add({presentation(HitShow::NormalDirect)});
            break;
        case Showing::KakuhenHit:
            return kakuhenHit().done();
        case Showing::ReLotteryWon:
            p.hit(kPlainSymbol)
                .add({presentation(HitShow::NormalDirect), reLottery(),
                      reLotterySymbol(kReLotteryLanding)});
            break;
        case Showing::ReLotteryLost:
            p.hit(kPlainSymbol).add({presentation(HitShow::NormalDirect), resolution(0)});
            static_assert(kReLotteryDraw != 0);
            break;
        case Showing::KakuhenSpin:
            return kakuhenHit()
                .add({leftSymbol(2), rightCopy(kOwnRightDraw, Play::Kakuhen), rightSymbol(11),
                      centerSymbol(5)})
                .done();
    }
    return p.sceneAfter().done();
}

}  // namespace sorayu
