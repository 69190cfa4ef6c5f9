// Grid print: a Spread model drawn onto a page document, scaled down to fit the printable page
// when it is larger, with or without headings, border and grid lines.
#pragma once
#include "platform/print/page_document.h"

namespace qel {

class Spread;
struct PrinterChoice;

struct GridPrintOptions {
  bool colHeaders = false;
  bool rowHeaders = false;
  bool border = false;     // the frame around the printed grid
  bool gridLines = false;  // the lines between cells
  bool fitToPage = true;   // scaled to one page; otherwise at its own size, rows running on
  // The range printed; 0 for the ends of the sheet. Hidden rows and columns are left out.
  int row1 = 0, col1 = 0, row2 = 0, col2 = 0;
};

// Appends the grid to the document (from its top-left corner, current page).
void Grid_Print(const Spread& grid, const GridPrintOptions& options, PageDocument* doc);
// The grid drawn as Grid_Print draws it, every step moved right by left and down by top (twips): a
// sheet placed at the paper's margins.
PageDocument Grid_PrintMoved(const Spread& grid, const GridPrintOptions& options, double left, double top);

// Makes Action 13 (print) and 32 (fit to page) of every Spread print through Grid_Print to the
// printer that printer() gives at the time; a failure goes to fail() with the message.
void Grid_PrintInstall(PrinterChoice (*printer)(), void (*fail)(const QString& message));

}  // namespace qel
