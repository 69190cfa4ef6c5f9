// The document window's helpers over the print templates of FrmPrintForm: the template reset of its
// treatment record, lab sheet and notice prints, and the reference-range text of a laboratory item.
#pragma once
#include <QString>

namespace qel {

class Spread;

// Resets a print template: mode 1 Spread1 of FrmPrintForm (5 rows left, the patient values of rows 2
// to 4 cleared, the captions kept), mode 2 the caller's grid the same way with 6 rows, mode 3 Spread3
// of FrmPrintForm (the notice's values cleared, its placeholders written back). Modes 1 and 3 load
// the template window when it is not loaded; any other mode does nothing.
void Doc_Template_Reset(int mode, Spread* grid = nullptr);

// "low~high(unit)" with the parts that are given (each trimmed first); "" when none is.
QString Lab_Range_Text(const QString& low, const QString& high, const QString& unit);

}  // namespace qel
