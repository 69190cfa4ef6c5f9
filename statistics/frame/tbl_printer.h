// The printer of the statistics reports. Reports print on the printer of setting 463, chosen by name
// for the statistics print jobs alone; afterwards the printer of setting 460 is the suite's default
// (Tbl_DefaultPrinter_Set is core's Set_DefaultPrinter). Neither the machine's default printer nor
// the other programs' printers change while a report prints, and a crash leaves nothing switched.
//
// The INI routines are core's: Tbl_Ini_Read / Tbl_Ini_Write are ChartIni_Get / ChartIni_Put (the
// workstation's QelChart.ini, values upper-cased on reading), Tbl_IniFile_Read / Tbl_IniFile_Write are
// Ini_Get / Ini_Put (a bare file name lives in c:\qel\db\ini\), Tbl_IniFolder_Make is Make_IniFolders.
#pragma once
#include "platform/print/page_printer.h"

namespace qel {

class Spread;

// Before a print job: when setting 463 is not blank, its printer takes the statistics jobs.
void Tbl_Printer_Select();
// After a print job: when setting 460 is not blank, it becomes the suite's default printer and the
// statistics jobs follow the default again; when it is blank the statistics printer stays chosen.
void Tbl_Printer_Restore();
// The printer a statistics job goes to: the one Tbl_Printer_Select chose, else the suite's default.
PrinterChoice Tbl_PrintPrinter();

// One print job of a block of a statistics list (rows row1..row2, columns col1..col2, hidden rows left
// out) with its column headings, a border, no grid lines, the header codes given, the page number
// below, at the margins of the slot, on Tbl_PrintPrinter. False when the printer refused it (named
// in a message box).
bool Tbl_Block_Print(const Spread& grid, int row1, int row2, int col1, int col2, int slot, const QString& header);

}  // namespace qel
