// The grid's own print of a view as a page document: the page set-up switches of the grid, margins
// in twips, and header and footer texts with the codes /fz"n" (type size), /c (centred), /p (page
// number) and /n (line end).
#pragma once
#include <QPageLayout>
#include <QString>

#include "platform/print/page_document.h"

namespace qel {

class Spread;

struct GridPrint {
  QPageLayout::Orientation orientation = QPageLayout::Portrait;
  double topMargin = 0, leftMargin = 0;  // twips
  bool border = true, colHeaders = true, rowHeaders = true, gridLines = true;
  QString header, footer;
};

PageDocument Grid_PrintDocument(Spread& grid, const GridPrint& p);
// Prints it on the current default printer; false and *err when the printer refused it.
bool Grid_Print(Spread& grid, const GridPrint& p, QString* err);

}  // namespace qel
