/*
 * Brings print templates back to a blank state and composes reference-range texts. In this
 * document the lab sheet run resets its sheet with mode 2 before it writes each patient, and the
 * laboratory list takes its range column from Lab_Range_Text.
 */
#include "statistics/document/doc_form.h"

#include <utility>

#include "core/text_width.h"
#include "platform/ui/spread.h"
#include "statistics/claim/claim_cover.h"

namespace qel {

namespace {

// The patient values of the record and lab-sheet templates: (row, column).
constexpr std::pair<int, int> kDocPatientCells[] = {{2, 4}, {3, 4}, {4, 4}, {2, 9}, {3, 9}, {2, 14}, {3, 14}};

}  // namespace

void Doc_Template_Reset(int mode, Spread* grid) {
  switch (mode) {
    case 1:
    case 2: {
      Spread* s = mode == 1 ? &PrintForm_Load().Spread1 : grid;
      if (!s) return;
      // Cutting the row count drops rows filled earlier. Mode 2 keeps six because the lab sheets
      // write their results from row 7 down.
      s->SetMaxRows(mode == 1 ? 5 : 6);
      for (const auto& [r, c] : kDocPatientCells) s->SetText(r, c, QString());
      break;
    }
    case 3: {
      Spread& s = PrintForm_Load().Spread3;
      // (column, row) as the notice names its cells
      constexpr std::pair<int, int> cleared[] = {{3, 3}, {3, 4}, {5, 4}, {7, 4}, {4, 5}, {6, 5}, {4, 6},
                                                 {6, 6}, {4, 7}, {3, 9}, {7, 9}, {5, 16}, {5, 17}, {5, 18}};
      // The pairs are column first, SetText takes the row first: {7, 9} clears row 9, column 7.
      for (const auto& [c, r] : cleared) s.SetText(r, c, QString());
      s.SetText(8, 3, QStringLiteral("  1.입  원"));
      s.SetText(8, 4, QStringLiteral("  2.외  래"));
      s.SetText(8, 6, QStringLiteral("      .  .  . ~     .  .  ."));
      s.SetText(14, 5, QStringLiteral("        년        월        일"));
      break;
    }
    default: break;
  }
}

QString Lab_Range_Text(const QString& low, const QString& high, const QString& unit) {
  const QString l = Trim(low), h = Trim(high), u = Trim(unit);
  QString out;
  if (!l.isEmpty() && !h.isEmpty()) out = l + QLatin1Char('~') + h;
  else if (!l.isEmpty()) out = l;
  else out = h;
  // The unit is added even without limits: "3", "5", "mg" give "3~5(mg)", and a unit alone gives
  // "(mg)".
  if (!u.isEmpty()) out += QLatin1Char('(') + u + QLatin1Char(')');
  return out;
}

}  // namespace qel
