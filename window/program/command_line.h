#pragma once
// The program's command line: sorayu [--mute] [--zoom PERCENT] [--volume PERCENT]
// | --help | --version.

#include <string>
#include <string_view>
#include <vector>

#include "window/face/zoom_steps.h"

namespace sorayu {

struct CommandLine {
    bool mute = false;
    int zoomPercent = 100;    // within kZoomPercents' first and last
    int volumePercent = 100;  // 0 to 100
    bool help = false;
    bool version = false;
    std::string error;  // one line, empty when the command line is good
};

CommandLine parseCommandLine(const std::vector<std::string_view>& args);  // without argv[0]
std::string_view programUsage();

}  // namespace sorayu
