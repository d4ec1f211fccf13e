/*
 * Draws a one-line progress bar on stderr that a carriage return lets the next call overwrite.
 * show() prints nothing without a terminal, with a total of 0 or during the first second. done()
 * acts only if show() has drawn something.
 */
#include "progress.h"

#include <cstdio>
#include <string>

namespace sorayu::sim {

namespace {
constexpr auto kQuietFor = std::chrono::seconds(1);
constexpr int kBarWidth = 40;
}  // namespace

ProgressBar::ProgressBar(std::uint64_t total, bool terminal)
    : total_(total), terminal_(terminal), start_(std::chrono::steady_clock::now()) {}

void ProgressBar::show(std::uint64_t done) {
    if (!terminal_ || total_ == 0) return;
    const auto elapsed = std::chrono::steady_clock::now() - start_;
    if (elapsed < kQuietFor) return;
    const double share = static_cast<double>(done) / static_cast<double>(total_);
    const int filled = static_cast<int>(share * kBarWidth);
    const double seconds = std::chrono::duration<double>(elapsed).count();
    // Assumes the pace so far holds: 25 % after 10 s leaves 10 * 0.75 / 0.25 = 30 s. At a share of
    // 0 there is no pace to go by.
    const double left = share > 0 ? seconds * (1 - share) / share : 0;
    // As long as done does not exceed the total, filled is 0 to 40 and resize pads the rest with
    // dots.
    std::string bar(static_cast<std::size_t>(filled), '#');
    bar.resize(kBarWidth, '.');
    std::fprintf(stderr, "\r[%s] %5.1f%%  %llu/%llu spins  %.0f s left ", bar.c_str(), 100 * share,
                 static_cast<unsigned long long>(done), static_cast<unsigned long long>(total_),
                 left);
    std::fflush(stderr);
    drawn_ = true;
}

void ProgressBar::done() {
    if (!drawn_) return;
    std::fprintf(stderr, "\r%*s\r", kBarWidth + 50, "");
    std::fflush(stderr);
    drawn_ = false;
}

}  // namespace sorayu::sim
