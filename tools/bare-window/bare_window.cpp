// A plain empty window of the program's client size: the baseline the program's
// start-up time and memory are compared against.
//
// With --repaint-every MS it also repaints the three reels' boxes every MS ms,
// each time blitting the other of two pictures the size of a reel's symbol, at
// the screen's pixels and in the format the game keeps its symbols in, painted on
// the wake as the game's face is: the least a window showing the reels step can
// cost, for comparing the game's CPU share against (tools/measure-floor.sh). The
// window is first painted in a flat colour and the pictures are made on the first
// step, so without the option it starts and stays as light as a bare window.

#include <QApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdio>

#include "board/face_design.h"

namespace {

constexpr int kReelPx = sorayu::kReelSize / sorayu::kTwipsPerPixel;

QRect reelBox(sorayu::Twips left) {
    return {left / sorayu::kTwipsPerPixel, sorayu::kReelTop / sorayu::kTwipsPerPixel, kReelPx,
            kReelPx};
}

// A symbol-sized picture, opaque, at `ratio` device pixels a logical pixel: a
// plain copy onto the screen, as the game's symbols are once the store scaled them.
QPixmap symbolLike(qreal ratio, const QColor& from, const QColor& to) {
    const int side = qRound(kReelPx * ratio);
    QImage image(side, side, QImage::Format_RGB32);
    QPainter q(&image);
    QLinearGradient shade(0, 0, side, side);
    shade.setColorAt(0, from);
    shade.setColorAt(1, to);
    q.fillRect(image.rect(), shade);
    q.end();
    QPixmap picture = QPixmap::fromImage(std::move(image));
    picture.setDevicePixelRatio(ratio);
    return picture;
}

class ReelBoxes final : public QWidget {
  public:
    void step() {
        ++steps_;
        QRegion boxes;
        for (const sorayu::Twips left : sorayu::kReelHomeLeft)
            boxes += reelBox(left);
        repaint(boxes);
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter p(this);
        if (steps_ == 0) {
            for (const QRect& r : event->region())
                p.fillRect(r, QColor(0xe0, 0xa0, 0x20));
            return;
        }
        const qreal ratio = devicePixelRatioF();
        if (pictures_[0].isNull() || pictures_[0].devicePixelRatio() != ratio)
            pictures_ = {symbolLike(ratio, QColor(0x20, 0x60, 0xc0), QColor(0xe0, 0xa0, 0x20)),
                         symbolLike(ratio, QColor(0xe0, 0xa0, 0x20), QColor(0x20, 0x60, 0xc0))};
        const QPixmap& picture = pictures_[steps_ % 2];
        for (const sorayu::Twips left : sorayu::kReelHomeLeft) {
            const QRect box = reelBox(left);
            if (event->region().intersects(box)) p.drawPixmap(box.topLeft(), picture);
        }
    }

  private:
    unsigned long steps_ = 0;
    std::array<QPixmap, 2> pictures_;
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
    // As the game's face: every pixel of a repaint is painted, so Qt need not
    // clear the boxes first. The plain window stays as Qt makes it.
    if (repaintMs > 0) window.setAttribute(Qt::WA_OpaquePaintEvent);
    window.show();
    QTimer timer;
    if (repaintMs > 0) {
        timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer, &QTimer::timeout, &window, &ReelBoxes::step);
        timer.start(repaintMs);
    }
    return QApplication::exec();
}
