#include "svg_chart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "counter/formatted.h"

namespace sorayu::sim {

namespace {

constexpr double kWidth = 900, kHeight = 560;
constexpr double kLeft = 90, kRight = 30, kTop = 70, kBottom = 70;
constexpr double kLegendTop = 62, kLegendLine = 22;
constexpr double kPlotW = kWidth - kLeft - kRight, kPlotH = kHeight - kTop - kBottom;

std::string num(double v) {
    return formatted("%.1f", v);
}

// A tick step of 1, 2 or 5 times a power of ten giving about `count` ticks.
double niceStep(double span, int count) {
    const double raw = span / count;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0})
        if (raw <= m * power) return m * power;
    return 10 * power;
}

std::string tickText(double v) {
    if (v != 0 && std::fabs(v) < 1e-3) return formatted("%.0e", v);
    if (std::fabs(v) >= 1e6) return formatted("%gM", v / 1e6);
    if (std::fabs(v) >= 1e4) return formatted("%gk", v / 1e3);
    return formatted("%g", v);
}

}  // namespace

std::string escapeXml(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '&':
                out += "&amp;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

SvgChart::SvgChart(std::string title, std::string xLabel, std::string yLabel, double xMin,
                   double xMax, double yMin, double yMax)
    : title_(std::move(title)),
      xLabel_(std::move(xLabel)),
      yLabel_(std::move(yLabel)),
      xMin_(xMin),
      xMax_(xMax > xMin ? xMax : xMin + 1),
      yMin_(yMin),
      yMax_(yMax > yMin ? yMax : yMin + 1) {}

double SvgChart::yFraction(double y) const {
    if (!logY_) return (y - yMin_) / (yMax_ - yMin_);
    const double lo = std::log10(yMin_), hi = std::log10(yMax_);
    return (std::log10(std::max(y, yMin_)) - lo) / (hi - lo);
}

double SvgChart::px(double x) const {
    return kLeft + (x - xMin_) / (xMax_ - xMin_) * kPlotW;
}
double SvgChart::py(double y) const {
    return kTop + (1 - yFraction(y)) * kPlotH;
}

void SvgChart::addLegend(const std::string& colour, const std::string& legend, const char* kind) {
    legend_.push_back(std::string(kind) + "|" + colour + "|" + legend);
}

void SvgChart::bars(const std::vector<std::pair<double, double>>& xy, double width,
                    const std::string& colour, const std::string& legend) {
    for (const auto& [x, y] : xy) {
        const double top = py(std::max(y, yMin_));
        body_ += "<rect x=\"" + num(px(x - width / 2)) + "\" y=\"" + num(top) + "\" width=\"" +
                 num(std::max(px(x + width / 2) - px(x - width / 2) - 1, 1.0)) + "\" height=\"" +
                 num(py(yMin_) - top) + "\" fill=\"" + colour + "\"/>\n";
    }
    addLegend(colour, legend, "bar");
}

void SvgChart::line(const std::vector<std::pair<double, double>>& xy, const std::string& colour,
                    const std::string& legend, bool dashed) {
    body_ += "<polyline fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"2\"" +
             (dashed ? " stroke-dasharray=\"8 5\"" : "") + " points=\"";
    for (const auto& [x, y] : xy)
        body_ += num(px(x)) + "," + num(py(y)) + " ";
    body_ += "\"/>\n";
    addLegend(colour, legend, dashed ? "dash" : "line");
}

void SvgChart::dots(const std::vector<std::pair<double, double>>& xy, const std::string& colour,
                    const std::string& legend) {
    for (const auto& [x, y] : xy)
        body_ += "<circle cx=\"" + num(px(x)) + "\" cy=\"" + num(py(y)) + "\" r=\"4\" fill=\"" +
                 colour + "\"/>\n";
    addLegend(colour, legend, "dot");
}

void SvgChart::band(const std::vector<std::pair<double, double>>& lower,
                    const std::vector<std::pair<double, double>>& upper, const std::string& colour,
                    const std::string& legend) {
    body_ += "<polygon fill=\"" + colour + "\" fill-opacity=\"0.15\" stroke=\"none\" points=\"";
    for (const auto& [x, y] : lower)
        body_ += num(px(x)) + "," + num(py(y)) + " ";
    for (auto it = upper.rbegin(); it != upper.rend(); ++it)
        body_ += num(px(it->first)) + "," + num(py(it->second)) + " ";
    body_ += "\"/>\n";
    addLegend(colour, legend, "band");
}

void SvgChart::note(const std::string& text) {
    note_ = text;
}

std::string SvgChart::grid() const {
    std::string s;
    double xStep = niceStep(xMax_ - xMin_, 8);
    double x = std::ceil(xMin_ / xStep) * xStep;
    if (countsX_) {
        xStep = std::max(1.0, std::round(xStep));
        x = 1;
    }
    for (; x <= xMax_ + 1e-9; x = countsX_ && x == 1 && xStep > 1 ? xStep : x + xStep) {
        s += "<line x1=\"" + num(px(x)) + "\" y1=\"" + num(kTop) + "\" x2=\"" + num(px(x)) +
             "\" y2=\"" + num(kTop + kPlotH) + "\" stroke=\"#e4e4e4\"/>\n";
        s += "<text x=\"" + num(px(x)) + "\" y=\"" + num(kTop + kPlotH + 20) +
             "\" text-anchor=\"middle\">" + tickText(x) + "</text>\n";
    }
    std::vector<double> ys;
    if (logY_) {
        for (double d = std::ceil(std::log10(yMin_) - 1e-9); d <= std::log10(yMax_) + 1e-9; ++d)
            ys.push_back(std::pow(10.0, d));
    } else {
        const double yStep = niceStep(yMax_ - yMin_, 6);
        for (double y = std::ceil(yMin_ / yStep) * yStep; y <= yMax_ + 1e-9; y += yStep)
            ys.push_back(std::fabs(y) < yStep * 1e-6 ? 0 : y);
    }
    for (double y : ys) {
        const bool zero = !logY_ && y == 0;
        s += "<line x1=\"" + num(kLeft) + "\" y1=\"" + num(py(y)) + "\" x2=\"" +
             num(kLeft + kPlotW) + "\" y2=\"" + num(py(y)) + "\" stroke=\"" +
             (zero ? "#888" : "#e4e4e4") + "\"/>\n";
        s += "<text x=\"" + num(kLeft - 8) + "\" y=\"" + num(py(y) + 5) +
             "\" text-anchor=\"end\">" + tickText(y) + "</text>\n";
    }
    return s;
}

std::string SvgChart::legend() const {
    std::string s;
    double ly = kLegendTop;
    for (const std::string& entry : legend_) {
        const auto a = entry.find('|');
        const auto b = entry.find('|', a + 1);
        const std::string kind = entry.substr(0, a);
        const std::string colour = entry.substr(a + 1, b - a - 1);
        const std::string text = entry.substr(b + 1);
        const double lx = kLeft;
        if (kind == "bar" || kind == "band") {
            s += "<rect x=\"" + num(lx) + "\" y=\"" + num(ly) +
                 "\" width=\"24\" height=\"12\" fill=\"" + colour + "\"" +
                 (kind == "band" ? " fill-opacity=\"0.3\"" : "") + "/>\n";
        } else if (kind == "dot") {
            s += "<circle cx=\"" + num(lx + 12) + "\" cy=\"" + num(ly + 6) + "\" r=\"4\" fill=\"" +
                 colour + "\"/>\n";
        } else {
            s += "<line x1=\"" + num(lx) + "\" y1=\"" + num(ly + 6) + "\" x2=\"" + num(lx + 24) +
                 "\" y2=\"" + num(ly + 6) + "\" stroke=\"" + colour + "\" stroke-width=\"2\"" +
                 (kind == "dash" ? " stroke-dasharray=\"8 5\"" : "") + "/>\n";
        }
        s += "<text x=\"" + num(lx + 32) + "\" y=\"" + num(ly + 11) + "\">" + escapeXml(text) +
             "</text>\n";
        ly += kLegendLine;
    }
    return s;
}

std::string SvgChart::svg() const {
    // The legend takes lines between the note and the plot, which moves down.
    const double shift = kLegendLine * static_cast<double>(legend_.size()) + 6;
    const double height = kHeight + shift;
    std::string s = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + num(kWidth) +
                    "\" height=\"" + num(height) + "\" viewBox=\"0 0 " + num(kWidth) + " " +
                    num(height) +
                    "\" font-family=\"DejaVu Sans, Noto Sans CJK JP, sans-serif\" "
                    "font-size=\"14\">\n<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    s += "<text x=\"" + num(kWidth / 2) + "\" y=\"28\" text-anchor=\"middle\" font-size=\"20\">" +
         escapeXml(title_) + "</text>\n";
    if (!note_.empty()) {
        s += "<text x=\"" + num(kWidth / 2) + "\" y=\"50\" text-anchor=\"middle\" fill=\"#555\">" +
             escapeXml(note_) + "</text>\n";
    }
    s += legend();
    s += "<g transform=\"translate(0," + num(shift) + ")\">\n";
    s += grid();
    s += "<clipPath id=\"plot\"><rect x=\"" + num(kLeft) + "\" y=\"" + num(kTop) + "\" width=\"" +
         num(kPlotW) + "\" height=\"" + num(kPlotH) + "\"/></clipPath>\n";
    s += "<g clip-path=\"url(#plot)\">\n" + body_ + "</g>\n";
    s += "<rect x=\"" + num(kLeft) + "\" y=\"" + num(kTop) + "\" width=\"" + num(kPlotW) +
         "\" height=\"" + num(kPlotH) + "\" fill=\"none\" stroke=\"#333\"/>\n";
    s += "<text x=\"" + num(kLeft + kPlotW / 2) + "\" y=\"" + num(kHeight - 18) +
         "\" text-anchor=\"middle\">" + escapeXml(xLabel_) + "</text>\n";
    s += "<text transform=\"translate(22," + num(kTop + kPlotH / 2) +
         ") rotate(-90)\" text-anchor=\"middle\">" + escapeXml(yLabel_) + "</text>\n";
    s += "</g>\n</svg>\n";
    return s;
}

}  // namespace sorayu::sim
