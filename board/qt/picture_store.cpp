#include "board/qt/picture_store.h"

#include <QThreadPool>
#include <QtGlobal>
#include <cmath>
#include <cstdio>
#include <memory>

#include "board/qt/qt_convert.h"

namespace sorayu {

namespace {

// Sizes come from a few reel and parade geometries; a bound keeps a long
// session from holding every size it ever met.
constexpr qsizetype kMaxCachedPixmaps = 256;

// The background the window opens with; the others can wait for the worker.
constexpr AssetId kFirstBackground = sceneAsset(1);

QImage readPicture(const QString& path, AssetId a) {
    QImage img(path);
    if (img.isNull()) {
        std::fprintf(stderr, "sorayu: picture %s is missing; it will not be drawn\n",
                     qPrintable(path));
        return img;
    }
    // Backgrounds are opaque and large: three bytes a pixel instead of four keeps
    // twenty of them in a quarter less memory. Everything else keeps real alpha.
    const bool scene = a.index >= kSceneAssetBase && a.index < kSceneAssetBase + 20;
    return img.convertToFormat(scene ? QImage::Format_RGB16 : QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

QString PictureStore::pathOf(const QString& root, AssetId a) {
    return root + QLatin1Char('/') + toQString(assetPath(a));
}

PictureStore::PictureStore(const QString& root) {
    for (std::size_t i = 0; i < kAssetPaths.size(); ++i) {
        const AssetId a{static_cast<std::uint8_t>(i)};
        if (!isLate(a)) images_[i] = readPicture(pathOf(root, a), a);
    }
    // Each late slot is written once by the task and read only after waiting for it.
    // The task runs on Qt's own pool, so the picture conversions inside it run on
    // its thread alone instead of waiting for further pool threads.
    auto done = std::make_shared<std::promise<void>>();
    latePictures_ = done->get_future();
    QThreadPool::globalInstance()->start([this, root, done] {
        for (std::size_t i = 0; i < kAssetPaths.size(); ++i) {
            const AssetId a{static_cast<std::uint8_t>(i)};
            if (isLate(a)) images_[i] = readPicture(pathOf(root, a), a);
        }
        done->set_value();
    });
}

PictureStore::~PictureStore() {
    if (latePictures_.valid()) latePictures_.wait();
}

bool PictureStore::isLate(AssetId a) const {
    // Only what the window shows as it opens is read before it shows.
    return !(a == kFirstBackground || a == symbolAsset(1) || a == symbolAsset(2) ||
             a == symbolAsset(3));
}

const QImage& PictureStore::image(AssetId a) const {
    if (isLate(a) && latePictures_.valid()) latePictures_.get();
    return images_[a.index];
}

QPixmap PictureStore::scaled(AssetId a, QSizeF logical, qreal dpr) {
    const QImage& src = image(a);
    if (src.isNull()) return {};
    const int w = static_cast<int>(std::lround(logical.width() * dpr));
    const int h = static_cast<int>(std::lround(logical.height() * dpr));
    if (w <= 0 || h <= 0) return {};
    const Key key{a.index, w, h, static_cast<int>(std::lround(dpr * 100.0))};
    if (auto it = cache_.constFind(key); it != cache_.constEnd()) return *it;

    QPixmap pm =
        QPixmap::fromImage(src.size() == QSize(w, h)
                               ? src
                               : src.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    pm.setDevicePixelRatio(dpr);
    if (cache_.size() >= kMaxCachedPixmaps) cache_.clear();
    cache_.insert(key, pm);
    return pm;
}

}  // namespace sorayu
