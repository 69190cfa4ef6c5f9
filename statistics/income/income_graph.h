// The income graphs: one measure of the month or year report drawn as each day's or month's share of
// the period's total. IncomeGraphData is what the window hands to the graph (tested without a widget);
// IncomeGraphView draws it with the suite's chart renderer and prints it.
#pragma once
#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

namespace qel {

class PlotView;
struct PlotData;
class Spread;

struct IncomeGraphData {
  int type = 4;  // 1, 2 pie; 3, 4 bar; 6 line; 8 area; 9 scatter
  QString title, bottomTitle;
  std::vector<double> values;  // the share of each point in per cent
  QStringList labels;
};

// The graph type of a "그래프모양" entry (0 "2D 파이" .. 6 "분산"); 0 for no entry.
int IncomeGraph_Type(int entry);
// The points of the grid's column over rows 1..points as shares of row 32 (whole-number values).
// False, with data untouched, when that total is 0.
bool IncomeGraph_Points(const Spread& grid, int col, int points, const QString& unit, IncomeGraphData& data);

// The data as the chart renderer draws it: the type's kind, with depth for types 2 and 4, the
// legend for a pie.
PlotData IncomeGraph_Plot(const IncomeGraphData& data);

class FrmTbl4;
// The month graph (31 points) and the year graph (12) of the chosen grid, block and measure; they
// set the type and titles and, when the total is not 0, the points, and redraw. False when the
// total was 0 (the earlier graph stays).
bool IncomeGraph_Month(FrmTbl4& w);
bool IncomeGraph_Year(FrmTbl4& w);

class IncomeGraphView : public QWidget {
  Q_OBJECT
 public:
  explicit IncomeGraphView(QWidget* parent = nullptr);
  // Draws the data (draw mode 2).
  void Draw(const IncomeGraphData& data);
  // Prints what is drawn on the statistics printer (draw mode 5, print style 1). False when the
  // printer refused it (named in a message).
  bool Print();
  int DrawCount() const { return draws_; }
  // What is drawn.
  const PlotView& Plot() const { return *plot_; }

 private:
  PlotView* plot_ = nullptr;
  int draws_ = 0;
};

}  // namespace qel
