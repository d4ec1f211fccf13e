#include "window/counter/counter_window.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLCDNumber>
#include <QLabel>
#include <QVBoxLayout>

#include "board/printed_figures.h"
#include "counter/counter_text.h"
#include "counter/data_counter.h"
#include "counter/theory.h"
#include "window/counter/slump_graph.h"
#include "window/face/qt_convert.h"
#include "window/program/program_icon.h"

namespace sorayu {

namespace {

constexpr int kWidthPx = 500;
constexpr int kHeightPx = 720;

const char* const kHistoryHeads[CounterWindow::kHistoryColumns] = {"回",   "回転数",   "種別",
                                                                   "演出", "連チャン", "時刻"};

// The hall's unit: a dark panel, pale captions, bright figures, red digits.
constexpr const char* kStyle =
    "QLabel { color: #b8c0cc; }"
    "QLabel[role=\"value\"] { color: #ffd040; font-weight: bold; }"
    "QLabel[role=\"title\"] { color: #ff9a50; font-weight: bold; }"
    "QLabel[role=\"head\"] { color: #7f8a99; }"
    "QLCDNumber { color: #ff3b30; background: #000000; border: 1px solid #303846; }";

QLabel* label(const QString& text, const char* role, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setProperty("role", role);
    return l;
}

QString number(std::uint64_t n) {
    return QString::number(static_cast<qulonglong>(n));
}

}  // namespace

CounterWindow::CounterWindow(const DataCounter& counter, QWidget* parent)
    : QWidget(parent, Qt::Window), counter_(counter) {
    setWindowTitle(QStringLiteral("データカウンター"));
    setWindowIcon(programIcon());
    // Closing the counter leaves the game running.
    setAttribute(Qt::WA_QuitOnClose, false);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0x10, 0x13, 0x18));
    setPalette(pal);
    setAutoFillBackground(true);
    QFont f;
    f.setFamilies({QStringLiteral("ＭＳ Ｐゴシック")});
    f.setPixelSize(13);
    setFont(f);
    setStyleSheet(QString::fromLatin1(kStyle));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 10, 12, 12);
    column->setSpacing(6);

    auto* top = new QGridLayout;
    QLabel* sinceCaption = label(QStringLiteral("現在の回転数"), "title", this);
    sinceHit_ = new QLCDNumber(6, this);
    sinceHit_->setSegmentStyle(QLCDNumber::Flat);
    sinceHit_->setMinimumSize(220, 64);
    sinceHit_->setAccessibleName(sinceCaption->text());
    top->addWidget(sinceCaption, 0, 0);
    top->addWidget(sinceHit_, 0, 1, Qt::AlignRight);
    column->addLayout(top);

    auto* figures = new QGridLayout;
    figures->setHorizontalSpacing(14);
    spins_ = addFigure(figures, 0, 0, QStringLiteral("総回転数"));
    hits_ = addFigure(figures, 0, 2, QStringLiteral("大当たり回数"));
    longestDrought_ = addFigure(figures, 1, 0, QStringLiteral("最大はまり"));
    longestChain_ = addFigure(figures, 1, 2, QStringLiteral("最大連チャン"));
    points_ = addFigure(figures, 2, 0, QStringLiteral("差玉"));
    column->addLayout(figures);

    // Measured odds beside the machine's exact ones and the ones the face prints.
    auto* oddsGrid = new QGridLayout;
    oddsGrid->setHorizontalSpacing(14);
    oddsGrid->addWidget(label(QStringLiteral("大当たり確率"), "title", this), 0, 0);
    oddsGrid->addWidget(label(QStringLiteral("実測"), "head", this), 0, 1);
    oddsGrid->addWidget(label(QStringLiteral("理論"), "head", this), 0, 2);
    oddsGrid->addWidget(label(QStringLiteral("盤面表記"), "head", this), 0, 3);
    for (Mode m : {kNormal, kKakuhen}) {
        const int row = 1 + m;
        const QString modeName = QString::fromStdString(modeText(m));
        oddsGrid->addWidget(label(modeName, "", this), row, 0);
        measuredOdds_[m] = label(QStringLiteral("-"), "value", this);
        measuredOdds_[m]->setObjectName(modeName + QStringLiteral(" 実測"));
        oddsGrid->addWidget(measuredOdds_[m], row, 1);
        QLabel* exact =
            label(QString::fromStdString(exactOddsText(theory::hitPerSpin(m))), "", this);
        exact->setObjectName(modeName + QStringLiteral(" 理論"));
        oddsGrid->addWidget(exact, row, 2);
        QLabel* printed = label(toQString(kPrintedHitOdds[m]), "", this);
        printed->setObjectName(modeName + QStringLiteral(" 盤面表記"));
        oddsGrid->addWidget(printed, row, 3);
    }
    column->addLayout(oddsGrid);

    column->addWidget(label(QStringLiteral("大当たり履歴"), "title", this));
    auto* historyGrid = new QGridLayout;
    historyGrid->setHorizontalSpacing(12);
    historyGrid->setVerticalSpacing(2);
    for (int c = 0; c < kHistoryColumns; ++c)
        historyGrid->addWidget(label(QString::fromUtf8(kHistoryHeads[c]), "head", this), 0, c);
    for (int r = 0; r < kHistoryRows; ++r) {
        for (int c = 0; c < kHistoryColumns; ++c) {
            QLabel* cell = label(QString(), c == 1 ? "value" : "", this);
            historyGrid->addWidget(cell, r + 1, c);
            history_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = cell;
        }
    }
    column->addLayout(historyGrid);

    column->addWidget(label(QStringLiteral("スランプグラフ"), "title", this));
    graph_ = new SlumpGraph(this);
    column->addWidget(graph_, 1);
    redraw();
    // Wide enough for the history's longest words and a readable graph.
    resize(sizeHint().expandedTo(QSize(kWidthPx, kHeightPx)));
}

