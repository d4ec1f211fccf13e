// sorayu-paint-run: the face's painting alone, frame by frame, on the virtual
// clock: a stage played from Start with the window's frame rule (a frame once the
// next tick is due, at most one every kFrameMs), each frame repainted at once as
// the clock driver does, on Qt's offscreen platform unless QT_QPA_PLATFORM says
// otherwise. No display, no real time: the frames and what they paint are the same
// on every run, so the painting thread's CPU time per frame compares builds on a
// busy machine, and under `valgrind --tool=callgrind` its instruction count is exact.
//
//   sorayu-paint-run [stage (parade)] [frames (2000)] [ratio (1)] [zoom (1)]
//
// A zoom paints the face zoomed on the screen of that ratio, which should cost what
// the plain face costs at the zoom times the ratio.

#include <QApplication>
#include <QPushButton>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

#include "flow/clock_follow.h"
#include "flow/machine.h"
#include "stages.h"
#include "window/face/board_widget.h"
#include "window/face/font_faces.h"
#include "window/face/picture_store.h"
#include "window/program/board_window.h"
#include "window/program/clock_driver.h"

namespace {

double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

int usage() {
    std::fputs("usage: sorayu-paint-run [stage] [frames] [ratio] [zoom]\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::string stageName = argc > 1 ? argv[1] : "parade";
    const long frames = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 2000;
    const double ratio = argc > 3 ? std::strtod(argv[3], nullptr) : 1.0;
    const auto stage = sorayu::stage::stageNamed(stageName);
    const double zoom = argc > 4 ? std::strtod(argv[4], nullptr) : 1.0;
    if (argc > 5 || !stage || frames <= 0 || ratio < 1.0 || ratio > 4.0 || zoom < 1.0 || zoom > 3.0)
        return usage();
    qputenv("QT_SCALE_FACTOR", QByteArray::number(ratio));
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    sorayu::installFontSubstitutes();

    sorayu::Machine machine(
        std::make_unique<sorayu::stage::StageSource>(*stage, sorayu::stage::kStageSeed));
    sorayu::PictureStore pictures;
    sorayu::BoardWindow window(machine, pictures, QUrl(), {});
    window.driver()->stop();  // this loop drives the clock instead
    window.setZoom(zoom);
    window.show();
    // The first paint, and every picture read and scaled, before counting.
    QCoreApplication::processEvents();
    while (!window.face()->pictures().allRead())
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();

    machine.pressStart();
    window.refresh();
    std::int64_t at = machine.now();
    long painted = 0;
    const double before = threadCpuMs();
    for (long f = 0; f < frames; ++f) {
        const std::optional<sorayu::VirtualMs> due = machine.nextDue();
        if (!due) break;
        at = std::max<std::int64_t>(*due, at + sorayu::kFrameMs);
        machine.advanceTo(at);
        window.refresh();
        ++painted;
    }
    const double spent = threadCpuMs() - before;
    std::printf("%s at %.2gx, zoom %.2g: %ld frames over %.1f s of play, %.1f us of CPU a frame\n",
                stageName.c_str(), ratio, zoom, painted, static_cast<double>(at) / 1000.0,
                painted > 0 ? 1000.0 * spent / static_cast<double>(painted) : 0.0);
    return 0;
}
