#pragma once
// A tally in a --json report and back, walking the tally's lists of fields: the
// report's top gets the figures anyone may read, its shard object the rest, so that
// the reports of runs played apart add up to what one process would report.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "counter/tally.h"

namespace sorayu::sim {

using Json = nlohmann::ordered_json;

// What a report holds wrongly, said as "where: what" ("modes: hit_shows: an array
// of 7 expected, not of 6").
struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Puts the tally's figures into the report's top and its shard object.
void writeTally(const Tally& t, Json& top, Json& shard);

// The tally that writeTally put into `top` and `shard`; throws JsonError.
Tally readTally(const Json& top, const Json& shard);

// The member `key` of an object; throws JsonError when there is none.
const Json& member(const Json& object, const char* key);

// A whole number in range, or JsonError.
std::uint64_t unsignedNumber(const Json& j);
std::int64_t signedNumber(const Json& j);
// A string, or JsonError.
const std::string& string(const Json& j);

}  // namespace sorayu::sim
