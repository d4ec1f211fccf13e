// The program: wires the machine, the pictures, the fonts and the window.

#include <QAccessible>
#include <QApplication>
#include <QDesktopServices>
#include <QScreen>
#include <QStringList>
#include <QtGlobal>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "counter/data_counter.h"
#include "cues/cue_watch.h"
#include "flow/machine.h"
#include "watch/replay_source.h"
#include "watch/trace_tap.h"
#include "window/face/board_widget.h"
#include "window/face/font_faces.h"
#include "window/face/picture_store.h"
#include "window/program/board_window.h"
#include "window/program/clock_driver.h"
#include "window/program/command_line.h"
#include "window/program/face_menu.h"
#include "window/program/help_actions.h"
#include "window/program/mute_action.h"
#include "window/program/session_bus.h"
#include "window/program/showings_menu.h"
#include "window/program/text_codeset.h"
#include "window/program/view_actions.h"
#include "window/program/volume_actions.h"
#include "window/program/watch_control.h"
#include "window/program/watch_trace.h"
#include "window/sound/sound_player.h"

namespace {

// Prints to standard output; a failed write is said with the system's reason.
int printOut(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) return 0;
    std::fprintf(stderr, "sorayu: cannot write standard output: %s\n", std::strerror(errno));
    return 1;
}

// --help and --version answer without a display; a bad usage is one line.
// Returns the exit code, or -1 to go on and play.
int answerArguments(const sorayu::CommandLine& options) {
    if (!options.error.empty()) {
        std::fprintf(stderr, "sorayu: %s (try sorayu --help)\n", options.error.c_str());
        return 2;
    }
    if (options.help) return printOut(sorayu::programUsage());
    if (options.version) return printOut("sorayu " SORAYU_VERSION "\n");
    return -1;
}

std::int64_t wallClockMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Without any of these Qt would abort; a plain message is kinder.
bool displayAvailable() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* v = std::getenv(name);
        if (v != nullptr && *v != '\0') return true;
    }
    return false;
}

// Wall time in its finest unit mixed with the monotonic clock, so two draws in one
// millisecond still see different words.
std::uint64_t timeOfDay() {
    const auto wall = std::chrono::system_clock::now().time_since_epoch().count();
    const auto mono = std::chrono::steady_clock::now().time_since_epoch().count();
    return static_cast<std::uint64_t>(wall) ^ (static_cast<std::uint64_t>(mono) << 17);
}

// While the platform starts, Qt's messages are held back: if it cannot reach the
// display it ends with a fatal message and an abort, and one plain line is kinder.
// The line ends with what Qt said before it gave up (which display, and why).
QStringList heldMessages;

void startupMessages(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type != QtFatalMsg) {
        heldMessages << text;
        return;
    }
    QString line =
        QStringLiteral("sorayu: cannot open the display (check DISPLAY or QT_QPA_PLATFORM)");
    QStringList said;
    for (const QString& m : std::as_const(heldMessages))
        said << m.section(QLatin1Char('\n'), 0, 0);
    if (!said.isEmpty()) line += QStringLiteral(": ") + said.join(QStringLiteral("; "));
    std::fputs(qPrintable(line + QLatin1Char('\n')), stderr);
    std::_Exit(1);
}

}  // namespace

