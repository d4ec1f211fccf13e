// sorayu-counter-run: plays a seeded machine headless through the window's data
// counter, as the window feeds it (settling after each spin), for measuring its
// time and memory over long play.
//
//   sorayu-counter-run SPINS [SEED]

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "counter/data_counter.h"
#include "flow/intervals.h"
#include "flow/machine.h"

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fputs("usage: sorayu-counter-run SPINS [SEED]\n", stderr);
        return 2;
    }
    const std::uint64_t spins = std::strtoull(argv[1], nullptr, 10);
    const std::uint64_t seed = argc == 3 ? std::strtoull(argv[2], nullptr, 10) : 1;
    sorayu::Machine m(std::make_unique<sorayu::SeededSource>(seed));
    sorayu::DataCounter counter(m, [&m] { return m.now(); });
    m.pressStart();
    for (std::uint64_t spin = 2; spin <= spins + 1; ++spin) {
        if (!m.runUntilTick(sorayu::TimerId::Timer8, spin, m.now() + sorayu::kLongestSpinMs)) {
            std::fprintf(stderr, "sorayu-counter-run: spin %llu never ended\n",
                         static_cast<unsigned long long>(spin - 1));
            return 1;
        }
        counter.settle();
    }
    const sorayu::CounterFigures f = counter.figures();
    std::printf(
        "%llu spins, %llu hits, longest drought %llu, longest chain %llu, points %lld; "
        "slump %zu columns of %llu spins, history %zu of %llu hits kept\n",
        static_cast<unsigned long long>(f.spins), static_cast<unsigned long long>(f.hits),
        static_cast<unsigned long long>(f.longestDrought),
        static_cast<unsigned long long>(f.longestChain), static_cast<long long>(f.points),
        counter.slump().columns().size(),
        static_cast<unsigned long long>(counter.slump().spinsPerColumn()), counter.history().kept(),
        static_cast<unsigned long long>(counter.history().total()));
    return 0;
}
