// The draws kept since a mark, given again in order.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "flow/draw.h"
#include "watch/replay_source.h"

namespace sorayu {
namespace {

std::vector<int> take(ReplaySource& s, const std::vector<int>& ns) {
    std::vector<int> out;
    for (const int n : ns)
        out.push_back(s.draw(n));
    return out;
}

TEST(ReplaySource, GivesTheDrawsSinceTheMarkAgainAndThenGoesOnAsTheSourceWould) {
    SeededSource reference(7);
    ReplaySource s(std::make_unique<SeededSource>(7));
    const std::vector<int> ns{14, 12, 9, 20, 15, 2};
    const std::vector<int> first = take(s, {14, 12});
    s.mark();
    const std::vector<int> kept = take(s, {9, 20, 15});
    s.replayKept();
    EXPECT_TRUE(s.replaying());
    EXPECT_EQ(take(s, {9, 20, 15}), kept);
    EXPECT_FALSE(s.replaying());
    const int after = s.draw(2);
    std::vector<int> expected;
    for (const int n : ns)
        expected.push_back(reference.draw(n));
    EXPECT_EQ((std::vector<int>{first[0], first[1], kept[0], kept[1], kept[2], after}), expected);
}

TEST(ReplaySource, AMarkInTheMiddleOfAReplayKeepsWhatIsStillToBeGiven) {
    ReplaySource s(std::make_unique<SeededSource>(3));
    s.mark();
    const std::vector<int> kept = take(s, {14, 14, 14});
    s.replayKept();
    EXPECT_EQ(s.draw(14), kept[0]);
    s.mark();
    EXPECT_EQ(s.keptCount(), 2u);
    s.replayKept();
    EXPECT_EQ(take(s, {14, 14}), (std::vector<int>{kept[1], kept[2]}));
}

TEST(ReplaySource, ReplayedPlayThatAsksAnotherRangeFailsLoudly) {
    ReplaySource s(std::make_unique<SeededSource>(3));
    s.mark();
    s.draw(14);
    s.replayKept();
    EXPECT_THROW(s.draw(12), std::logic_error);
}

}  // namespace
}  // namespace sorayu
