#pragma once
// Finished pixels of a part of the face, kept for when the part shows the same
// scene again. The titles blink between two colours ten times a second from a
// reach on, and each blink would otherwise draw their glyphs, the huge "S" over
// one of them and the background beneath all over again, though each title only
// ever shows one of two pictures there.
//
// A scene is everything that decides a part's pixels: where the part is, the
// device's ratio and pixel format, the face's size, the background and every
// element painted there, in paint order, compared whole. Equal scenes paint equal pixels, so a
// kept part is never stale; a changed element only makes a new scene.

#include <QImage>
#include <QRect>
#include <cstddef>
#include <list>
#include <utility>
#include <vector>

#include "board/element.h"

namespace sorayu {

struct PartScene {
    QRect part;
    qreal ratio = 1.0;
    QImage::Format format = QImage::Format_RGB32;  // of what is painted on
    QSize face;
    PictureHandle background;
    std::vector<std::pair<std::uint16_t, Element>> elements;  // index, state
    friend bool operator==(const PartScene&, const PartScene&) = default;
};

class KeptParts {
  public:
    // The pixels kept for `scene`, or null.
    const QImage* find(const PartScene& scene);
    // Keeps `pixels` for `scene`; the least recently used go past the bound.
    const QImage& keep(PartScene scene, QImage pixels);

  private:
    // Seven titles in two colours each, and room for the counters that change.
    static constexpr std::size_t kMaxKept = 32;
    std::list<std::pair<PartScene, QImage>> kept_;  // most recently used first
};

}  // namespace sorayu
