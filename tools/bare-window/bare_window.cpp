// A plain empty window of the program's client size: the baseline the program's
// start-up time and memory are compared against.
//
// With --repaint-every MS it also repaints the three reels' boxes every MS ms,
// each time in the other of two flat colours, painted on the wake as the game's
// face is: the least a window showing the reels step can cost, for comparing the
// game's CPU share against (tools/measure-floor.sh).

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "board/face_design.h"

namespace {

class ReelBoxes final : public QWidget {
  public:
    void step() {
        ++steps_;
        QRegion boxes;
        for (const sorayu::Twips left : sorayu::kReelHomeLeft)
            boxes += QRect(left / sorayu::kTwipsPerPixel, sorayu::kReelTop / sorayu::kTwipsPerPixel,
                           sorayu::kReelSize / sorayu::kTwipsPerPixel,
                           sorayu::kReelSize / sorayu::kTwipsPerPixel);
        repaint(boxes);
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter p(this);
        const QColor c = steps_ % 2 != 0 ? QColor(0x20, 0x60, 0xc0) : QColor(0xe0, 0xa0, 0x20);
        for (const QRect& r : event->region())
            p.fillRect(r, c);
    }

  private:
    long steps_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int repaintMs = 0;
    const QStringList args = QApplication::arguments();
    if (args.size() == 3 && args[1] == QStringLiteral("--repaint-every")) {
        bool ok = false;
        repaintMs = args[2].toInt(&ok);
        if (!ok || repaintMs <= 0) {
            std::fputs("sorayu-bare-window: --repaint-every takes a number of ms above 0\n",
                       stderr);
            return 2;
        }
    } else if (args.size() != 1) {
        std::fputs("usage: sorayu-bare-window [--repaint-every MS]\n", stderr);
        return 2;
    }
    ReelBoxes window;
    window.setWindowTitle(QStringLiteral("Sorayu bare window"));
    window.resize(709, 666);
    window.show();
    QTimer timer;
    if (repaintMs > 0) {
        timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer, &QTimer::timeout, &window, &ReelBoxes::step);
        timer.start(repaintMs);
    }
    return QApplication::exec();
}
