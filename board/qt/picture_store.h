#pragma once
// The face's pictures as pixels: each embedded file is read once at start, and
// scaled copies are kept per target size and device pixel ratio, because the
// reels repaint many times a second at a handful of sizes.

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QSizeF>
#include <QString>
#include <array>
#include <future>

#include "board/picture_assets.h"

namespace sorayu {

class PictureStore {
  public:
    // Reads every picture under `root` (the embedded ":/assets" in the program).
    // A missing or unreadable file is reported once on stderr and is never drawn.
    // What the window shows as it opens (the first background, symbols 1 to 3) is
    // read before this returns; everything else is read on a worker meanwhile, so
    // the window shows sooner, and a picture asked for early is waited for.
    explicit PictureStore(const QString& root = QStringLiteral(":/assets"));
    ~PictureStore();
    PictureStore(const PictureStore&) = delete;
    PictureStore& operator=(const PictureStore&) = delete;

    bool has(AssetId a) const { return !image(a).isNull(); }
    const QImage& image(AssetId a) const;
    // The picture's own size in logical pixels (one image pixel each).
    QSize naturalSize(AssetId a) const { return image(a).size(); }

    // The picture smoothly scaled to fill `logical` at `dpr`; a null pixmap when
    // the picture is missing.
    QPixmap scaled(AssetId a, QSizeF logical, qreal dpr);

    static QString pathOf(const QString& root, AssetId a);

  private:
    struct Key {
        std::uint8_t asset;
        int width;  // device pixels
        int height;
        int dprPercent;
        friend bool operator==(const Key&, const Key&) = default;
        friend size_t qHash(const Key& k, size_t seed = 0) {
            return qHashMulti(seed, k.asset, k.width, k.height, k.dprPercent);
        }
    };

    bool isLate(AssetId a) const;

    std::array<QImage, kAssetPaths.size()> images_;
    QHash<Key, QPixmap> cache_;
    mutable std::future<void> latePictures_;  // the pictures still being read
};

}  // namespace sorayu
