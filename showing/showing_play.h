#pragma once
// One showing played: a machine of its own, whose draws follow the showing's plan,
// taken at once through any lead-in to the start of the spin shown, and played on
// from there to that spin's end, where the next spin would start. The player's
// machine is another machine and is never touched.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "flow/draw.h"
#include "flow/machine.h"
#include "showing/showings.h"

namespace sorayu {

// Follows a plan of draws. A draw the plan does not expect (play changed and the
// plan did not) is taken from a seeded generator, so the showing goes on, and is
// remembered for the tests to report.
class PlannedSource final : public DrawSource {
  public:
    explicit PlannedSource(std::vector<ScriptedDraw> plan);
    int draw(int n) override;
    bool planTaken() const { return next_ == plan_.size(); }
    // Empty while every draw was the plan's.
    const std::string& strayed() const { return strayed_; }

  private:
    std::vector<ScriptedDraw> plan_;
    std::size_t next_ = 0;
    SeededSource free_;
    std::string strayed_;
};

class ShowingPlay {
  public:
    explicit ShowingPlay(Showing s);
    ShowingPlay(const ShowingPlay&) = delete;
    ShowingPlay& operator=(const ShowingPlay&) = delete;

    Showing showing() const { return showing_; }
    Machine& machine() { return *machine_; }
    const Machine& machine() const { return *machine_; }
    const PlannedSource& source() const { return *source_; }

    // When the spin shown starts: its first tick falls due then.
    VirtualMs startMs() const { return startMs_; }
    // Plays every tick due up to `until`, stopping at the showing's end if that comes
    // first (the tick that would start the next spin is not run). True at the end.
    bool advanceTo(VirtualMs until);
    bool ended() const { return ended_; }
    // When the next tick is due; none once the showing has ended.
    std::optional<VirtualMs> nextDue() const;

  private:
    Showing showing_;
    PlannedSource* source_;
    std::unique_ptr<Machine> machine_;
    std::uint64_t endTick_;  // the Timer8 tick the showing ends before
    VirtualMs startMs_ = 0;
    bool ended_ = false;
};

}  // namespace sorayu
