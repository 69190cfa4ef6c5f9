#include "statistics/treat/tbl3_print.h"

#include "platform/print/grid_print.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "statistics/frame/tbl_margins.h"
#include "statistics/frame/tbl_printer.h"

namespace qel {

namespace {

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
  if (grid.MaxRows() < 1) return true;
  GridPrint p;
  p.colHeaders = colHeader;
  p.rowHeaders = rowHeader;
  p.rowNumbers = rowHeader;
  p.border = true;
  p.gridLines = true;
  p.fitToPage = action == Spread::ActionSmartPrint;
  p.orientation = orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait;
  p.header = Tbl3_WholeGridHeader(title);
  return Tbl3Print_Job(grid, p, slot);
}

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
