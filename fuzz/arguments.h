#pragma once
// A fuzz input as a command line: the bytes split at each NUL, as the kernel hands
// a program its arguments (none of which can hold a NUL).

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace sorayu::fuzz {

inline std::vector<std::string_view> arguments(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string_view> args;
    const std::string_view all(reinterpret_cast<const char*>(data), size);
    if (all.empty()) return args;
    std::size_t from = 0;
    for (std::size_t nul = all.find('\0'); nul != std::string_view::npos;
         nul = all.find('\0', from)) {
        args.push_back(all.substr(from, nul - from));
        from = nul + 1;
    }
    args.push_back(all.substr(from));
    return args;
}

}  // namespace sorayu::fuzz
