#include "statistics/frame/tbl_printer.h"

#include "core/ini_files.h"
#include "core/settings.h"
#include "core/text_width.h"

namespace qel {

namespace {

// The printer chosen for the statistics jobs; empty: the suite's default.
PrinterChoice Tbl_JobPrinter;

}  // namespace

void Tbl_Printer_Select() {
  const QString name = Trim(Setup_Ary(463));
  if (name.isEmpty()) return;
  // The port is the one win.ini's [devices] gives the printer ("driver,port"), as the default would have it.
  const QString entry = Trim(Ini_Get(Win_IniFile(), QStringLiteral("devices"), name, QString()));
  Tbl_JobPrinter = PrinterChoice{name, entry.section(QLatin1Char(','), 1).trimmed()};
}

void Tbl_Printer_Restore() {
  const QString name = Trim(Setup_Ary(460));
  if (name.isEmpty()) return;
  Set_DefaultPrinter(name);
  Tbl_JobPrinter = PrinterChoice{};
}

PrinterChoice Tbl_PrintPrinter() {
  if (!Tbl_JobPrinter.name.isEmpty()) return Tbl_JobPrinter;
  return Printer_Default();
}

}  // namespace qel
