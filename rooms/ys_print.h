// Printing the inpatient receipt: the current form through the desk's 2006-form receipt printer,
// the older form as a print of its grid, or the older form's values drawn at fixed character places
// on preprinted paper (setting 248 "YES-HS"), on the receipt printer of setting 461.
#pragma once
#include <QString>

#include "platform/print/page_document.h"

namespace qel {

class Frmys;
class Spread;

// The title of the current form: discharge (ipte 1) or interim, the patient's or the supplier's copy.
QString Ys_PrintTitle(int ipte, bool supplier);
// Printys_New: the patient's copy, then with supplier the supplier's copy; the title printed last
// stays in (4, 3). False and *err at the first copy the printer refused.
bool Printys_New(Spread& spyswe, int ipte, bool supplier, QString* err);

// The foot line of the older form: the last line of c:\qel\ipysdef.ini that is not blank into
// (36, 3); a missing file leaves the cell.
void Ys_OldFootLine(Spread& spys);
// The values of the older form copied into the left copy of the print grid, and into its right
// copy, the supplier's, at the same places.
void Ys_OldCopy(const Spread& spys, Spread& spys2);
// The older form's grid print: spys2 landscape, or spys alone at 720 / 1440 twips.
PageDocument Ys_OldGridDocument(const Spread& grid, bool both);

// The period line of the preprinted form from (9, 5): "yyyy-mm-dd~yyyy-mm-dd".
QString Ys_FormPeriod(const QString& period);
// Printys_Form: the older form's values at the preprinted paper's character places, two copies.
PageDocument Ys_FormDocument(const Spread& spys);

// The print step of the window: the receipt printer made the default, the form of setting 248
// printed, the normal printer restored on every way out; a refused print is told.
void Ys_PrintStep(Frmys& w);

}  // namespace qel
