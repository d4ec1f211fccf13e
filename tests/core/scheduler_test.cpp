// The timer network's rules, each as a named case on the virtual clock.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "case_name.h"
#include "flow/scheduler.h"

namespace sorayu {
namespace {

using T = TimerId;

// A bare network whose handlers are given per case; it records "<ms> <name>".
struct Net {
    Scheduler s;
    std::map<TimerId, std::function<void()>> handlers;
    std::vector<std::string> log;

    void runTo(VirtualMs t) {
        s.advanceTo(t, [this](TimerId id) {
            log.push_back(std::to_string(s.now()) + " " + std::string(timerName(id)));
            if (auto it = handlers.find(id); it != handlers.end()) it->second();
        });
    }
};

struct Case {
    const char* name;
    std::function<void(Net&)> script;  // sets up, runs, and may act between runs
    std::vector<std::string> expected;
};

const Case kCases[] = {
    {"FirstTickComesOneIntervalAfterEnable",
     [](Net& n) {
         n.s.enable(T::Timer4);  // 2000 ms by design
         n.runTo(1999);
         n.log.push_back("-");
         n.runTo(2000);
     },
     {"-", "2000 Timer4"}},
    {"PeriodicTimerTicksOncePerInterval",
     [](Net& n) {
         n.s.enable(T::Timer1);
         n.runTo(150);
     },
     {"30 Timer1", "60 Timer1", "90 Timer1", "120 Timer1", "150 Timer1"}},
    {"OneShotSwitchedOffInItsOwnTickNeverTicksAgain",
     [](Net& n) {
         n.handlers[T::Timer7] = [&n] { n.s.disable(T::Timer7); };
         n.s.enable(T::Timer7);
         n.runTo(100);
     },
     {"1 Timer7"}},
    {"TimerSwitchedOffAtTheSameInstantDoesNotRunItsDueTick",
     [](Net& n) {
         // Timer4 stops the left reel at the very instant Timer1 is due.
         n.s.setInterval(T::Timer4, 60);
         n.handlers[T::Timer4] = [&n] {
             n.s.disable(T::Timer1);
             n.s.disable(T::Timer4);
         };
         n.s.enable(T::Timer4);
         n.s.enable(T::Timer1);
         n.runTo(200);
     },
     {"30 Timer1", "60 Timer4"}},
    {"IntervalChangeOnARunningTimerRestartsItsCountdown",
     [](Net& n) {
         n.s.enable(T::Timer2);
         n.runTo(45);
         n.s.enable(T::Timer2);  // already on: nothing changes
         n.s.setInterval(T::Timer2, 500);
         n.runTo(1045);
     },
     {"30 Timer2", "545 Timer2", "1045 Timer2"}},
    {"EnablingARunningTimerLeavesItsCountdown",
     [](Net& n) {
         n.s.enable(T::Timer1);
         n.runTo(20);
         n.s.enable(T::Timer1);
         n.runTo(60);
     },
     {"30 Timer1", "60 Timer1"}},
    {"IntervalOfADisabledTimerTakesEffectAtTheNextEnable",
     [](Net& n) {
         n.s.setInterval(T::Pre1, 3000);
         n.runTo(10);
         n.handlers[T::Pre1] = [&n] { n.s.disable(T::Pre1); };
         n.s.enable(T::Pre1);
         n.runTo(5000);
     },
     {"3010 Pre1"}},
    {"EqualDueTimesRunInArmingOrder",
     [](Net& n) {
         n.s.setInterval(T::Timer3, 100);
         n.s.setInterval(T::Timer1, 100);
         n.s.enable(T::Timer3);
         n.s.enable(T::Timer1);
         n.runTo(200);
     },
     {"100 Timer3", "100 Timer1", "200 Timer3", "200 Timer1"}},
    {"TimerSwitchedOnInAHandlerCountsFromThatTick",
     [](Net& n) {
         n.handlers[T::Timer4] = [&n] {
             n.s.disable(T::Timer4);
             n.s.enable(T::Timer5);
         };
         n.handlers[T::Timer5] = [&n] { n.s.disable(T::Timer5); };
         n.s.enable(T::Timer4);
         n.runTo(10000);
     },
     {"2000 Timer4", "3000 Timer5"}},
    {"PollTicksEveryMillisecondUntilItsConditionHolds",
     [](Net& n) {
         int polls = 0;
         n.handlers[T::Out12] = [&n, polls]() mutable {
             if (++polls == 3) n.s.disable(T::Out12);
         };
         n.s.enable(T::Out12);
         n.runTo(50);
     },
     {"1 Out12", "2 Out12", "3 Out12"}},
};

class SchedulerRules : public ::testing::TestWithParam<Case> {};

TEST_P(SchedulerRules, Hold) {
    Net n;
    GetParam().script(n);
    EXPECT_EQ(n.log, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, SchedulerRules, ::testing::ValuesIn(kCases), test::CaseName{});

TEST(Scheduler, NextDueIsTheEarliestEnabledTimer) {
    Scheduler s;
    EXPECT_FALSE(s.nextDue().has_value());
    s.enable(T::Timer8);
    s.enable(T::Ttai);
    EXPECT_EQ(s.nextDue(), 700);
    s.disable(T::Ttai);
    EXPECT_EQ(s.nextDue(), 1500);
}

TEST(Scheduler, EveryTimerStartsOffWithItsDesignInterval) {
    Scheduler s;
    for (std::size_t i = 0; i < kTimerCount; ++i) {
        const auto t = static_cast<TimerId>(i);
        EXPECT_FALSE(s.isEnabled(t)) << timerName(t);
        EXPECT_EQ(s.interval(t), designIntervalMs(t)) << timerName(t);
    }
    EXPECT_EQ(s.interval(T::Gungo), 10);
    EXPECT_EQ(s.interval(T::Hitiv3), 5600);
}

}  // namespace
}  // namespace sorayu
