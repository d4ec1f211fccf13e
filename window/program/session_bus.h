#pragma once
// Where the environment names no D-Bus session bus, libdbus answers Qt's first
// question to the bus (the accessibility bridge asks whether a screen reader
// listens, while the window is being built) by autolaunching one: it forks a
// helper out of the running, multi-threaded program and waits on it with no time
// limit. A fork taken while another thread holds an allocator lock never reaches
// its exec, and the program never shows its window. Nothing here needs a bus that
// the program would have to start itself, so it rules the autolaunch out.

namespace sorayu {

// Whether libdbus would reach a session bus without autolaunching one: the address
// variable is set (even empty: libdbus then fails at once), or the per-user bus
// socket $XDG_RUNTIME_DIR/bus exists and belongs to this user.
bool sessionBusNamed();

// While held, and only where no session bus is named, the session bus address is
// one that fails at once (libdbus knows no transport of that name). libdbus reads
// the address once and keeps it, so the hold is needed only until Qt's first
// question to the bus; lifting it gives the programs this one starts (a browser
// for "H P") the environment it was given.
class BusAutolaunchHold {
  public:
    BusAutolaunchHold();
    ~BusAutolaunchHold();
    BusAutolaunchHold(const BusAutolaunchHold&) = delete;
    BusAutolaunchHold& operator=(const BusAutolaunchHold&) = delete;

    bool held() const { return held_; }
    void lift();

  private:
    bool held_ = false;
};

// The address the hold sets.
inline constexpr const char* kNoSessionBusAddress = "disabled:";

}  // namespace sorayu
