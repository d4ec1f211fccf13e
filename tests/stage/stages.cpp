#include "stages.h"

#include <array>
#include <ctime>

#include "board/face_design.h"
#include "flow/intervals.h"
#include "flow/steps.h"

namespace sorayu::stage {

namespace {

using T = TimerId;

constexpr VirtualMs kLeftStopMs = kStopDelaysNormalMs[0];
constexpr VirtualMs kMidSpinMs = 450;  // after the left stop, center and right still turn
constexpr VirtualMs kLimitMs = 120000;

// 71 steps of 130 twips: Gun(0) is over the left reel, Gun(3) over the center and
// Gun(4) over the right, each with its name label in front.
constexpr std::uint64_t kParadeTicks = 71;
// The rainbow's second turn shows the vivid frame; the squares have flashed by then.
constexpr std::uint64_t kRainbowTurns = 2;
// Tkaku shows the indicator on odd ticks; the fifth comes after the payout.
constexpr std::uint64_t kKakuhenBlinks = 5;
constexpr int kKakuhenScene = 5;

using namespace test::draw;

// Three spins without a reach (the right differs from the left), then the fourth's left stop.
constexpr PlannedDraw kPlaying[] = {
    leftSymbol(2),  rightCopy(4), rightSymbol(3),  centerSymbol(11),  //
    leftSymbol(8),  rightCopy(0), rightSymbol(13), centerSymbol(5),   //
    leftSymbol(0),  rightCopy(7), rightSymbol(6),  centerSymbol(12),  //
    leftSymbol(10),
};
// A reach on 4 that misses, staged as a parade super reach.
constexpr PlannedDraw kParade[] = {leftSymbol(4), rightCopiesLeft(), decision(1),
                                   presentation(MissShow::ParadeSuper), offset(0)};
constexpr PlannedDraw kSuper[] = {leftSymbol(4), rightCopiesLeft(), decision(2),
                                  presentation(MissShow::ParadeSuper), offset(1)};
// A reach on 7, a kakuhen symbol, hit directly; then the background after the payout.
constexpr PlannedDraw kKakuhen[] = {leftSymbol(7),
                                    rightCopiesLeft(),
                                    reachHits(),
                                    emblem(0),
                                    presentation(HitShow::NormalDirect),
                                    background(kKakuhenScene)};

struct StageRow {
    Stage stage;
    std::string_view name;
    std::span<const PlannedDraw> draws;
};

constexpr std::array<StageRow, 6> kStages{{
    {Stage::Opened, "opened", {}},
    {Stage::Playing, "playing", kPlaying},
    {Stage::Parade, "parade", kParade},
    {Stage::Super, "super", kSuper},
    {Stage::Kakuhen, "kakuhen", kKakuhen},
    {Stage::Counter, "counter", {}},
}};

const StageRow& rowOf(Stage s) {
    return kStages[static_cast<std::size_t>(s)];
}

std::string check(bool ok, std::string_view what) {
    return ok ? std::string() : std::string(what);
}

std::string drivePlaying(Machine& m) {
    m.pressStart();
    m.advanceTo(kFirstSpinMs + 3 * kSpinCycleNormalMs + kLeftStopMs + kMidSpinMs);
    return check(m.ticks(T::Timer4) == 4 && m.isOn(T::Timer5),
                 "the fourth spin is not between its left and right stops");
}

std::string driveParade(Machine& m) {
    m.pressStart();
    if (!m.runUntilTick(T::Gungo, kParadeTicks + 1, kLimitMs)) return "the parade never started";
    const bool moved =
        m.board.left(el::Gun(0)) == kGunHomeLeft[0] - static_cast<Twips>(kParadeTicks) * 130;
    return check(moved && m.board.visible(el::Gun(0)), "the parade is not mid-crossing");
}

std::string driveSuper(Machine& m) {
    m.pressStart();
    if (!m.runUntilTick(T::Act1, kRainbowTurns + 1, kLimitMs)) return "no super reach came";
    const BoardView& b = m.board;
    bool squares = true;
    for (int i = 0; i < 3; ++i)
        squares = squares && b.visible(el::Waku2(i));
    return check(squares && b.visible(el::niji(0)) && b.samePicture(el::niji(0), el::niji(2)),
                 "the squares and the vivid rainbow are not showing");
}

std::string driveKakuhen(Machine& m) {
    m.pressStart();
    if (!m.runUntilTick(T::Tkaku, kKakuhenBlinks + 1, kLimitMs)) return "kakuhen never began";
    const bool paid = m.ticks(T::Hitiv3) == 1 && !m.isOn(T::Hitiv3);
    return check(paid && m.kakuhen() && m.board.visible(el::Kaku),
                 "not in kakuhen after the payout with the indicator shown");
}

// A history worth reading: hits of both types, a re-lottery, a chain.
std::string driveCounter(Machine& m) {
    m.pressStart();
    for (std::uint64_t spin = 2; spin <= kCounterSpins + 1; ++spin)
        if (!m.runUntilTick(T::Timer8, spin, m.now() + kLongestSpinMs))
            return "spin " + std::to_string(spin - 1) + " never ended";
    const Scoreboard& s = m.score;
    return check(s.value(cell::kKakuhenHits) >= 3 && s.value(cell::kNormalTypeHits) >= 3 &&
                     s.value(cell::kReLotteries) >= 1,
                 "the seeded history has too few hits of each type");
}

}  // namespace

std::int64_t counterStartWallMs() {
    std::tm day{};
    day.tm_year = 2026 - 1900;
    day.tm_mon = 11;
    day.tm_mday = 15;
    day.tm_hour = 10;
    day.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&day)) * 1000;
}

