#pragma once
// A draw source that keeps the draws it gave since a mark, so that play put back to
// that mark can be given the very same draws again, whatever the source behind it
// (seeded, or mixed with the time of day).

#include <cstddef>
#include <memory>
#include <vector>

#include "flow/draw.h"

namespace sorayu {

class ReplaySource final : public DrawSource {
  public:
    explicit ReplaySource(std::unique_ptr<DrawSource> inner) : inner_(std::move(inner)) {}

    // The next kept draw while a replay has some left, else a new one from the source.
    // Throws std::logic_error when replayed play asks another n than it asked before:
    // the play put back was not the play that drew.
    int draw(int n) override;

    // Keeps the draws from here on (those still to be replayed stay kept).
    void mark();
    // The draws kept since the mark are given again, in order, before any new one.
    void replayKept() { next_ = 0; }

    std::size_t keptCount() const { return kept_.size(); }
    bool replaying() const { return next_ < kept_.size(); }

  private:
    struct Taken {
        int n;
        int value;
    };
    std::unique_ptr<DrawSource> inner_;
    std::vector<Taken> kept_;  // since the mark; its storage is reused from mark to mark
    std::size_t next_ = 0;     // the next kept draw to give again; kept_.size() when none
};

}  // namespace sorayu
