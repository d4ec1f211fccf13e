#include "board/qt/command_line.h"

namespace sorayu {

std::string_view programUsage() {
    return "usage: sorayu [--mute]\n"
           "       sorayu --help | --version\n"
           "\n"
           "  --mute     start with the sound off (the M key or the face's menu turns it on)\n"
           "  --help     this text\n"
           "  --version  the version\n";
}

CommandLine parseCommandLine(const std::vector<std::string_view>& args) {
    CommandLine c;
    for (const std::string_view arg : args) {
        if (arg == "--mute") {
            c.mute = true;
        } else if (arg == "--help" || arg == "-h") {
            c.help = true;
        } else if (arg == "--version") {
            c.version = true;
        } else {
            c.error = (arg.starts_with("-") ? "unknown option '" : "unexpected argument '") +
                      std::string(arg) + "'";
            return c;
        }
    }
    return c;
}

}  // namespace sorayu
