#pragma once
// The program's command line: sorayu [--mute] | --help | --version.

#include <string>
#include <string_view>
#include <vector>

namespace sorayu {

struct CommandLine {
    bool mute = false;
    bool help = false;
    bool version = false;
    std::string error;  // one line, empty when the command line is good
};

CommandLine parseCommandLine(const std::vector<std::string_view>& args);  // without argv[0]
std::string_view programUsage();

}  // namespace sorayu