int main(int argc, char** argv) {
    const sorayu::CommandLine options = sorayu::parseCommandLine(
        std::vector<std::string_view>(argv + std::min(argc, 1), argv + argc));
    if (const int rc = answerArguments(options); rc >= 0) return rc;
    if (!displayAvailable()) {
        std::fputs("sorayu: no display found (set DISPLAY or QT_QPA_PLATFORM)\n", stderr);
        return 1;
    }
    // Qt sees only the program name: the options above are the program's own.
    int qtArgc = argc > 0 ? 1 : 0;
    // Begun first: it runs while Qt connects to the display.
    sorayu::FontConfigReader fontConfig;
    sorayu::BusAutolaunchHold noBusAutolaunch;
    qInstallMessageHandler(startupMessages);
    QApplication app(qtArgc, argv);
    qInstallMessageHandler(nullptr);
    // Qt has set the locale from the environment; the windows' titles need UTF-8.
    sorayu::useUtf8Codeset();
    // The accessibility bridge asks the session bus at its first use: ask now, before
    // the picture loader's threads run and while no autolaunch can come of it.
    QAccessible::isActive();
    noBusAutolaunch.lift();
    for (const QString& m : std::as_const(heldMessages))
        qWarning().noquote() << m;
    QApplication::setApplicationName(QStringLiteral("Sorayu"));
    // Lets Wayland desktops match the window to its desktop entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.sorayu.Sorayu"));
    fontConfig.wait();
    sorayu::installFontSubstitutes();

    // A seed draws as the simulator does; the draws are kept for a skip to replay.
    std::unique_ptr<sorayu::DrawSource> drawn;
    if (options.seed) {
        drawn = std::make_unique<sorayu::SeededSource>(*options.seed);
    } else {
        drawn = std::make_unique<sorayu::TimeOfDaySource>(timeOfDay);
    }
    auto replayable = std::make_unique<sorayu::ReplaySource>(std::move(drawn));
    sorayu::ReplaySource& draws = *replayable;
    sorayu::Machine machine(std::move(replayable));
    // The counter's 時刻 is the machine's clock: wall time at the machine's 0 ms, on by
    // the play since (paused, faster or skipped play as it ran on the machine).
    const std::int64_t wallAtZeroMs = wallClockMs();
    const sorayu::ClockDriver* driver = nullptr;
    sorayu::DataCounter counter(machine, [&machine, &driver, wallAtZeroMs] {
        return wallAtZeroMs + machine.now() + (driver != nullptr ? driver->caughtUpMs() : 0);
    });
    std::optional<sorayu::WatchTrace> trace;
    if (options.trace) {
        trace.emplace(*options.trace, machine);
        if (!trace->open()) {
            std::fprintf(stderr, "sorayu: %s\n", trace->error().c_str());
            return 1;
        }
    }
    sorayu::PictureStore pictures;
    sorayu::SoundPlayer sound(options.mute);
    sorayu::BoardWindow window(machine, pictures, QUrl(QStringLiteral(SORAYU_HOMEPAGE_URL)),
                               [](const QUrl& url) { QDesktopServices::openUrl(url); });
    driver = window.driver();
    window.attachCounter(counter);
    // A cue is heard as its tick runs, which is when the face shows it.
    const sorayu::WatchControl* watching = nullptr;
    const auto hear = [&sound, &watching](const sorayu::TimedCue& c) {
        if (watching == nullptr || watching->hears(c.cue)) sound.play(c.cue);
    };
    sorayu::CueWatch cues(machine, hear);
    sound.setVolume(options.volumePercent);
    window.setZoom(window.fittingZoom(options.zoomPercent / 100.0));
    sorayu::addMuteAction(*window.faceMenu(), sound);
    // A child of the window, which it lives as long as; a showing is heard too, at
    // the design's pace whatever the player's speed.
    new sorayu::ShowingsMenu(window, [&sound](const sorayu::TimedCue& c) { sound.play(c.cue); });
    auto* watch = new sorayu::WatchControl(window, machine, draws, cues, sound,
                                           trace ? &trace->tap() : nullptr);
    watching = watch;
    if (options.speed != 1) watch->setSpeed(options.speed);
    if (options.skip != sorayu::SkipTo::Off) watch->setSkip(options.skip);
    if (options.fromSpin) watch->startFromSpin(*options.fromSpin);
    sorayu::addVolumeActions(*window.faceMenu(), sound);
    sorayu::addViewActions(*window.faceMenu(), window);
    sorayu::addHelpActions(*window.faceMenu(), QStringLiteral(SORAYU_VERSION));

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = window.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window.move(frame.topLeft());
    }
    // Loading the sound would hold the dynamic loader while the window still needs it.
    window.face()->afterNextPaint([&sound] { sound.warmUp(); });
    window.show();
    int rc = QApplication::exec();
    delete watch;  // what a skip held is written before the trace closes
    watching = nullptr;
    if (trace && !trace->close()) {
        std::fprintf(stderr, "sorayu: %s\n", trace->error().c_str());
        rc = rc == 0 ? 1 : rc;
    }
    if (!sound.stop()) {
        // Ending here spares the audio engine's teardown, which would abort on the
        // lock the stuck sound thread waits under.
        std::fflush(nullptr);
        std::_Exit(rc);
    }
    return rc;
}
