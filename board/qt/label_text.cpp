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

// One line too wide to wrap, as QPainter::drawText lays out a single line.
constexpr qreal kUnboundedLineWidth = 0x01000000;

// Qt's raster engine draws glyphs of this many device pixels or more as filled
// outlines rather than from its glyph cache (QT_MAX_CACHED_GLYPH_SIZE).
constexpr qreal kOutlinedGlyphPixels = 64.0;

constexpr int kMinStretchPercent = 60;

}  // namespace

QFont fittedFont(QFont font, const QString& text, double width) {
    const double advance = QFontMetricsF(font).horizontalAdvance(text);
    if (advance <= width || advance <= 0.0) return font;
    const int stretch = static_cast<int>(std::floor(100.0 * width / advance));
    font.setStretch(std::max(stretch, kMinStretchPercent));
    return font;
}

bool LabelText::matches(const Element& e, const QRectF& box) const {
    return layout_ && caption_ == e.caption && font_ == e.font && size_ == box.size();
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
    placedId_ = PlacedPictures::newCaptionId();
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

void LabelText::draw(QPainter& p, const Element& e, const QRectF& box, qreal ratio,
                     PlacedPictures& placed) {
    if (e.caption.empty()) return;
    if (!matches(e, box)) layOut(e, box);
    if (layout_->lineCount() == 0) return;
    const QPointF at = box.topLeft() + offset_;
    const QTextLine line = layout_->lineAt(0);
    const QColor fore = toColor(e.fore);
    // Filled once onto a clear image, whose premultiplied pixels blend onto the
    // face exactly as the fill itself does. Bold captions are drawn directly: Qt
    // emboldens those outlines itself, and on a clear image they were seen to
    // come out up to 5 levels apart.
    if (layout_->font().pixelSize() * ratio >= kOutlinedGlyphPixels && !e.font.bold) {
        // One em clear of the line on every side, so overhanging strokes stay inside.
        const qreal em = layout_->font().pixelSize();
        placed.draw(p, {PlacedPictures::Source::Kind::Caption, placedId_, fore.rgb()},
                    line.naturalTextRect().adjusted(-em, -em, em, em), at, ratio,
                    [&](QPainter& q, QPointF origin) {
                        q.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
                        q.setPen(fore);
                        line.draw(&q, origin);
                    });
        return;
    }
    p.setPen(fore);
    line.draw(&p, at);
}

}  // namespace sorayu
