// sorayu-stage: the real window over a machine driven to a named moment of play,
// for screenshots and measurements. Test-only; the game itself takes none of these.
//
//   sorayu-stage opened|playing|parade|super|kakuhen|counter [--play] [--counter]
//
// Without --play the face stays still at that moment until the window is closed;
// the counter stage (or --counter) opens the data counter beside it, with its
// history since Start.
// With --play nothing is staged ahead: Start is pressed at once and the real clock
// driver plays the stage's draws, then keeps making its reaches (see StageSource).

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <cstdio>
#include <memory>

#include "counter/data_counter.h"
#include "flow/machine.h"
#include "stages.h"
#include "window/counter/counter_window.h"
#include "window/face/font_faces.h"
#include "window/face/picture_store.h"
#include "window/program/board_window.h"

namespace {

int usage() {
    std::fputs(
        "usage: sorayu-stage opened|playing|parade|super|kakuhen|counter [--play] [--counter]\n",
        stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Sorayu"));
    const QStringList args = QApplication::arguments().mid(1);
    if (args.isEmpty() || args.size() > 3) return usage();
    const auto stage = sorayu::stage::stageNamed(args[0].toStdString());
    const QStringList options = args.mid(1);
    const bool play = options.contains(QStringLiteral("--play"));
    const bool openCounter =
        options.contains(QStringLiteral("--counter")) || stage == sorayu::stage::Stage::Counter;
    if (!stage || options.size() !=
                      static_cast<qsizetype>(play) + options.contains(QStringLiteral("--counter")))
        return usage();

    sorayu::installFontSubstitutes();
    auto source = std::make_unique<sorayu::stage::StageSource>(*stage, sorayu::stage::kStageSeed);
    const sorayu::stage::StageSource& plan = *source;
    sorayu::Machine machine(std::move(source));
    // The counter watches from the first tick, on the stage's own clock of day.
    sorayu::DataCounter counter(
        machine, [&machine] { return sorayu::stage::counterStartWallMs() + machine.now(); });
    if (!play) {
        const std::string wrong = sorayu::stage::driveTo(machine, *stage);
        if (!wrong.empty() || !plan.strayed().empty()) {
            std::fprintf(stderr, "sorayu-stage: %s: %s%s\n", args[0].toUtf8().constData(),
                         wrong.c_str(), plan.strayed().c_str());
            return 1;
        }
    }

    sorayu::PictureStore pictures;
    sorayu::BoardWindow window(machine, pictures, QUrl(), {});
    window.attachCounter(counter);
    // The face centred on the screen; with the counter open, the two side by side
    // centred together, so the counter is not pushed off the screen's edge.
    constexpr int kCounterGap = 8;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect shown = window.frameGeometry();
        if (openCounter)
            shown.setWidth(shown.width() + kCounterGap +
                           window.counterWindow()->frameGeometry().width());
        shown.moveCenter(screen->availableGeometry().center());
        window.move(shown.topLeft());
    }
    window.show();
    if (openCounter) {
        window.toggleCounter();
        window.counterWindow()->move(window.frameGeometry().topRight() + QPoint(kCounterGap, 0));
    }
    if (play) window.button(sorayu::el::Start)->click();
    const int rc = QApplication::exec();
    if (play) {
        // What a measurement saw: the effects it was meant to run did run.
        using sorayu::TimerId;
        std::fprintf(stderr, "sorayu-stage: %llu spins, %llu parade steps, %llu rainbow turns\n",
                     static_cast<unsigned long long>(machine.ticks(TimerId::Timer8)),
                     static_cast<unsigned long long>(machine.ticks(TimerId::Gungo)),
                     static_cast<unsigned long long>(machine.ticks(TimerId::Act1)));
    }
    return rc;
}
