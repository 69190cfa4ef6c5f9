/*
 * Checks whether a tab's grid has anything to print, describes the page and its head, lays the
 * grid out and sends it to the statistics printer. The printer is selected first and restored on
 * each way out, so a new early return has to restore it as well. The layout may run twice, because
 * the text size that decides the orientation is known only from a finished layout.
 */
#include "statistics/claim/claim_grid_print.h"

#include <QComboBox>

#include "core/vb_convert.h"
#include "platform/print/grid_print.h"
#include "platform/print/page_printer.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "statistics/claim/frm_tbl5.h"
#include "statistics/frame/tbl_margins.h"
#include "statistics/frame/tbl_printer.h"

namespace qel {

namespace {

struct ClaimPrintTab {
  const char* title;
  int lastRow;  // 0: the grid's last row
};
const ClaimPrintTab kClaimPrintTabs[6] = {
    {"종별 진료비 비율 : ", 0}, {"정율, 정액 청구비율 : ", 4}, {"조합별 분포 : ", 0},
    {"보호청구 : ", 0},         {"정신과 보호 청구 : ", 0},    {"병명별 진료비 : ", 0},
};

// Whether the tab's grid has something to print.
bool ClaimPrint_Has(const Spread& g, int tab) {
  switch (tab) {
    // Column 3 of the two total rows must hold at least one case together, as this grid keeps its
    // rows even without figures.
    case 0: return Val(g.GetValue(13, 3)) + Val(g.GetValue(14, 3)) >= 1;
    case 1: return Val(g.GetValue(3, 10)) >= 1;
    // The last row is the total, so two rows mean at least one data row.
    case 2: case 5: return g.MaxRows() >= 2;
    case 3: return g.MaxRows() >= 4;
    case 4: return g.MaxRows() >= 1;
    default: return false;
  }
}

}  // namespace

bool ClaimGrid_Print(FrmTbl5& w, int tab) {
  Tbl_Printer_Select();
  // The range is tested before the grid is fetched, as the tab is the index into the window's
  // grids.
  if (tab < 0 || tab > 5 || !ClaimPrint_Has(*w.Sptbl[size_t(tab)], tab)) {
    Tbl_Printer_Restore();
    return false;
  }
  const Spread& g = *w.Sptbl[size_t(tab)];
  GridPrint p;
  p.colHeaders = true;
  p.rowHeaders = tab == 1;  // tab 1's row headings hold its row labels
  p.rowNumbers = false;
  p.border = true;
  p.gridLines = false;
  p.rowHeight = 0;
  p.headWidth = 0;
  p.fitToPage = true;
  p.row1 = 1;
  // Tab 1 stops at row 4; the others have 0 in the table and print to the grid's end.
  p.row2 = kClaimPrintTabs[tab].lastRow ? kClaimPrintTabs[tab].lastRow : g.MaxRows();
  p.col1 = 1;
  p.col2 = g.MaxCols();
  p.header = QStringLiteral("/fn\"굴림체\"/fz\"14\"/fb1/fi0/fu1/fk0/fs1/c") + QString::fromUtf8(kClaimPrintTabs[tab].title) +
             w.OpenedYear(tab) + QStringLiteral(" ") + w.OpenedMonth(tab) + QStringLiteral(" (출력일:") +
             Clock_Today().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(")/n");
  p.footer = QStringLiteral("/c/p");
  const int slot = Tbl5_MarginSlot(tab);
  p.leftMargin = Tbl_MarginLeft[size_t(slot)];
  p.topMargin = Tbl_MarginTop[size_t(slot)];
  // a grid too wide for a portrait page at a readable size goes across the page
  p.minTextPt = 7;
  PageDocument doc = Grid_PrintDocument(g, p);
  // Repeats the layout across the page when fitting the width shrank the text below the limit. The
  // second result is used whatever size it reaches.
  if (PageDocument_SmallestText(doc) < p.minTextPt) {
    p.orientation = QPageLayout::Landscape;
    doc = Grid_PrintDocument(g, p);
  }
  QString err;
  const bool ok = Print_Document(doc, Tbl_PrintPrinter(), &err);
  if (!ok) Msg_Box(err, vbExclamation, QStringLiteral("확인"));
  Tbl_Printer_Restore();
  return ok;
}

}  // namespace qel
