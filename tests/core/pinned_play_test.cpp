// Play pinned to a digest: a seeded run's every tick and draw, written as the
// simulator's trace writes them. Work that must not change play keeps this digest;
// a change that alters play changes it, and the new value is a visible decision.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "case_name.h"
#include "flow/machine.h"
#include "spin_deadline.h"

namespace sorayu {
namespace {

// FNV-1a, 64 bits: small, and every byte of the trace counts.
class Digest {
  public:
    void add(std::string_view s) {
        for (const char c : s) {
            hash_ ^= static_cast<unsigned char>(c);
            hash_ *= 0x100000001b3u;
        }
    }
    std::uint64_t value() const { return hash_; }

  private:
    std::uint64_t hash_ = 0xcbf29ce484222325u;
};

struct PinnedRun {
    const char* name;
    std::uint64_t seed;
    std::uint64_t spins;
    std::uint64_t digest;  // of the trace text, "1500 Timer8\n", "3200 draw 14 7\n", ...
};

void PrintTo(const PinnedRun& run, std::ostream* os) {
    *os << run.name;
}

class PinnedPlay : public ::testing::TestWithParam<PinnedRun> {};

TEST_P(PinnedPlay, TraceOfASeededRunKeepsItsDigest) {
    const PinnedRun& run = GetParam();
    Machine m(std::make_unique<SeededSource>(run.seed));
    Digest digest;
    m.setTickObserver([&digest](VirtualMs at, TimerId t) {
        digest.add(std::to_string(at) + " " + std::string(timerName(t)) + "\n");
    });
    m.draw.setObserver([&digest, &m](int n, int value) {
        digest.add(std::to_string(m.now()) + " draw " + std::to_string(n) + " " +
                   std::to_string(value) + "\n");
    });
    m.pressStart();
    // Stops before the tick that would start the next spin, as the simulator does; woken
    // at each due time, so a stalled spin fails here instead of running on.
    test::SpinDeadline deadline;
    while (!m.runUntilTick(TimerId::Timer8, run.spins + 1, m.nextDue().value_or(m.now())))
        ASSERT_TRUE(deadline.kept(m));
    EXPECT_EQ(digest.value(), run.digest) << std::hex << "0x" << digest.value()
                                          << ": play changed; if that was meant, pin the new value";
}

INSTANTIATE_TEST_SUITE_P(Runs, PinnedPlay,
                         ::testing::Values(PinnedRun{"Seed11TwoThousandSpins", 11, 2000,
                                                     0x35338b9e74d73cb6u}),
                         test::CaseName{});

}  // namespace
}  // namespace sorayu
