#include "flow/steps.h"

#include <array>

namespace sorayu {

namespace {
// Built from the same rows as TimerId, so entry i is the step of timer i.
constexpr std::array kSteps{
#define SORAYU_TIMER(name, ms, kind) &step::name,
#include "flow/timers.def"
};
static_assert(kSteps.size() == kTimerCount);
}  // namespace

Step stepOf(TimerId t) {
    return kSteps[indexOf(t)];
}

}  // namespace sorayu
