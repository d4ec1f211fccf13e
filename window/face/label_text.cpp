#include "window/face/label_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLine>
#include <QTextOption>
#include <algorithm>
#include <cmath>
#include <vector>

#include "window/face/font_faces.h"
#include "window/face/qt_convert.h"

namespace sorayu {

namespace {

// One line too wide to wrap, as QPainter::drawText lays out a single line.
constexpr qreal kUnboundedLineWidth = 0x01000000;

// Qt's raster engine draws glyphs of this many device pixels or more as filled
// outlines rather than from its glyph cache (QT_MAX_CACHED_GLYPH_SIZE).
constexpr qreal kOutlinedGlyphPixels = 64.0;

constexpr int kMinStretchPercent = 60;

// The face's own hints for text (BoardWidget's prepare()).
constexpr QPainter::RenderHints kTextHints = QPainter::Antialiasing | QPainter::TextAntialiasing;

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

QRectF LabelText::keptExtent(bool outlined) const {
    // One em clear of the line on every side, so overhanging strokes stay inside.
    const qreal em = layout_->font().pixelSize();
    const QRectF around = layout_->lineAt(0).naturalTextRect().adjusted(-em, -em, em, em);
    // Glyphs are copied pixel by pixel, so nothing past the box, which the label's
    // clip never shows, need be kept. Qt's fill of outlines came out otherwise in
    // an image cut to the box (the large title at 2x), so those keep it all.
    return outlined ? around : around.intersected(QRectF(-offset_, size_).adjusted(-1, -1, 1, 1));
}

// Draws the line with the face's text hints set on `q` already.
void LabelText::render(QPainter& q, QPointF origin, const QColor& fore) const {
    q.setPen(fore);
    layout_->lineAt(0).draw(&q, origin);
}

void LabelText::drawKept(QPainter& p, PlacedPictures& placed, qint64 id, QPointF at, qreal ratio,
                         const QColor& fore, bool outlined) const {
    placed.draw(p, {PlacedPictures::Source::Kind::Caption, id, fore.rgba()}, keptExtent(outlined),
                at, ratio, [&](QPainter& q, QPointF origin) {
                    q.setRenderHints(kTextHints);
                    render(q, origin, fore);
                });
}

// Qt blends plain grey glyphs onto a clear image just as onto the face, so the
// kept image's blend is the direct one. Glyphs with colour fringes (sub-pixel
// text, where fontconfig asks for it) or blended with gamma correction (faces
// FreeType darkens) come out plainly grey on a clear image instead. Which a face
// gets depends on the machine's font set-up, so it is tried once for each face and
// ratio, for every label: in a colour between black and white, on its opposite.
bool LabelText::glyphsKeepTheirBlend(qreal ratio) const {
    struct Trial {
        FontSpec font;
        qreal ratio;
        bool same;
    };
    static std::vector<Trial> tried;  // the painting thread's alone
    for (const Trial& t : tried)
        if (t.font == font_ && t.ratio == ratio) return t.same;
    const QColor fore(32, 128, 224);
    const QRectF extent = keptExtent(false);
    const QPointF at = -extent.topLeft();
    QImage direct((extent.size() * ratio).toSize() + QSize(1, 1), QImage::Format_RGB32);
    direct.setDevicePixelRatio(ratio);
    direct.fill(QColor(255 - fore.red(), 255 - fore.green(), 255 - fore.blue()));
    QImage kept = direct.copy();
    {
        QPainter q(&direct);
        q.setRenderHints(kTextHints);
        render(q, at, fore);
    }
    {
        QPainter q(&kept);
        q.setRenderHints(kTextHints);
        PlacedPictures once;
        drawKept(q, once, 0, at, ratio, fore, false);
    }
    tried.push_back({font_, ratio, direct == kept});
    return tried.back().same;
}

void LabelText::draw(QPainter& p, const Element& e, const QRectF& box, qreal ratio,
                     PlacedPictures& placed) {
    if (e.caption.empty()) return;
    if (!matches(e, box)) layOut(e, box);
    if (layout_->lineCount() == 0) return;
    const QPointF at = box.topLeft() + offset_;
    const QColor fore = toColor(e.fore);
    // Outlines Qt fills blend onto a clear image as onto the face, but Qt emboldens
    // a bold face's outlines itself, and those were seen to come out up to 5
    // levels apart; so were the glyphs it slants for an italic face.
    const bool outlined = layout_->font().pixelSize() * ratio >= kOutlinedGlyphPixels;
    const bool keep =
        outlined ? !e.font.bold : !e.font.bold && !e.font.italic && glyphsKeepTheirBlend(ratio);
    if (keep) {
        drawKept(p, placed, placedId_, at, ratio, fore, outlined);
        return;
    }
    render(p, at, fore);
}

}  // namespace sorayu
