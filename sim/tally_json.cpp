#include "tally_json.h"

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "counter/tally_fields.h"

namespace sorayu::sim {

namespace {

using KeyOf = std::string_view (*)(std::size_t);

// Writing: each kind of figure as JSON.

template <class T>
requires std::is_arithmetic_v<T> Json toJson(T v, KeyOf = nullptr) {
    return v;
}

Json toJson(const std::string& s, KeyOf = nullptr) {
    return s;
}

Json toJson(const std::vector<std::uint64_t>& histogram, KeyOf = nullptr) {
    return histogram;
}

Json toJson(const RunId& r, KeyOf = nullptr) {
    return Json::array({r.seed, r.spins});
}

Json toJson(const ModeTally& m, KeyOf = nullptr);

template <class T>
Json toJson(const std::vector<T>& items, KeyOf = nullptr) {
    Json out = Json::array();
    for (const T& item : items)
        out.push_back(toJson(item));
    return out;
}

// A fixed list: an object by its items' names when they have some.
template <class T, std::size_t N>
Json toJson(const std::array<T, N>& items, KeyOf keyOf = nullptr) {
    Json out = keyOf != nullptr ? Json::object() : Json::array();
    for (std::size_t i = 0; i < N; ++i) {
        if (keyOf != nullptr)
            out[std::string(keyOf(i))] = toJson(items[i]);
        else
            out.push_back(toJson(items[i]));
    }
    return out;
}

Json toJson(const SlumpSeries& s, KeyOf = nullptr) {
    Json columns = Json::array();
    for (const SlumpColumn& c : s.columns())
        columns.push_back(Json::array({c.lowAt, c.low, c.highAt, c.high}));
    return Json{{"spins", s.spins()}, {"last", s.last()}, {"columns", std::move(columns)}};
}

// A mode's counts: in full, or only those the report's top shows.
Json modeJson(const ModeTally& m, bool full) {
    Json out = Json::object();
    forEachField(kModeFields, [&](const auto& f) {
        if (full || f.place == Place::Top) out[std::string(f.name)] = toJson(m.*f.member);
    });
    return out;
}

Json toJson(const ModeTally& m, KeyOf) {
    return modeJson(m, true);
}

// Reading: each kind of figure back, refusing what it could not have written.

[[noreturn]] void refuse(const std::string& what) {
    throw JsonError(what);
}

void fromJson(const Json& j, std::uint64_t& v, KeyOf = nullptr) {
    v = unsignedNumber(j);
}

void fromJson(const Json& j, std::int64_t& v, KeyOf = nullptr) {
    v = signedNumber(j);
}

void fromJson(const Json& j, std::string& s, KeyOf = nullptr) {
    s = string(j);
}

const Json& arrayOf(const Json& j, std::size_t size = 0) {
    if (!j.is_array()) refuse("an array expected");
    if (size != 0 && j.size() != size)
        refuse("an array of " + std::to_string(size) + " expected, not of " +
               std::to_string(j.size()));
    return j;
}

void fromJson(const Json& j, RunId& r, KeyOf = nullptr) {
    const Json& v = arrayOf(j, 2);
    fromJson(v[0], r.seed);
    fromJson(v[1], r.spins);
}

void fromJson(const Json& j, ModeTally& m, KeyOf = nullptr);

template <class T>
void fromJson(const Json& j, std::vector<T>& items, KeyOf = nullptr) {
    items.clear();
    for (const Json& item : arrayOf(j)) {
        items.emplace_back();
        fromJson(item, items.back());
    }
}

template <class T, std::size_t N>
void fromJson(const Json& j, std::array<T, N>& items, KeyOf keyOf = nullptr) {
    for (std::size_t i = 0; i < N; ++i) {
        if (keyOf != nullptr)
            fromJson(member(j, std::string(keyOf(i)).c_str()), items[i]);
        else
            fromJson(arrayOf(j, N)[i], items[i]);
    }
}

void fromJson(const Json& j, SlumpSeries& s, KeyOf = nullptr) {
    const Json& items = arrayOf(member(j, "columns"));
    if (items.size() > SlumpSeries::kColumns) refuse("too many slump columns");
    std::vector<SlumpColumn> columns;
    for (const Json& c : items) {
        const Json& v = arrayOf(c, 4);
        SlumpColumn& col = columns.emplace_back();
        fromJson(v[0], col.lowAt);
        fromJson(v[1], col.low);
        fromJson(v[2], col.highAt);
        fromJson(v[3], col.high);
    }
    std::uint64_t spins = 0;
    std::int64_t last = 0;
    fromJson(member(j, "spins"), spins);
    fromJson(member(j, "last"), last);
    s = SlumpSeries(spins, last, std::move(columns));
}

// Reads a field, saying which one when it is wrong.
template <class T>
void readField(const Json& from, std::string_view name, T& to, KeyOf keyOf) {
    const std::string key(name);
    const Json& value = member(from, key.c_str());  // a missing one names itself
    try {
        fromJson(value, to, keyOf);
    } catch (const JsonError& e) {
        refuse(key + ": " + e.what());
    }
}

void fromJson(const Json& j, ModeTally& m, KeyOf) {
    forEachField(kModeFields, [&](const auto& f) { readField(j, f.name, m.*f.member, f.keyOf); });
}

}  // namespace

std::uint64_t unsignedNumber(const Json& j) {
    if (!j.is_number_unsigned())
        refuse("a whole number from 0 to 18446744073709551615 expected, not " + j.dump());
    return j.get<std::uint64_t>();
}

std::int64_t signedNumber(const Json& j) {
    const bool fits = j.is_number_integer() &&
                      (!j.is_number_unsigned() ||
                       j.get<std::uint64_t>() <= std::numeric_limits<std::int64_t>::max());
    if (!fits) refuse("a 64-bit whole number expected, not " + j.dump());
    return j.get<std::int64_t>();
}

const std::string& string(const Json& j) {
    if (!j.is_string()) refuse("a string expected");
    return j.get_ref<const std::string&>();
}

const Json& member(const Json& object, const char* key) {
    if (object.is_object()) {
        const auto at = object.find(key);
        if (at != object.end()) return *at;
    }
    throw JsonError("no \"" + std::string(key) + "\"");
}

void writeTally(const Tally& t, Json& top, Json& shard) {
    forEachField(kTallyFields, [&](const auto& f) {
        Json& to = f.place == Place::Top ? top : shard;
        to[std::string(f.name)] = toJson(t.*f.member, f.keyOf);
    });
    // The top shows each mode's brief counts under its name.
    for (std::size_t m = 0; m < t.mode.size(); ++m)
        top[std::string(modeName(m))] = modeJson(t.mode[m], false);
}

Tally readTally(const Json& top, const Json& shard) {
    Tally t;
    forEachField(kTallyFields, [&](const auto& f) {
        readField(f.place == Place::Top ? top : shard, f.name, t.*f.member, f.keyOf);
    });
    return t;
}

}  // namespace sorayu::sim
