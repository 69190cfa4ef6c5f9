// The print jobs of the treatment statistics window that several tabs share: a whole grid with the
// whole-grid header, and a page template printed whole without headings. Each prints on the printer
// the caller chose (Tbl_Printer_Select); a printer that refuses the job is named in a message.
#pragma once
#include <QString>

namespace qel {

class Spread;

// The whole-grid header: centred, 굴림체 12 bold, two blank lines, the title, two blank lines.
QString Tbl3_WholeGridHeader(const QString& title);

// TablePrintFrm: the whole grid (nothing when it has no row) with border, grid lines and the heading
// columns and rows as asked, orientation 1 portrait or 2 landscape, the whole-grid header, the footer
// "/c/p", the margins of the slot and the print action (13 plain, 32 fitted to the page). False when
// the printer refused it.
bool Tbl3_TablePrintFrm(const Spread& grid, bool colHeader, bool rowHeader, int orientation, int action,
                        const QString& title, int slot);

// A page template printed whole: no headings, border or grid lines of its own, fitted to the page,
// the footer "/c/p" and the margins of the slot. False when the printer refused it.
bool Tbl3_PagePrint(const Spread& page, int slot);

}  // namespace qel

namespace qel {

class FrmTbl3;

// The titled header: 굴림체 14 bold underlined, the title, and with a period the two picker texts and
// today's date ("(출력일:yyyy-mm-dd)").
QString Tbl3_TitledHeader(const QString& title, const QString& from, const QString& to, bool period = true);

// The rows a marked print takes: the first row whose start column holds 1 (row 1 when none) to the
// first row whose end column holds 1 (the last row when none); an end above the start prints the rows
// between them.
struct Tbl3PrintRows {
  int first = 1, last = 0;
};
Tbl3PrintRows Tbl3_MarkedRows(const Spread& grid, int startCol, int endCol);
// Tbl3_PrintMarked: columns 1 to lastCol of the marked rows, border on, grid lines off, fitted to the
// page, the header and the margins of the slot. Nothing when the grid has no row.
bool Tbl3_PrintMarked(const Spread& grid, int startCol, int endCol, int lastCol, const QString& header, int slot);

// "프린트" of the treatment statistics window for every tab but the delivery notes, the vaccination
// register and tab 7: the statistics printer chosen for the request and given back after it.
void Tbl3_Tab_Print(FrmTbl3& w);

}  // namespace qel
