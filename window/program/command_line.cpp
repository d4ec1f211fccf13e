/*
 * Turns the program's arguments into a CommandLine and holds the help text. One loop walks the
 * arguments from left to right: it splits off an attached value, fetches the value of an option
 * that takes one, then converts and stores it. The number helpers answer nullopt for a text they
 * refuse, and the loop makes a message of that. The first fault ends the parse, with the fields
 * set before it kept. Nothing is printed here: help, version and error are only recorded for the
 * caller.
 */
#include "window/program/command_line.h"

#include <charconv>
#include <limits>
#include <optional>

#include "flow/clock_follow.h"
#include "text/one_line.h"

namespace sorayu {

// The view is of a string literal, so it stays valid for the whole run. The text spells out ranges
// and choices that parseCommandLine checks, so a change to one needs the same change in the other.
std::string_view programUsage() {
    return "usage: sorayu [--mute] [--seed S] [--from-spin N] [--speed X] [--skip KIND]\n"
           "              [--trace FILE] [--zoom PERCENT] [--volume PERCENT]\n"
           "       sorayu --help | --version\n"
           "\n"
           "スーパーソラユ (Super Sorayu): a pachinko machine for one player. Start sets the\n"
           "reels going, End closes the game, H P opens the home page.\n"
           "\n"
           "  D             open or close the data counter (データカウンター)\n"
           "  M             mute or unmute the sound\n"
           "  P, Pause      pause or resume play (the title says 一時停止)\n"
           "  1 2 4 8       play at ×1 (the machine's own pace), ×2, ×4 or ×8\n"
           "  R U H         skip to every reach, to super reaches, to hits (the same key\n"
           "                again: no skip); each moment is shown from its spin's start\n"
           "  Ctrl+Up, Ctrl+Down   the sound louder or quieter\n"
           "  Ctrl++, Ctrl+-, Ctrl+0   zoom the face in, out, back to its size\n"
           "  F11, Ctrl+Shift+F   full screen, and back (Esc leaves it too)\n"
           "  F1            the keys; Ctrl+Q ends the game as End does\n"
           "                (all of these are also in the face's context menu: right\n"
           "                click, the Menu key or Shift+F10; they work in the counter too)\n"
           "  Esc           close the data counter\n"
           "  --mute        start with the sound off\n"
           "  --seed S      draw as sorayu-sim --seed S does (0 to 18446744073709551615):\n"
           "                the same play, spin for spin\n"
           "  --from-spin N press Start and show play from the start of spin N (from 1),\n"
           "                the spins before it played at once\n"
           "  --speed X     start at ×X: 1, 2, 4 or 8\n"
           "  --skip KIND   start skipping to every reach, super reach or hit:\n"
           "                reach, super or hit\n"
           "  --trace FILE  every tick and draw, one a line, as sorayu-sim --trace writes\n"
           "                them (- for standard output)\n"
           "  --zoom PERCENT    start with the face zoomed, 100 to 200 (default 100)\n"
           "  --volume PERCENT  start with the sound at this volume, 0 to 100 (default 100)\n"
           "  --help        print this help and exit\n"
           "  --version     print the version and exit\n"
           "\n"
           "More in the manual page: man 6 sorayu\n";
}

namespace {

// from_chars skips no spaces and stops at the first character that is not a digit, so it must have
// stopped at the end of the text: "12a" stops after two characters and is refused.
// 18446744073709551616, one past the largest value, is refused through ec.
std::optional<std::uint64_t> wholeNumber(std::string_view s) {
    std::uint64_t v = 0;
    if (s.empty() || s.front() == '+' || s.front() == '-') return std::nullopt;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
    return v;
}

// A whole percentage in [least, most], written plainly: digits only, no sign or spaces.
std::optional<int> percentIn(std::string_view text, int least, int most) {
    const auto v = wholeNumber(text);
    // The bounds are compared as unsigned, so neither may be negative. The value is narrowed to
    // int only once it is known to lie between them, so a huge number cannot wrap round into the
    // range.
    if (!v || *v < static_cast<std::uint64_t>(least) || *v > static_cast<std::uint64_t>(most))
        return std::nullopt;
    return static_cast<int>(*v);
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string_view>& args) {
    CommandLine c;
    // Holds c by reference but returns a copy, so `return fail(...)` hands back the message
    // together with what was parsed before the fault.
    auto fail = [&c](const std::string& message) {
        c.error = oneLine(message);  // it quotes what it was given
        return c;
    };
    // An option given twice takes its last value, since each pass overwrites the field.
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        std::optional<std::string_view> attached;  // --name=value
        // Split at the first '=' only: "--trace=a=b" becomes "--trace" with the value "a=b". An
        // argument without the two dashes stays whole.
        if (const auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            attached = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
        }
        const bool takesValue = arg == "--seed" || arg == "--from-spin" || arg == "--speed" ||
                                arg == "--skip" || arg == "--trace" || arg == "--zoom" ||
                                arg == "--volume";
        // "--mute=1" ends here instead of having its value ignored. The message quotes args[i],
        // because arg has lost its "=1" by now.
        if (attached && !takesValue) return fail("unknown option '" + std::string(args[i]) + "'");
        std::string_view value;
        if (takesValue) {
            if (attached) {
                value = *attached;
            } else if (i + 1 < args.size()) {
                // Moves i past the value, so that the next pass does not read it as an option.
                value = args[++i];
            } else {
                return fail(std::string(arg) + " needs a value");
            }
            // "--seed=" counts as having no value, and so does "--trace --mute", where the next
            // option would be swallowed as a file name. A single "-" passes, which --trace needs
            // for standard output.
            if (value.empty() || value.starts_with("--"))
                return fail(std::string(arg) + " needs a value");
        }
        const std::string given = " '" + std::string(value) + "'";
        const auto percent = [&](int least, int most) -> std::optional<int> {
            return percentIn(value, least, most);
        };
        const auto percentFault = [&](int least, int most) {
            return fail(std::string(arg) + " takes a whole percentage from " +
                        std::to_string(least) + " to " + std::to_string(most) + ", not" + given);
        };
        if (arg == "--zoom") {
            // Only the table's ends are used, so a percentage between two zoom steps is accepted
            // too.
            const auto z = percent(kZoomPercents.front(), kZoomPercents.back());
            if (!z) return percentFault(kZoomPercents.front(), kZoomPercents.back());
            c.zoomPercent = *z;
            continue;
        }
        if (arg == "--volume") {
            const auto v = percent(0, 100);
            if (!v) return percentFault(0, 100);
            c.volumePercent = *v;
            continue;
        }
        if (arg == "--mute") {
            c.mute = true;
        } else if (arg == "--help" || arg == "-h") {
            // Parsing goes on after this, so "--help --nope" comes back with both help and error
            // set.
            c.help = true;
        } else if (arg == "--version") {
            c.version = true;
        } else if (arg == "--seed") {
            c.seed = wholeNumber(value);
            // This tests the optional, not the number: 0 is a good seed.
            if (!c.seed) {
                return fail("--seed wants a whole number from 0 to " +
                            std::to_string(std::numeric_limits<std::uint64_t>::max()) + ", not" +
                            given);
            }
        } else if (arg == "--from-spin") {
            c.fromSpin = wholeNumber(value);
            // Zero parses as a number, so it needs its own test; fromSpin then still holds 0, and
            // only error tells that it was refused.
            if (!c.fromSpin || *c.fromSpin == 0)
                return fail("--from-spin wants a spin number from 1, not" + given);
        } else if (arg == "--speed") {
            // One leading 'x' is dropped, so "x4" and "4" both give 4. The sign × is not taken.
            const auto x = wholeNumber(value.starts_with('x') ? value.substr(1) : value);
            if (!x || (*x != 1 && *x != 2 && *x != 4 && *x != 8))
                return fail("--speed wants 1, 2, 4 or 8, not" + given);
            c.speed = static_cast<int>(*x);
        } else if (arg == "--skip") {
            const auto kind = skipFromName(value);
            // A name that stands for Off is refused as well: playing without a skip is asked for
            // by leaving the option out.
            if (!kind || *kind == SkipTo::Off)
                return fail("--skip wants reach, super or hit, not" + given);
            c.skip = *kind;
        } else if (arg == "--trace") {
            c.trace = std::string(value);
        } else {
            return fail((arg.starts_with("-") ? "unknown option '" : "unexpected argument '") +
                        std::string(arg) + "'");
        }
    }
    // Checked when compiling: if kMaxSpeed changes, the build stops here until the speeds listed
    // above are looked at again.
    static_assert(kMaxSpeed == 8, "the speeds offered end at kMaxSpeed");
    return c;
}

}  // namespace sorayu
