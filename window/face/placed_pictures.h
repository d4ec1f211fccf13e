#pragma once
// How a picture reaches the device's pixels, and the one place that decides
// whether a draw is filtered.
//
// Pictures are held at the device's own pixels (PictureStore), so a picture
// placed on whole device pixels is a plain copy, unfiltered: filtering there
// changes no pixel, yet sends the blit down the raster engine's span-by-span
// path, and a large one across its thread pool. The face is laid out in twips,
// though: a stopped reel's grown symbol sits two thirds of a pixel off the grid,
// a parade picture moves in steps of 8⅔ pixels, and at 1.5x half the logical
// pixels end inside a device pixel. Such a picture is drawn smoothly once, at
// its fraction of a device pixel, into an image that starts on a whole device
// pixel, and that image is copied on every later frame. Captions are kept the
// same way where their blend onto a clear image is their blend onto the face
// (label_text.cpp says where).

#include <QCache>
#include <QImage>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <functional>

class QPainter;

namespace sorayu {

// Whether a point, or every side of a box, in logical pixels falls on a whole
// device pixel at `ratio`.
bool onDevicePixels(QPointF logical, qreal ratio);
bool onDevicePixels(const QRectF& logical, qreal ratio);
// The device pixels `logical` touches, each whole, in device pixels.
QRectF wholeDevicePixels(const QRectF& logical, qreal ratio);

// Turns filtering of the blits that follow on or off. Only a change reaches the
// painter: Qt's raster engine redoes its pen and brush set-up at every call,
// changed or not, and the face draws hundreds of pictures a second. Every image
// drawn on the face sets its filtering through this first, so none depends on
// what was drawn before it.
void setFiltered(QPainter& p, bool filtered);

class PlacedPictures {
  public:
    // What a kept image shows, for telling kept images apart.
    struct Source {
        enum class Kind : quint8 { Picture, Caption };
        Kind kind;
        qint64 id;            // a picture's QPixmap::cacheKey, or newCaptionId()
        quint32 variant = 0;  // a caption's colour
        friend bool operator==(const Source&, const Source&) = default;
    };
    // A fresh id for a caption's layout.
    static qint64 newCaptionId();

    // Draws `picture` (held at `ratio` device pixels per logical pixel) with its
    // top left at `at`, in logical pixels, as a smooth draw placed there would.
    void draw(QPainter& p, const QPixmap& picture, QPointF at, qreal ratio);

    // Draws, from a kept image, what `render(q, origin)` paints into a clear
    // image with `at` at `origin`: the same pixels as painting it at `at`
    // directly, where its blend onto a clear image is the blend onto the face.
    // `extent` bounds what it paints, relative to `at`, in logical pixels.
    void draw(QPainter& p, Source what, const QRectF& extent, QPointF at, qreal ratio,
              const std::function<void(QPainter& q, QPointF origin)>& render);

    // Copies `source` (in the device pixels of `image`) onto `target` (logical),
    // as the background's parts are copied.
    static void copy(QPainter& p, const QRectF& target, const QPixmap& image, const QRectF& source,
                     qreal ratio);

  private:
    struct Key {
        Source source;
        int phaseX;  // the fraction of a device pixel, in 1/960ths
        int phaseY;
        int ratioPercent;
        friend bool operator==(const Key&, const Key&) = default;
        friend size_t qHash(const Key& k, size_t seed = 0) {
            return qHashMulti(seed, static_cast<int>(k.source.kind), k.source.id, k.source.variant,
                              k.phaseX, k.phaseY, k.ratioPercent);
        }
    };

    // What a face shows stays small: fourteen symbols on three reels, six parade
    // pictures at three phases, some fifty captions, the titles in two colours; all
    // of it about 2 MB at 2x. Past this many bytes the least recently drawn go
    // first, so captions that change with every spin cannot push out the rest.
    static constexpr qsizetype kMaxKeptBytes = qsizetype{8} << 20;
    QCache<Key, QImage> kept_{kMaxKeptBytes};
};

}  // namespace sorayu
