/*
 * Prints the tabs of the treatment statistics window. Tbl3_Tab_Print picks the job by the current
 * tab, between selecting the statistics printer and restoring the previous state. List tabs go
 * through Tbl3_PrintMarked, which limits the print to the marked rows, while whole grids and
 * filled page templates go through Tbl3Print_Job, which adds the margins and reports a failure.
 * Period texts in the headings come from w.Opened, the values the tab was opened with, so a date
 * box changed since then does not alter the heading of data already on screen.
 */
#include "statistics/treat/tbl3_print.h"

#include "platform/print/grid_print.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "statistics/frame/tbl_margins.h"
#include "statistics/frame/tbl_printer.h"

namespace qel {

namespace {

// The slot indexes the margin tables directly, counting from 1. A slot outside 1..Tbl_MarginSlots
// leaves the margins p already has. A failed print shows its message here, so callers only need
// the result to decide whether to go on.
bool Tbl3Print_Job(const Spread& g, GridPrint& p, int slot) {
  p.footer = QStringLiteral("/c/p");
  if (slot >= 1 && slot <= Tbl_MarginSlots) {
    p.leftMargin = Tbl_MarginLeft[size_t(slot)];
    p.topMargin = Tbl_MarginTop[size_t(slot)];
  }
  QString err;
  if (Grid_Print(g, p, Tbl_PrintPrinter(), &err)) return true;
  Msg_Box(err, vbExclamation, QStringLiteral("확인"));
  return false;
}

}  // namespace

QString Tbl3_WholeGridHeader(const QString& title) {
  return QStringLiteral("/c/fn\"굴림체\"/fz\"12\"/fb1/fi0/fu0/fk0/fs1/l/n/n") + title + QStringLiteral("/n/n");
}

bool Tbl3_TablePrintFrm(const Spread& grid, bool colHeader, bool rowHeader, int orientation, int action,
                        const QString& title, int slot) {
  // An empty grid counts as success, so a caller does not take it for a printer failure.
  if (grid.MaxRows() < 1) return true;
  GridPrint p;
  p.colHeaders = colHeader;
  p.rowHeaders = rowHeader;
  p.rowNumbers = rowHeader;
  p.border = true;
  p.gridLines = true;
  // Only the smart print action scales the grid to the page; ActionPrint leaves the scaling off.
  p.fitToPage = action == Spread::ActionSmartPrint;
  // 2 means landscape and every other value portrait.
  p.orientation = orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait;
  p.header = Tbl3_WholeGridHeader(title);
  return Tbl3Print_Job(grid, p, slot);
}

// Meant for a sheet that is already laid out as a page: headings, border and grid lines are off
// and no print header is set, so what appears is the content of the sheet itself.
bool Tbl3_PagePrint(const Spread& page, int slot) {
  GridPrint p;
  p.colHeaders = p.rowHeaders = p.rowNumbers = false;
  p.border = false;
  p.gridLines = false;
  p.fitToPage = true;
  p.rowHeight = 0;
  p.headWidth = 0;
  return Tbl3Print_Job(page, p, slot);
}

}  // namespace qel

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QRadioButton>
#include <QTabWidget>

#include "core/ini_files.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/win/clock.h"
#include "statistics/frame/tbl_grid.h"
#include "statistics/treat/frm_tbl3.h"
#include "statistics/treat/tbl3_disease.h"
#include "core/setting_names.h"

