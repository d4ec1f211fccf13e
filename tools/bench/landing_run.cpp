// sorayu-landing-run: the real window skipping to hits, for how soon a landing
// shows: from the moment the skip has found its spin to the end of the face's
// first paint of that spin's start (the machine put back, the face repainted
// whole). Prints each landing's milliseconds and the median and the largest.
// Run it under the display to measure (tools/measure-watch.sh runs it on Xvfb).
//
//   sorayu-landing-run [LANDINGS (20)] [SEED (42)]

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "counter/data_counter.h"
#include "cues/cue_watch.h"
#include "flow/machine.h"
#include "watch/replay_source.h"
#include "window/face/board_widget.h"
#include "window/face/font_faces.h"
#include "window/face/picture_store.h"
#include "window/program/board_window.h"
#include "window/program/watch_control.h"
#include "window/sound/sound_player.h"

int main(int argc, char** argv) {
    using namespace sorayu;
    const int landings = argc > 1 ? std::atoi(argv[1]) : 20;
    const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 42;
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    installFontSubstitutes();
    auto source = std::make_unique<ReplaySource>(std::make_unique<SeededSource>(seed));
    ReplaySource& draws = *source;
    Machine m(std::move(source));
    DataCounter counter(m, [] { return std::int64_t{0}; });
    PictureStore pictures;
    SoundPlayer sound(true);
    BoardWindow window(m, pictures, QUrl(), {});
    window.attachCounter(counter);
    CueWatch cues(m, [](const TimedCue&) {});
    WatchControl watch(window, m, draws, cues, sound, nullptr);
    window.show();

    QElapsedTimer clock;
    clock.start();
    std::vector<double> ms;
    qint64 foundAt = -1;
    watch.seeker().setFoundHook([&] {
        foundAt = clock.nsecsElapsed();
        window.face()->afterNextPaint([&] {
            ms.push_back(static_cast<double>(clock.nsecsElapsed() - foundAt) / 1e6);
            // Skips on at once from the landed spin, unseen: the next landing comes soon.
            QTimer::singleShot(0, &watch, [&] {
                if (static_cast<int>(ms.size()) >= landings) {
                    QApplication::quit();
                    return;
                }
                watch.setSkip(SkipTo::Off);
                watch.setSkip(SkipTo::Hit);
            });
        });
    });
    // Once the face is on screen, so the first landing is not the first paint.
    window.face()->afterNextPaint([&] {
        QTimer::singleShot(200, &watch, [&] {
            watch.setSkip(SkipTo::Hit);
            window.button(el::Start)->click();
        });
    });
    QApplication::exec();
    for (const double v : ms)
        std::printf("%.1f ", v);
    std::sort(ms.begin(), ms.end());
    if (!ms.empty()) {
        std::printf("\nlandings %zu median_ms %.1f max_ms %.1f\n", ms.size(), ms[ms.size() / 2],
                    ms.back());
    }
    return 0;
}
