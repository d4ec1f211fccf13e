#pragma once
// A small chart drawn as SVG by hand: axes with round ticks, labels, a legend,
// and data as bars, lines or dots in data coordinates.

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
    void note(const std::string& text);           // a line under the title
    void legendTopLeft() { legendLeft_ = true; }  // for data that climbs to the right

    std::string svg() const;

  private:
    double px(double x) const;
    double py(double y) const;
    void addLegend(const std::string& colour, const std::string& legend, const char* kind);

    std::string title_, xLabel_, yLabel_, note_;
    double xMin_, xMax_, yMin_, yMax_;
    std::string body_;
    std::vector<std::string> legend_;
    bool legendLeft_ = false;
};

std::string escapeXml(const std::string& s);

}  // namespace sorayu::sim
