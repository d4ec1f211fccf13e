#pragma once
// The trace of a machine the window plays: the simulator's lines, with times
// counted from the moment Start was pressed, as the simulator (which presses Start
// at 0 ms) counts them. So the same draws give the same trace, byte for byte.

#include "flow/machine.h"
#include "watch/seeker.h"
#include "watch/trace_writer.h"

namespace sorayu {

class TraceTap {
  public:
    // Writes every tick of `m` and passes on to the observer already set the ticks
    // it asked for. Draws come through drawSink(), for a Seeker to hold as it holds
    // ticks.
    TraceTap(Machine& m, TraceWriter& out);
    TraceTap(const TraceTap&) = delete;
    TraceTap& operator=(const TraceTap&) = delete;

    // Start was pressed at `ms` of the machine's clock.
    void startedAt(VirtualMs ms) { originMs_ = ms; }
    Seeker::DrawSink drawSink();

  private:
    TraceWriter& out_;
    VirtualMs originMs_ = 0;
    Machine::TickObserver inner_;
    Machine::TimerSet innerTimers_;
};

}  // namespace sorayu
