#include "reception/frm_print.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/print/grid_print.h"
#include "platform/print/page_printer.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/win/path_local.h"
#include "reception/chart_cover.h"

namespace qel {

FrmPrint::FrmPrint(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmPrint"));
  setWindowTitle(QStringLiteral("진료기록부 출력 양식"));
  ChartSpread = new Spread(1, 1, this);
  ChartSpread->setObjectName(QStringLiteral("ChartSpread"));
  if (!ChartSpread->LoadFromFile(TemplatePath())) Template_Default(*ChartSpread);
  ChartSpreadView = new SpreadView(ChartSpread, this);
  ChartSpreadView->setObjectName(QStringLiteral("ChartSpread"));
  CmdSave = new QPushButton(QStringLiteral("저 장"), this);
  CmdSave->setObjectName(QStringLiteral("CmdSave"));
  CmdPrint = new QPushButton(QStringLiteral("시험출력"), this);
  CmdPrint->setObjectName(QStringLiteral("CmdPrint"));
  CmdClose = new QPushButton(QStringLiteral("닫 기"), this);
  CmdClose->setObjectName(QStringLiteral("CmdClose"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  for (QPushButton* b : {CmdSave, CmdPrint, CmdClose}) buttons->addWidget(b);
  auto* box = new QVBoxLayout(this);
  box->addWidget(ChartSpreadView, 1);
  box->addLayout(buttons);
  connect(CmdSave, &QPushButton::clicked, this, [this] { CmdSave_Click(); });
  connect(CmdPrint, &QPushButton::clicked, this, [this] { CmdPrint_Click(); });
  connect(CmdClose, &QPushButton::clicked, this, &QDialog::close);
  resize(820, 560);
}

FrmPrint::~FrmPrint() = default;

QString FrmPrint::TemplatePath() { return QStringLiteral("c:\\qel\\ss_tab\\ChartPrint.ss2"); }

void FrmPrint::Template_Default(Spread& g) {
  const auto& caps = ChartCover_Captions();
  g.Reset();
  g.SetMaxCols(4);
  g.SetMaxRows(16);
  static const double widths[] = {0, 12, 30, 12, 30};
  for (int c = 1; c <= 4; ++c) g.SetColWidth(c, widths[c]);
  for (int r = 1; r <= 16; ++r) g.SetRowHeight(r, 20);
  g.SetRowHeight(1, 34);
  g.SetText(1, 2, QStringLiteral("진 료 기 록 부"));
  g.SetRow(1);
  g.SetCol(2);
  g.SetFontSize(18);
  g.SetFontBold(true);
  // labels beside the caption cells; a label is never a caption itself, so it stays as it is
  for (int i = 1; i <= 23; ++i) {
    const int row = 3 + (i - 1) / 2, col = (i - 1) % 2 == 0 ? 1 : 3;
    g.SetText(row, col, caps[size_t(i)] + QStringLiteral(" :"));
    g.SetText(row, col + 1, caps[size_t(i)]);
  }
}

bool FrmPrint::ChartPrint(QString* err) {
  const auto& caps = ChartCover_Captions();
  for (int r = 1; r <= ChartSpread->MaxRows(); ++r)
    for (int c = 1; c <= ChartSpread->MaxCols(); ++c) {
      const QString t = ChartSpread->GetText(r, c);
      for (int i = 1; i <= 23; ++i)
        if (t == caps[size_t(i)]) {
          ChartSpread->SetText(r, c, pText[size_t(i)]);
          break;
        }
    }
  PageDocument doc;
  Grid_Print(*ChartSpread, GridPrintOptions{}, &doc);
  return Print_Document(doc, ChartCover_Printer(), err);
}

void FrmPrint::CmdSave_Click() {
  QDir().mkpath(QFileInfo(Path_Local(TemplatePath())).absolutePath());
  if (!ChartSpread->SaveToFile(TemplatePath()))
    Msg_Box(QStringLiteral("양식을 저장할 수 없습니다.\n") + TemplatePath(), vbExclamation);
}

void FrmPrint::CmdPrint_Click() {
  // the template as it stands, captions and all
  PageDocument doc;
  Grid_Print(*ChartSpread, GridPrintOptions{}, &doc);
  QString err;
  if (!Print_Document(doc, ChartCover_Printer(), &err))
    Msg_Box(QStringLiteral("출력하지 못했습니다.\n") + err, vbExclamation);
}

}  // namespace qel
