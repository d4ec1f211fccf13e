#include "window/face/picture_store.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QScreen>
#include <QThreadPool>
#include <QtGlobal>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <utility>

#include "board/face_design.h"
#include "window/face/qt_convert.h"

namespace sorayu {

namespace {

// Sizes come from a few reel and parade geometries; a bound keeps a long
// session from holding every size it ever met.
constexpr qsizetype kMaxCachedPixmaps = 256;

bool isScene(AssetId a) {
    return a.index >= kSceneAssetBase && a.index < kNijiAssetBase;
}

// Symbols, scenes and rainbow frames: the window shows them with more pixels than
// their 1x files have on a 2x screen. The weather and parade pictures are drawn
// shrunk and have no variant.
bool has2x(AssetId a) {
    return a.index < kWeatherAssetBase;
}

std::optional<QImage> readFile(const QString& path, qreal fileRatio) {
    QImage img(path);
    if (img.isNull()) return std::nullopt;
    img.setDevicePixelRatio(fileRatio);
    return img;
}

// The variant a screen of device pixel ratio `ratio` needs, through `load(path,
// fileRatio)`: above 1x the nearest larger set is the 2x one (1.5x and 3x scale
// it), and a missing 2x file falls back to the 1x file. What is missing is
// reported once on stderr.
template <typename Load>
auto readVariant(const QString& root, AssetId a, qreal ratio, Load load) {
    const bool want2x = ratio > 1.0 && has2x(a);
    auto got = want2x ? load(PictureStore::pathOf2x(root, a), 2.0) : std::nullopt;
    if (got) return got;
    got = load(PictureStore::pathOf(root, a), 1.0);
    if (!got)
        std::fprintf(stderr, "sorayu: picture %s is missing; it will not be drawn\n",
                     qPrintable(PictureStore::pathOf(root, a)));
    else if (want2x)
        std::fprintf(stderr, "sorayu: picture %s is missing; the 1x picture is drawn enlarged\n",
                     qPrintable(PictureStore::pathOf2x(root, a)));
    return got;
}

// What Qt's image readers decode at most (QImageReader::allocationLimit): a picture larger
// at four bytes a pixel is refused as they would refuse it, before it is scaled up.
bool withinAllocationLimit(QSize pixels) {
    const qint64 bytes = qint64{pixels.width()} * pixels.height() * 4;
    return bytes <= qint64{QImageReader::allocationLimit()} * 1024 * 1024;
}

// A background is laid out at its header's size from the face's corner, and only
// the part within the face is ever shown: one more than twice the face's size in
// either direction is none of this face's, though a few bytes could claim it.
bool fitsTheFace(QSize logical) {
    return logical.width() <= 2 * kClientWidthTwips / kTwipsPerPixel &&
           logical.height() <= 2 * kClientHeightTwips / kTwipsPerPixel;
}

std::size_t sceneIndex(AssetId a) {
    return static_cast<std::size_t>(a.index - kSceneAssetBase);
}

}  // namespace

QString PictureStore::pathOf(const QString& root, AssetId a) {
    return root + QLatin1Char('/') + toQString(assetPath(a));
}

QString PictureStore::pathOf2x(const QString& root, AssetId a) {
    if (!has2x(a)) return {};
    const QString path = pathOf(root, a);
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
}

qreal PictureStore::primaryScreenRatio() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->devicePixelRatio() : 1.0;
}

QImage PictureStore::heldFormat(QImage img) {
    // Opaque pictures (symbols) take three bytes a pixel: full 8-bit colour in
    // three quarters of the memory of four. Converted in place, so a picture
    // never exists twice while it is read.
    const QImage::Format format =
        img.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB888;
    return std::move(img).convertToFormat(format);
}

QImage PictureStore::read(const QString& root, AssetId a) const {
    std::optional<QImage> img = readVariant(root, a, ratio_, readFile);
    if (!img) return {};
    return heldFormat(std::move(*img));
}

std::optional<PictureStore::Encoded> PictureStore::encodedOf(QByteArray bytes, qreal fileRatio) {
    // The header alone tells a readable file and its size; the pixels wait until
    // the background is put up.
    Encoded e{std::move(bytes), fileRatio, {}};
    QBuffer buffer(&e.bytes);
    QImageReader reader(&buffer);
    const QSize pixels = reader.size();
    if (!reader.canRead() || pixels.isEmpty() || !withinAllocationLimit(pixels))
        return std::nullopt;
    e.logical = (QSizeF(pixels) / fileRatio).toSize();
    if (!fitsTheFace(e.logical)) return std::nullopt;
    return e;
}

PictureStore::Encoded PictureStore::readEncoded(const QString& root, AssetId a) const {
    auto load = [](const QString& path, qreal fileRatio) -> std::optional<Encoded> {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
        return encodedOf(file.readAll(), fileRatio);
    };
    return readVariant(root, a, ratio_, load).value_or(Encoded{});
}

QImage PictureStore::decodedAt(const Encoded& e, qreal ratio) {
    if (e.logical.isEmpty()) return {};
    // Drawn unscaled, so made exactly the screen's device pixels for the size the
    // face is laid out by, its header's: pixels that disagree with it (some formats
    // allow that) are scaled to it as well.
    const QSize device = (QSizeF(e.logical) * ratio).toSize();
    if (device.isEmpty() || !withinAllocationLimit(device)) return {};
    QImage img = QImage::fromData(e.bytes);
    if (img.isNull()) return img;
    if (img.size() != device)
        img = img.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    img.setDevicePixelRatio(ratio);
    // Four bytes a pixel, the screen's own layout: it is turned into a pixmap next.
    return std::move(img).convertToFormat(QImage::Format_RGB32);
}

