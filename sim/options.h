#pragma once
// The simulator's command line.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sorayu::sim {

struct Options {
    std::uint64_t spins = 100000;
    std::optional<std::uint64_t> seed;  // none: taken from the clock
    unsigned jobs = 1;
    std::optional<std::uint64_t> shard;  // this run is shard I of the study: seed S + I
    bool json = false;
    std::optional<std::string> trace;  // a file, or "-" for stdout
    std::optional<std::string> plots;  // a folder
    std::optional<std::string> hits;   // a CSV file, or "-" for stdout
    bool merge = false;
    std::vector<std::string> shards;  // the --json reports to merge
    bool help = false;
    bool version = false;
};

struct Parsed {
    Options options;
    std::string error;  // empty when the command line is good
};

Parsed parseArgs(std::span<const std::string_view> args);  // without the program name

std::string_view usage();

inline constexpr unsigned kMaxJobs = 256;
// A hundred billion spins take days of one core's time; more is refused up front.
inline constexpr std::uint64_t kMaxSpins = 100'000'000'000;

// Whether the text report gives stdout to the trace or the hit list and goes to stderr.
inline bool stdoutTaken(const Options& o) {
    return o.trace == "-" || o.hits == "-";
}

}  // namespace sorayu::sim
