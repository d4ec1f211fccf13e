#pragma once
// The model's units in Qt's terms: twips become logical pixels as floating point,
// so a device pixel ratio above 1 keeps sub-pixel positions.

#include <QColor>
#include <QRectF>
#include <QString>

#include "board/element.h"

namespace sorayu {

constexpr double kTwipsPerPixelF = static_cast<double>(kTwipsPerPixel);

inline double toPixels(Twips t) {
    return static_cast<double>(t) / kTwipsPerPixelF;
}

inline QRectF toRectF(const Geometry& g) {
    return {toPixels(g.left), toPixels(g.top), toPixels(g.width), toPixels(g.height)};
}

inline QColor toColor(Rgb c) {
    return {c.r, c.g, c.b};
}

inline QString toQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace sorayu
