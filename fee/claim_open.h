// What the opening of a claim statement in the chart hands to the statement printing: the visit days
// of the statement and the printers of the print-host window.
#pragma once
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

namespace qel {

class FeeWindow;

// Visit days (1..31) of a statement opened on the per-day path: 1 for each visit day.
inline std::array<int16_t, 32> Ask_VisitDays{};

// The statement printers of the print-host window (frmPrintform), by form: "PRINTASKPAPER",
// "PRINTASKPAPER_RPT", "PRINTASKPAPER_Sanje", "PRINTASKPAPER_Sanje_RPT"; the statement open in the
// window's fee grid, its number and insurer kind. Installed by the statement printing (AskPaper_Install)
// in the chart program, the one program whose claim page prints. False when nothing was printed.
inline std::function<bool(FeeWindow& win, const QString& form, const QString& number, int16_t kind)> AskPaper_Print;

}  // namespace qel
