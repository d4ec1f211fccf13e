/*
 * Drives pause, pace and skipping through holds on the window's clock driver and on the sound. A
 * skip runs from beginSeek() through repeated slice() calls on a timer to land(), which lifts the
 * hold, shows the spin and asks the driver to call beginSeek() again before a later spin. The menu
 * actions and the public setters meet in the same methods, so checks, holds and the title stay in
 * step. A skip chosen before Start is only remembered until started() runs.
 */
#include "window/program/watch_control.h"

#include <QAction>
#include <QActionGroup>
#include <QElapsedTimer>
#include <QPushButton>
#include <QStringList>
#include <cstdio>
#include <stdexcept>

#include "cues/cue_watch.h"
#include "flow/machine.h"
#include "flow/scoreboard.h"
#include "watch/heard_cues.h"
#include "watch/replay_source.h"
#include "watch/trace_tap.h"
#include "window/program/board_window.h"
#include "window/program/clock_driver.h"
#include "window/program/face_menu.h"
#include "window/sound/sound_player.h"

namespace sorayu {

namespace {

// While a showing is on, how often a skip under way looks whether it has ended.
constexpr int kViewingRetryMs = 100;
// A slice of skipping: short enough that input waiting behind it is answered within
// a frame (kFrameMs), long enough that the event loop costs little beside it.
constexpr qint64 kSliceMs = 10;
// addActions() fills speeds_ and skips_ by these tables' indexes, and the header fixes those at
// four and three slots, so a longer table needs a longer array too.
constexpr int kSpeeds[] = {1, 2, 4, 8};
constexpr SkipTo kSkips[] = {SkipTo::Reach, SkipTo::Super, SkipTo::Hit};

QString skipLabel(SkipTo kind) {
    switch (kind) {
        case SkipTo::Reach:
            return QStringLiteral("スキップ: リーチまで");
        case SkipTo::Super:
            return QStringLiteral("スキップ: スーパーリーチまで");
        case SkipTo::Hit:
            return QStringLiteral("スキップ: 大当たりまで");
        case SkipTo::Off:
            break;
    }
    return {};
}

Qt::Key skipKey(SkipTo kind) {
    return kind == SkipTo::Reach ? Qt::Key_R : kind == SkipTo::Super ? Qt::Key_U : Qt::Key_H;
}

QAction* separator(QObject* parent) {
    auto* s = new QAction(parent);
    s->setSeparator(true);
    return s;
}

}  // namespace

WatchControl::WatchControl(BoardWindow& window, Machine& machine, ReplaySource& draws,
                           CueWatch& cues, SoundPlayer& sound, TraceTap* trace)
    : QObject(&window),
      window_(window),
      machine_(machine),
      cues_(cues),
      sound_(sound),
      trace_(trace),
      seeker_(machine, draws, trace != nullptr ? trace->drawSink() : Seeker::DrawSink{}) {
    sliceTimer_.setSingleShot(true);
    // With no delay the slice runs once the pending events are handled; the timer is single shot,
    // so each slice has to arm the next.
    sliceTimer_.setInterval(0);
    connect(&sliceTimer_, &QTimer::timeout, this, &WatchControl::slice);
    // Connected after the window's own handler, which has pressed Start by then.
    connect(window.button(el::Start), &QPushButton::clicked, this, &WatchControl::started);
    addActions();
}

WatchControl::~WatchControl() = default;

void WatchControl::addActions() {
    FaceMenu& menu = *window_.faceMenu();
    menu.add(separator(this));
    pause_ = new QAction(QStringLiteral("一時停止"), this);
    pause_->setCheckable(true);
    pause_->setShortcuts({QKeySequence(Qt::Key_P), QKeySequence(Qt::Key_Pause)});
    pause_->setShortcutContext(Qt::WindowShortcut);
    connect(pause_, &QAction::toggled, this, &WatchControl::setPaused);
    menu.add(pause_);

    menu.add(separator(this));
    auto* speeds = new QActionGroup(this);
    for (std::size_t i = 0; i < std::size(kSpeeds); ++i) {
        const int factor = kSpeeds[i];
        auto* a = new QAction(QStringLiteral("速度 ×%1").arg(factor), speeds);
        a->setCheckable(true);
        a->setChecked(factor == 1);
        // Qt numbers the digit keys in a row, so Key_0 + 4 is Key_4; this holds only for factors
        // of one digit.
        a->setShortcut(QKeySequence(Qt::Key_0 + factor));
        a->setShortcutContext(Qt::WindowShortcut);
        // triggered comes from the user's choice and not from setChecked(), so setSpeed() can
        // check the item without being called again.
        connect(a, &QAction::triggered, this, [this, factor] { setSpeed(factor); });
        speeds_[i] = a;
        menu.add(a);
    }

    menu.add(separator(this));
    auto* skips = new QActionGroup(this);
    // None checked is no skip: the checked item's key again turns it off.
    skips->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (std::size_t i = 0; i < std::size(kSkips); ++i) {
        const SkipTo kind = kSkips[i];
        auto* a = new QAction(skipLabel(kind), skips);
        a->setCheckable(true);
        a->setShortcut(QKeySequence(skipKey(kind)));
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this,
                [this, kind](bool on) { setSkip(on ? kind : SkipTo::Off); });
        skips_[i] = a;
        menu.add(a);
    }
}

QAction* WatchControl::speedAction(int factor) const {
    for (std::size_t i = 0; i < std::size(kSpeeds); ++i)
        if (kSpeeds[i] == factor) return speeds_[i];
    return nullptr;
}

QAction* WatchControl::skipAction(SkipTo kind) const {
    for (std::size_t i = 0; i < std::size(kSkips); ++i)
        if (kSkips[i] == kind) return skips_[i];
    return nullptr;
}

