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
