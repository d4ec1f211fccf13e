#pragma once
// Shards: the --json report of a run carries every count in full, so the reports
// of runs played apart (other processes, other machines) add up to exactly what
// one process playing them all would report.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "counter/tally.h"

namespace sorayu::sim {

// Raised whenever what a shard holds, or how, changes.
inline constexpr unsigned kShardFormat = 1;

struct Shard {
    Tally tally;
    std::int64_t wallMs = 0;
};

// The shard in the text of a --json report; throws std::runtime_error saying why
// it is not one this program can merge (its figures disagreeing among them:
// merge_contract.h).
Shard readShard(std::string_view json);

// Adds shards one file at a time: memory holds one file beside the sum.
class ShardMerge {
  public:
    // Reads the shard in `path` and adds it; false, with error() naming the file
    // and the reason, when it cannot be merged honestly.
    bool add(const std::string& path);
    // The same for a shard's text, read already; `name` stands for its file.
    bool add(const std::string& name, std::string_view text);
    const std::string& error() const { return error_; }

    // The sum: the run with the lowest seed is the first (its current drought and
    // slump series), the runs listed in seed order.
    Tally result() const;
    std::int64_t wallMs() const { return wallMs_; }  // the shards' own, added

  private:
    bool fail(const std::string& path, const std::string& reason);

    Tally merged_;
    bool empty_ = true;
    std::int64_t wallMs_ = 0;
    std::unordered_map<std::uint64_t, std::string> fileOfSeed_;
    std::string error_;
};

}  // namespace sorayu::sim
