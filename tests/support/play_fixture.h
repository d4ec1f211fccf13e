#pragma once
// Drives a scripted machine to the named moments of play.

#include <gtest/gtest.h>

#include <functional>

#include "flow/intervals.h"
#include "flow/steps.h"
#include "scripted_draw.h"
#include "showing/showings.h"

namespace sorayu::test {

// The first spin's stops in normal play (kFirstSpinMs is the core's).
inline constexpr VirtualMs kLeftStopMs = kFirstSpinMs + kStopDelaysNormalMs[0];
inline constexpr VirtualMs kRightStopMs = kLeftStopMs + kStopDelaysNormalMs[1];
inline constexpr VirtualMs kDecisionMs = kRightStopMs + 1;  // Timer7
inline constexpr VirtualMs kChoiceMs = kDecisionMs + 1;     // Hit or Out

// Starts play and scripts the first spin into a reach on `left` (normal play)
// whose decision draw gives `decision` (kReachHits hits); returns at the hit/miss choice.
void reachAndDecide(ScriptedMachine& s, int left, int decision);

// Advances millisecond by millisecond until `done` holds; fails if `limit` passed
// first, saying where play stood.
::testing::AssertionResult runUntil(ScriptedMachine& s, const std::function<bool()>& done,
                                    VirtualMs limit);

// A hit has been resolved: the payout or the re-lottery is on its way.
bool resolved(const Machine& m);

// Scripts the draws a weather notice takes while it flickers.
void expectWeatherFlicker(ScriptedMachine& s, int place = 0);

inline constexpr int kWeatherFlickerDraws = kWeatherFlickers;  // the core's count

}  // namespace sorayu::test
