#pragma once
// Pictures drawn once at the fraction of a device pixel where the face places
// them. The face is laid out in twips, so a stopped reel's grown symbol sits two
// thirds of a pixel off the pixel grid and a parade picture moves in steps of
// 8⅔ pixels.
// Drawn there directly, every frame filters every pixel of the picture again
// (and hands a large one to Qt's thread pool); drawn once into an image that
// starts on a whole device pixel, each frame is a plain copy of the same pixels.

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QPointF>

class QPainter;

namespace sorayu {

class PlacedPictures {
  public:
    // Draws `picture` (held at `ratio` device pixels per logical pixel) with its
    // top left at `at`, in logical pixels, as a smooth draw placed there would.
    void draw(QPainter& p, const QPixmap& picture, QPointF at, qreal ratio);

  private:
    struct Key {
        qint64 picture;  // QPixmap::cacheKey
        int phaseX;      // the fraction of a device pixel, in 1/960ths
        int phaseY;
        friend bool operator==(const Key&, const Key&) = default;
        friend size_t qHash(const Key& k, size_t seed = 0) {
            return qHashMulti(seed, k.picture, k.phaseX, k.phaseY);
        }
    };

    QHash<Key, QImage> placed_;
};

}  // namespace sorayu
