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

class QPainter;

namespace sorayu {

class LabelText {
  public:
    // Draws `e`'s caption centred on one line in `box`, exactly as
    // QPainter::drawText(box, Qt::AlignCenter | Qt::TextSingleLine, caption)
    // would, with the font condensed to fit the box. The caller clips to `box`.
    void draw(QPainter& p, const Element& e, const QRectF& box);

  private:
    bool matches(const Element& e, const QRectF& box) const;
    void layOut(const Element& e, const QRectF& box);

    std::string caption_;
    FontSpec font_;
    QSizeF size_;
    std::unique_ptr<QTextLayout> layout_;
    QPointF offset_;  // of the line from the box's top left
};

}  // namespace sorayu
