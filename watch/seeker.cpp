#include "watch/seeker.h"

#include <stdexcept>
#include <string>

#include "flow/intervals.h"

namespace sorayu {

Seeker::Seeker(Machine& m, ReplaySource& draws, DrawSink drawSink)
    : m_(m),
      draws_(draws),
      drawSink_(std::move(drawSink)),
      inner_(m.tickObserver()),
      innerTimers_(m.observedTimers()) {
    if (inner_) {
        m_.setTickObserver(
            [this](VirtualMs at, TimerId t) {
                if (!holding_) {
                    inner_(at, t);
                } else if (t == TimerId::Timer8) {
                    passHeld();
                    inner_(at, t);
                } else {
                    held_.push_back({at, t, 0, 0});
                }
            },
            innerTimers_);
    }
    if (drawSink_) {
        m_.draw.setObserver([this](int n, int value) {
            if (holding_) {
                held_.push_back({m_.now(), TimerId::Timer8, n, value});
            } else {
                drawSink_(m_.now(), n, value);
            }
        });
    }
}

Seeker::~Seeker() {
    passHeld();
    m_.setTickObserver(inner_, innerTimers_);
    if (drawSink_) m_.draw.setObserver(nullptr);
}

void Seeker::seek(SkipTo kind) {
    target_ = Target{kind, std::nullopt};
    atSpinStart_ = false;
    skipped_ = 0;
}

void Seeker::seekSpin(std::uint64_t spin) {
    target_ = Target{SkipTo::Off, spin};
    atSpinStart_ = false;
    skipped_ = 0;
}

void Seeker::cancel() {
    passHeld();
    holding_ = false;
    target_.reset();
}

void Seeker::pass(const Held& h) {
    if (h.n == 0) {
        inner_(h.at, h.timer);
    } else {
        drawSink_(h.at, h.n, h.value);
    }
}

void Seeker::passHeld() {
    for (const Held& h : held_)
        pass(h);
    held_.clear();
}

// To the stop before the next spin's first tick.
void Seeker::runToSpinEnd() {
    const std::uint64_t next = m_.ticks(TimerId::Timer8) + 1;
    if (m_.runUntilTick(TimerId::Timer8, next, m_.now() + kLongestSpinMs)) return;
    holding_ = false;
    target_.reset();
    throw std::runtime_error("spin " + std::to_string(next - 1) + " had not ended at " +
                             std::to_string(m_.now()) + " ms of play");
}

// Runs the next spin's first ticks (all that fall due at its start) and saves it.
void Seeker::startSpin() {
    m_.advanceTo(m_.now());
    passHeld();
    // Only a skip to a kind may put the spin back; a skip to a number never does.
    if (target_->kind != SkipTo::Off) m_.save(start_);
    draws_.mark();
    atSpinStart_ = true;
}

bool Seeker::landsHere() const {
    return target_->spin && m_.ticks(TimerId::Timer8) >= *target_->spin;
}

Seeker::Outcome Seeker::play(const std::function<bool()>& more) {
    if (!target_) return Outcome::Landed;
    // What a step sounds like is not heard while skipping: the step observer (the
    // cues) is left out of unseen play, and given back however play() returns.
    struct StepsUnwatched {
        Machine& m;
        Machine::TickObserver kept;
        ~StepsUnwatched() { m.setStepObserver(std::move(kept)); }
    } unwatched{m_, m_.stepObserver()};
    m_.setStepObserver(nullptr);
    if (!atSpinStart_) {
        // The spin in progress started before the seek: it is not put back.
        holding_ = false;
        runToSpinEnd();
        startSpin();
        if (landsHere()) {
            target_.reset();
            return Outcome::Landed;
        }
    }
    holding_ = target_->kind != SkipTo::Off;
    for (;;) {
        runToSpinEnd();
        if (spinIsOfKind(target_->kind, m_, start_.tickCounts)) {
            if (found_) found_();
            m_.restore(start_);
            held_.clear();
            draws_.replayKept();
            holding_ = false;
            target_.reset();
            return Outcome::Landed;
        }
        ++skipped_;
        startSpin();
        if (landsHere()) {
            holding_ = false;
            target_.reset();
            return Outcome::Landed;
        }
        if (!more()) return Outcome::Seeking;
    }
}

}  // namespace sorayu
