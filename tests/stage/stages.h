#pragma once
// Named moments of play for screenshots and window tests: each is reached on the
// virtual clock from a fixed plan of draws, so the face it shows is always the same.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "draws.h"
#include "flow/draw.h"
#include "flow/machine.h"

namespace sorayu::stage {

enum class Stage : std::uint8_t { Opened, Playing, Parade, Super, Kakuhen, Counter };

inline constexpr Stage kAllStages[] = {Stage::Opened, Stage::Playing, Stage::Parade,
                                       Stage::Super,  Stage::Kakuhen, Stage::Counter};

// The seed of the draws a stage makes freely, in sorayu-stage and the window tests.
inline constexpr std::uint64_t kStageSeed = 20240229;

// The counter stage: this many spins of seeded play, begun at 10:00 local time on
// the day below, so its history and its times are always the same.
inline constexpr std::uint64_t kCounterSpins = 600;
std::int64_t counterStartWallMs();

std::optional<Stage> stageNamed(std::string_view name);
std::string_view nameOf(Stage s);

using PlannedDraw = test::Expected;

// What Draw returns on the way to the stage, in order.
std::span<const PlannedDraw> drawsFor(Stage s);

// Drives a machine just built (its draws following drawsFor(s)) to the stage.
// Returns what the model shows wrongly, or an empty string when it is there.
std::string driveTo(Machine& m, Stage s);

// A draw source that follows a stage's plan and then keeps play showing that
// stage's effects: for parade and super every spin becomes a reach that is staged
// that way, so a measurement sees them continuously. Other stages then draw freely.
class StageSource final : public DrawSource {
  public:
    StageSource(Stage s, std::uint64_t seed);
    int draw(int n) override;
    // Set when play drew something the plan did not expect.
    const std::string& strayed() const { return strayed_; }

  private:
    Stage stage_;
    std::span<const PlannedDraw> plan_;
    std::size_t next_ = 0;
    SeededSource free_;
    std::string strayed_;
};

}  // namespace sorayu::stage
