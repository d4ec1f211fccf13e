#pragma once
// スランプグラフ: the balance after each spin since Start, over the expected line
// and its ±2σ band. Drawn as vectors at the screen's pixels, so it is sharp at any
// scale; it repaints only when told a spin ended.

#include <QWidget>

#include "counter/slump.h"

namespace sorayu {

class SlumpGraph final : public QWidget {
  public:
    explicit SlumpGraph(QWidget* parent = nullptr);

    // The series to draw, kept by reference and read at each paint; call again when it grew.
    void setSeries(const SlumpSeries& series);

    // What the graph shows, in words, for the accessibility tree.
    static QString describe(const SlumpSeries& series);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const SlumpSeries* series_ = nullptr;
};

}  // namespace sorayu
