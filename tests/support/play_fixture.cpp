#include "play_fixture.h"

#include <gtest/gtest.h>

#include "spin_deadline.h"

namespace sorayu::test {

void reachAndDecide(ScriptedMachine& s, int left, int decision) {
    s.m->pressStart();
    s.expect({draw::leftSymbol(left), draw::rightCopiesLeft(), draw::decision(decision)});
    s.m->advanceTo(kDecisionMs);
    EXPECT_TRUE(s.script->empty());
}

::testing::AssertionResult runUntil(ScriptedMachine& s, const std::function<bool()>& done,
                                    VirtualMs limit) {
    while (!done()) {
        if (s.m->now() >= limit) {
            return ::testing::AssertionFailure()
                   << "not reached by " << limit << " ms; timers on: " << timersOn(*s.m);
        }
        s.m->advanceTo(s.m->now() + 1);
    }
    return ::testing::AssertionSuccess();
}

bool resolved(const Machine& m) {
    return m.isOn(TimerId::Hitiv1) || m.isOn(TimerId::Resel1);
}

void expectWeatherFlicker(ScriptedMachine& s, int place) {
    for (int i = 0; i < kWeatherFlickerDraws; ++i)
        s.expect({draw::sunPlace(place)});
}

}  // namespace sorayu::test
