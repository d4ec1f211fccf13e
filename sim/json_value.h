#pragma once
// A JSON document read into plain values, for the shards the merge reads back.
// Numbers keep their text, so 64-bit counts come back exact.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sorayu::sim {

struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct JsonMember;

struct JsonValue {
    enum class Kind { Null, Bool, Number, String, Array, Object };
    Kind kind = Kind::Null;
    bool boolean = false;
    std::string text;  // a number as written, or a string's characters
    std::vector<JsonValue> items;
    std::vector<JsonMember> members;  // an object's, in the order written

    // The member `key` of an object; throws JsonError when there is none.
    const JsonValue& at(std::string_view key) const;
    // The items of an array of exactly `size` (any size when 0); throws otherwise.
    const std::vector<JsonValue>& array(std::size_t size = 0) const;
    const std::string& string() const;
    std::uint64_t unsignedNumber() const;  // a whole number from 0 to 2^64 - 1
    std::int64_t signedNumber() const;
};

// A pair would need JsonValue whole where it is still being declared (clang says so).
struct JsonMember {
    std::string key;
    JsonValue value;
};

// One document, nothing but white space after it; throws JsonError saying where
// and what is wrong.
JsonValue parseJson(std::string_view text);

}  // namespace sorayu::sim
