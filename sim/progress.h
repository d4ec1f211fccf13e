#pragma once
// A progress bar on stderr for runs that take more than about a second.

#include <chrono>
#include <cstdint>

namespace sorayu::sim {

class ProgressBar {
  public:
    ProgressBar(std::uint64_t total, bool terminal);
    void show(std::uint64_t done);
    void done();  // clears the bar, if it was drawn

  private:
    std::uint64_t total_;
    bool terminal_;
    bool drawn_ = false;
    std::chrono::steady_clock::time_point start_;
};

}  // namespace sorayu::sim
