// The chart's measurement and eye-exam grids: the copies into the entry grid and the wide view,
// the edits stored at once, the Enter key of the eye grids, the reservation list's double click
// and the laboratory panel's buttons.
#include <QLineEdit>
#include <QPushButton>

#include "chart/frmchart.h"
#include "chart/glasses_print.h"
#include "chart/open_patient.h"
#include "core/settings.h"
#include "core/vb_convert.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/ui/vb_color.h"
#include "platform/ui/vb_keys.h"
#include "reception/exam_grid.h"
#include "reception/mask_edit.h"
#include "reception/side_records.h"
#include "reception/waitsys.h"
#include "core/setting_names.h"

namespace qel {

namespace {

constexpr VbColor kExamLeftColor = 33023;

// The leading digit of a setting's text, so a text starting with 2 gives 2. An empty text or
// another first character gives -1, which matches no view and leaves that grid uncopied.
int Exam_Digit(const QString& s) {
  return s.isEmpty() || !s[0].isDigit() ? -1 : s[0].digitValue();
}

// Every cell copied trimmed; the left rows painted on an eye copy. Returns the last dated row (at
// least 1).
int ExamView_Copy(const Spread& from, Spread& to, bool eye) {
  // Cleared before the row count changes, so that no text of the previous patient stays in cells
  // the copy skips as empty.
  to.ClearRange(1, 1, to.MaxRows(), to.MaxCols(), true);
  to.SetMaxRows(from.MaxRows());
  const int cols = std::min(from.MaxCols(), to.MaxCols());
  int last = 1;
  for (int r = 1; r <= from.MaxRows(); ++r) {
    for (int c = 1; c <= cols; ++c) {
      const QString t = Trim(from.GetText(r, c));
      if (!t.isEmpty()) to.SetText(r, c, t);
    }
    if (!Trim(from.GetText(r, 1)).isEmpty()) last = r;
    if (eye && Trim(to.GetText(r, 2)) == QStringLiteral("좌")) {
      to.SetRow(r);
      to.SetCol(-1);
      to.SetBackColor(kExamLeftColor);
    }
  }
  return last;
}

}  // namespace

// Each view follows its own setting: 1 shows the eye grid PersonSpread[3], 2 the basic grid
// PersonSpread[2]. Both views may show the same source. The cursor is then placed near the last
// dated row.
void frmchart::LabEtc_Views_Copy() {
  const int small = Exam_Digit(Setting_ChartExamView()), wide = Exam_Digit(Setting_ExamLargeView());
  if (small == 1) {
    const int b = ExamView_Copy(*PersonSpread[3], *LabEtcSp, true);
    if (b > 1) {
      LabEtcSp->SetActiveCell(b + 1, 3);  // scrolled into view
      LabEtcSp->SetActiveCell(b - 1, 3);
      // When the two rows above the last dated one share a date, the cursor moves above that pair.
      // With b = 6 it goes to row 7, then 5, and if rows 4 and 5 have the same date it ends on row
      // 3.
      if (b >= 4 && Trim(LabEtcSp->GetText(b - 2, 1)) == Trim(LabEtcSp->GetText(b - 1, 1)))
        LabEtcSp->SetActiveCell(b - 3, 3);
    }
  } else if (small == 2) {
    LabEtcSp->SetActiveCell(ExamView_Copy(*PersonSpread[2], *LabEtcSp, false), 3);
  }
  if (wide == 2) {
    SpWideLabetc->SetActiveCell(ExamView_Copy(*PersonSpread[2], *SpWideLabetc, false), 3);
  } else if (wide == 1) {
    const int c = ExamView_Copy(*PersonSpread[3], *SpWideLabetc, true);
    if (c >= 2) SpWideLabetc->SetActiveCell(c - 1, 3);
  }
}

void frmchart::ExamGrid_Changed(Spread& grid, int col, int row) {
  ExamEdit e;
  e.chartNo = Trim(ChtMask[0]->Text());
  e.visitDate = Trim(ChtMask[1]->Text());
  e.name = Trim(Text1->text());
  // The two patient grids are told apart by address. The small and wide views can hold either
  // kind, so for them ExamGrid_IsEye decides by the grid itself.
  e.basic = &grid == PersonSpread[2] || (&grid != PersonSpread[3] && !ExamGrid_IsEye(grid));
  Spread* g = &grid;
  const QString visit = e.visitDate, code = e.chartNo, name = e.name;
  // The writer keeps its own copies of visit date, chart number and name and does not read the
  // window's fields again, so a row is stored under the patient the edit belongs to.
  e.write = [g, visit, code, name](int r, const QString& kind, const QString& rowDate, const QString& key, bool moved) {
    return LabEtc_Row_Write(*g, r, kind, visit, code, name, rowDate, key, moved);
  };
  ExamGrid_Change(grid, e, col, row);
  if (e.basic) Weight_Latest_Find();
}

void frmchart::ExamGrid_KeyDown(Spread& grid, int& keyCode) {
  if (keyCode != vbKeyReturn) return;
  const bool patientGrid = &grid == PersonSpread[3];
  if (!patientGrid && !ExamGrid_IsEye(grid)) return;
  // Edit mode ends before ExamGrid_Enter works on the active cell. The key is swallowed when that
  // call handled it; otherwise Enter goes on to the grid as usual.
  if (grid.IsEditMode()) grid.SetEditMode(false);
  if (ExamGrid_Enter(grid, grid.ActiveCol(), grid.ActiveRow(), patientGrid)) keyCode = 0;
}

void frmchart::PersonSpread_DblClick(int index, int, int row) {
  if (index != 0 || row < 1) return;
  const QString chartNo = Trim(PersonSpread[0]->GetText(row, 6));
  if (chartNo.isEmpty()) return;
  if (!Open_ChartNo(chartNo)) return;
  // The waiting list is notified after the chart has really opened; a refused opening returns
  // before this.
  WaitSys_Notify(0);
}

void frmchart::SSCommand11_Click() {
  // The caption is the only record of the state: while it reads 확장 the panel is narrow, so the
  // text must stay the same here and in Exam_Wire.
  const bool expand = SSCommand11->text() == QStringLiteral("확장");
  SSCommand11->setText(expand ? QStringLiteral("축소") : QStringLiteral("확장"));
  const QRect p = Twips(HotPanel[2]);
  Place(HotPanel[2], p.x(), p.y(), expand ? 15225 : 5985, p.height());
  if (auto* v = HotPanel[2]->findChild<SpreadView*>(QStringLiteral("HotLabSp"))) {
    const QRect g = Twips(v);
    Place(v, g.x(), g.y(), expand ? 15195 : 5895, g.height());
  }
}

void frmchart::SSCommand12_Click() {
  HotPanel[2]->hide();
  ChtSpView[3]->setFocus();
}

// Has to run once per window, since another call would connect each handler again and create a
// second pair of buttons.
void frmchart::Exam_Wire() {
  Glasses_Wire(*this);
  for (int i : {2, 3}) {
    Spread* g = PersonSpread[size_t(i)];
    connect(g, &Spread::Change, this, [this, g](int col, int row) { ExamGrid_Changed(*g, col, row); });
  }
  connect(PersonSpread[3], &Spread::KeyDown, this, [this](int& key, int) { ExamGrid_KeyDown(*PersonSpread[3], key); });
  connect(PersonSpread[0], &Spread::DblClick, this, [this](int col, int row) { PersonSpread_DblClick(0, col, row); });
  // The copies get the same Change and KeyDown handlers as the patient grids, so an edit made in a
  // view is stored as well. ExamGrid_KeyDown ignores Enter while a view shows the basic grid.
  for (auto [g, v] : {std::pair{LabEtcSp, LabEtcSpView}, std::pair{SpWideLabetc, SpWideLabetcView}}) {
    connect(g, &Spread::Change, this, [this, g](int col, int row) { ExamGrid_Changed(*g, col, row); });
    connect(g, &Spread::KeyDown, this, [this, g](int& key, int) { ExamGrid_KeyDown(*g, key); });
    // a click on the title row puts the grid away
    connect(g, &Spread::Click, this, [v](int, int row) {
      if (row == 0) v->hide();
    });
  }
  // The small view can be edited while it has the focus and turns read-only when it loses it.
  connect(LabEtcSp, &Spread::GotFocus, this, [this] {
    LabEtcSp->SetOperationMode(Spread::OperationModeNormal);
    LabEtcSp->SetBlockMode(false);
  });
  connect(LabEtcSp, &Spread::LostFocus, this, [this] {
    LabEtcSp->SetOperationMode(Spread::OperationModeReadOnly);
    LabEtcSp->SetBlockMode(false);
  });

  SSCommand11 = new QPushButton(QStringLiteral("확장"), HotPanel[2]);
  SSCommand11->setObjectName(QStringLiteral("SSCommand11"));
  SSCommand12 = new QPushButton(QStringLiteral("종료"), HotPanel[2]);
  SSCommand12->setObjectName(QStringLiteral("SSCommand12"));
  Place(SSCommand11, 4200, 30, 855, 300);
  Place(SSCommand12, 5085, 30, 855, 300);
  connect(SSCommand11, &QPushButton::clicked, this, [this] { SSCommand11_Click(); });
  connect(SSCommand12, &QPushButton::clicked, this, [this] { SSCommand12_Click(); });
  if (auto* v = HotPanel[2]->findChild<SpreadView*>(QStringLiteral("HotLabSp"))) Place(v, 45, 360, 5895, 3600);
}

}  // namespace qel
