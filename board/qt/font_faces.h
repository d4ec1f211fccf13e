#pragma once
// The design's Japanese face names mapped to faces installed here. The names
// stay in the model; Qt resolves them through substitutions.

#include <QFont>
#include <QStringList>

#include "board/element.h"

namespace sorayu {

// Maps each design face to installed substitutes; faces that are missing are
// replaced by any installed family with Japanese glyphs. Needs a QGuiApplication.
void installFontSubstitutes();

// The installed families a design face resolves to, best first.
QStringList substitutesFor(std::string_view designFace);

// The face, size (points at 96 dpi, as pixels) and style of a FontSpec.
QFont fontFor(const FontSpec& font);

}  // namespace sorayu
