// Which cue sounds when, read from play on the virtual clock with scripted draws,
// the mixing of overlapping sounds and the reading of the sound files.

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "case_name.h"
#include "cues/cue_watch.h"
#include "cues/wav.h"
#include "play_fixture.h"

namespace sorayu {
void PrintTo(const TimedCue& c, std::ostream* os) {
    *os << c.at << " " << cueName(c.cue);
}
}  // namespace sorayu

namespace sorayu::test {
namespace {

using C = Cue;
using T = TimerId;

struct Heard {
    explicit Heard(Machine& m) : watch(m, [this](const TimedCue& c) { cues.push_back(c); }) {}
    std::vector<TimedCue> cues;
    CueWatch watch;
};

TEST(Cues, SpinWithoutReachIsItsStartAndThreeStops) {
    ScriptedMachine s;
    Heard heard(*s.m);
    s.m->pressStart();
    s.expect(
        {draw::leftSymbol(4), draw::rightCopy(0), draw::rightSymbol(5), draw::centerSymbol(6)});
    s.runTo(kRightStopMs + kStopDelaysNormalMs[2]);
    EXPECT_EQ(heard.cues, (std::vector<TimedCue>{{kFirstSpinMs, C::SpinStart},
                                                 {kLeftStopMs, C::ReelStopLeft},
                                                 {kRightStopMs, C::ReelStopRight},
                                                 {kRightStopMs + 800, C::ReelStopCenter}}));
}

// A parade super reach on 7 that hits, with the premium emblem 3000 ms after the
// choice: every cue from the spin's start to the end of the payout.
TEST(Cues, ParadeSuperHitOnAKakuhenSymbolGivesItsWholeStory) {
    ScriptedMachine s;
    Heard heard(*s.m);
    reachAndDecide(s, 7, kReachHits);
    s.expect({draw::emblem(8), draw::presentation(HitShow::ParadeDirect)});
    s.m->advanceTo(20000);  // the payout's last flash is at 18402

    std::vector<TimedCue> want{{1500, C::SpinStart},
                               {3200, C::ReelStopLeft},
                               {4000, C::ReelStopRight},
                               {4000, C::Reach},
                               {4002, C::Parade}};
    // Hit3 slows the center at 6002: a pulse each 500 ms step until it shows 7 at
    // 12002, where it stops and the hit is decided; the emblem lights at 4002 + 3000.
    for (VirtualMs at = 6502; at <= 12002; at += kSlowStepMs) {
        if (at == 7002) want.push_back({at, C::Emblem});
        want.push_back({at, C::ReachPulse});
    }
    want.insert(want.end(), {{12002, C::ReelStopCenter}, {12002, C::Jackpot}});
    // The payout flashes every 700 ms from 1500 ms after the hit until its end at
    // 5600 ms; kakuhen mode begins 3000 ms after the hit.
    for (VirtualMs at = 14202; at < 19102; at += 700) {
        if (at == 15602) want.push_back({15002, C::KakuhenStart});
        want.push_back({at, C::Payout});
    }
    EXPECT_EQ(heard.cues, want);
}

TEST(Cues, ReLotteryIsOneJackpotThenASpinOfAllThreeReels) {
    ScriptedMachine s;
    Heard heard(*s.m);
    reachAndDecide(s, 10, kReachHits);
    s.expect({draw::emblem(0), draw::presentation(HitShow::NormalDirect), draw::reLottery()});
    ASSERT_TRUE(runUntil(
        s, [&] { return resolved(*s.m); }, 40000));
    const VirtualMs resolvedMs = s.m->now();
    heard.cues.clear();
    s.expect({draw::reLotterySymbol(2)});
    const VirtualMs spinMs = resolvedMs + designIntervalMs(T::Resel1);
    const VirtualMs stopMs = spinMs + designIntervalMs(T::Resel2);
    s.runTo(stopMs + 1);
    // Kakuhen mode begins (3000 ms after the hit) just before the re-lottery stops.
    EXPECT_EQ(heard.cues,
              (std::vector<TimedCue>{{spinMs, C::SpinStart},
                                     {resolvedMs + designIntervalMs(T::Tkaku2), C::KakuhenStart},
                                     {stopMs, C::ReelStopLeft},
                                     {stopMs, C::ReelStopRight},
                                     {stopMs, C::ReelStopCenter}}))
        << "the payout the re-lottery starts is no second jackpot";
}

TEST(Cues, NormalTypeHitInKakuhenModeEndsItWithTheJackpot) {
    ScriptedMachine s;
    Heard heard(*s.m);
    s.m->on(T::Tkaku);
    s.m->pressStart();
    s.expect({draw::leftSymbol(4), draw::rightCopiesLeft(draw::Play::Kakuhen),
              draw::reachHits(draw::Play::Kakuhen)});
    s.expect({draw::emblem(0), draw::presentation(HitShow::NormalDirect), draw::resolution(1)});
    ASSERT_TRUE(runUntil(
        s, [&] { return s.m->isOn(T::Hitiv1); }, 40000));
    const VirtualMs at = s.m->now();
    const std::vector<TimedCue> last(heard.cues.end() - 3, heard.cues.end());
    EXPECT_EQ(last, (std::vector<TimedCue>{
                        {at, C::ReelStopCenter}, {at, C::Jackpot}, {at, C::KakuhenEnd}}));
}

// Premium rain and the plain weather notice sound apart from the moment they start.
TEST(Cues, WeatherNoticeSaysWhetherItIsThePremiumRain) {
    for (const auto& [presentation, cue] : {std::pair{HitShow::PremiumRain, C::Rain},
                                            std::pair{HitShow::WeatherDirect, C::Weather}}) {
        ScriptedMachine s;
        Heard heard(*s.m);
        reachAndDecide(s, 7, kReachHits);
        s.expect({draw::emblem(0), draw::presentation(presentation)});
        expectWeatherFlicker(s);
        s.m->advanceTo(kChoiceMs);
        ASSERT_FALSE(heard.cues.empty());
        EXPECT_EQ(heard.cues.back(), (TimedCue{kChoiceMs, cue})) << cueName(cue);
    }
}

// Listening is no part of play: a seeded run plays tick for tick and draw for draw
// the same with and without the cues watched.
TEST(Cues, WatchingChangesNoTickAndNoDraw) {
    auto trace = [](bool watched) {
        Machine m(std::make_unique<SeededSource>(11));
        std::string out;
        std::array<std::uint64_t, kCueCount> counts{};
        std::optional<CueWatch> watch;
        if (watched) watch.emplace(m, [&counts](const TimedCue& c) { ++counts[indexOf(c.cue)]; });
        m.setTickObserver([&out](VirtualMs at, TimerId t) {
            out += std::to_string(at) + std::string(timerName(t)) + "\n";
        });
        m.draw.setObserver([&out](int n, int v) { out += std::to_string(n * 100 + v) + "\n"; });
        m.pressStart();
        EXPECT_TRUE(m.runUntilTick(T::Timer8, 301, std::numeric_limits<VirtualMs>::max()));
        if (watched) {
            EXPECT_GE(counts[indexOf(C::SpinStart)], 300u);
        }
        return out;
    };
    EXPECT_EQ(trace(true), trace(false));
}

// A WAV file as bytes: RIFF header, the chunks given, each padded to even length.
std::vector<std::uint8_t> riff(
    const std::vector<std::pair<std::string, std::vector<std::uint8_t>>>& chunks) {
    std::vector<std::uint8_t> body{'W', 'A', 'V', 'E'};
    for (const auto& [tag, data] : chunks) {
        body.insert(body.end(), tag.begin(), tag.end());
        const auto n = static_cast<std::uint32_t>(data.size());
        for (int i = 0; i < 4; ++i)
            body.push_back(static_cast<std::uint8_t>(n >> (8 * i)));
        body.insert(body.end(), data.begin(), data.end());
        if (data.size() % 2 == 1) body.push_back(0);
    }
    std::vector<std::uint8_t> out{'R', 'I', 'F', 'F'};
    const auto n = static_cast<std::uint32_t>(body.size());
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(n >> (8 * i)));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

// fmt chunk: format, channels, rate, bits.
std::vector<std::uint8_t> fmt(int format, int channels, std::uint32_t rate, int bits) {
    const std::uint32_t bytesPerSecond = rate * static_cast<std::uint32_t>(channels * bits / 8);
    std::vector<std::uint8_t> f;
    auto put = [&f](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            f.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    put(static_cast<std::uint32_t>(format), 2);
    put(static_cast<std::uint32_t>(channels), 2);
    put(rate, 4);
    put(bytesPerSecond, 4);
    put(static_cast<std::uint32_t>(channels * bits / 8), 2);
    put(static_cast<std::uint32_t>(bits), 2);
    return f;
}

struct WavCase {
    const char* name;
    std::vector<std::uint8_t> file;
    std::optional<Samples> samples;
};

class WavRead : public ::testing::TestWithParam<WavCase> {};

TEST_P(WavRead, TakesOnlySixteenBitMonoAtTheRateAsked) {
    const WavCase& c = GetParam();
    EXPECT_EQ(wavSamples(c.file, 24000), c.samples);
}

const std::vector<std::uint8_t> kData{0x01, 0x00, 0xff, 0xff, 0x00, 0x80};  // 1, -1, -32768

INSTANTIATE_TEST_SUITE_P(
    Table, WavRead,
    ::testing::Values(
        WavCase{"Plain", riff({{"fmt ", fmt(1, 1, 24000, 16)}, {"data", kData}}),
                std::vector<std::int16_t>{1, -1, -32768}},
        // Other chunks come and go; an odd-sized one is padded to even length.
        WavCase{"OddChunkBeforeData",
                riff({{"fmt ", fmt(1, 1, 24000, 16)}, {"LIST", {'a', 'b', 'c'}}, {"data", kData}}),
                std::vector<std::int16_t>{1, -1, -32768}},
        WavCase{"OtherRate", riff({{"fmt ", fmt(1, 1, 48000, 16)}, {"data", kData}}), std::nullopt},
        WavCase{"Stereo", riff({{"fmt ", fmt(1, 2, 24000, 16)}, {"data", kData}}), std::nullopt},
        WavCase{"EightBit", riff({{"fmt ", fmt(1, 1, 24000, 8)}, {"data", kData}}), std::nullopt},
        WavCase{"Float", riff({{"fmt ", fmt(3, 1, 24000, 16)}, {"data", kData}}), std::nullopt},
        WavCase{"DataBeforeFormat", riff({{"data", kData}, {"fmt ", fmt(1, 1, 24000, 16)}}),
                std::nullopt},
        WavCase{"NotRiff", std::vector<std::uint8_t>(64, 0), std::nullopt}),
    CaseName{});

// A data chunk that claims more than the file holds is refused, not read past the end.
TEST(WavRead, ATruncatedDataChunkIsRefused) {
    std::vector<std::uint8_t> file = riff({{"fmt ", fmt(1, 1, 24000, 16)}, {"data", kData}});
    file.resize(file.size() - 2);
    EXPECT_EQ(wavSamples(file, 24000), std::nullopt);
}

}  // namespace
}  // namespace sorayu::test
