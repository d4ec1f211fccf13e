#include "window/program/command_line.h"

#include "text/one_line.h"

namespace sorayu {

std::string_view programUsage() {
    return "usage: sorayu [--mute]\n"
           "       sorayu --help | --version\n"
           "\n"
           "スーパーソラユ (Super Sorayu): a pachinko machine for one player. Start sets the\n"
           "reels going, End closes the game, H P opens the home page.\n"
           "\n"
           "  D             open or close the data counter (データカウンター)\n"
           "  M             mute or unmute the sound\n"
           "                (both are also in the face's context menu: right click, the\n"
           "                Menu key or Shift+F10)\n"
           "  Esc           close the data counter\n"
           "  --mute        start with the sound off\n"
           "  --help        print this help and exit\n"
           "  --version     print the version and exit\n"
           "\n"
           "More in the manual page: man 6 sorayu\n";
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
            c.error =
                oneLine((arg.starts_with("-") ? "unknown option '" : "unexpected argument '") +
                        std::string(arg) + "'");
            return c;
        }
    }
    return c;
}

}  // namespace sorayu
