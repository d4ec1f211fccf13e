#pragma once
// One hit as the data counter records it, when its spin's story is told.

#include <cstdint>

#include "counter/tally.h"

namespace sorayu {

struct HitRecord {
    std::uint64_t spin = 0;       // from 1
    std::uint64_t sinceLast = 0;  // spins since the last hit, this one included
    Mode mode = kNormal;          // the mode the spin was played in
    HitShow show = HitShow::NormalDirect;
    bool kakuhen = false;     // the hit turns (or keeps) kakuhen mode on
    bool reLottery = false;   // ... through the re-lottery
    std::uint64_t chain = 0;  // place in the kakuhen chain, 1 for a hit from normal mode
    std::int64_t points = 0;  // the balance after the payout
};

}  // namespace sorayu
