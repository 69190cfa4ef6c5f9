/*
 * Holds the printer of a print job in one variable of this file and prints grid blocks on it.
 * Tbl_Printer_Select fills the variable, each Tbl_Block_Print asks Tbl_PrintPrinter for the
 * choice, and Tbl_Printer_Restore empties it, so a job calls them in that order.
 */
#include "statistics/frame/tbl_printer.h"

#include "core/ini_files.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "platform/print/grid_print.h"
#include "platform/ui/dialogs.h"
#include "statistics/frame/tbl_margins.h"
#include "core/setting_names.h"

namespace qel {

namespace {

// The printer chosen for the statistics jobs; empty: the suite's default.
PrinterChoice Tbl_JobPrinter;

}  // namespace

void Tbl_Printer_Select() {
  const QString name = Setting_StatisticsPrinter();  // 통계프린터
  // A blank setting returns before the assignment, so an earlier choice stays in force.
  if (name.isEmpty()) return;
  // The port is the one win.ini's [devices] gives the printer ("driver,port"), as the default would have it.
  const QString entry = Trim(Ini_Get(Win_IniFile(), QStringLiteral("devices"), name, QString()));
  // Everything after the first comma is the port: "winspool,Ne00:" gives "Ne00:". A printer
  // without an entry gets an empty port but keeps its name.
  Tbl_JobPrinter = PrinterChoice{name, entry.section(QLatin1Char(','), 1).trimmed()};
}

void Tbl_Printer_Restore() {
  const QString name = Setting_DefaultPrinter();
  if (name.isEmpty()) return;
  Set_DefaultPrinter(name);
  Tbl_JobPrinter = PrinterChoice{};
}

PrinterChoice Tbl_PrintPrinter() {
  if (!Tbl_JobPrinter.name.isEmpty()) return Tbl_JobPrinter;
  return Printer_Default();
}

bool Tbl_Block_Print(const Spread& grid, int row1, int row2, int col1, int col2, int slot, const QString& header) {
  GridPrint p;
  p.colHeaders = true;
  p.rowHeaders = false;
  p.rowNumbers = false;
  p.border = true;
  p.gridLines = false;
  p.fitToPage = true;
  p.rowHeight = 0;
  p.headWidth = 0;
  p.row1 = row1;
  p.row2 = row2;
  p.col1 = col1;
  p.col2 = col2;
  p.header = header;
  p.footer = QStringLiteral("/c/p");
  // Any slot outside the range leaves the margins GridPrint starts with, and also keeps the index
  // inside the margin tables.
  if (slot >= 1 && slot <= Tbl_MarginSlots) {
    p.leftMargin = Tbl_MarginLeft[size_t(slot)];
    p.topMargin = Tbl_MarginTop[size_t(slot)];
  }
  QString err;
  if (Grid_Print(grid, p, Tbl_PrintPrinter(), &err)) return true;
  Msg_Box(err, vbExclamation, QStringLiteral("확인"));
  return false;
}

}  // namespace qel
