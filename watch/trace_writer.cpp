#include "watch/trace_writer.h"

#include <charconv>
#include <cstring>

namespace sorayu {

void TraceWriter::put(std::string_view s) {
    if (used_ + s.size() > sizeof buf_) flush();
    std::memcpy(buf_ + used_, s.data(), s.size());
    used_ += s.size();
}

void TraceWriter::put(std::int64_t v) {
    char text[24];
    const auto [end, ec] = std::to_chars(std::begin(text), std::end(text), v);
    (void)ec;  // 24 characters hold every 64-bit number
    put(std::string_view(text, static_cast<std::size_t>(end - text)));
}

void TraceWriter::tick(std::int64_t ms, std::string_view timer) {
    put(ms);
    put(" ");
    put(timer);
    put("\n");
}

void TraceWriter::draw(std::int64_t ms, int n, int value) {
    put(ms);
    put(" draw ");
    put(std::int64_t{n});
    put(" ");
    put(std::int64_t{value});
    put("\n");
}

void TraceWriter::flush() {
    if (used_ != 0) std::fwrite(buf_, 1, used_, out_);
    used_ = 0;
}

}  // namespace sorayu
