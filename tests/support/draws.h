#pragma once
// Scripted draws by name, for tests: the core's own names (flow/named_draws.h),
// which the showings plan their draws with too.

#include "flow/named_draws.h"

namespace sorayu::test {

// One scripted draw: Draw(n) returns value.
using Expected = ScriptedDraw;
namespace draw = sorayu::draw;

}  // namespace sorayu::test
