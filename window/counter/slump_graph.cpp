#include "window/counter/slump_graph.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "counter/theory.h"

namespace sorayu {

namespace {

// The theory's drift and spread of the balance: per spin, in the long run.
double meanPerSpin() {
    static const double mean = theory::pointsPerSpin().value();
    return mean;
}
double sigmaPerRootSpin() {
    static const double sigma =
        std::sqrt(chainVariancePerSpin(theory::chainModel(), theory::pointsOfASpin()));
    return sigma;
}

// At least ten spins wide, so a short start is not stretched across the graph.
constexpr double kMinSpins = 10;
constexpr int kMarginPx = 6;
constexpr int kAxisTextPx = 42;

QString signedNumber(double v) {
    return (v > 0 ? QStringLiteral("+") : QString()) + QString::number(std::llround(v));
}

}  // namespace

SlumpGraph::SlumpGraph(QWidget* parent) : QWidget(parent) {
    setAccessibleName(QStringLiteral("スランプグラフ"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(360, 160);
}

void SlumpGraph::setSeries(const SlumpSeries& series) {
    series_ = &series;
    setAccessibleDescription(describe(series));
    update();
}

QString SlumpGraph::describe(const SlumpSeries& s) {
    const double n = static_cast<double>(s.spins());
    const double band = 2 * sigmaPerRootSpin() * std::sqrt(n);
    return QStringLiteral("%1回転, 差玉 %2, 期待値 %3 (±2σ %4 〜 %5)")
        .arg(s.spins())
        .arg(signedNumber(static_cast<double>(s.last())), signedNumber(meanPerSpin() * n),
             signedNumber(meanPerSpin() * n - band), signedNumber(meanPerSpin() * n + band));
}

void SlumpGraph::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(0x05, 0x07, 0x0b));
    const QRectF plot =
        QRectF(rect()).adjusted(kAxisTextPx + kMarginPx, kMarginPx, -kMarginPx, -kMarginPx - 14);
    const double spins = series_ != nullptr ? static_cast<double>(series_->spins()) : 0;
    const double xMax = std::max(spins, kMinSpins);
    const double mean = meanPerSpin() * xMax;
    const double band = 2 * sigmaPerRootSpin() * std::sqrt(xMax);

    // The scale holds zero, the data and the band at the right edge.
    double lo = std::min({0.0, mean - band}), hi = std::max({0.0, mean + band});
    if (series_ != nullptr) {
        for (const SlumpColumn& c : series_->columns()) {
            lo = std::min(lo, static_cast<double>(c.low));
            hi = std::max(hi, static_cast<double>(c.high));
        }
    }
    const double pad = (hi - lo) * 0.05 + 1;
    lo -= pad;
    hi += pad;
    auto at = [&](double spin, double points) {
        return QPointF(plot.left() + plot.width() * spin / xMax,
                       plot.bottom() - plot.height() * (points - lo) / (hi - lo));
    };

    p.setRenderHint(QPainter::Antialiasing);
    // The ±2σ band around the expected line, both from the start.
    constexpr int kBandSteps = 64;
    QPainterPath bandPath;
    bandPath.moveTo(at(0, 0));
    for (int i = 1; i <= kBandSteps; ++i) {
        const double x = xMax * i / kBandSteps;
        bandPath.lineTo(at(x, meanPerSpin() * x + 2 * sigmaPerRootSpin() * std::sqrt(x)));
    }
    for (int i = kBandSteps; i >= 0; --i) {
        const double x = xMax * i / kBandSteps;
        bandPath.lineTo(at(x, meanPerSpin() * x - 2 * sigmaPerRootSpin() * std::sqrt(x)));
    }
    p.fillPath(bandPath, QColor(0x30, 0x60, 0xa0, 70));
    p.setPen(QPen(QColor(0x50, 0x58, 0x66), 0));
    p.drawLine(at(0, 0), at(xMax, 0));
    p.setPen(QPen(QColor(0x5c, 0xa8, 0xff), 0, Qt::DashLine));
    p.drawLine(at(0, 0), at(xMax, mean));

    // The balance through every column's lowest and highest, in the order of play.
    if (series_ != nullptr && !series_->columns().empty()) {
        QPolygonF line;
        line << at(0, 0);
        for (const SlumpColumn& c : series_->columns()) {
            const bool lowFirst = c.lowAt <= c.highAt;
            line << at(static_cast<double>(lowFirst ? c.lowAt : c.highAt),
                       static_cast<double>(lowFirst ? c.low : c.high));
            line << at(static_cast<double>(lowFirst ? c.highAt : c.lowAt),
                       static_cast<double>(lowFirst ? c.high : c.low));
        }
        p.setPen(QPen(QColor(0xff, 0xd0, 0x40), 1.5));
        p.drawPolyline(line);
    }

    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(0xa8, 0xb0, 0xbc));
    QFont f = font();
    f.setPixelSize(11);
    p.setFont(f);
    const QRectF axis(0, 0, kAxisTextPx, 14);
    p.drawText(axis.translated(0, at(0, hi - pad).y() - 7), Qt::AlignRight | Qt::AlignVCenter,
               signedNumber(hi - pad));
    p.drawText(axis.translated(0, at(0, 0).y() - 7), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("0"));
    p.drawText(axis.translated(0, at(0, lo + pad).y() - 7), Qt::AlignRight | Qt::AlignVCenter,
               signedNumber(lo + pad));
    p.drawText(QRectF(plot.left(), plot.bottom() + 2, plot.width(), 14),
               Qt::AlignRight | Qt::AlignTop,
               QStringLiteral("%1回転").arg(static_cast<qulonglong>(xMax)));
}

}  // namespace sorayu