QLabel* CounterWindow::addFigure(QGridLayout* grid, int row, int column, const QString& caption) {
    QLabel* captionLabel = label(caption, "", this);
    grid->addWidget(captionLabel, row, column);
    // The value's own text is what the accessibility tree reads; the caption labels it.
    QLabel* value = label(QString(), "value", this);
    value->setObjectName(caption);
    captionLabel->setBuddy(value);
    grid->addWidget(value, row, column + 1);
    return value;
}

QLabel* CounterWindow::figure(const QString& caption) const {
    return findChild<QLabel*>(caption);
}

QLabel* CounterWindow::historyCell(int row, int column) const {
    return history_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

void CounterWindow::follow(bool counterChanged) {
    if (counterChanged && isVisible()) redraw();
}

void CounterWindow::redraw() {
    const CounterFigures f = counter_.figures();
    const QString sinceHit = number(f.sinceHit);
    sinceHit_->display(sinceHit);
    // Qt's tree has no value for large digits: the number goes in their description.
    sinceHit_->setAccessibleDescription(sinceHit);
    spins_->setText(number(f.spins));
    hits_->setText(QStringLiteral("%1  (確変 %2 / 通常 %3)")
                       .arg(number(f.hits), number(f.kakuhenHits), number(f.normalHits())));
    longestDrought_->setText(number(f.longestDrought));
    longestChain_->setText(f.longestChain == 0 ? QStringLiteral("-")
                                               : number(f.longestChain) + QStringLiteral("連"));
    points_->setText((f.points > 0 ? QStringLiteral("+") : QString()) +
                     QString::number(static_cast<qlonglong>(f.points)));
    for (Mode m : {kNormal, kKakuhen})
        measuredOdds_[m]->setText(
            QString::fromStdString(measuredOddsText(f.modeHits[m], f.modeSpins[m])));

    const HitHistory& h = counter_.history();
    for (std::size_t r = 0; r < kHistoryRows; ++r) {
        std::array<QString, kHistoryColumns> cells{};
        if (r < h.kept()) {
            const HitHistory::Entry& e = h.newest(r);
            cells = {number(e.number),
                     number(e.hit.sinceLast),
                     QString::fromStdString(hitTypeText(e.hit)),
                     toQString(hitShowWords(e.hit.show)),
                     QString::fromStdString(chainPlaceText(e.hit.chain)),
                     QString::fromStdString(timeOfDayText(e.wallMs))};
        }
        for (std::size_t c = 0; c < kHistoryColumns; ++c)
            history_[r][c]->setText(cells[c]);
    }
    graph_->setSeries(counter_.slump());
}

void CounterWindow::showEvent(QShowEvent* event) {
    // Closed, it skipped every change: catch up with all of them at once.
    redraw();
    QWidget::showEvent(event);
}

void CounterWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace sorayu
