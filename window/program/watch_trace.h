#pragma once
// --trace FILE: every tick and draw of play written to a file (or standard output
// for "-") as the simulator's --trace writes them, opened at start and closed at
// the end, a failed write said with the file and the system's reason.

#include <cstdio>
#include <optional>
#include <string>

#include "watch/trace_tap.h"
#include "watch/trace_writer.h"

namespace sorayu {

class Machine;

class WatchTrace {
  public:
    WatchTrace(std::string path, Machine& machine);
    ~WatchTrace();
    WatchTrace(const WatchTrace&) = delete;
    WatchTrace& operator=(const WatchTrace&) = delete;

    // Opens the file and starts tracing; false, with error(), when it cannot.
    bool open();
    // Writes what is left and closes the file; false, with error(), when a write failed.
    bool close();
    const std::string& error() const { return error_; }
    TraceTap& tap() { return *tap_; }

  private:
    void failed();

    std::string path_;
    Machine& machine_;
    std::FILE* file_ = nullptr;
    std::optional<TraceWriter> writer_;
    std::optional<TraceTap> tap_;
    std::string error_;
};

}  // namespace sorayu
