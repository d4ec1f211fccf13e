#include "json_value.h"

#include <charconv>

namespace sorayu::sim {

namespace {

// Deeper nesting than any shard has is refused before it can exhaust the stack.
constexpr int kMaxDepth = 32;

class Parser {
  public:
    explicit Parser(std::string_view text) : s_(text) {}

    JsonValue document() {
        JsonValue v = value(0);
        space();
        if (at_ != s_.size()) fail("text after the end of the JSON value");
        return v;
    }

  private:
    [[noreturn]] void fail(const std::string& what) const {
        throw JsonError(what + " at byte " + std::to_string(at_));
    }

    void space() {
        while (at_ < s_.size() &&
               (s_[at_] == ' ' || s_[at_] == '\n' || s_[at_] == '\t' || s_[at_] == '\r'))
            ++at_;
    }

    char peek() {
        space();
        if (at_ == s_.size()) fail("the JSON ends early");
        return s_[at_];
    }

    void expect(char c) {
        if (peek() != c) fail(std::string("'") + c + "' expected");
        ++at_;
    }

    bool word(std::string_view w) {
        if (s_.substr(at_, w.size()) != w) return false;
        at_ += w.size();
        return true;
    }

    JsonValue value(int depth) {
        if (depth > kMaxDepth) fail("JSON nested too deep");
        JsonValue v;
        const char c = peek();
        if (c == '{') {
            v.kind = JsonValue::Kind::Object;
            ++at_;
            if (peek() == '}') {
                ++at_;
                return v;
            }
            for (;;) {
                if (peek() != '"') fail("a member name expected");
                std::string key = string();
                expect(':');
                v.members.push_back({std::move(key), value(depth + 1)});
                if (peek() == '}') break;
                expect(',');
            }
            ++at_;
        } else if (c == '[') {
            v.kind = JsonValue::Kind::Array;
            ++at_;
            if (peek() == ']') {
                ++at_;
                return v;
            }
            for (;;) {
                v.items.push_back(value(depth + 1));
                if (peek() == ']') break;
                expect(',');
            }
            ++at_;
        } else if (c == '"') {
            v.kind = JsonValue::Kind::String;
            v.text = string();
        } else if (word("true")) {
            v.kind = JsonValue::Kind::Bool;
            v.boolean = true;
        } else if (word("false")) {
            v.kind = JsonValue::Kind::Bool;
        } else if (word("null")) {
            v.kind = JsonValue::Kind::Null;
        } else {
            v.kind = JsonValue::Kind::Number;
            v.text = number();
        }
        return v;
    }

    std::string number() {
        const std::size_t start = at_;
        auto digits = [this] {
            const std::size_t from = at_;
            while (at_ < s_.size() && s_[at_] >= '0' && s_[at_] <= '9')
                ++at_;
            if (at_ == from) fail("a number expected");
        };
        if (s_[at_] == '-') ++at_;
        digits();
        if (at_ < s_.size() && s_[at_] == '.') {
            ++at_;
            digits();
        }
        if (at_ < s_.size() && (s_[at_] == 'e' || s_[at_] == 'E')) {
            ++at_;
            if (at_ < s_.size() && (s_[at_] == '+' || s_[at_] == '-')) ++at_;
            digits();
        }
        return std::string(s_.substr(start, at_ - start));
    }

    unsigned hex4() {
        if (at_ + 4 > s_.size()) fail("a \\u escape ends early");
        unsigned v = 0;
        const auto [end, ec] = std::from_chars(s_.data() + at_, s_.data() + at_ + 4, v, 16);
        if (ec != std::errc{} || end != s_.data() + at_ + 4) fail("a bad \\u escape");
        at_ += 4;
        return v;
    }

    static void utf8(std::string& out, unsigned cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    std::string string() {
        ++at_;  // the opening quote
        std::string out;
        for (;;) {
            if (at_ >= s_.size()) fail("a string ends early");
            const char c = s_[at_++];
            if (c == '"') return out;
            if (static_cast<unsigned char>(c) < 0x20) fail("a control character in a string");
            if (c != '\\') {
                out += c;
                continue;
            }
            if (at_ >= s_.size()) fail("a string ends early");
            const char e = s_[at_++];
            switch (e) {
                case '"':
                case '\\':
                case '/':
                    out += e;
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    unsigned cp = hex4();
                    if (cp >= 0xD800 && cp < 0xDC00) {
                        if (!word("\\u")) fail("a lone surrogate");
                        const unsigned low = hex4();
                        if (low < 0xDC00 || low >= 0xE000) fail("a lone surrogate");
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    } else if (cp >= 0xDC00 && cp < 0xE000) {
                        fail("a lone surrogate");
                    }
                    utf8(out, cp);
                    break;
                }
                default:
                    fail("a bad escape in a string");
            }
        }
    }

    std::string_view s_;
    std::size_t at_ = 0;
};

template <class N>
N whole(const JsonValue& v, const char* what) {
    N n{};
    const char* end = v.text.data() + v.text.size();
    const auto [ptr, ec] = std::from_chars(v.text.data(), end, n);
    if (v.kind != JsonValue::Kind::Number || ec != std::errc{} || ptr != end)
        throw JsonError(
            std::string(what) + " expected, not " +
            (v.kind == JsonValue::Kind::Number ? v.text : std::string("another value")));
    return n;
}

}  // namespace

const JsonValue& JsonValue::at(std::string_view key) const {
    if (kind == Kind::Object)
        for (const auto& [k, v] : members)
            if (k == key) return v;
    throw JsonError("no \"" + std::string(key) + "\"");
}

const std::vector<JsonValue>& JsonValue::array(std::size_t size) const {
    if (kind != Kind::Array) throw JsonError("an array expected");
    if (size != 0 && items.size() != size)
        throw JsonError("an array of " + std::to_string(size) + " expected, not of " +
                        std::to_string(items.size()));
    return items;
}

const std::string& JsonValue::string() const {
    if (kind != Kind::String) throw JsonError("a string expected");
    return text;
}

std::uint64_t JsonValue::unsignedNumber() const {
    return whole<std::uint64_t>(*this, "a whole number from 0 to 18446744073709551615");
}

std::int64_t JsonValue::signedNumber() const {
    return whole<std::int64_t>(*this, "a 64-bit whole number");
}

JsonValue parseJson(std::string_view text) {
    return Parser(text).document();
}

}  // namespace sorayu::sim
