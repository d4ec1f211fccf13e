#pragma once
// データカウンター: the hall's data unit beside the machine, a window of its own.
// It shows the figures of a DataCounter in the style of a hall's unit: spins since
// the last hit in large digits, the day's hits and odds, the last ten hits and
// the slump graph. Every figure is a label, so the accessibility tree reads it as
// text. It redraws only when the counter changed (a spin began, a hit was paid),
// and not at all while it is closed.

#include <QWidget>
#include <array>

class QGridLayout;
class QLabel;
class QLCDNumber;

namespace sorayu {

class DataCounter;
class SlumpGraph;

class CounterWindow final : public QWidget {
  public:
    static constexpr int kHistoryRows = 10;
    static constexpr int kHistoryColumns = 6;

    explicit CounterWindow(const DataCounter& counter, QWidget* parent = nullptr);

    // After the clock advanced and the counter settled: redraws when shown.
    void follow(bool counterChanged);

    // The labels, for tests: a figure by its caption, a history cell.
    QLabel* figure(const QString& caption) const;
    QLabel* historyCell(int row, int column) const;
    QLCDNumber* sinceHitDigits() const { return sinceHit_; }
    SlumpGraph* graph() const { return graph_; }

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void redraw();
    QLabel* addFigure(QGridLayout* grid, int row, int column, const QString& caption);

    const DataCounter& counter_;
    QLCDNumber* sinceHit_;
    QLabel* spins_;
    QLabel* hits_;
    QLabel* longestDrought_;
    QLabel* longestChain_;
    QLabel* points_;
    std::array<QLabel*, 2> measuredOdds_{};
    std::array<std::array<QLabel*, kHistoryColumns>, kHistoryRows> history_{};
    SlumpGraph* graph_;
};

}  // namespace sorayu
