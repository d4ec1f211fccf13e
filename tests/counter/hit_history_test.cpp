// The hit history keeps the newest hundred hits in full and counts them all.

#include <gtest/gtest.h>

#include "counter/hit_history.h"

namespace sorayu {
namespace {

TEST(HitHistory, KeepsTheNewestHundredAndCountsEveryHit) {
    for (const std::uint64_t hits : {0u, 1u, 99u, 100u, 101u, 250u}) {
        SCOPED_TRACE(hits);
        HitHistory h;
        for (std::uint64_t i = 1; i <= hits; ++i) {
            HitRecord r;
            r.spin = i * 10;
            h.add(r, static_cast<std::int64_t>(i) * 1000);
        }
        EXPECT_EQ(h.total(), hits);
        const std::size_t kept = std::min<std::size_t>(hits, HitHistory::kKept);
        ASSERT_EQ(h.kept(), kept);
        for (std::size_t i = 0; i < kept; ++i) {
            const HitHistory::Entry& e = h.newest(i);
            const std::uint64_t number = hits - i;
            EXPECT_EQ(e.number, number);
            EXPECT_EQ(e.hit.spin, number * 10);
            EXPECT_EQ(e.wallMs, static_cast<std::int64_t>(number) * 1000);
        }
    }
}

}  // namespace
}  // namespace sorayu
