#pragma once
// What watches play from outside the steps (the data counter, the cues, the trace)
// says which ticks and steps it cares about, and the machine tells it of those
// alone: a tick nobody asked about costs a watcher nothing.

#include "flow/timer_id.h"

namespace sorayu {

// The ticks and steps a watcher is told of.
struct Interest {
    TimerSet ticks;     // each tick of these before its step runs, skipped idle polls too
    TimerSet steps;     // after each step of these has run
    TimerSet switches;  // after every step that switched one of these on or off
};

class PlayWatcher {
  public:
    // A tick of a timer in `ticks`, at its own time, before its step runs.
    virtual void beforeTick(VirtualMs /*at*/, TimerId /*t*/) {}
    // After the step of `t` ran, if `t` is in `steps` or the step switched a timer in
    // `switches` on or off. `switched`: every timer switched since the step before,
    // by this step or from outside play (a button); a timer switched back is in it too.
    virtual void afterStep(VirtualMs /*at*/, TimerId /*t*/, const TimerSet& /*switched*/) {}

  protected:
    ~PlayWatcher() = default;
};

}  // namespace sorayu
