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

bool sameFont(const FontSpec& a, const FontSpec& b) {
    return a.family == b.family && a.points == b.points && a.bold == b.bold && a.italic == b.italic;
}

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
    outlined_ = {};
    nextOutlined_ = 0;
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

void LabelText::draw(QPainter& p, const Element& e, const QRectF& box, qreal ratio) {
    if (e.caption.empty()) return;
    if (!matches(e, box)) layOut(e, box);
    if (layout_->lineCount() == 0) return;
    const QPointF at = box.topLeft() + offset_;
    // Bold captions are drawn directly: Qt emboldens those outlines itself, and
    // on a clear image they were seen to come out up to 5 levels apart.
    if (layout_->font().pixelSize() * ratio >= kOutlinedGlyphPixels && !e.font.bold) {
        drawOutlined(p, e, at, ratio);
        return;
    }
    p.setPen(toColor(e.fore));
    layout_->lineAt(0).draw(&p, at);
}

void LabelText::drawOutlined(QPainter& p, const Element& e, QPointF at, qreal ratio) {
    // The image starts on a whole device pixel, one em clear of the line on every
    // side, so overhanging strokes stay inside it.
    const QTextLine line = layout_->lineAt(0);
    const qreal em = layout_->font().pixelSize();
    const QRectF ink = line.naturalTextRect().translated(at).adjusted(-em, -em, em, em);
    const QPointF origin(std::floor(ink.left() * ratio), std::floor(ink.top() * ratio));
    const QPointF phase = at * ratio - origin;
    auto fits = [&](const Outlined& k) {
        return !k.image.isNull() && k.ratio == ratio && k.devicePhase == phase && k.fore == e.fore;
    };
    auto kept = std::find_if(outlined_.begin(), outlined_.end(), fits);
    if (kept == outlined_.end()) {
        kept = outlined_.begin() + static_cast<std::ptrdiff_t>(nextOutlined_);
        nextOutlined_ = (nextOutlined_ + 1) % outlined_.size();
        Outlined& o = *kept;
        const QSize size(static_cast<int>(std::ceil(ink.right() * ratio - origin.x())) + 1,
                         static_cast<int>(std::ceil(ink.bottom() * ratio - origin.y())) + 1);
        o.image = QImage(size, QImage::Format_ARGB32_Premultiplied);
        o.image.fill(Qt::transparent);
        o.image.setDevicePixelRatio(ratio);
        QPainter q(&o.image);
        q.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        q.setPen(toColor(e.fore));
        line.draw(&q, phase / ratio);
        o.ratio = ratio;
        o.devicePhase = phase;
        o.fore = e.fore;
    }
    // On whole device pixels by construction: a plain blit, never a filtered one.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(origin / ratio, kept->image);
}

}  // namespace sorayu
