#pragma once
// How readable the face's captions are on a background: which device pixels are
// each caption's glyphs, and the WCAG contrast of the caption's colours against
// what lies under them. The glyph maps are also written out for the picture
// generator's own check, which measures the same figures on the pictures it draws.

#include <QImage>
#include <QJsonDocument>
#include <string>
#include <vector>

#include "board/board_view.h"
#include "window/face/picture_store.h"

namespace sorayu::test {

// A caption of the face, the colours it takes during play and the contrast it needs.
struct Caption {
    std::string name;
    ElementId id;
    const char* group;
    std::vector<Rgb> colours;
    double minContrast;
};

// Every caption that lies on the background, with its needs.
const std::vector<Caption>& facedCaptions();

// The share of a caption's glyph pixels that must reach its contrast.
inline constexpr double kReadableShare = 0.95;

// The face's design state as play shows it: value cells filled with wide text,
// the kakuhen indicator shown.
BoardView playedFace();

// Which caption each device pixel is a glyph pixel of (caption index + 1; 0 for
// none), as 8-bit grey. A glyph pixel is one the caption's text covers at least
// half: found by painting every caption once in white and once in black, on the
// plain button face rather than a background.
QImage glyphMap(PictureStore& store, qreal dpr);

// WCAG 2 relative luminance of an sRGB colour, and the contrast ratio of two.
double relativeLuminance(Rgb c);
double contrastRatio(Rgb a, Rgb b);

// The contrast that at least kReadableShare of the glyph pixels reach: the caption's
// colour `fore` against `ground` at the pixels `glyphs` marks with `index` + 1.
double readableContrast(const QImage& glyphs, int index, const QImage& ground, Rgb fore);

// The captions' names, groups, colours and needs, as the generator's check reads them.
QJsonDocument captionsJson();

}  // namespace sorayu::test