std::optional<Stage> stageNamed(std::string_view name) {
    for (const StageRow& row : kStages) {
        if (row.name == name) return row.stage;
    }
    return std::nullopt;
}

std::string_view nameOf(Stage s) {
    return rowOf(s).name;
}

std::span<const PlannedDraw> drawsFor(Stage s) {
    return rowOf(s).draws;
}

std::string driveTo(Machine& m, Stage s) {
    switch (s) {
        case Stage::Opened:
            return {};
        case Stage::Playing:
            return drivePlaying(m);
        case Stage::Parade:
            return driveParade(m);
        case Stage::Super:
            return driveSuper(m);
        case Stage::Kakuhen:
            return driveKakuhen(m);
        case Stage::Counter:
            return driveCounter(m);
    }
    return "unknown stage";
}

StageSource::StageSource(Stage s, std::uint64_t seed)
    : stage_(s), plan_(drawsFor(s)), free_(seed) {}

int StageSource::draw(int n) {
    if (next_ < plan_.size()) {
        const PlannedDraw p = plan_[next_++];
        if (p.n == n) return p.value;
        if (strayed_.empty()) {
            strayed_ = "play drew Draw(" + std::to_string(n) + ") where the plan expected Draw(" +
                       std::to_string(p.n) + ")";
        }
        return free_.draw(n);
    }
    if (stage_ != Stage::Parade && stage_ != Stage::Super) return free_.draw(n);
    // Every spin a reach (the right copies the left), every reach a miss, staged as
    // a super reach: a parade (18, 19) or a weather notice (12 to 17). Backgrounds
    // draw from the same range, which only narrows the scenery.
    static_assert(kReachHits == 0 && kPresentationDraws == kBackgroundCount);
    switch (n) {
        case copyDraws(false):
            return kRightCopiesLeft;
        case decisionDraws(false):
            return 1 + free_.draw(decisionDraws(false) - 1);
        case kPresentationDraws:
            return stage_ == Stage::Parade ? 18 + free_.draw(2) : 12 + free_.draw(6);
        default:
            return free_.draw(n);
    }
}

}  // namespace sorayu::stage
