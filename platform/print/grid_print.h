// Grid print: a Spread model drawn onto a page document, scaled down to fit the printable page
// when it is larger, with or without headings, border and grid lines; and the grid's own print of
// a whole sheet or a block of it (GridPrint): orientation, margins in twips, header and footer texts on
// every page in the grid's code language: /l, /c, /r (the text after it left, centred, right), /n (line
// end), /p (page number), /fn"name" and /fz"n" (font name and size), /fb, /fi, /fu, /fk followed by 1
// or 0 (bold, italic, underline, strike-through) and /fs followed by a digit (kept font slot: read and
// passed over). Font settings hold on over later lines; the alignment ends with its line.
#pragma once
#include <QPageLayout>
#include <QString>
#include <vector>

#include "platform/print/page_document.h"

namespace qel {

class Spread;
struct PrinterChoice;

// A solid outline around a block of the sheet's cells (rows and columns of the sheet), inner lines not
// drawn; or only some of its sides (a rule along the top or bottom of a block, a vertical rule along its
// left edge). Where the block runs over a page end, each page draws its own part.
struct GridFrame {
  enum Side : int { Top = 1, Bottom = 2, Left = 4, Right = 8, Box = 15 };
  int row1 = 0, col1 = 0, row2 = 0, col2 = 0;
  int sides = Box;
};

struct GridPrintOptions {
  bool colHeaders = false;
  bool rowHeaders = false;
  bool border = false;     // the frame around the printed grid
  bool gridLines = false;  // the lines between cells
  bool fitToPage = true;   // scaled to one page; otherwise at its own size, rows running on
  // The range printed; 0 for the ends of the sheet. Hidden rows and columns are left out. The sheet's
  // own print (GridPrint) pages the rows row1..row2 the same way.
  int row1 = 0, col1 = 0, row2 = 0, col2 = 0;
  double rowHeight = 0;     // twips of every printed row; 0: each row at the grid's own height
  double headWidth = 0;     // twips of the row-heading column; 0: the grid's own width of it
  bool rowNumbers = false;  // row headings without a text show the row number, as on screen
  std::vector<GridFrame> frames;  // drawn by the sheet's own print (Grid_PrintDocument)
  // Fitted to the page, text would print smaller than this many points: the columns are first
  // narrowed to their printed texts (headings wrapped at their blanks). 0: the grid's own widths.
  double minTextPt = 0;
};

// The grid's own print of the whole sheet. Headings, border and grid lines are on, rows are 300
// twips high under numbered row headings 600 twips wide, and the sheet runs on at its own size;
// with fitToPage it is narrowed to the page's width and still runs on.
struct GridPrint : GridPrintOptions {
  QPageLayout::Orientation orientation = QPageLayout::Portrait;
  double topMargin = 0, leftMargin = 0;  // twips
  QString header, footer;                // with the codes above; the header from the top margin down
  GridPrint() {
    colHeaders = rowHeaders = border = gridLines = rowNumbers = true;
    fitToPage = false;
    rowHeight = 300;
    headWidth = 600;
  }
};

// A heading wider than its column prints on as many lines as it needs within the column (broken at
// its blanks), the heading row grown to hold them.
// The smallest text of the document as printed (points; 0 when it has none).
double PageDocument_SmallestText(const PageDocument& doc);

// Appends the grid to the document (from its top-left corner, current page).
void Grid_Print(const Spread& grid, const GridPrintOptions& options, PageDocument* doc);
// The grid drawn as Grid_Print draws it, every step moved right by left and down by top (twips): a
// sheet placed at the paper's margins.
PageDocument Grid_PrintMoved(const Spread& grid, const GridPrintOptions& options, double left, double top);

// Sets every column as narrow as the texts of the rows row1..row2 (0: the sheet's ends) allow, and no
// narrower than minWidth characters, so that no printed text runs into the next filled cell of its
// row: a left-aligned text may run on over the empty cells after its own up to a ruled side (a cell's
// left or the previous cell's right border line), a right-aligned or centred one must fit its cell.
// For a form laid on a fine grid of cells.
void Grid_FitColumnsToTexts(Spread* grid, int row1, int row2, double minWidth);

// The sheet as its own print: header and footer on every page, the rows between them page by page
// (the heading row again on each).
PageDocument Grid_PrintDocument(const Spread& grid, const GridPrint& print);
// Prints it on that printer; false and *err when the printer refused it.
bool Grid_Print(const Spread& grid, const GridPrint& print, const PrinterChoice& printer, QString* err);

// Makes Action 13 (print) and 32 (fit to page) of every Spread print through Grid_Print to the
// printer that printer() gives at the time (none: the default printer); a failure goes to fail() with
// the message (none: the user is told in a message box).
void Grid_PrintInstall(PrinterChoice (*printer)() = nullptr, void (*fail)(const QString& message) = nullptr);

}  // namespace qel