bool WatchControl::hears(Cue c) const {
    return !paused_ && !seeker_.seeking() && heardAtSpeed(c, window_.driver()->speed());
}

void WatchControl::started() {
    if (started_) return;
    started_ = true;
    if (trace_ != nullptr) trace_->startedAt(machine_.now());
    if (skip_ != SkipTo::Off) beginSeek();
}

void WatchControl::startFromSpin(std::uint64_t spin) {
    // On an enabled button click() emits its signal before it returns, so started() has marked the
    // trace's start before the seek for this spin is set.
    window_.button(el::Start)->click();
    showingLanded_ = false;
    seeker_.seekSpin(spin);
    window_.driver()->setHeld(ClockDriver::Skipping, true);
    showState();
    if (!paused_) sliceTimer_.start();
}

void WatchControl::setPaused(bool paused) {
    // setChecked() below emits toggled, which calls this method again; paused_ is already updated
    // by then, so that inner call ends here.
    if (paused_ == paused) return;
    paused_ = paused;
    if (pause_->isChecked() != paused) pause_->setChecked(paused);
    window_.driver()->setHeld(ClockDriver::PlayerPause, paused);
    sound_.setHeld(paused_ || seeker_.seeking());
    if (paused) {
        // Only the slices stop: the seeker is not cancelled, so lifting the pause arms the timer
        // and the skip goes on from where it stood.
        sliceTimer_.stop();
    } else if (seeker_.seeking()) {
        sliceTimer_.start();
    }
    showState();
}

void WatchControl::setSpeed(int factor) {
    if (QAction* a = speedAction(factor); a != nullptr && !a->isChecked()) a->setChecked(true);
    window_.driver()->setSpeed(factor);
    showState();
}

void WatchControl::setSkip(SkipTo kind) {
    if (kind == skip_) return;
    skip_ = kind;
    for (const SkipTo k : kSkips)
        skipAction(k)->setChecked(k == kind);
    if (kind == SkipTo::Off) {
        // Stops at once: the machine stands at a spin's start, shown from there.
        window_.driver()->stopBeforeSpin(std::nullopt);
        showingLanded_ = false;
        if (seeker_.seeking()) {
            seeker_.cancel();
            sliceTimer_.stop();
            // skip_ is already Off, so land() gives the clock back without asking for another
            // stop.
            land();
        }
    } else if (started_ && !seeker_.seeking() && !showingLanded_) {
        // With a landed spin on the face nothing starts here; the callback set in land() calls
        // beginSeek(), which reads the new kind from skip_ then.
        beginSeek();
    }
    showState();
}

void WatchControl::beginSeek() {
    showingLanded_ = false;
    seeker_.seek(skip_);
    window_.driver()->setHeld(ClockDriver::Skipping, true);
    sound_.setHeld(true);
    showState();
    if (!paused_) sliceTimer_.start();
}

void WatchControl::slice() {
    // A showing holds the player's machine whole, a skip under way included: the
    // skip goes on once the showing ends.
    if (window_.driver()->heldFor(ClockDriver::Viewing)) {
        // start() with a time also sets the timer's interval, which is why it goes back to 0
        // below; otherwise every later slice would wait 100 ms.
        sliceTimer_.start(kViewingRetryMs);
        return;
    }
    sliceTimer_.setInterval(0);
    QElapsedTimer clock;
    clock.start();
    Seeker::Outcome outcome = Seeker::Outcome::Seeking;
    try {
        outcome = seeker_.play([&clock] { return clock.elapsed() < kSliceMs; });
    } catch (const std::runtime_error& e) {
        std::fprintf(stderr, "sorayu: skip stopped: %s\n", e.what());
        seeker_.cancel();
        // A failure counts as a landing so that land() lifts the Skipping hold; else the clock
        // would stay held with no slice armed.
        outcome = Seeker::Outcome::Landed;
    }
    if (outcome == Seeker::Outcome::Landed) {
        land();
        return;
    }
    window_.refreshCounter();
    showState();
    sliceTimer_.start();
}

void WatchControl::land() {
    cues_.resync();
    ClockDriver& driver = *window_.driver();
    driver.setHeld(ClockDriver::Skipping, false);
    window_.refresh();
    // Switching the skip off during a pause lands too, and the sound has to stay held then.
    sound_.setHeld(paused_);
    // The spin's start was played unheard; it is heard now, as the face shows it.
    if (hears(Cue::SpinStart)) sound_.play(Cue::SpinStart);
    if (skip_ != SkipTo::Off) {
        showingLanded_ = true;
        // With the count at 41 the driver is given 42 to stop before, and beginSeek() to call
        // there. Until then showingLanded_ keeps setSkip() from starting a seek in the middle of
        // the shown spin.
        driver.stopBeforeSpin(machine_.ticks(TimerId::Timer8) + 1, [this] { beginSeek(); });
    }
    showState();
}

void WatchControl::showState() {
    QStringList said;
    if (const int speed = window_.driver()->speed(); speed > 1)
        said << QStringLiteral("×%1").arg(speed);
    if (seeker_.seeking()) {
        said << QStringLiteral("スキップ中 %1回転").arg(machine_.score.value(cell::kTotalSpins));
    } else if (skip_ != SkipTo::Off) {
        said << skipLabel(skip_);
    }
    if (paused_) said << QStringLiteral("一時停止");
    const QString title = said.isEmpty()
                              ? QStringLiteral("Sorayu")
                              : QStringLiteral("Sorayu — ") + said.join(QStringLiteral("  "));
    // This runs after every unfinished slice, so the title is set only when the words differ.
    if (window_.windowTitle() != title) window_.setWindowTitle(title);
}

}  // namespace sorayu
