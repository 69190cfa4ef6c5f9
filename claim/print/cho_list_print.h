// The statement lists that go with a paper claim, printed from a right click on a claim list's header
// row: the lists by category (the print sheet vaSpread1), the statements with review reference
// material, and the review reference-material list (the template Spso), on the default printer.
#pragma once
#include <QString>

#include "platform/print/page_document.h"

namespace qel {

class frmAskInf;
class Spread;

// The right click on the header row of ChoSpread(index): the question (or, on the written-statement
// lists 4, 6 and 8, the choice of the print), the prints, "완료".
void ChoList_PrintMenu(frmAskInf& w, int index);

// The print sheet's nine columns and their headings (an empty sheet).
void ChoList_SheetReset(Spread& sheet);
// Copies list row `row` into the next sheet row (list columns 3 to 10 and 16; the row header).
void ChoList_SheetAdd(Spread& sheet, const Spread& list, int row);
// The template's fixed texts (rows 3 to 13).
void ChoList_SoTemplate(Spread& so);

// A sheet as the grid's own print (Grid_PrintDocument): the header text above and the footer text
// below on every page, the cells without border or grid lines; column and row headers by `headers`.
PageDocument ChoList_SheetDocument(const Spread& sheet, const QString& header, const QString& footer, bool headers);

}  // namespace qel