namespace qel {

// With period false the second line is dropped as a whole, the print date included, and only the
// title remains.
QString Tbl3_TitledHeader(const QString& title, const QString& from, const QString& to, bool period) {
  QString h = QStringLiteral("/fn\"굴림체\"/fz\"14\"/fb1/fi0/fu1/fk0/fs1/l") + title + QStringLiteral("/n");
  if (period)
    h += from + QLatin1Char('~') + to + QStringLiteral("(출력일:") + Clock_Today().toString(QStringLiteral("yyyy-MM-dd")) +
         QStringLiteral(")/n");
  return h;
}

Tbl3PrintRows Tbl3_MarkedRows(const Spread& g, int startCol, int endCol) {
  const auto [first, last] = Tbl_MarkedRows(g, startCol, endCol);
  Tbl3PrintRows rows{first, last};
  // Puts the rows in ascending order for the block print; a pair of 12 and 5 becomes 5 and 12.
  if (rows.first > rows.last) std::swap(rows.first, rows.last);
  return rows;
}

// startCol and endCol are where the row marks are looked up, and columns 1 to lastCol are printed.
// The callers here keep the mark columns to the right of lastCol, for example 11 and 12 against
// 10, so the marks stay off the paper.
bool Tbl3_PrintMarked(const Spread& g, int startCol, int endCol, int lastCol, const QString& header, int slot) {
  if (g.MaxRows() < 1) return true;
  const Tbl3PrintRows rows = Tbl3_MarkedRows(g, startCol, endCol);
  return Tbl_Block_Print(g, rows.first, rows.last, 1, lastCol, slot, header);
}

namespace {

// A period box of the tab printed, as its Open read it.
QString Tbl3Print_Text(const FrmTbl3& w, const QDateEdit* d) { return Trim(w.Opened.Text(w.Tab(), d)); }

// The two questions are independent: declining the first, or a failure of its print, still leads
// to the second. Both jobs share margin slot 25.
void Tbl3Print_Items(FrmTbl3& w) {
  const QString from = Tbl3Print_Text(w, w.SDate4[0]), to = Tbl3Print_Text(w, w.SDate4[1]);
  auto item = [&](const QString& title) {
    return QStringLiteral("/fn\"굴림체\"/fz\"12\"/fb1/fi0/fu1/fk0/fs0/l") + title + QStringLiteral("/n") + from + QLatin1Char('~') +
           to + QStringLiteral(" (출력일:") + Clock_Today().toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char(')');
  };
  auto job = [&](const Spread& g, int lastCol, int lastRow, bool lines, const QString& title) {
    GridPrint p;
    p.colHeaders = true;
    p.rowHeaders = p.rowNumbers = false;
    p.border = true;
    p.gridLines = lines;
    p.fitToPage = true;
    p.rowHeight = 0;
    p.headWidth = 0;
    p.row1 = 1;
    // lastRow is an upper limit: with 48 asked for and 30 rows in the grid, rows 1 to 30 are
    // printed.
    p.row2 = std::min(lastRow, g.MaxRows());
    p.col1 = 1;
    p.col2 = lastCol;
    p.header = item(title);
    if (g.MaxRows() >= 1) Tbl3Print_Job(g, p, 25);
  };
  if (Msg_Box(QStringLiteral("월별 약품/수가 사용현황을 출력할까요?"), vbOKCancel + vbQuestion) == vbOK)
    job(*w.spdMedi, 5, w.spdMedi->MaxRows(), w.spdMedi->GridShowHoriz(), QStringLiteral("월별 진료현황"));
  if (Msg_Box(QStringLiteral("항목별 진료현황을 출력할까요?"), vbOKCancel + vbQuestion) == vbOK)
    job(*w.SpTbl4, 6, 48, false, QStringLiteral("항목별 진료현황"));
}

void Tbl3Print_Disease(FrmTbl3& w) {
  const QString answer = Input_Box(QStringLiteral("출력할 통계를 선택하세요.\n\n1.진료비분석\n2.진료비통계\n3.연령별분석\n4.전체레포트출력"),
                                   QStringLiteral("출력설정"), QStringLiteral("4"));
  bool ok = false;
  int n = Trim(answer).toInt(&ok);
  // an empty, cancelled or non-numeric answer, or one below 1, prints nothing
  if (!ok || n < 1) return;
  if (n > 4) n = 1;
  // Ends with the bracket that the titles below leave open, so year and month stand inside it.
  const QString ym = Trim(w.Opened.Text(w.Tab(), w.ComboY9)) + QLatin1Char(' ') + Trim(w.Opened.Text(w.Tab(), w.ComboM9)) + QLatin1Char(')');
  if (n <= 3) {
    const char* const titles[] = {"병명별통계-진료비분석(", "병명별통계-진료비통게(", "병명별통계-연령별분석("};
    // Landscape, except for the second table while chk9[2] is unchecked, which goes portrait.
    const int orientation = n == 2 && !w.chk9[2]->isChecked() ? 1 : 2;
    Tbl3_TablePrintFrm(*w.spTbl9[size_t(n - 1)], true, true, orientation, Spread::ActionPrint,
                       QString::fromUtf8(titles[n - 1]) + ym, 31);
    return;
  }
  Spread& t = *w.SpTmp[0];
  Spread& page = *w.SpTmp[2];
  const QString title = QStringLiteral("병명별 통계 Report(") + ym;
  // The last row stays out of the sort and out of the page loop below. With 2 rows or fewer there
  // is at most one row to order, so the sort is skipped.
  if (t.MaxRows() > 2) Tbl_SpSort(t, 1, 1, 1, t.MaxRows() - 1, 1, t.MaxCols());
  const int months = w.chk9[2]->isChecked() ? 2 : 1;
  // Each page starts 10 rows further on: 24 rows in t give pages from 1, 11 and 21. With chk9[2]
  // checked the whole run is repeated for m = 2, after all pages of m = 1.
  for (int m = 1; m <= months; ++m)
    for (int f = 1; f <= t.MaxRows() - 1; f += 10) {
      // The one template sheet serves every page, so rows 7 and below are emptied first; otherwise
      // a short last page would still show rows of the page before.
      page.ClearRange(7, 1, page.MaxRows(), page.MaxCols(), true);
      page.SetText(2, 10, QStringLiteral("     ") + title);
      page.SetText(3, 24, Setting_ClinicName() + QLatin1Char(' '));
      DiseaseReport_FillPage(w, page, f, m);
      // A failed page ends the whole report, so the message is not repeated for every remaining
      // page.
      if (!Tbl3_PagePrint(page, 31)) return;
    }
}

}  // namespace

// Each case leaves by break, not return, so that the restore at the end is always reached; a new
// case must do the same. Tabs without a case print nothing here.
void Tbl3_Tab_Print(FrmTbl3& w) {
  Tbl_Printer_Select();
  switch (w.Tab()) {
    case 0:
      Tbl3_PrintMarked(*w.SpTbl1, 11, 12, 10,
                       Tbl3_TitledHeader(QStringLiteral("개인별 진료현황"), Tbl3Print_Text(w, w.SDate1[0]), Tbl3Print_Text(w, w.SDate1[1])), 21);
      break;
    case 1: {
      const int sub = w.TabSub2->currentIndex() + 1;
      const bool plain = w.chkPrint->isChecked();
      const QString from = Tbl3Print_Text(w, w.SDate2[0]), to = Tbl3Print_Text(w, w.SDate2[1]);
      if (sub == 1)
        Tbl3_PrintMarked(*w.SpTbl2, 11, 12, 10, Tbl3_TitledHeader(QStringLiteral("예방접종현황(개인별)"), from, to, !plain), 22);
      else
        Tbl3_PrintMarked(*w.SpTbl21, 8, 9, 7, Tbl3_TitledHeader(QStringLiteral("예방접종현황(백신별)"), from, to, !plain), 23);
      // Keeps the state of chkPrint under a key ending in the sub tab number, 1 or 2, so each sub
      // tab has its own setting. It is written whether or not the print succeeded.
      ChartIni_Put(QStringLiteral("통계"), QStringLiteral("예방접종현황-출력조건") + QString::number(sub), plain ? QStringLiteral("1") : QStringLiteral("0"));
      break;
    }
    case 2:
      Tbl3_PrintMarked(*w.SpTbl3, 16, 17, 14,
                       Tbl3_TitledHeader(QStringLiteral("등록환자현황"), Tbl3Print_Text(w, w.SDate3[0]), Tbl3Print_Text(w, w.SDate3[1])), 24);
      break;
    case 3: Tbl3Print_Items(w); break;
    case 4:
      if (w.DeliveryTab->currentIndex() == 0)
        Tbl3_PrintMarked(*w.SpTab4, 14, 15, 13,
                         Tbl3_TitledHeader(QStringLiteral("분만 예정일"), Tbl3Print_Text(w, w.EdcDate[0]), Tbl3Print_Text(w, w.EdcDate[1])), 26);
      else
        Tbl3_PrintMarked(*w.SpTab41, 24, 25, 15,
                         Tbl3_TitledHeader(QStringLiteral("분만기록 명단"), Tbl3Print_Text(w, w.EdcDate[2]), Tbl3Print_Text(w, w.EdcDate[3])), 27);
      break;
    case 6:
      Tbl3_PrintMarked(*w.SpTbl7, 16, 17, 15,
                       Tbl3_TitledHeader(QStringLiteral("만성질환관리료사용현황"), Tbl3Print_Text(w, w.SDate7[0]), Tbl3Print_Text(w, w.SDate7[1])), 29);
      break;
    case 8: Tbl3Print_Disease(w); break;
    default: break;
  }
  Tbl_Printer_Restore();
}

}  // namespace qel
