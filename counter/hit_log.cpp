#include "counter/hit_log.h"

#include "counter/presentations.h"

namespace sorayu {

const char* hitShowToken(HitShow s) {
    return namesOf(s).token;
}

HitLog::HitLog(std::FILE* out) : out_(out) {
    std::fputs("spin,since_last_hit,mode,presentation,type,chain,points\n", out_);
}

void HitLog::add(const HitRecord& h) {
    const char* type = !h.kakuhen ? "normal" : (h.reLottery ? "kakuhen_re_lottery" : "kakuhen");
    std::fprintf(out_, "%llu,%llu,%s,%s,%s,%llu,%lld\n", static_cast<unsigned long long>(h.spin),
                 static_cast<unsigned long long>(h.sinceLast),
                 h.mode == kKakuhen ? "kakuhen" : "normal", hitShowToken(h.show), type,
                 static_cast<unsigned long long>(h.chain), static_cast<long long>(h.points));
}

}  // namespace sorayu
