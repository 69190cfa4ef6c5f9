// The table prints of the income window: each report's grid with its title, page heads and margins.
#include <QCheckBox>
#include <QComboBox>

#include "core/vb_convert.h"
#include "platform/print/grid_print.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "statistics/frame/tbl_grid.h"
#include "statistics/frame/tbl_margins.h"
#include "statistics/frame/tbl_printer.h"
#include "statistics/income/frm_tbl4.h"
#include "statistics/income/income_reports.h"

namespace qel {

namespace {

// Control codes put before a title: font, size 14, bold and underline. They hold for the text
// after them until another code changes them, as /fu0 does in report 2.
const QString kPrintHead = QStringLiteral("/fn\"굴림체\"/fz\"14\"/fb1/fi0/fu1/fk0/fs1");

QString Print_Today() { return Clock_Today().toString(QStringLiteral("yyyy-MM-dd")); }

// Restores the workstation printer whichever way the print ends.
struct IncomePrint_Restore {
  ~IncomePrint_Restore() { Tbl_Printer_Restore(); }
};

}  // namespace

std::pair<int, int> IncomePrint_MarkedRows(const Spread& g, int startCol, int endCol) {
  return Tbl_MarkedRows(g, startCol, endCol);
}

// The switch only picks the grid, its cell range, the page header and the margins; the common tail
// then checks, prints and reports the result. A report or sub-tab outside the known ones returns
// before anything is printed.
void IncomeTable_Print(FrmTbl4& w, int report, int sub) {
  Tbl_Printer_Select();
  IncomePrint_Restore restore;
  const bool onlyReceipts = w.Printgb->isChecked();
  // With the receipts-only box ticked, the other reports end here without a message.
  if (onlyReceipts && report != 1) return;
  Spread* g = nullptr;
  GridPrint p;
  p.colHeaders = true;
  p.rowHeaders = p.rowNumbers = p.gridLines = false;
  p.border = true;
  p.rowHeight = 0;
  p.headWidth = 0;
  p.fitToPage = true;
  p.footer = QStringLiteral("/c/p");
  // Slot 0 means no stored margins: reports 5 and 6 leave it so and set fixed ones.
  int slot = 0;
  const QString period = QStringLiteral("(출력일:") + Print_Today() + QStringLiteral(")/n");
  switch (report) {
    case 1: {
      // The range check must come before the index. Sptbl0(2) is refused here because it is the
      // diving list, printed as report 4.
      if (sub < 0 || sub > 1) return;
      g = w.Sptbl0[size_t(sub)];
      // The marks in columns 16 and 17 lie beyond the printed columns, so they choose the rows
      // without appearing on paper.
      std::tie(p.row1, p.row2) = IncomePrint_MarkedRows(*g, 16, 17);
      p.col1 = 1;
      // Column 14 is printed only in the receipts-only form.
      p.col2 = onlyReceipts ? 14 : 13;
      slot = 31 + sub;
      p.header = kPrintHead + QStringLiteral("/l") + (sub == 0 ? QStringLiteral("진료비수납현황") : QStringLiteral("진료비수납보고")) +
                 QStringLiteral("/n") + w.Receipts_Period[size_t(sub)] + period;
      break;
    }
    case 2: {
      // In the order of the grids SpTbl1(0) to SpTbl1(6), the last being the sum of the kinds.
      static const char* const kTitles[] = {"(일반)", "(보험)", "(보호)", "(자보)", "(산재)", "(공상)", "(합계)"};
      if (sub < 0 || sub > 6) return;
      g = w.SpTbl1[size_t(sub)];
      p.row1 = 1;
      // Always the whole grid: 31 day rows and the total in row 32, also for a shorter month.
      p.row2 = 32;
      p.col1 = 1;
      p.col2 = 18;
      slot = 33;
      // The second header line names the three column blocks (1 to 6, 7 to 12, 13 to 18), set
      // apart by counted blanks. The underline is switched off first, or it would run through
      // those blanks.
      p.header = kPrintHead + QStringLiteral("/c일자별인원및수입") + QString::fromUtf8(kTitles[sub]) + QStringLiteral(" : ") +
                 w.KindsPeriod_Text() + QStringLiteral("분/n/fu0/l") + QString(15, QLatin1Char(' ')) +
                 QStringLiteral("외  래") + QString(27, QLatin1Char(' ')) + QStringLiteral("입  원") +
                 QString(27, QLatin1Char(' ')) + QStringLiteral("합  계");
      p.footer = QStringLiteral("/fn\"굴림체\"/fz\"10\"/fb1/fi0/fu1/fk0/fs1/c(출력일:") + Print_Today() + QStringLiteral(")");
      break;
    }
    case 3:
      g = w.Sptbl2;
      std::tie(p.row1, p.row2) = IncomePrint_MarkedRows(*g, 10, 11);
      p.col1 = 1;
      p.col2 = 9;
      slot = 34;
      p.header = kPrintHead + QStringLiteral("/c미수금현황 ") +
                 (w.Misu_Period.isEmpty() ? QString() : QStringLiteral("마지막발생일 ") + w.Misu_Period + QLatin1Char(' ')) +
                 QStringLiteral("(출력일:") + Print_Today() + QStringLiteral(")/n");
      break;
    case 4:
      g = w.Sptbl0[2];
      std::tie(p.row1, p.row2) = IncomePrint_MarkedRows(*g, 11, 12);
      p.col1 = 1;
      p.col2 = 10;
      slot = 34;
      p.gridLines = true;
      p.header = kPrintHead + QStringLiteral("/c잠수질병 진료비 청구 내역서 ") + w.Diving_Period + QStringLiteral(" (출력일:") +
                 Print_Today() + QStringLiteral(")/n");
      break;
    case 5:
    case 6:
      g = report == 5 ? w.spDRG : w.spIP;
      // These two sheets carry their title and headings in their own cells, so column heads and
      // borders are switched off, no page header is set, and the range starts at row 1 and covers
      // the full sheet.
      p.orientation = QPageLayout::Landscape;
      p.colHeaders = p.rowHeaders = p.border = p.gridLines = false;
      p.fitToPage = false;
      p.row1 = 1;
      p.row2 = g->MaxRows();
      p.col1 = 1;
      p.col2 = g->MaxCols();
      p.footer.clear();
      p.leftMargin = 1500;
      p.topMargin = 1000;
      break;
    case 7:
      if (sub < 0 || sub > 1) return;
      g = w.Sptbl6[size_t(sub)];
      p.row1 = 1;
      p.row2 = g->MaxRows();
      p.col1 = 1;
      // Columns 10 and 11, hidden by the layout, stay out of the range.
      p.col2 = 9;
      slot = 31 + sub;
      p.header = kPrintHead + QStringLiteral("/l") +
                 (sub == 0 ? QStringLiteral("일자별 진료확인번호") : QStringLiteral("조합별 진료확인번호")) + QStringLiteral("/n") +
                 w.Approvals_Period + period;
      break;
    default: return;
  }
  if (!g || g->MaxRows() < 1) return;
  if (slot) {
    p.leftMargin = Tbl_MarginLeft[size_t(slot)];
    p.topMargin = Tbl_MarginTop[size_t(slot)];
  }
  // the kinds grids print their fifth and sixth measures only once they are shown
  const bool hideMeasures = report == 2 && !w.SpTbl1_ColsShown;
  if (hideMeasures)
    for (int c : {5, 6, 11, 12, 17, 18}) g->SetColHidden(c, true);
  QString err;
  const bool ok = Grid_Print(*g, p, Tbl_PrintPrinter(), &err);
  // The columns are shown again before the result is looked at, so a failed print also leaves the
  // grid as it was. Their width is set anew to 12.
  if (hideMeasures)
    for (int c : {5, 6, 11, 12, 17, 18}) {
      g->SetColHidden(c, false);
      g->SetColWidth(c, 12);
    }
  if (!ok) {
    Msg_Box(err, vbExclamation, QStringLiteral("확인"));
    return;
  }
  // The receipts-only print ends silently when it succeeds; a print error is still shown above.
  if (!onlyReceipts) Msg_Box(QStringLiteral("출력완료"), vbExclamation, QStringLiteral("완  료"));
}

}  // namespace qel
