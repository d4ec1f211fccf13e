#include "flow/machine.h"

namespace sorayu {

// Copied into a snapshot kept from the last time, so captions and the pictures'
// table reuse their storage: a snapshot a spin costs copies, not allocations.
void Machine::save(Snapshot& into) const {
    into.board = board;
    into.score = score.values();
    into.play = play;
    into.timers = timers_;
    into.idlePoll = idlePoll_;
    into.drawCount = drawCount_;
    into.tickCounts = tickCounts_;
}

void Machine::restore(const Snapshot& from) {
    board.restore(from.board);
    score.restoreValues(from.score);
    play = from.play;
    timers_ = from.timers;
    idlePoll_ = from.idlePoll;
    drawCount_ = from.drawCount;
    tickCounts_ = from.tickCounts;
}

}  // namespace sorayu
