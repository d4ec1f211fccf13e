// The window's command line as an argument vector: a refusal is one line; what is
// accepted is made of the program's own options alone.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "arguments.h"
#include "fuzz_check.h"
#include "window/program/command_line.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using sorayu::fuzz::expect;
    const auto args = sorayu::fuzz::arguments(data, size);
    const sorayu::CommandLine c = sorayu::parseCommandLine(args);
    if (!c.error.empty()) {
        expect(sorayu::fuzz::isOneLine(c.error), "a refusal of more than one line: " + c.error);
        return 0;
    }
    bool mute = false, help = false, version = false;
    for (const std::string_view a : args) {
        expect(a == "--mute" || a == "--help" || a == "-h" || a == "--version",
               "an argument accepted that is no option of the program");
        mute |= a == "--mute";
        help |= a == "--help" || a == "-h";
        version |= a == "--version";
    }
    expect(c.mute == mute && c.help == help && c.version == version,
           "the options parsed are not those given");
    return 0;
}
