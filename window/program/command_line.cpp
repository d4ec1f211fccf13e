#include "window/program/command_line.h"

#include <charconv>
#include <optional>

namespace sorayu {

std::string_view programUsage() {
    return "usage: sorayu [--mute] [--zoom PERCENT] [--volume PERCENT]\n"
           "       sorayu --help | --version\n"
           "\n"
           "スーパーソラユ (Super Sorayu): a pachinko machine for one player. Start sets the\n"
           "reels going, End closes the game, H P opens the home page.\n"
           "\n"
           "  D             open or close the data counter (データカウンター)\n"
           "  M             mute or unmute the sound\n"
           "  Ctrl+Up, Ctrl+Down   the sound louder or quieter\n"
           "  Ctrl++, Ctrl+-, Ctrl+0   zoom the face in, out, back to its size\n"
           "  F11, Ctrl+Shift+F   full screen, and back (Esc leaves it too)\n"
           "  F1            the keys; Ctrl+Q ends the game as End does\n"
           "                (all are also in the face's context menu: right click, the\n"
           "                Menu key or Shift+F10)\n"
           "  Esc           close the data counter\n"
           "  --mute        start with the sound off\n"
           "  --zoom PERCENT    start with the face zoomed, 100 to 200 (default 100)\n"
           "  --volume PERCENT  start with the sound at this volume, 0 to 100 (default 100)\n"
           "  --help        print this help and exit\n"
           "  --version     print the version and exit\n"
           "\n"
           "More in the manual page: man 6 sorayu\n";
}

namespace {

// A whole number in [least, most], written plainly: digits only, no sign or spaces.
std::optional<int> percentIn(std::string_view text, int least, int most) {
    int value = 0;
    const char* end = text.data() + text.size();
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    const auto [stop, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || stop != end || value < least || value > most) return std::nullopt;
    return value;
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string_view>& args) {
    CommandLine c;
    struct Percent {
        std::string_view name;
        int* value;
        int least, most;
    };
    const Percent percents[] = {
        {"--zoom", &c.zoomPercent, kZoomPercents.front(), kZoomPercents.back()},
        {"--volume", &c.volumePercent, 0, 100}};
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        const Percent* percent = nullptr;
        std::string_view given;
        for (const Percent& p : percents) {
            if (arg == p.name) {
                percent = &p;
                if (i + 1 == args.size()) {
                    c.error = "option '" + std::string(p.name) + "' needs a percentage";
                    return c;
                }
                given = args[++i];
            } else if (arg.starts_with(p.name) && arg.size() > p.name.size() &&
                       arg[p.name.size()] == '=') {
                percent = &p;
                given = arg.substr(p.name.size() + 1);
            }
        }
        if (percent != nullptr) {
            const auto value = percentIn(given, percent->least, percent->most);
            if (!value) {
                c.error = std::string(percent->name) + " takes a whole percentage from " +
                          std::to_string(percent->least) + " to " + std::to_string(percent->most) +
                          ", not '" + std::string(given) + "'";
                return c;
            }
            *percent->value = *value;
            continue;
        }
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
