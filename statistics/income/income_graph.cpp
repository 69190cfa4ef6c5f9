#include "statistics/income/income_graph.h"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QLineSeries>
#include <QPieSeries>
#include <QRadioButton>
#include <QScatterSeries>
#include <QVBoxLayout>
#include <QValueAxis>

#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/print/page_document.h"
#include "platform/print/page_printer.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "statistics/frame/tbl_printer.h"
#include "statistics/income/frm_tbl4.h"

namespace qel {

int IncomeGraph_Type(int entry) {
  static const int kTypes[] = {1, 2, 3, 4, 6, 8, 9};
  return entry >= 0 && entry < 7 ? kTypes[entry] : 0;
}

bool IncomeGraph_Points(const Spread& grid, int col, int points, const QString& unit, IncomeGraphData& data) {
  const int32_t total = CLng(Val(grid.GetValue(32, col)));
  if (total == 0) return false;
  data.values.clear();
  data.labels.clear();
  for (int i = 1; i <= points; ++i) {
    data.values.push_back(double(CLng(Val(grid.GetValue(i, col)))) / double(total) * 100.0);
    data.labels << QString::number(i) + unit;
  }
  return true;
}

namespace {

bool IncomeGraph_Build(FrmTbl4& w, bool year) {
  const int type = IncomeGraph_Type(w.ComboGrp[3]->currentIndex());
  if (type) w.graph.type = type;
  w.graph.title = Trim(w.ComboGrp[0]->currentText()) + QLatin1Char(' ') + Trim(w.ComboGrp[1]->currentText()) +
                  QLatin1Char(' ') + Trim(w.ComboGrp[2]->currentText()) + QStringLiteral(" 비율");
  const QString today = Clock_Today().toString(QStringLiteral("yyyy-MM-dd"));
  w.graph.bottomTitle = year ? w.ComboY->currentText() + QStringLiteral(" (출력일:") + today + QLatin1Char(')')
                             : w.ComboY->currentText() + QLatin1Char(' ') + w.ComboM->currentText() +
                                   QStringLiteral(" (출력일:") + today + QLatin1Char(')');
  const int gridIndex = w.ComboGrp[0]->currentIndex() < 0 ? 6 : w.ComboGrp[0]->currentIndex();
  const int block = w.ComboGrp[1]->currentIndex();
  const int first = block < 0 ? 0 : 1 + 6 * block;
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

IncomeGraphView::IncomeGraphView(QWidget* parent) : QWidget(parent) {
  auto* box = new QVBoxLayout(this);
  box->setContentsMargins(0, 0, 0, 0);
  auto* view = new QChartView(new QChart, this);
  view->setObjectName(QStringLiteral("GrpTblChart"));
  view->setRenderHint(QPainter::Antialiasing);
  box->addWidget(view);
  chartView_ = view;
}

void IncomeGraphView::Draw(const IncomeGraphData& data) {
  auto* view = static_cast<QChartView*>(chartView_);
  auto* chart = new QChart;
  chart->setTitle(data.title + QLatin1Char('\n') + data.bottomTitle);
  chart->legend()->setVisible(data.type == 1 || data.type == 2);
  if (data.type == 1 || data.type == 2) {
    auto* pie = new QPieSeries;
    for (size_t i = 0; i < data.values.size(); ++i)
      if (data.values[i] != 0) pie->append(data.labels.value(int(i)), data.values[i]);
    chart->addSeries(pie);
  } else {
    auto* axisX = new QBarCategoryAxis;
    axisX->append(data.labels);
    auto* axisY = new QValueAxis;
    axisY->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(axisX, Qt::AlignBottom);
    chart->addAxis(axisY, Qt::AlignLeft);
    QAbstractSeries* series = nullptr;
    double top = 0;
    for (double v : data.values) top = std::max(top, v);
    if (data.type == 3 || data.type == 4) {
      auto* set = new QBarSet(data.title);
      for (double v : data.values) *set << v;
      auto* bars = new QBarSeries;
      bars->append(set);
      series = bars;
    } else {
      auto* line = data.type == 9 ? static_cast<QXYSeries*>(new QScatterSeries) : new QLineSeries;
      for (size_t i = 0; i < data.values.size(); ++i) line->append(double(i), data.values[i]);
      if (data.type == 8) {
        auto* area = new QAreaSeries(static_cast<QLineSeries*>(line));
        series = area;
      } else {
        series = line;
      }
    }
    chart->addSeries(series);
    series->attachAxis(axisX);
    series->attachAxis(axisY);
    axisY->setRange(0, top > 0 ? top * 1.1 : 1);
  }
  QChart* old = view->chart();
  view->setChart(chart);
  delete old;
  ++draws_;
}

bool IncomeGraphView::Print() {
  auto* view = static_cast<QChartView*>(chartView_);
  if (view->size().width() < 400) view->resize(900, 600);
  const QImage image = view->grab().toImage();
  PageDocument doc;
  doc.SetOrientation(QPageLayout::Landscape);
  const double w = doc.PrintableWidth(), h = doc.PrintableHeight();
  const double scale = std::min(w / std::max(1, image.width()), h / std::max(1, image.height()));
  doc.Image(0, 0, image.width() * scale, image.height() * scale, image);
  Tbl_Printer_Select();
  QString err;
  const bool ok = Print_Document(doc, Tbl_PrintPrinter(), &err);
  Tbl_Printer_Restore();
  if (!ok) Msg_Box(err, vbExclamation, QStringLiteral("확인"));
  return ok;
}

}  // namespace qel
