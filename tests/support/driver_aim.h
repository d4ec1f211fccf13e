#pragma once
// Whether a window's clock driver is aimed at the machine's next tick. A driver
// aimed far past it (the offset between real and virtual time turned round, say)
// would otherwise show only as a wait that runs into its ceiling.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <algorithm>
#include <cstdint>
#include <optional>

#include "flow/clock_follow.h"
#include "flow/machine.h"
#include "window/program/clock_driver.h"

namespace sorayu::test {

// `since` was started before the driver was made, so the driver's real time is at
// most its elapsed time: the driver should wake no later than that plus the time to
// the next tick (or a frame, its least wait).
inline ::testing::AssertionResult aimedAtTheNextTick(const ClockDriver& driver, const Machine& m,
                                                     const QElapsedTimer& since) {
    const std::optional<VirtualMs> due = m.nextDue();
    if (!due) return ::testing::AssertionFailure() << "nothing is due at " << m.now() << " ms";
    const std::optional<std::int64_t> wake = driver.wakeAtMs();
    if (!wake) {
        return ::testing::AssertionFailure() << "the driver is not aimed; the next tick is due at "
                                             << *due << " ms on the virtual clock";
    }
    const std::int64_t inMs = *due - m.now();
    const std::int64_t latest = since.elapsed() + std::max(inMs, kFrameMs);
    if (*wake > latest) {
        return ::testing::AssertionFailure()
               << "the driver is aimed at " << *wake << " ms of real time, wanted " << latest
               << " ms at the latest: the next tick is due in " << inMs << " ms (at " << *due
               << " ms on the virtual clock, which stands at " << m.now() << " ms)";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace sorayu::test
