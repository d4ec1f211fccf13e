#pragma once
// The face's pictures: each embedded file is read once at start, in the variant
// the screen's device pixel ratio needs. Symbols and effects are held as pixels,
// with scaled copies kept per target size and ratio, because the reels repaint
// many times a second at a handful of sizes. Backgrounds are held as their
// compressed files and decoded when one is put up (the opening one ahead, on the
// worker): twenty of them as pixels would take 30 MB at 1x and 120 MB at 2x, and
// only one is ever on show.

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QSizeF>
#include <QString>
#include <array>
#include <atomic>
#include <future>
#include <optional>

#include "board/picture_assets.h"

namespace sorayu {

class PictureStore {
  public:
    // Reads every picture under `root` (the embedded ":/assets" in the program)
    // for a screen of device pixel ratio `ratio`: above 1 the twice-the-pixels
    // variants (`name@2x`) where there are any. A missing or unreadable file is
    // reported once on stderr and is never drawn; a missing 2x variant falls back
    // to the 1x file. Every picture is read on a worker, the backgrounds' files
    // and the symbols the window opens with (1 to 3) first, while the window is
    // built and shown. A picture asked for before it is read is waited for.
    explicit PictureStore(const QString& root = QStringLiteral(":/assets"),
                          qreal ratio = primaryScreenRatio());
    ~PictureStore();
    PictureStore(const PictureStore&) = delete;
    PictureStore& operator=(const PictureStore&) = delete;

    // The ratio of the primary screen, where the window opens; 1 without a screen.
    static qreal primaryScreenRatio();
    // The ratio the pictures were read for.
    qreal ratio() const { return ratio_; }

    // Whether the worker has read every picture, so no call below will wait.
    bool allRead() const;

    // Whether the picture was read (for a background: its file, not yet decoded).
    bool has(AssetId a) const;
    // The picture as read, its own device pixel ratio set. A background is
    // decoded on every call, at exactly ratio() device pixels per logical pixel in
    // full 8-bit colour, so it is drawn unscaled: ask once per background put up.
    // The one the window opens with is decoded on the worker, with the first
    // symbols (which are therefore not ready before it), and handed over at the
    // first call for it. Called from the window's thread only.
    QImage image(AssetId a) const;
    // The picture's size in logical pixels; for a background, read from its header.
    QSize naturalSize(AssetId a) const;

    // The picture smoothly scaled to fill `logical` at `dpr`, straight from the
    // pixels read; a null pixmap when the picture is missing.
    QPixmap scaled(AssetId a, QSizeF logical, qreal dpr);

    // A background as read at start: its file's bytes and what its header says.
    struct Encoded {
        QByteArray bytes;
        qreal fileRatio = 1.0;  // 2 for a twice-the-pixels file
        QSize logical;          // empty when the file is missing or unreadable
    };
    // How every picture's bytes are read, whatever file they come from (the
    // embedded ones here, anything in the fuzz target). A background's file with
    // its header read, the pixels left for later: nothing when no image reader
    // knows it, it has no pixels, or it is far larger than the face.
    static std::optional<Encoded> encodedOf(QByteArray bytes, qreal fileRatio);
    // A background decoded at exactly `ratio` device pixels per logical pixel in
    // the screen's own layout; null when its pixels do not decode.
    static QImage decodedAt(const Encoded& e, qreal ratio);
    // A symbol's or effect's pixels, in the format they are held in.
    static QImage heldFormat(QImage img);

    static QString pathOf(const QString& root, AssetId a);
    // The twice-the-pixels variant's path (`name@2x.ext`); empty for pictures
    // that have none because the window never shows them enlarged.
    static QString pathOf2x(const QString& root, AssetId a);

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
    // A background's file as read, waiting for the worker if it has not read it yet.
    const Encoded& encoded(AssetId a) const;
    // A symbol's or effect's pixels, waiting for the worker if it has not read it yet.
    const QImage& held(AssetId a) const;
    QImage read(const QString& root, AssetId a) const;
    Encoded readEncoded(const QString& root, AssetId a) const;
    QImage decode(AssetId a) const;

    qreal ratio_;
    static constexpr std::size_t kSceneCount = kNijiAssetBase - kSceneAssetBase;
    std::array<QImage, kAssetPaths.size()> images_;  // all but the backgrounds
    std::array<Encoded, kSceneCount> encoded_;       // the backgrounds, by scene index
    QHash<Key, QPixmap> cache_;
    // The opening background, decoded ahead; given up at the first image() call
    // for a background, and handed over if that call is for it.
    mutable std::optional<QImage> openingBackground_;
    mutable std::future<void> firstPictures_;  // the ones the window opens with
    mutable std::future<void> latePictures_;   // all the others
    // Set when the store goes away first: the worker stops after the picture in
    // hand, so closing the window soon after it opens does not wait for them all.
    std::atomic<bool> stopReading_{false};
};

}  // namespace sorayu
