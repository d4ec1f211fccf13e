#include "scripted_draw.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace sorayu::test {

// Whatever went wrong, the step gets a value from its own range: the mismatch fails
// the test here, with a message, instead of sending play off the board.
int ScriptedDraws::draw(int n) {
    if (n < 1) {
        ADD_FAILURE() << "Draw(" << n << ") has no value to give";
        return 0;
    }
    if (script_.empty()) {
        ADD_FAILURE() << "unexpected Draw(" << n << "): the script is exhausted";
        return 0;
    }
    const Expected e = script_.front();
    script_.pop_front();
    const int value = std::clamp(e.value, 0, n - 1);
    EXPECT_EQ(e.n, n) << "the step drew Draw(" << n << ") where the script expected Draw(" << e.n
                      << "); it was given " << value;
    return value;
}

void ScriptedDraws::expect(std::initializer_list<Expected> draws) {
    for (const Expected& e : draws) {
        EXPECT_TRUE(e.value >= 0 && e.value < e.n)
            << "the script expects Draw(" << e.n << ") to give " << e.value << ", outside 0.."
            << e.n - 1;
    }
    script_.insert(script_.end(), draws.begin(), draws.end());
}

ScriptedMachine::ScriptedMachine() {
    auto source = std::make_unique<ScriptedDraws>();
    script = source.get();
    m = std::make_unique<Machine>(std::move(source));
}

void ScriptedMachine::runTo(VirtualMs t) {
    m->advanceTo(t);
    EXPECT_TRUE(script->empty()) << script->left() << " scripted draws were not taken by " << t
                                 << " ms";
}

}  // namespace sorayu::test