QImage PictureStore::decode(AssetId a) const {
    const Encoded& e = encoded_[sceneIndex(a)];
    QImage img = decodedAt(e, ratio_);
    if (img.isNull() && !e.logical.isEmpty()) {
        // The header read, the pixels did not: a damaged file shows the face below.
        std::fprintf(stderr, "sorayu: background %s cannot be decoded; it will not be drawn\n",
                     assetPath(a).data());
    }
    return img;
}

PictureStore::PictureStore(const QString& root, qreal ratio) : ratio_(ratio > 0.0 ? ratio : 1.0) {
    // Every picture is read on a worker, the ones the window opens with first,
    // while this thread builds the window and the display maps it; the first paint
    // waits for those alone. The backgrounds' files come first of all: they are only
    // copied and their headers read, but the first header read loads Qt's image
    // plugins, which would otherwise hold up building the window. Each slot is
    // written once by the task and read only after waiting for its part. The task
    // runs on Qt's own pool, so the picture conversions inside it run on its
    // thread alone instead of waiting for further pool threads.
    auto first = std::make_shared<std::promise<void>>();
    auto done = std::make_shared<std::promise<void>>();
    firstPictures_ = first->get_future();
    latePictures_ = done->get_future();
    QThreadPool::globalInstance()->start([this, root, first, done] {
        auto readAll = [&](bool late) {
            for (std::size_t i = 0; i < kAssetPaths.size(); ++i) {
                const AssetId a{static_cast<std::uint8_t>(i)};
                if (stopReading_.load(std::memory_order_relaxed)) return;
                if (!isScene(a) && isLate(a) == late) images_[i] = read(root, a);
            }
        };
        for (std::size_t i = 0; i < kAssetPaths.size(); ++i) {
            const AssetId a{static_cast<std::uint8_t>(i)};
            if (stopReading_.load(std::memory_order_relaxed)) break;
            if (isScene(a)) encoded_[sceneIndex(a)] = readEncoded(root, a);
        }
        readAll(false);
        // The first paint's biggest single job, done here while the window is built.
        if (!stopReading_.load(std::memory_order_relaxed))
            openingBackground_ = decode(sceneAsset(kOpeningScene));
        first->set_value();
        readAll(true);
        done->set_value();
    });
}

PictureStore::~PictureStore() {
    stopReading_.store(true, std::memory_order_relaxed);
    if (firstPictures_.valid()) firstPictures_.wait();
    if (latePictures_.valid()) latePictures_.wait();
}

bool PictureStore::allRead() const {
    return !latePictures_.valid() ||
           latePictures_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

bool PictureStore::isLate(AssetId a) const {
    // The symbols the window shows as it opens are read first.
    return std::ranges::none_of(kOpeningSymbols, [a](int k) { return a == symbolAsset(k); });
}

const QImage& PictureStore::held(AssetId a) const {
    if (firstPictures_.valid()) firstPictures_.wait();
    if (isLate(a) && latePictures_.valid()) latePictures_.wait();
    return images_[a.index];
}

const PictureStore::Encoded& PictureStore::encoded(AssetId a) const {
    if (firstPictures_.valid()) firstPictures_.wait();
    return encoded_[sceneIndex(a)];
}

bool PictureStore::has(AssetId a) const {
    return isScene(a) ? !encoded(a).logical.isEmpty() : !held(a).isNull();
}

QImage PictureStore::image(AssetId a) const {
    if (!isScene(a)) return held(a);
    // Once the first pictures are in, the worker has written the slot. It is
    // given up at the first background asked for, whichever it is, so a scene
    // changed before the first paint does not keep it; a file that would not
    // decode is not decoded (and reported) again.
    if (firstPictures_.valid()) firstPictures_.wait();
    if (std::optional<QImage> ahead = std::exchange(openingBackground_, std::nullopt);
        ahead && a == sceneAsset(kOpeningScene))
        return std::move(*ahead);
    return decode(a);
}

QSize PictureStore::naturalSize(AssetId a) const {
    return isScene(a) ? encoded(a).logical : held(a).deviceIndependentSize().toSize();
}

QPixmap PictureStore::scaled(AssetId a, QSizeF logical, qreal dpr) {
    const int w = static_cast<int>(std::lround(logical.width() * dpr));
    const int h = static_cast<int>(std::lround(logical.height() * dpr));
    if (w <= 0 || h <= 0) return {};
    // Looked up before the source is touched: this runs for every picture of
    // every frame, and a background's source would be decoded.
    const Key key{a.index, w, h, static_cast<int>(std::lround(dpr * 100.0))};
    if (auto it = cache_.constFind(key); it != cache_.constEnd()) return *it;
    const QImage src = image(a);
    if (src.isNull()) return {};

    // Qt averages over the source area only for 32-bit pictures; a 24-bit one
    // would be sampled, losing detail, so it is widened first.
    const QImage wide = src.depth() == 24 ? src.convertToFormat(QImage::Format_RGB32) : src;
    QPixmap pm =
        QPixmap::fromImage(wide.size() == QSize(w, h) ? wide
                                                      : wide.scaled(w, h, Qt::IgnoreAspectRatio,
                                                                    Qt::SmoothTransformation));
    pm.setDevicePixelRatio(dpr);
    if (cache_.size() >= kMaxCachedPixmaps) cache_.clear();
    cache_.insert(key, pm);
    return pm;
}

}  // namespace sorayu
