// sorayu-showing-shots: the window at a telling moment of every showing, as PNG
// files, for the contact sheet tools/showing-sheet.sh makes. Each showing is played
// on the virtual clock to its moment and the real window painted on Qt's offscreen
// platform, so the pictures are the same on every run.
//
//   sorayu-showing-shots out-dir [ratio (1)]
//
// Writes out-dir/NN-<id>.png and out-dir/names.txt (one "file<TAB>name" a line).

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTextStream>
#include <array>
#include <cstdio>
#include <cstdlib>

#include "flow/intervals.h"
#include "flow/machine.h"
#include "showing/showing_play.h"
#include "window/face/font_faces.h"
#include "window/face/picture_store.h"
#include "window/face/qt_convert.h"
#include "window/program/board_window.h"
#include "window/program/clock_driver.h"

namespace {

using sorayu::Showing;
using T = sorayu::TimerId;

// The moment: the n-th tick of a timer in the showing has run.
struct Shot {
    Showing showing;
    const char* id;
    T timer;
    std::uint64_t tick;
};

constexpr std::array<Shot, sorayu::kShowings.size()> kShots{{
    {Showing::NormalDirect, "normal-direct", T::Hitiv2, 2},    // the payout flashing
    {Showing::NormalRevival, "normal-revival", T::Hit22, 1},   // stopped one past
    {Showing::WeatherDirect, "weather-direct", T::Sun1, 6},    // the sun notice
    {Showing::WeatherRevival, "weather-revival", T::Act1, 2},  // the rainbow turning
    {Showing::ParadeDirect, "parade-direct", T::Gungo, 71},    // mid-crossing
    {Showing::ParadeRevival, "parade-revival", T::Hit44, 1},   // stopped one past
    {Showing::PremiumRain, "premium-rain", T::Sun1, 6},        // rain for a sun
    {Showing::NormalMiss, "normal-miss", T::Out12, 1},         // the slow center
    {Showing::WeatherNoticeNormalMiss, "weather-notice-miss", T::Sun1, 6},
    {Showing::WeatherSuperMiss, "weather-super-miss", T::Act1, 2},
    {Showing::ParadeSuperMiss, "parade-super-miss", T::Gungo, 40},
    {Showing::PremiumEmblem, "premium-emblem", T::Pre2, 3},  // the emblem lit
    {Showing::KakuhenHit, "kakuhen-hit", T::Tkaku, 1},       // the indicator during the payout
    {Showing::ReLotteryWon, "relottery-won", T::Resel2, 1},  // landed on 7
    {Showing::ReLotteryLost, "relottery-lost", T::Hitiv2, 2},
    {Showing::KakuhenSpin, "kakuhen-spin", T::Timer5, 1},
}};

int usage() {
    std::fputs("usage: sorayu-showing-shots out-dir [ratio]\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) return usage();
    const double ratio = argc > 2 ? std::strtod(argv[2], nullptr) : 1.0;
    if (ratio < 1.0 || ratio > 4.0) return usage();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", QByteArray::number(ratio));
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    sorayu::installFontSubstitutes();
    const QString out = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(out)) {
        std::fprintf(stderr, "sorayu-showing-shots: cannot make %s\n", argv[1]);
        return 1;
    }
    QFile names(out + QStringLiteral("/names.txt"));
    if (!names.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "sorayu-showing-shots: %s: %s\n", qPrintable(names.fileName()),
                     qPrintable(names.errorString()));
        return 1;
    }
    QTextStream list(&names);

    sorayu::PictureStore pictures;
    int n = 0;
    for (const Shot& shot : kShots) {
        sorayu::ShowingPlay play(shot.showing);
        sorayu::Machine& m = play.machine();
        const std::uint64_t tick = m.ticks(shot.timer) + shot.tick;
        if (!m.runUntilTick(shot.timer, tick, play.startMs() + sorayu::kLongestSpinMs)) {
            std::fprintf(stderr, "sorayu-showing-shots: %s: %s never ticked %llu times\n", shot.id,
                         std::string(sorayu::timerName(shot.timer)).c_str(),
                         static_cast<unsigned long long>(shot.tick));
            return 1;
        }
        m.advanceTo(m.now());  // the tick itself, and any due with it
        sorayu::BoardWindow window(m, pictures, QUrl(), {});
        window.driver()->stop();
        window.refresh();
        const QString file = QStringLiteral("%1-%2.png")
                                 .arg(++n, 2, 10, QLatin1Char('0'))
                                 .arg(QLatin1String(shot.id));
        const QImage image = window.grab().toImage();
        if (!image.save(out + QLatin1Char('/') + file)) {
            std::fprintf(stderr, "sorayu-showing-shots: cannot write %s/%s\n", argv[1],
                         qPrintable(file));
            return 1;
        }
        list << file << '\t' << sorayu::toQString(sorayu::showingRow(shot.showing).name) << '\n';
    }
    list.flush();
    if (list.status() != QTextStream::Ok || !names.flush()) {
        std::fprintf(stderr, "sorayu-showing-shots: %s: %s\n", qPrintable(names.fileName()),
                     qPrintable(names.errorString()));
        return 1;
    }
    return 0;
}
