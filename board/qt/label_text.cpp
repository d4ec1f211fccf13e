#include "board/qt/label_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLine>
#include <QTextOption>
#include <algorithm>
#include <cmath>

#include "board/qt/font_faces.h"
#include "board/qt/qt_convert.h"

namespace sorayu {

namespace {

// The design's faces are proportional where the substitutes are not, so a caption
// that would overrun its box is condensed to fit rather than cut off.
constexpr int kMinStretchPercent = 60;

QFont fittedFont(QFont font, const QString& text, double width) {
    const double advance = QFontMetricsF(font).horizontalAdvance(text);
    if (advance <= width || advance <= 0.0) return font;
    const int stretch = static_cast<int>(std::floor(100.0 * width / advance));
    font.setStretch(std::max(stretch, kMinStretchPercent));
    return font;
}

bool sameFont(const FontSpec& a, const FontSpec& b) {
    return a.family == b.family && a.points == b.points && a.bold == b.bold && a.italic == b.italic;
}

// One line too wide to wrap, as QPainter::drawText lays out a single line.
constexpr qreal kUnboundedLineWidth = 0x01000000;

}  // namespace

bool LabelText::matches(const Element& e, const QRectF& box) const {
    return layout_ && caption_ == e.caption && sameFont(font_, e.font) && size_ == box.size();
}

void LabelText::layOut(const Element& e, const QRectF& box) {
    caption_ = e.caption;
    font_ = e.font;
    size_ = box.size();
    const QString text = toQString(e.caption);
    const QFont font = fittedFont(fontFor(e.font), text, box.width());

    // The same steps QPainter::drawText takes for one centred line, so the glyphs
    // land on the same pixels: left-aligned layout, trailing spaces counted, the
    // line placed at the top, then the line centred in the box by its advance.
    layout_ = std::make_unique<QTextLayout>(text, font);
    QTextOption option;
    option.setAlignment(Qt::AlignLeft);
    option.setFlags(option.flags() | QTextOption::IncludeTrailingSpaces);
    layout_->setTextOption(option);
    layout_->setCacheEnabled(true);
    layout_->beginLayout();
    QTextLine line = layout_->createLine();
    if (line.isValid()) {
        line.setLineWidth(kUnboundedLineWidth);
        line.setPosition(QPointF(0.0, 0.0));
    }
    layout_->endLayout();
    if (!line.isValid()) {
        offset_ = {};
        return;
    }
    const qreal height = line.ascent() + line.descent();
    offset_ = QPointF((box.width() - line.horizontalAdvance()) / 2, (box.height() - height) / 2);
}

void LabelText::draw(QPainter& p, const Element& e, const QRectF& box) {
    if (e.caption.empty()) return;
    if (!matches(e, box)) layOut(e, box);
    if (layout_->lineCount() == 0) return;
    p.setPen(toColor(e.fore));
    layout_->lineAt(0).draw(&p, box.topLeft() + offset_);
}

}  // namespace sorayu
