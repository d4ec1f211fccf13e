#pragma once
// A label's caption laid out once and drawn many times. Shaping and laying out
// Japanese text costs more than drawing its glyphs, and the labels that repaint
// most (the names riding the parade) keep their text while they move, so the
// layout is kept until the caption, the font or the box size changes.

#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QTextLayout>
#include <array>
#include <memory>
#include <string>

#include "board/element.h"

class QPainter;

namespace sorayu {

class LabelText {
  public:
    // Draws `e`'s caption centred on one line in `box`, exactly as
    // QPainter::drawText(box, Qt::AlignCenter | Qt::TextSingleLine, caption)
    // would, with the font condensed to fit the box. The caller clips to `box`;
    // `ratio` is the device pixel ratio of what `p` paints on.
    void draw(QPainter& p, const Element& e, const QRectF& box, qreal ratio);

  private:
    bool matches(const Element& e, const QRectF& box) const;
    void layOut(const Element& e, const QRectF& box);
    void drawOutlined(QPainter& p, const Element& e, QPointF at, qreal ratio);

    std::string caption_;
    FontSpec font_;
    QSizeF size_;
    std::unique_ptr<QTextLayout> layout_;
    QPointF offset_;  // of the line from the box's top left

    // Text too large for Qt's glyph cache is filled as outlines on every paint.
    // Those pixels are kept: the caption filled once onto a clear image, whose
    // premultiplied pixels blend onto the face exactly as the fill itself does.
    // One image per colour for the two colours the title lights blink between.
    struct Outlined {
        QImage image;
        QPointF devicePhase;  // where the line sat within a device pixel
        qreal ratio = 0;
        Rgb fore;
    };
    std::array<Outlined, 2> outlined_;
    std::size_t nextOutlined_ = 0;  // the slot a new colour takes
};

// The design's faces are proportional where the substitutes are not, so a caption
// that would overrun its box is condensed to fit rather than cut off.
QFont fittedFont(QFont font, const QString& text, double width);

}  // namespace sorayu
