#pragma once
// The program's command line: sorayu [--mute] [--seed S] [--from-spin N] [--speed X]
// [--skip KIND] [--trace FILE] [--zoom PERCENT] [--volume PERCENT] | --help | --version.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "watch/skip_kind.h"
#include "window/face/zoom_steps.h"

namespace sorayu {

struct CommandLine {
    bool mute = false;
    int zoomPercent = 100;    // within kZoomPercents' first and last
    int volumePercent = 100;  // 0 to 100
    bool help = false;
    bool version = false;
    std::optional<std::uint64_t> seed;      // the simulator's draws for this seed
    std::optional<std::uint64_t> fromSpin;  // Start pressed, played ahead to this spin
    int speed = 1;
    SkipTo skip = SkipTo::Off;
    std::optional<std::string> trace;  // "-" for standard output
    std::string error;                 // one line, empty when the command line is good
};

CommandLine parseCommandLine(const std::vector<std::string_view>& args);  // without argv[0]
std::string_view programUsage();

}  // namespace sorayu
