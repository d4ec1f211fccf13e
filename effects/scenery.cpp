// Scenery: a new background after every reach miss and every payout.

#include "flow/steps.h"

namespace sorayu::step {

void Selepic(Machine& m) {
    m.board.takeBackground(el::Image1(m.draw(kBackgroundCount)));
    m.off(TimerId::Selepic);
}

}  // namespace sorayu::step
