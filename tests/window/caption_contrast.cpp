#include "caption_contrast.h"

#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "board/face_design.h"
#include "board/scoreboard_cells.h"
#include "window/face/qt_convert.h"
#include "window_fixture.h"

namespace sorayu::test {

namespace {

// Wide enough to fill a value cell, as a long run's points or spins do.
constexpr std::string_view kWideValue = "-8888";

// A glyph pixel is one the text covers at least half.
constexpr int kHalfCovered = 128;

std::vector<Caption> makeCaptions() {
    const BoardView design;
    auto own = [&](ElementId id) { return std::vector<Rgb>{design.foreColor(id)}; };
    std::vector<Caption> out;
    auto add = [&](std::string name, ElementId id, const char* group, std::vector<Rgb> colours,
                   double need) {
        out.push_back({std::move(name), id, group, std::move(colours), need});
    };
    // Small light text on the foreground: light yellow needs 4.5:1; the light red
    // re-lottery row cannot reach that on any ground light yellow also reads on.
    for (int i = 0; i < kScoreboardCellCount; ++i) {
        const auto row =
            std::find_if(kScoreboardCells.begin(), kScoreboardCells.end(),
                         [i](const ScoreboardCell& b) { return b.caption == i || b.value == i; });
        const ScoreboardTone tone = row->tone;
        const char* group = tone == ScoreboardTone::Premium     ? "premium"
                            : tone == ScoreboardTone::ReLottery ? "board red"
                                                                : "board";
        add("Date1(" + std::to_string(i) + ")", el::Date1(i), group, own(el::Date1(i)),
            tone == ScoreboardTone::Plain ? 4.5 : 3.0);
    }
    for (int i = 0; i < 3; ++i)
        add("Siyou(" + std::to_string(i) + ")", el::Siyou(i), "siyou", own(el::Siyou(i)), 3.0);
    add("Kaku", el::Kaku, "kakuhen", own(el::Kaku), 3.0);
    // The title lights blink between blue and light cyan; no ground gives both 3:1
    // (the best gives about 2.7:1).
    for (int i = 0; i < 7; ++i)
        add("Tai(" + std::to_string(i) + ")", el::Tai(i), "titles", {kBlue, kLightCyan}, 2.5);
    return out;
}

std::array<double, 256> linearLevels() {
    std::array<double, 256> out{};
    for (std::size_t v = 0; v < out.size(); ++v) {
        const double c = static_cast<double>(v) / 255.0;
        out[v] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    }
    return out;
}

double luminanceOf(QRgb p) {
    static const std::array<double, 256> lin = linearLevels();
    auto level = [](int v) { return static_cast<std::size_t>(v); };
    return 0.2126 * lin[level(qRed(p))] + 0.7152 * lin[level(qGreen(p))] +
           0.0722 * lin[level(qBlue(p))];
}

double ratioOf(double la, double lb) {
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void paintCaptions(BoardView& b, Rgb colour) {
    for (const Caption& c : facedCaptions())
        b.setForeColor(c.id, colour);
}

}  // namespace

const std::vector<Caption>& facedCaptions() {
    static const std::vector<Caption> captions = makeCaptions();
    return captions;
}

BoardView playedFace() {
    BoardView b;
    for (const ScoreboardCell& cell : kScoreboardCells)
        b.setCaption(el::Date1(cell.value), kWideValue);
    b.setVisible(el::Kaku, true);
    return b;
}

QImage glyphMap(PictureStore& store, qreal dpr) {
    BoardView b = playedFace();
    // On the plain button face: text is blended with gamma, so its edge pixels would
    // otherwise move with the background under them.
    b.takeBackground(el::Label1);
    paintCaptions(b, {255, 255, 255});
    const QImage white = renderFace(b, store, dpr);
    paintCaptions(b, {0, 0, 0});
    const QImage black = renderFace(b, store, dpr);

    QImage map(white.size(), QImage::Format_Grayscale8);
    map.fill(0);
    const auto& captions = facedCaptions();
    // Painted back to front, so a later caption in the paint order wins a shared pixel.
    std::vector<std::size_t> order;
    for (ElementId id : BoardView::paintOrder()) {
        for (std::size_t i = 0; i < captions.size(); ++i)
            if (captions[i].id == id) order.push_back(i);
    }
    for (std::size_t i : order) {
        const QRectF logical = toRectF(b.element(captions[i].id).geo);
        const QRect box =
            QRectF(logical.topLeft() * dpr, logical.size() * dpr).toAlignedRect() & map.rect();
        for (int y = box.top(); y <= box.bottom(); ++y) {
            const QRgb* w = reinterpret_cast<const QRgb*>(white.constScanLine(y));
            const QRgb* k = reinterpret_cast<const QRgb*>(black.constScanLine(y));
            uchar* out = map.scanLine(y);
            for (int x = box.left(); x <= box.right(); ++x) {
                const int covered = (qRed(w[x]) - qRed(k[x]) + qGreen(w[x]) - qGreen(k[x]) +
                                     qBlue(w[x]) - qBlue(k[x])) /
                                    3;
                if (covered >= kHalfCovered) out[x] = static_cast<uchar>(i + 1);
            }
        }
    }
    return map;
}

double relativeLuminance(Rgb c) {
    return luminanceOf(qRgb(c.r, c.g, c.b));
}

double contrastRatio(Rgb a, Rgb b) {
    return ratioOf(relativeLuminance(a), relativeLuminance(b));
}

double readableContrast(const QImage& glyphs, int index, const QImage& ground, Rgb fore) {
    const double lf = relativeLuminance(fore);
    std::vector<double> ratios;
    for (int y = 0; y < glyphs.height(); ++y) {
        const uchar* g = glyphs.constScanLine(y);
        const QRgb* under = reinterpret_cast<const QRgb*>(ground.constScanLine(y));
        for (int x = 0; x < glyphs.width(); ++x)
            if (g[x] == index + 1) ratios.push_back(ratioOf(lf, luminanceOf(under[x])));
    }
    if (ratios.empty()) return 0.0;
    // The k-th lowest, where all from it on are at least kReadableShare of them.
    const auto n = ratios.size();
    const auto k = n - static_cast<std::size_t>(std::ceil(kReadableShare * static_cast<double>(n)));
    std::nth_element(ratios.begin(), ratios.begin() + static_cast<std::ptrdiff_t>(k), ratios.end());
    return ratios[k];
}

QJsonDocument captionsJson() {
    QJsonArray list;
    for (const Caption& c : facedCaptions()) {
        QJsonArray colours;
        for (Rgb rgb : c.colours)
            colours.append(QJsonArray{rgb.r, rgb.g, rgb.b});
        list.append(QJsonObject{{"name", QString::fromStdString(c.name)},
                                {"group", c.group},
                                {"colours", colours},
                                {"minContrast", c.minContrast}});
    }
    return QJsonDocument(QJsonObject{{"share", kReadableShare}, {"captions", list}});
}

}  // namespace sorayu::test
