// What the simulator sees from outside the steps must agree with what the steps
// themselves count on the board.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "flow/scoreboard.h"
#include "run.h"
#include "stats.h"

namespace sorayu::sim {
namespace {

std::uint64_t both(const Tally& t, auto field) {
    return field(t.mode[kNormal]) + field(t.mode[kKakuhen]);
}
std::uint64_t shows(const Tally& t, HitShow s) {
    return both(t, [s](const ModeTally& m) { return m.hitShows[static_cast<std::size_t>(s)]; });
}
std::uint64_t shows(const Tally& t, MissShow s) {
    return both(t, [s](const ModeTally& m) { return m.missShows[static_cast<std::size_t>(s)]; });
}
std::uint64_t value(const Tally& t, int c) {
    return static_cast<std::uint64_t>(t.values[static_cast<std::size_t>(c)]);
}

TEST(SpinWatch, ClassifiesEveryReachAsTheBoardCountsIt) {
    RunConfig c;
    c.seed = 11;
    c.spins = 20000;
    const Tally t = runOne(c);
    using H = HitShow;
    EXPECT_EQ(shows(t, H::NormalDirect) + shows(t, H::NormalRevival),
              value(t, cell::kNormalReachHits));
    EXPECT_EQ(shows(t, H::PremiumRain) + shows(t, H::WeatherDirect) + shows(t, H::WeatherRevival),
              value(t, cell::kWeatherSuperHits));
    EXPECT_EQ(shows(t, H::ParadeDirect) + shows(t, H::ParadeRevival),
              value(t, cell::kParadeSuperHits));
    EXPECT_EQ(shows(t, MissShow::Normal), value(t, cell::kNormalReachMisses));
    EXPECT_EQ(shows(t, MissShow::WeatherSuper), value(t, cell::kWeatherSuperMisses));
    EXPECT_EQ(shows(t, MissShow::ParadeSuper), value(t, cell::kParadeSuperMisses));
    EXPECT_EQ(both(t, [](const ModeTally& m) { return m.premiumRains; }),
              value(t, cell::kPremiumRains));
    EXPECT_EQ(both(t, [](const ModeTally& m) { return m.premiumEmblems; }),
              value(t, cell::kPremiumEmblems));
    EXPECT_EQ(both(t, [](const ModeTally& m) { return m.kakuhenHits; }),
              value(t, cell::kKakuhenHits));
    EXPECT_EQ(both(t, [](const ModeTally& m) { return m.reLotteries; }),
              value(t, cell::kReLotteries));
    EXPECT_EQ(t.hits(), value(t, cell::kKakuhenHits) + value(t, cell::kNormalTypeHits));
    EXPECT_EQ(t.mode[kNormal].spins + t.mode[kKakuhen].spins, value(t, cell::kTotalSpins));
    // Points: 370 a payout, -11 a spin begun outside kakuhen mode.
    EXPECT_EQ(t.values[cell::kPoints], 370 * static_cast<std::int64_t>(t.hits()) -
                                           11 * static_cast<std::int64_t>(t.mode[kNormal].spins));
    // Every hit ends one stretch of spins; every normal-type hit ends one chain.
    EXPECT_EQ(
        histogramTotal(t.mode[kNormal].spinsToHit) + histogramTotal(t.mode[kKakuhen].spinsToHit),
        t.hits());
    EXPECT_EQ(histogramTotal(t.streaks), value(t, cell::kNormalTypeHits));
    // The weather notice's super reaches are the board's super reach hits and misses.
    const auto weatherSuper = static_cast<std::size_t>(Notice::WeatherSuper);
    EXPECT_EQ(both(t, [&](const ModeTally& m) { return m.noticeReaches[weatherSuper]; }),
              value(t, cell::kWeatherSuperHits) + value(t, cell::kWeatherSuperMisses));
    EXPECT_EQ(both(t, [&](const ModeTally& m) { return m.noticeHits[weatherSuper]; }),
              value(t, cell::kWeatherSuperHits));
    EXPECT_EQ(t.currentDrought, value(t, cell::kDrought));
    EXPECT_GE(t.longestDrought, t.currentDrought);
    EXPECT_EQ(t.longestDrought + 1,
              std::max(t.mode[kNormal].spinsToHit.size(), t.mode[kKakuhen].spinsToHit.size()));
}

// The hit list: one line per hit, in spin order, agreeing with the board at the end.
TEST(SpinWatch, WritesOneHitLinePerHit) {
    std::FILE* csv = std::tmpfile();
    ASSERT_NE(csv, nullptr);
    RunConfig c;
    c.seed = 11;
    c.spins = 3000;
    c.hits = csv;
    const Tally t = runOne(c);
    std::rewind(csv);
    char line[256];
    ASSERT_NE(std::fgets(line, sizeof line, csv), nullptr);
    EXPECT_STREQ(line, "spin,since_last_hit,mode,presentation,type,chain,points\n");
    std::uint64_t lines = 0, lastSpin = 0, spinsSeen = 0, kakuhen = 0;
    long long points = 0;
    while (std::fgets(line, sizeof line, csv) != nullptr) {
        unsigned long long spin = 0, since = 0, chain = 0;
        char mode[16], show[32], type[32];
        ASSERT_EQ(std::sscanf(line, "%llu,%llu,%15[^,],%31[^,],%31[^,],%llu,%lld", &spin, &since,
                              mode, show, type, &chain, &points),
                  7)
            << line;
        EXPECT_GT(spin, lastSpin);
        EXPECT_EQ(spin - lastSpin, since) << line;
        EXPECT_GE(chain, 1u);
        lastSpin = spin;
        spinsSeen += since;
        if (std::string(type) != "normal") ++kakuhen;
        ++lines;
    }
    std::fclose(csv);
    EXPECT_EQ(lines, t.hits());
    EXPECT_EQ(kakuhen, value(t, cell::kKakuhenHits));
    EXPECT_EQ(spinsSeen + t.currentDrought, t.spins);
    // Points after the last hit, then 11 for each normal spin since.
    EXPECT_GE(points, t.values[cell::kPoints]);
}

}  // namespace
}  // namespace sorayu::sim
