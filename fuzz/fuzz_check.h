#pragma once
// What a fuzz target asserts beyond not crashing: a broken promise aborts with the
// reason, which libFuzzer (or the replay) reports as a crash with this input.

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace sorayu::fuzz {

[[noreturn]] inline void broken(std::string_view what) {
    std::fprintf(stderr, "fuzz: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

inline void expect(bool holds, std::string_view what) {
    if (!holds) broken(what);
}

// One line of plain text, as every refusal the programs print is: no control
// character that would break the line or drive the terminal.
inline bool isOneLine(std::string_view text) {
    if (text.empty()) return false;
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    return true;
}

}  // namespace sorayu::fuzz
