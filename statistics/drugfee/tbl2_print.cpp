/*
 * Prints the window's grids, one case per kind of request, each choosing a grid, its row range,
 * the columns without the marks, a margin slot and a title. Tbl2_Grid_Print selects the statistics
 * printer before the switch and restores it after, so the cases leave by break; a return inside
 * one would skip the restore. Rows come from the mark columns where the grid has them, otherwise
 * the whole grid is taken. Some cases change a column width for the paper and set it again once
 * the job is done.
 */
#include "statistics/drugfee/tbl2_print.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QTabWidget>
#include <cmath>

#include "core/text_width.h"
#include "platform/print/grid_print.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "statistics/drugfee/frm_tbl2.h"
#include "statistics/frame/tbl_grid.h"
#include "statistics/frame/tbl_margins.h"
#include "statistics/frame/tbl_printer.h"

namespace qel {

namespace {

// Put in front of each title below; the alignment code and the text follow it.
const QString kTitleStyle = QStringLiteral("/fn\"굴림체\"/fz\"14\"/fb1/fi0/fu1/fk0/fs1");

// Today as the suite's prints show it: yyyy-mm-dd.
QString Print_Date() { return Clock_Today().toString(QStringLiteral("yyyy-MM-dd")); }

// Whether any cell of the grid holds a text.
bool Print_HasData(const Spread& g) {
  // Row and column 0 are left out, so a grid with headings alone counts as empty.
  for (int r = 1; r <= g.MaxRows(); ++r)
    for (int c = 1; c <= g.MaxCols(); ++c)
      if (!Trim(g.GetText(r, c)).isEmpty()) return true;
  return false;
}

// One print job of the block (the printer's refusal is named by Tbl_Block_Print).
bool Print_Block(const Spread& g, int row1, int row2, int col1, int col2, int slot, const QString& title) {
  return Tbl_Block_Print(g, row1, row2, col1, col2, slot, title);
}

}  // namespace

PrintRows Print_MarkedRows(const Spread& g, int startCol, int endCol) {
  const auto [first, last] = Tbl_MarkedRows(g, startCol, endCol);
  return {first, last};
}

void Tbl2_Grid_Print(FrmTbl2& w, int kind, int subKind) {
  Tbl_Printer_Select();
  switch (kind) {
    case 1: {
      Spread& g = *w.Sptbl[0];
      if (g.MaxRows() < 1) break;
      const PrintRows rows = Print_MarkedRows(g, 17, 18);
      // The grid on screen is the one printed, so the width is kept here and set again after the
      // job. With the option on, a width of 24 goes to 18 and back to 24.
      const double width = std::round(g.ColWidth(4));
      // the option narrows the English names on paper only
      if (Tbl_PrintOp) g.SetColWidth(4, width * 3 / 4);
      Print_Block(g, rows.first, rows.last, 1, 16, 11,
                  kTitleStyle + QStringLiteral("/c약품수가현황 (출력일:") + Print_Date() + QStringLiteral(")/n"));
      if (Tbl_PrintOp) g.SetColWidth(4, width);
      break;
    }
    case 2: {
      if (subKind < 1 || subKind > 3) break;
      Spread& g = *w.Sptbl1[size_t(subKind - 1)];
      if (g.MaxRows() < 1) break;
      // Indexed by subKind - 1: the start mark column, with the end mark right after it, and the
      // last printed column just before the marks. Sub-kind 2 reads its marks in columns 6 and 7
      // and prints columns 1 to 5.
      static const int marks[] = {11, 6, 7};
      static const int lastCols[] = {10, 5, 6};
      static const char* const names[] = {"약품수가사용현황(일자별)", "약품수가사용현황(약품별)", "약품수가사용현황(개인별)"};
      const PrintRows rows = Print_MarkedRows(g, marks[subKind - 1], marks[subKind - 1] + 1);
      const bool dated = Msg_Box(QStringLiteral("제목에 출력일도 포함할까요?"), vbYesNo + vbQuestion) == vbYes;
      const QString date = dated ? QStringLiteral("(출력일:") + Print_Date() + QStringLiteral(")") : QString();
      // 11 + subKind gives slots 12 to 14, the ones Tbl2_MarginSlot returns for sub-tabs 0 to 2.
      Print_Block(g, rows.first, rows.last, 1, lastCols[subKind - 1], 11 + subKind,
                  kTitleStyle + QStringLiteral("/l") + QString::fromUtf8(names[subKind - 1]) + QStringLiteral("/n") +
                      w.Opened.Text(w.Tab(), w.SDate[0]) + QStringLiteral("~") + w.Opened.Text(w.Tab(), w.SDate[1]) + date +
                      QStringLiteral("/n"));
      break;
    }
    case 3: {
      Spread& g = *w.Sptbl2;
      if (g.MaxRows() < 1) break;
      const PrintRows rows = Print_MarkedRows(g, 9, 10);
      Print_Block(g, rows.first, rows.last, 1, 8, 15,
                  kTitleStyle + QStringLiteral("/c약품재고현황 (출력일:") + Print_Date() + QStringLiteral(")/n"));
      break;
    }
    case 4:
      for (int i = 0; i < 5; ++i) {
        Spread& g = *w.Sptbl3[size_t(i)];
        // Skips to the next grid rather than ending the loop, so an unchecked or blank grid does
        // not hold back the later ones.
        if (!w.Check1[size_t(i)]->isChecked() || !Print_HasData(g)) continue;
        g.SetColWidth(2, 50);
        // The title is the heading of column 2, read from row 0, so changing that heading changes
        // the print too.
        Print_Block(g, 1, g.MaxRows(), 1, g.MaxCols(), 16,
                    kTitleStyle + QStringLiteral("/c") + g.GetText(0, 2) + QStringLiteral(" (출력일:") + Print_Date() +
                        QStringLiteral(")/n"));
        // A fixed 25 rather than the width read beforehand; a new screen width for this column
        // must be changed here as well.
        g.SetColWidth(2, 25);
      }
      break;
    case 5: {
      const int inner = w.SSTab5->currentIndex();
      const QString caption = w.SSTab5->tabText(inner);
      // Inner tabs and grids are not numbered alike: tabs 0 and 1 use the grids of the same index,
      // tab 2 uses grids 2 and 3, and tab 3 uses grid 4.
      if (inner == 0 || inner == 1) {
        Spread& g = *w.Sptbl5[size_t(inner)];
        if (g.MaxRows() < 1) break;
        Print_Block(g, 1, g.MaxRows(), 1, g.MaxCols(), 18,
                    kTitleStyle + QStringLiteral("/c") + caption + QStringLiteral(" (출력일:") + Print_Date() + QStringLiteral(")/n"));
      } else if (inner == 3) {
        Spread& g = *w.Sptbl5[4];
        if (g.MaxRows() < 1) break;
        const PrintRows rows = Print_MarkedRows(g, 7, 8);
        // Leaves out the last two columns of the grid.
        Print_Block(g, rows.first, rows.last, 1, g.MaxCols() - 2, 18,
                    kTitleStyle + QStringLiteral("/c") + caption + QStringLiteral(" (출력일:") + Print_Date() + QStringLiteral(")/n"));
      } else if (inner == 2) {
        Spread& g1 = *w.Sptbl5[2];
        Spread& g2 = *w.Sptbl5[3];
        // Both grids need rows before the question is put.
        if (g1.MaxRows() < 1 || g2.MaxRows() < 1) break;
        const PrintRows r1 = Print_MarkedRows(g1, 7, 8), r2 = Print_MarkedRows(g2, 7, 8);
        // Cancel does not abort here: it prints both lists, and it is the default button.
        const int answer = Msg_Box(QStringLiteral("[금기성분1]에 해당하는 약품목록을 출력하려면 [예],\n\n"
                                                  "[금기성분2]에 해당하는 약품목록을 출력하려면 [아니오],\n\n"
                                                  "모두 출력시 [취소] 버튼을 누르세요."),
                                   vbYesNoCancel + vbQuestion + vbDefaultButton3, QStringLiteral("확인"));
        // The text in which opens the bracket before the date, and the lambda closes it.
        auto list = [&](Spread& g, const PrintRows& rows, const char* which) {
          Print_Block(g, rows.first, rows.last, 1, g.MaxCols() - 2, 18,
                      kTitleStyle + QStringLiteral("/c") + caption + QString::fromUtf8(which) + Print_Date() +
                          QStringLiteral(")/n"));
        };
        if (answer == vbYes || answer == vbCancel) list(g1, r1, " - 금기성분1 목록 (출력일:");
        if (answer == vbNo || answer == vbCancel) list(g2, r2, " - 금기성분2 목록 (출력일:");
      }
      break;
    }
    default: break;
  }
  Tbl_Printer_Restore();
}

}  // namespace qel
