#include "window_fixture.h"

#include <QDir>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>

#include "board/face_design.h"
#include "window/face/board_widget.h"
#include "window/face/qt_convert.h"

namespace sorayu::test {

PictureStore& WindowTest::sharedPictures() {
    static PictureStore store;
    return store;
}

WindowTest::WindowTest()
    : window(std::make_unique<BoardWindow>(*s.m, pictures,
                                           QUrl(QStringLiteral("https://home.test/")),
                                           [this](const QUrl& u) { opened.push_back(u); })) {}

QImage WindowTest::render() {
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void WindowTest::saveGrab(const QImage& img, const char* name) const {
    const QString dir = QStringLiteral(SORAYU_GRAB_DIR);
    QDir().mkpath(dir);
    img.save(dir + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
}

QImage WindowTest::expectedPicture(ElementId e) {
    const BoardView& b = s.m->board;
    const QRectF box = toRectF(b.element(e).geo);
    return pictures.scaled(b.assetOf(b.element(e).picture), box.size(), 1.0).toImage();
}

QColor WindowTest::backgroundAt(QPoint p) const {
    const BoardView& b = s.m->board;
    const QImage& bg = pictures.image(b.assetOf(b.background()));
    // The store may hold it at more than one pixel per logical pixel.
    const QPoint px = (QPointF(p) * bg.devicePixelRatio()).toPoint();
    if (!bg.rect().contains(px)) return toColor(kButtonFace);
    return bg.pixelColor(px);
}

PictureStore& storeAt(qreal ratio) {
    static std::map<int, std::unique_ptr<PictureStore>> stores;
    auto& store = stores[static_cast<int>(std::lround(ratio * 100))];
    if (!store) store = std::make_unique<PictureStore>(QStringLiteral(":/assets"), ratio);
    return *store;
}

QImage renderFace(const BoardView& b, PictureStore& store, qreal dpr) {
    BoardWidget face(b, store);
    face.resize(designClientSize());
    const QSize device = (QSizeF(face.size()) * dpr).toSize();
    QImage shot(device, QImage::Format_RGB32);
    shot.fill(Qt::magenta);
    shot.setDevicePixelRatio(dpr);
    face.render(&shot);
    shot.setDevicePixelRatio(1.0);
    return shot;
}

int colorDistance(QColor a, QColor b) {
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                     std::abs(a.blue() - b.blue())});
}

}  // namespace sorayu::test
