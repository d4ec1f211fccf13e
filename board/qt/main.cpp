// The program: wires the machine, the pictures, the fonts and the window.

#include <QAccessible>
#include <QApplication>
#include <QDesktopServices>
#include <QScreen>
#include <QStringList>
#include <QtGlobal>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "board/qt/board_window.h"
#include "board/qt/font_faces.h"
#include "board/qt/picture_store.h"
#include "board/qt/session_bus.h"
#include "counter/data_counter.h"
#include "flow/machine.h"

namespace {

constexpr const char* kUsage =
    "usage: sorayu [--help | --version]\n"
    "\n"
    "スーパーソラユ (Super Sorayu): a pachinko machine for one player. Start sets the\n"
    "reels going, End closes the game, H P opens the home page.\n"
    "\n"
    "  D             open or close the data counter (データカウンター); it is also in\n"
    "                the face's context menu (right click, the Menu key or Shift+F10)\n"
    "  Esc           close the data counter\n"
    "  --help        print this help and exit\n"
    "  --version     print the version and exit\n"
    "\n"
    "More in the manual page: man 6 sorayu\n";

// Prints to standard output; a failed write is said with the system's reason.
int printOut(const char* text) {
    std::fputs(text, stdout);
    if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) return 0;
    std::fprintf(stderr, "sorayu: cannot write standard output: %s\n", std::strerror(errno));
    return 1;
}

// --help and --version answer without a display; anything else is a mistake.
// Returns the exit code, or -1 to go on and play.
int answerArguments(int argc, char** argv) {
    if (argc <= 1) return -1;
    const auto is = [](const char* a, const char* name) { return std::strcmp(a, name) == 0; };
    const char* a = argv[1];
    if (argc == 2 && (is(a, "--help") || is(a, "-h"))) {
        return printOut(kUsage);
    }
    if (argc == 2 && is(a, "--version")) {
        return printOut("sorayu " SORAYU_VERSION "\n");
    }
    // A known option followed by more: the first of the rest is the mistake.
    const bool known = is(a, "--help") || is(a, "-h") || is(a, "--version");
    std::fprintf(stderr, "sorayu: unexpected argument '%s' (try sorayu --help)\n",
                 known ? argv[2] : a);
    return 2;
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
    if (const int rc = answerArguments(argc, argv); rc >= 0) return rc;
    if (!displayAvailable()) {
        std::fputs("sorayu: no display found (set DISPLAY or QT_QPA_PLATFORM)\n", stderr);
        return 1;
    }
    // The game takes no other arguments: Qt sees only the program name.
    int qtArgc = argc > 0 ? 1 : 0;
    sorayu::BusAutolaunchHold noBusAutolaunch;
    qInstallMessageHandler(startupMessages);
    QApplication app(qtArgc, argv);
    qInstallMessageHandler(nullptr);
    // The accessibility bridge asks the session bus at its first use: ask now, before
    // the picture loader's threads run and while no autolaunch can come of it.
    QAccessible::isActive();
    noBusAutolaunch.lift();
    for (const QString& m : std::as_const(heldMessages))
        qWarning().noquote() << m;
    QApplication::setApplicationName(QStringLiteral("Sorayu"));
    // Lets Wayland desktops match the window to its desktop entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.sorayu.Sorayu"));
    sorayu::installFontSubstitutes();

    sorayu::Machine machine(std::make_unique<sorayu::TimeOfDaySource>(timeOfDay));
    // Watches from the first spin, whether its window is open or not.
    sorayu::DataCounter counter(machine, wallClockMs);
    sorayu::PictureStore pictures;
    sorayu::BoardWindow window(machine, pictures, QUrl(QStringLiteral(SORAYU_HOMEPAGE_URL)),
                               [](const QUrl& url) { QDesktopServices::openUrl(url); });
    window.attachCounter(counter);

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = window.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window.move(frame.topLeft());
    }
    window.show();
    return QApplication::exec();
}
