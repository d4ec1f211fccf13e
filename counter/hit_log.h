#pragma once
// 大当たり履歴: one CSV line per hit, as the hit's spin ends.

#include <cstdint>
#include <cstdio>

#include "counter/hit_record.h"

namespace sorayu {

class HitLog {
  public:
    explicit HitLog(std::FILE* out);  // writes the header line
    void add(const HitRecord& h);

  private:
    std::FILE* out_;
};

const char* hitShowToken(HitShow s);

}  // namespace sorayu
