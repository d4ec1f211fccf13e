#include "scripted_draw.h"

#include <gtest/gtest.h>

namespace sorayu::test {

int ScriptedDraws::draw(int n) {
    if (script_.empty()) {
        ADD_FAILURE() << "unexpected Draw(" << n << "): the script is exhausted";
        return 0;
    }
    const Expected e = script_.front();
    script_.pop_front();
    EXPECT_EQ(e.n, n) << "the step drew Draw(" << n << ") where the script expected Draw(" << e.n
                      << ")";
    return e.value;
}

void ScriptedDraws::expect(std::initializer_list<Expected> draws) {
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
