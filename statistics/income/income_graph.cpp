/*
 * Turns one column of a kinds grid into percentage shares, then draws or prints them. The month
 * and year entries share one builder, which reads the graph combos, puts titles and points into
 * the window's graph data and hands that to the view. The view converts the data to plot form on
 * each draw, and printing renders the plot's own data again without going back to the grid. Row 32
 * of the grid must hold the column total before a graph is built.
 */
#include "statistics/income/income_graph.h"

#include <QComboBox>
#include <QImage>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/print/page_document.h"
#include "platform/print/page_printer.h"
#include "platform/ui/chart_plot.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "statistics/frame/tbl_printer.h"
#include "statistics/income/frm_tbl4.h"

namespace qel {

int IncomeGraph_Type(int entry) {
  // The types skip 5 and 7, so the list position cannot serve as the type: entry 5 gives 8. Qt's
  // index -1 for no selection falls to 0.
  static const int kTypes[] = {1, 2, 3, 4, 6, 8, 9};
  return entry >= 0 && entry < 7 ? kTypes[entry] : 0;
}

bool IncomeGraph_Points(const Spread& grid, int col, int points, const QString& unit, IncomeGraphData& data) {
  const int32_t total = CLng(Val(grid.GetValue(32, col)));
  if (total == 0) return false;
  data.values.clear();
  data.labels.clear();
  for (int i = 1; i <= points; ++i) {
    // A cell of 50 under a total of 200 gives 25.0. A blank cell counts as 0 and still gets its
    // label, so values and labels keep the same length.
    data.values.push_back(double(CLng(Val(grid.GetValue(i, col)))) / double(total) * 100.0);
    data.labels << QString::number(i) + unit;
  }
  return true;
}

namespace {

bool IncomeGraph_Build(FrmTbl4& w, bool year) {
  const int type = IncomeGraph_Type(w.ComboGrp[3]->currentIndex());
  // With no shape chosen the lookup gives 0, and the type of the earlier graph stays in force.
  if (type) w.graph.type = type;
  w.graph.title = Trim(w.ComboGrp[0]->currentText()) + QLatin1Char(' ') + Trim(w.ComboGrp[1]->currentText()) +
                  QLatin1Char(' ') + Trim(w.ComboGrp[2]->currentText()) + QStringLiteral(" 비율");
  const QString today = Clock_Today().toString(QStringLiteral("yyyy-MM-dd"));
  // the period of the grids drawn, not of lists changed since their Open
  const bool opened = !w.Kinds_Year.isEmpty();
  const QString y = opened ? w.Kinds_Year : w.ComboY->currentText();
  const QString m = opened ? w.Kinds_Month + w.Kinds_Days : w.ComboM->currentText();
  // The month text is empty after a year report, so the test on m also keeps a stray blank out of
  // the title.
  w.graph.bottomTitle = year || m.isEmpty() ? y + QStringLiteral(" (출력일:") + today + QLatin1Char(')')
                                            : y + QLatin1Char(' ') + m + QStringLiteral(" (출력일:") + today + QLatin1Char(')');
  // Without a choice the graph takes grid 6, which receives the sums of every class.
  const int gridIndex = w.ComboGrp[0]->currentIndex() < 0 ? 6 : w.ComboGrp[0]->currentIndex();
  const int block = w.ComboGrp[1]->currentIndex();
  const int first = block < 0 ? 0 : 1 + 6 * block;
  // A block is six columns wide and the first starts at column 1, so block 1 with measure 3 reads
  // 1 + 6 + 3 = column 10.
  const int col = first + std::max(0, w.ComboGrp[2]->currentIndex());
  if (!IncomeGraph_Points(*w.SpTbl1[size_t(gridIndex)], col, year ? 12 : 31,
                          year ? QStringLiteral("월") : QStringLiteral("일"), w.graph))
    return false;
  w.GrpTbl->Draw(w.graph);
  return true;
}

}  // namespace

bool IncomeGraph_Month(FrmTbl4& w) { return IncomeGraph_Build(w, false); }
bool IncomeGraph_Year(FrmTbl4& w) { return IncomeGraph_Build(w, true); }

PlotData IncomeGraph_Plot(const IncomeGraphData& data) {
  PlotData d;
  switch (data.type) {
    case 1:
    case 2: d.kind = PlotKind::Pie; break;
    case 3:
    case 4: d.kind = PlotKind::Bar; break;
    case 8: d.kind = PlotKind::Area; break;
    case 9: d.kind = PlotKind::Scatter; break;
    default: d.kind = PlotKind::Line; break;
  }
  d.depth = data.type == 2 || data.type == 4;
  d.title = data.title;
  d.bottomTitle = data.bottomTitle;
  d.categories = data.labels;
  d.legend = d.kind == PlotKind::Pie;
  PlotSeries s;
  s.title = data.title;
  s.values = QVector<double>(data.values.begin(), data.values.end());
  d.series.push_back(s);
  return d;
}

IncomeGraphView::IncomeGraphView(QWidget* parent) : QWidget(parent) {
  auto* box = new QVBoxLayout(this);
  box->setContentsMargins(0, 0, 0, 0);
  plot_ = new PlotView(this);
  plot_->setObjectName(QStringLiteral("GrpTblChart"));
  box->addWidget(plot_);
}

void IncomeGraphView::Draw(const IncomeGraphData& data) {
  plot_->SetData(IncomeGraph_Plot(data));
  ++draws_;
}

bool IncomeGraphView::Print() {
  // the chart drawn afresh for the page, as on the screen but sharper
  PageDocument doc;
  doc.SetOrientation(QPageLayout::Landscape);
  const double w = doc.PrintableWidth(), h = doc.PrintableHeight();
  // The image takes the page's proportions so that it is not stretched: a printable area of 1000
  // by 700 gives 1800 by 1260 pixels. The max keeps a zero width from dividing.
  const QImage image = Plot_Image(plot_->Data(), QSize(1800, int(1800 * h / std::max(1.0, w))), 1.8);
  doc.Image(0, 0, w, h, image);
  Tbl_Printer_Select();
  QString err;
  const bool ok = Print_Document(doc, Tbl_PrintPrinter(), &err);
  // Restored before the result is looked at, so a refused print also gives the printer selection
  // back.
  Tbl_Printer_Restore();
  if (!ok) Msg_Box(err, vbExclamation, QStringLiteral("확인"));
  return ok;
}

}  // namespace qel
