#pragma once
// The design's Japanese face names mapped to faces installed here. The names
// stay in the model; Qt resolves them through substitutions.

#include <QFont>
#include <QStringList>
#include <thread>

#include "board/element.h"

namespace sorayu {

// Reads the system's font configuration on a thread of its own, begun before the
// application connects to the display: parsing fontconfig's files and loading its
// caches took a third of the time from start to the window's first paint, and
// nothing on screen needs it until the first caption. wait() (or the destructor)
// joins the thread; call it before the first use of fonts, so that Qt finds the
// configuration ready rather than reading it a second time.
class FontConfigReader {
  public:
    FontConfigReader();
    ~FontConfigReader();
    FontConfigReader(const FontConfigReader&) = delete;
    FontConfigReader& operator=(const FontConfigReader&) = delete;
    void wait();

  private:
    std::thread thread_;
};

// Maps each design face to installed substitutes; faces that are missing are
// replaced by any installed family with Japanese glyphs. Needs a QGuiApplication.
void installFontSubstitutes();

// The installed families a design face resolves to, best first.
QStringList substitutesFor(std::string_view designFace);

// The face, size (points at 96 dpi, as pixels) and style of a FontSpec.
// At `zoom` times the design's size.
QFont fontFor(const FontSpec& font, qreal zoom = 1.0);

}  // namespace sorayu
