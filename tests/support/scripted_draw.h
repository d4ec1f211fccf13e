#pragma once
// A Draw source for tests: a script of expected (n, value) pairs. A step that
// draws something the script did not expect fails the test loudly.

#include <deque>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "draws.h"
#include "flow/draw.h"
#include "flow/machine.h"

namespace sorayu::test {

class ScriptedDraws final : public DrawSource {
  public:
    int draw(int n) override;
    void expect(std::initializer_list<Expected> draws);
    bool empty() const { return script_.empty(); }
    std::size_t left() const { return script_.size(); }

  private:
    std::deque<Expected> script_;
};

// A machine whose draws come from a script the test keeps a hand on.
struct ScriptedMachine {
    ScriptedMachine();
    void expect(std::initializer_list<Expected> draws) { script->expect(draws); }
    // Runs to `t` and checks that every scripted draw was taken.
    void runTo(VirtualMs t);
    // The text a statistics cell shows: cell(cell::kPoints).
    const std::string& cell(int c) const { return m->board.caption(el::Date1(c)); }

    ScriptedDraws* script;
    std::unique_ptr<Machine> m;
};

}  // namespace sorayu::test
