#pragma once
// A label's caption laid out once and drawn many times. Shaping and laying out
// Japanese text costs more than drawing its glyphs, and the labels that repaint
// most (the names riding the parade) keep their text while they move, so the
// layout is kept until the caption, the font or the box size changes.

#include <QFont>
#include <QRectF>
#include <QString>
#include <QTextLayout>
#include <memory>
#include <string>

#include "board/element.h"
#include "window/face/placed_pictures.h"

class QPainter;

namespace sorayu {

class LabelText {
  public:
    // Draws `e`'s caption centred on one line in `box`, exactly as
    // QPainter::drawText(box, Qt::AlignCenter | Qt::TextSingleLine, caption)
    // would, with the font condensed to fit the box. The caller clips to `box`;
    // `ratio` is the device pixel ratio of what `p` paints on. The caption is
    // drawn once into `placed` and copied from there where that gives the same
    // pixels: a parade name rides through many frames, and a copy costs less than
    // blending its glyphs, let alone filling the outlines of text too large for
    // Qt's glyph cache.
    void draw(QPainter& p, const Element& e, const QRectF& box, qreal ratio,
              PlacedPictures& placed);

  private:
    bool matches(const Element& e, const QRectF& box) const;
    void layOut(const Element& e, const QRectF& box);
    bool glyphsKeepTheirBlend(qreal ratio) const;
    QRectF keptExtent(bool outlined) const;
    void render(QPainter& q, QPointF origin, const QColor& fore) const;
    void drawKept(QPainter& p, PlacedPictures& placed, qint64 id, QPointF at, qreal ratio,
                  const QColor& fore, bool outlined) const;

    std::string caption_;
    FontSpec font_;
    QSizeF size_;
    std::unique_ptr<QTextLayout> layout_;
    QPointF offset_;       // of the line from the box's top left
    qint64 placedId_ = 0;  // the layout's pixels kept in PlacedPictures
};

// The design's faces are proportional where the substitutes are not, so a caption
// that would overrun its box is condensed to fit rather than cut off.
QFont fittedFont(QFont font, const QString& text, double width);

}  // namespace sorayu
