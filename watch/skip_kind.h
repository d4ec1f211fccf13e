#pragma once
// Which spins a skip stops at: every reach, super reaches only (a weather notice,
// the parade or the premium rain staging it), or hits only.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "flow/machine.h"

namespace sorayu {

enum class SkipTo : std::uint8_t { Off, Reach, Super, Hit };

// The ticks of every timer, as counted at a spin's start.
using TickCounts = std::array<std::uint64_t, kTimerCount>;
TickCounts tickCounts(const Machine& m);

// Whether the spin that ran from `atStart` to where `m` stands is one of `kind`.
bool spinIsOfKind(SkipTo kind, const Machine& m, const TickCounts& atStart);

// "reach", "super", "hit" (and "off"), as on the command line.
std::optional<SkipTo> skipFromName(std::string_view name);
std::string_view skipName(SkipTo kind);

}  // namespace sorayu
