#pragma once
// A small chart drawn as SVG by hand: axes with round ticks, labels, a legend
// above the plot (never over the data), and data as bars, lines, dots or bands in
// data coordinates.

#include <string>
#include <utility>
#include <vector>

namespace sorayu::sim {

class SvgChart {
  public:
    SvgChart(std::string title, std::string xLabel, std::string yLabel, double xMin, double xMax,
             double yMin, double yMax);

    void bars(const std::vector<std::pair<double, double>>& xy, double width,
              const std::string& colour, const std::string& legend);
    void line(const std::vector<std::pair<double, double>>& xy, const std::string& colour,
              const std::string& legend, bool dashed = false);
    void dots(const std::vector<std::pair<double, double>>& xy, const std::string& colour,
              const std::string& legend);
    // A shaded area between two lines over the same x.
    void band(const std::vector<std::pair<double, double>>& lower,
              const std::vector<std::pair<double, double>>& upper, const std::string& colour,
              const std::string& legend);
    void note(const std::string& text);    // a line under the title
    void logY() { logY_ = true; }          // y on a log scale; yMin must be above 0
    void countsOnX() { countsX_ = true; }  // whole-number x ticks, the first at 1

    std::string svg() const;

  private:
    double px(double x) const;
    double py(double y) const;
    void addLegend(const std::string& colour, const std::string& legend, const char* kind);
    double yFraction(double y) const;  // 0 at yMin, 1 at yMax
    std::string grid() const;
    std::string legend() const;

    std::string title_, xLabel_, yLabel_, note_;
    double xMin_, xMax_, yMin_, yMax_;
    std::string body_;
    std::vector<std::string> legend_;
    bool logY_ = false;
    bool countsX_ = false;
};

std::string escapeXml(const std::string& s);

}  // namespace sorayu::sim
