// The window's command line as an argument vector: a refusal is one line; what is
// accepted is made of the program's own options and their values alone, parsed as
// given.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "arguments.h"
#include "fuzz_check.h"
#include "window/program/command_line.h"

namespace {

using sorayu::fuzz::expect;

// An option the parser learns has to join this list or the next, or the first input that uses it
// aborts the target.
bool isFlag(std::string_view a) {
    return a == "--mute" || a == "--help" || a == "-h" || a == "--version";
}

bool takesValue(std::string_view a) {
    return a == "--seed" || a == "--from-spin" || a == "--speed" || a == "--skip" || a == "--trace";
}

// Every argument an option of the program, each value where its option wants one.
void checkAccepted(const sorayu::CommandLine& c, const std::vector<std::string_view>& args) {
    // Nothing returns early on --help: what follows it is checked too, so a parser that stopped
    // there and accepted "--help --bogus" would abort here.
    bool mute = false, help = false, version = false;
    std::optional<std::string_view> trace;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view name = args[i];
        std::optional<std::string_view> value;
        // Split at the first '=' only: --trace=a=b gives --trace and a=b. Without two leading
        // dashes nothing is split, so -h=1 stays whole and is no flag.
        if (const auto eq = name.find('='); name.starts_with("--") && eq != name.npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        if (takesValue(name)) {
            if (!value) {
                expect(i + 1 < args.size(), "an option accepted without its value");
                // Steps past the value, which the next turn would otherwise judge as an option.
                value = args[++i];
            }
            expect(!value->empty() && !value->starts_with("--"), "an option's value missing");
            // Given twice, the last --trace counts.
            if (name == "--trace") trace = value;
            continue;
        }
        // --mute=1 fails here, since a flag takes no value.
        expect(isFlag(name) && !value, "an argument accepted that is no option of the program");
        mute |= name == "--mute";
        help |= name == "--help" || name == "-h";
        version |= name == "--version";
    }
    expect(c.mute == mute && c.help == help && c.version == version,
           "the options parsed are not those given");
    expect(c.trace == trace, "the trace is not the file given");
    // Checked without --speed too, so the default has to be one of these.
    expect(c.speed == 1 || c.speed == 2 || c.speed == 4 || c.speed == 8, "a speed not offered");
    expect(!c.fromSpin || *c.fromSpin >= 1, "a spin before the first");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto args = sorayu::fuzz::arguments(data, size);
    const sorayu::CommandLine c = sorayu::parseCommandLine(args);
    if (!c.error.empty()) {
        expect(sorayu::fuzz::isOneLine(c.error), "a refusal of more than one line: " + c.error);
        // The other fields of a refused command line are not looked at.
        return 0;
    }
    checkAccepted(c, args);
    return 0;
}
