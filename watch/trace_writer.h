#pragma once
// The trace: "<ms> <timer>" for every tick and "<ms> draw <n> <value>" for every draw.

#include <cstdint>
#include <cstdio>
#include <string_view>

namespace sorayu {

class TraceWriter {
  public:
    explicit TraceWriter(std::FILE* out) : out_(out) {}
    TraceWriter(const TraceWriter&) = delete;
    TraceWriter& operator=(const TraceWriter&) = delete;
    ~TraceWriter() { flush(); }

    void tick(std::int64_t ms, std::string_view timer);
    void draw(std::int64_t ms, int n, int value);
    void flush();

  private:
    void put(std::string_view s);
    void put(std::int64_t v);

    std::FILE* out_;
    char buf_[1 << 16];
    std::size_t used_ = 0;
};

}  // namespace sorayu
