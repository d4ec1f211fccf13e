#include "options.h"

#include <charconv>
#include <filesystem>
#include <limits>

#include "text/one_line.h"

namespace sorayu::sim {

namespace {

constexpr std::string_view kUsage =
    "usage: sorayu-sim [--spins N] [--seed S] [--jobs J | --shard I] [--json] [--trace FILE]\n"
    "                  [--hits FILE] [--plots DIR]\n"
    "       sorayu-sim --merge FILE... [--json] [--plots DIR]\n"
    "       sorayu-sim --help | --version\n"
    "\n"
    "  --spins N     play N spins to their end, 1 to 100000000000 (default 100000)\n"
    "  --seed S      seed of the draws, 0 to 18446744073709551615 (default: from the clock)\n"
    "  --jobs J      J runs with seeds S, S+1, ... on J threads, ceil(N/J) spins each\n"
    "  --shard I     shard I (from 0) of the study seeded S: plays seed S+I, as --jobs would\n"
    "  --json        one JSON object on stdout instead of the report\n"
    "  --trace FILE  every tick and draw, one a line (- for stdout)\n"
    "  --hits FILE   大当たり履歴: one CSV line per hit (- for stdout)\n"
    "  --plots DIR   write slump.svg, spins-to-hit.svg and streaks.svg into DIR\n"
    "  --merge F...  report the --json reports F... as one run of them all (no seed twice)\n"
    "  --help        this text\n"
    "  --version     the version\n"
    "\n"
    "The report: the data counter (総回転数, 大当たり回数, 最大はまり, 機械割, ...), the\n"
    "board, then every measured rate beside its exact theory with a 95% interval and z;\n"
    "a row beyond 4σ is marked, and each table says how often a correct machine would\n"
    "show as many. With --trace - or --hits - the report goes to stderr.\n";

bool allDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::optional<std::uint64_t> wholeNumber(std::string_view text) {
    std::uint64_t v = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, v);
    if (text.empty() || ec != std::errc{} || ptr != end) return std::nullopt;
    return v;
}

// The one way a number option refuses what it was given.
std::string wantsWholeNumber(std::string_view option, std::uint64_t from, std::uint64_t to,
                             std::string_view value) {
    return std::string(option) + " wants a whole number from " + std::to_string(from) + " to " +
           std::to_string(to) + ", not '" + std::string(value) + "'";
}

}  // namespace

std::string_view usage() {
    return kUsage;
}

Parsed parseArgs(std::span<const std::string_view> args) {
    Parsed p;
    auto fail = [&p](const std::string& message) {
        p.error = oneLine(message);  // it quotes what it was given
        return p;
    };
    bool seenPlay = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        std::optional<std::string_view> attached;  // --name=value
        if (const auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            attached = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
        }
        const bool takesValue = arg == "--spins" || arg == "--seed" || arg == "--jobs" ||
                                arg == "--shard" || arg == "--trace" || arg == "--plots" ||
                                arg == "--hits";
        if (attached && !takesValue) return fail(std::string(arg) + " takes no value");
        std::string_view value;
        if (takesValue) {
            if (attached) {
                value = *attached;
            } else if (i + 1 < args.size()) {
                value = args[++i];
            } else {
                return fail(std::string(arg) + " needs a value");
            }
            if (value.empty()) return fail(std::string(arg) + " needs a value");
            // Most likely a forgotten value before the next option.
            if (value.starts_with("--")) {
                return fail(std::string(arg) + " needs a value, not the option '" +
                            std::string(value) + "' (write a file so named as ./" +
                            std::string(value) + ")");
            }
        }
        if (arg == "--spins" || arg == "--seed" || arg == "--jobs" || arg == "--shard")
            seenPlay = true;
        if (arg == "--spins") {
            const auto n = wholeNumber(value);
            if ((n && *n > kMaxSpins) || (!n && allDigits(value))) {
                return fail("--spins " + std::string(value) + " is too large: at most " +
                            std::to_string(kMaxSpins) + " spins (days of play for one core)");
            }
            if (!n || *n == 0) {
                return fail(wantsWholeNumber(arg, 1, kMaxSpins, value));
            }
            p.options.spins = *n;
        } else if (arg == "--seed") {
            const auto s = wholeNumber(value);
            if (!s) {
                return fail(
                    wantsWholeNumber(arg, 0, std::numeric_limits<std::uint64_t>::max(), value));
            }
            p.options.seed = *s;
        } else if (arg == "--jobs") {
            const auto j = wholeNumber(value);
            if (!j || *j == 0 || *j > kMaxJobs) {
                return fail(wantsWholeNumber(arg, 1, kMaxJobs, value));
            }
            p.options.jobs = static_cast<unsigned>(*j);
        } else if (arg == "--shard") {
            const auto index = wholeNumber(value);
            if (!index) {
                return fail(
                    wantsWholeNumber(arg, 0, std::numeric_limits<std::uint64_t>::max(), value));
            }
            p.options.shard = *index;
        } else if (arg == "--trace") {
            p.options.trace = std::string(value);
        } else if (arg == "--hits") {
            p.options.hits = std::string(value);
        } else if (arg == "--plots") {
            p.options.plots = std::string(value);
        } else if (arg == "--merge") {
            p.options.merge = true;
        } else if (arg == "--json") {
            p.options.json = true;
        } else if (arg == "--help" || arg == "-h") {
            p.options.help = true;
        } else if (arg == "--version") {
            p.options.version = true;
        } else if (arg.starts_with("-")) {
            return fail("unknown option '" + std::string(arg) + "'");
        } else if (arg.empty()) {
            return fail("an empty argument where a file to merge was expected");
        } else {
            p.options.shards.emplace_back(arg);
        }
    }
    if (!p.options.merge && !p.options.shards.empty())
        return fail("unexpected argument '" + p.options.shards.front() + "'");
    if (p.options.merge) {
        if (p.options.shards.empty()) return fail("--merge needs the files to merge");
        // What a merge reports is in the shards: the options that choose play or
        // follow one run have nothing to act on.
        for (const auto& [given, name] :
             {std::pair{seenPlay, "--spins, --seed, --jobs and --shard"},
              std::pair{p.options.trace.has_value(), "--trace"},
              std::pair{p.options.hits.has_value(), "--hits"}}) {
            if (given) return fail(std::string(name) + " cannot be used with --merge");
        }
    }
    if (p.options.shard && !p.options.seed) {
        // Shards of clock seeds could overlap unseen; a study names its seed.
        return fail("--shard needs --seed: shard I of a study plays seed S+I");
    }
    if (p.options.shard && p.options.jobs > 1) {
        return fail("--shard is one run of a study: it cannot be used with --jobs above 1");
    }
    if (p.options.trace && p.options.jobs > 1) {
        return fail("--trace follows one run: it cannot be used with --jobs above 1");
    }
    if (p.options.hits && p.options.jobs > 1) {
        return fail("--hits follows one run: it cannot be used with --jobs above 1");
    }
    if (p.options.trace == "-" && p.options.json) {
        return fail("--trace - and --json would both write to stdout");
    }
    if (p.options.hits == "-" && p.options.json) {
        return fail("--hits - and --json would both write to stdout");
    }
    if (p.options.hits == "-" && p.options.trace == "-") {
        return fail("--hits - and --trace - would both write to stdout");
    }
    if (p.options.hits && p.options.trace &&
        std::filesystem::path(*p.options.hits).lexically_normal() ==
            std::filesystem::path(*p.options.trace).lexically_normal()) {
        return fail("--trace and --hits name the same file " + *p.options.trace);
    }
    return p;
}

}  // namespace sorayu::sim
