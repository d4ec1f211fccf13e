#pragma once
// Skipping ahead: plays whole spins at once, as the simulator plays them, until a
// spin of the chosen kind, and leaves the machine at the start of that spin (the
// tick that sets its reels off has run) with the draws it will take kept, so that
// shown from there it plays exactly as it did unseen.
//
// How: at each spin's start the machine's state is saved and the draw source
// marked. A spin is played to its end (the stop before the next spin's first
// tick) and then looked at: of the kind, the machine is put back to the saved
// start and the source set to give the spin's draws again; not, the next spin
// starts and is saved in its turn. Every spin skipped is played, so every figure
// on the face and in the counter is what those spins gave.
//
// What watches play (the counter, a trace) sees each tick once, as in plain play:
// while a spin is played unseen, the ticks it is told of are held and passed on
// when the spin is known not to be put back (and dropped when it is, for the
// replay tells them again). A spin-starting Timer8 tick is passed on as it runs,
// the held ones first, since what watches reads the machine then; the others are
// only looked at later, which changes nothing for those that merely note them.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "flow/machine.h"
#include "watch/replay_source.h"
#include "watch/skip_kind.h"

namespace sorayu {

class Seeker {
  public:
    using DrawSink = std::function<void(VirtualMs at, int n, int value)>;

    // Stands in front of the machine's tick observer as it is set now (set what
    // watches first) and, when `drawSink` is given, takes the draw observer for it.
    // `draws` must be the source the machine draws from.
    Seeker(Machine& m, ReplaySource& draws, DrawSink drawSink = {});
    ~Seeker();
    Seeker(const Seeker&) = delete;
    Seeker& operator=(const Seeker&) = delete;

    // Seeks the first spin of `kind` that starts from here on (the one in progress
    // has started: it is played out unseen). Start must have been pressed.
    void seek(SkipTo kind);
    // Seeks the start of spin `spin` (counted from 1), or of the next spin when that
    // one has started already.
    void seekSpin(std::uint64_t spin);
    // Stops seeking; the machine stands at a spin's start, or where it stood.
    void cancel();
    bool seeking() const { return target_.has_value(); }

    enum class Outcome { Seeking, Landed };
    // Plays spin after spin, asking `more()` after each, until it lands (the
    // machine then stands at the start of the spin sought) or `more()` says no.
    // The machine's step observer is not called meanwhile: what follows steps (the
    // cues) must take the machine as it then stands (CueWatch::resync).
    // Throws std::runtime_error if a spin outlasts the longest the design allows.
    Outcome play(const std::function<bool()>& more);

    // Called when the spin sought has been found, before the machine is put back to
    // its start: for measuring how soon its first frame shows.
    void setFoundHook(std::function<void()> hook) { found_ = std::move(hook); }

    // Spins played unseen since the last seek began.
    std::uint64_t skipped() const { return skipped_; }

  private:
    struct Target {
        SkipTo kind = SkipTo::Off;
        std::optional<std::uint64_t> spin;
    };
    struct Held {
        VirtualMs at;
        TimerId timer;  // a tick, or a draw (n, value) when n != 0
        int n;
        int value;
    };
    void runToSpinEnd();
    void startSpin();
    void pass(const Held& h);
    void passHeld();
    bool landsHere() const;

    Machine& m_;
    ReplaySource& draws_;
    DrawSink drawSink_;
    Machine::TickObserver inner_;
    Machine::TimerSet innerTimers_;
    std::optional<Target> target_;
    bool atSpinStart_ = false;  // the machine stands at a saved spin start
    bool holding_ = false;
    std::vector<Held> held_;
    Machine::Snapshot start_;
    std::uint64_t skipped_ = 0;
    std::function<void()> found_;
};

}  // namespace sorayu
