/*
 * Enters and clears codes in the chart's order grid the way a user would: the code is written into
 * its cell, the cell made active, the key handler called with Enter, and the cell read back to see
 * whether the code was accepted. A paste walks two "^" lists in step, the codes and the marks of
 * Sel_Etc. Both pasting and removing first check that a grid exists and shows the expected date,
 * and report the outcome in a result struct.
 */
#include "core/vac_paste.h"

#include <QClipboard>
#include <QGuiApplication>

#include "core/choice_dialogs.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/ui/spread.h"

namespace qel {
namespace {

bool Same_Code(const QString& a, const QString& b) { return Trim(a).compare(Trim(b), Qt::CaseInsensitive) == 0; }

// The grid shows the chart date in row 1, column 2 as yyyy-mm-dd.
bool Date_Matches(Spread& g, const QString& chartDate) {
  if (chartDate.isEmpty()) return true;
  const QString t = g.GetText(1, 2);
  // "2024-03-05" becomes "20240305". A grid without a date therefore fails against any given
  // chartDate.
  return t.mid(0, 4) + t.mid(5, 2) + t.mid(8, 2) == chartDate;
}

// Why the grid of another date was not touched.
QString Other_DateWhy(Spread& g, const QString& chartDate) {
  const QString shown = Trim(g.GetText(1, 2));
  return QStringLiteral("챠트의 진료일자(") + (shown.isEmpty() ? QStringLiteral("없음") : shown) +
         QStringLiteral(")가 접종일자(") + chartDate.left(4) + QLatin1Char('-') + chartDate.mid(4, 2) + QLatin1Char('-') +
         chartDate.mid(6, 2) + QStringLiteral(")와 다릅니다.");
}

// The last order line with a name: the new code goes into the row below it.
int Last_NamedRow(Spread& g) {
  // Searches from the bottom by name (column 2), so blank rows between orders are not reused. Row
  // 1 holds the date; returning 1 for an empty grid makes row 2 the first target.
  for (int r = g.MaxRows(); r >= 2; --r)
    if (!Trim(g.GetText(r, 2)).isEmpty()) return r;
  return 1;
}

bool Code_InRows(Spread& g, const QString& code, int lastRow) {
  for (int r = 2; r <= lastRow; ++r)
    if (Same_Code(g.GetText(r, 1), code)) return true;
  return false;
}

// The handler works on the active row, so the text and the active cell must be set before the
// call. The key is a variable because the handler takes it by reference.
void Enter_Code(OrderGridWindow* w, Spread& g, int row, const QString& code) {
  g.SetText(row, 1, code);
  g.SetActiveCell(row, 1);
  g.SetRow(row);
  g.SetCol(1);
  int key = 13;
  w->ChtSp_KeyDown(3, key, 0);
}

}  // namespace

VacPasteResult ChtSp_PasteVac(OrderGridWindow* window, const QString& chartDate, const QString& flag) {
  const QClipboard* cb = QGuiApplication::clipboard();
  return ChtSp_PasteVacText(window, chartDate, flag, cb ? cb->text() : QString());
}

VacPasteResult ChtSp_PasteVacText(OrderGridWindow* w, const QString& chartDate, const QString& flag, const QString& clip) {
  VacPasteResult result;
  // codes left out, and why (each reason once)
  const auto miss = [&result](const QStringList& codes, const QString& why) {
    const qsizetype before = result.missed.size();
    for (const QString& c : codes)
      if (!Trim(c).isEmpty()) result.missed << Trim(c);
    // The reason is added only if at least one non-blank code was recorded, so an empty clipboard
    // without a grid leaves why empty.
    if (result.missed.size() > before && !result.why.contains(why)) result.why += (result.why.isEmpty() ? QString() : QStringLiteral(" ")) + why;
  };
  const QStringList handed = Trim(clip).split(QLatin1Char('^'));
  Spread* grid = w ? w->OrderGrid() : nullptr;
  if (!grid) {
    miss(handed, QStringLiteral("처방을 넣을 챠트 처방란이 열려 있지 않습니다."));
    return result;
  }
  Spread& g = *grid;
  if (Trim(clip).isEmpty()) return result;
  if (Trim(Sel_Etc).isEmpty() || Sel_Code.isEmpty()) {
    miss(handed, QStringLiteral("챠트에 넘길 환자나 접종 표시가 없습니다."));
    return result;
  }
  if (!Date_Matches(g, chartDate)) {
    miss(handed, Other_DateWhy(g, chartDate));
    return result;
  }
  QString marks = Trim(Sel_Etc);
  QString codes = Trim(clip);
  const QString full = QStringLiteral("챠트 처방란에 빈 줄이 없습니다.");
  const auto enter = [&](int target, const QString& code) {
    Enter_Code(w, g, target, code);
    // the handler empties a code it refuses
    if (g.GetText(target, 1).isEmpty())
      miss({code}, QStringLiteral("챠트의 수가코드에 없거나 받지 않는 처방코드입니다."));
    else
      result.entered << Trim(code);
  };
  // The character count is only an upper bound: each round uses up one "^", and the last code
  // breaks out. "A1^B2" allows 5 rounds and takes 2.
  const int rounds = int(codes.size());
  for (int n = 0; n < rounds; ++n) {
    const int caret = int(codes.indexOf('^'));
    if (caret >= 0) {
      const QString code = codes.left(caret);
      codes = codes.mid(caret + 1);
      QString mark;
      const int m = int(marks.indexOf('^'));
      // With codes "A1^B2^C3", Sel_Etc "1^2^3" and flag 1 the marks are VAC1, VAC2 and VAC3Y. When
      // the marks run short, as "1^2", B2 gets an empty mark and C3 gets VAC2Y.
      if (m >= 0) {
        mark = QStringLiteral("VAC") + marks.left(m);
        marks = marks.mid(m + 1);
      }
      // Looked up anew each round: once the handler fills the name the next code goes one row
      // lower, while a refused code leaves its row for the next one.
      int target = Last_NamedRow(g);
      // a code already ordered is not entered twice; its mark share is used up all the same
      if (Code_InRows(g, code, g.MaxRows())) {
        result.present << Trim(code);
        continue;
      }
      ++target;
      if (target > g.MaxRows()) {
        // The code in hand and those still waiting are reported together before the early return.
        miss(QStringList{code} + codes.split(QLatin1Char('^')), full);
        w->OrderGrid_SetFocus();
        return result;
      }
      enter(target, code);
      g.SetText(target, 5, mark);
    } else {
      const QString mark = QStringLiteral("VAC") + marks + (Val(flag) == 1 ? QStringLiteral("Y") : QStringLiteral("N"));
      int target = Last_NamedRow(g);
      if (Code_InRows(g, codes, target)) {
        result.present << Trim(codes);
      } else {
        ++target;
        if (target > g.MaxRows()) {
          miss({codes}, full);
          w->OrderGrid_SetFocus();
          return result;
        }
        enter(target, codes);
        // a code the handler refused is emptied again and gets no mark
        if (!g.GetText(target, 1).isEmpty()) g.SetText(target, 5, mark);
      }
      break;
    }
  }
  int row = g.ActiveRow();
  if (row + 1 < g.MaxRows()) ++row;
  g.SetActiveCell(row, 1);
  w->OrderGrid_SetFocus();
  return result;
}

VacRemoveResult ChtSp_RemoveCode(OrderGridWindow* w, const QString& chartDate, const QString& code) {
  VacRemoveResult result;
  Spread* grid = w ? w->OrderGrid() : nullptr;
  if (!grid) {
    result.why = QStringLiteral("처방을 지울 챠트 처방란이 열려 있지 않습니다.");
    return result;
  }
  Spread& g = *grid;
  if (!Date_Matches(g, chartDate)) {
    result.why = Other_DateWhy(g, chartDate);
    return result;
  }
  for (int r = 2; r <= g.MaxRows(); ++r) {
    if (!Same_Code(g.GetText(r, 1), code)) continue;
    g.ClearRange(r, 1, r, g.MaxCols(), true);
    g.SetActiveCell(r, 1);
    result.removed = true;
    return result;
  }
  // Set only after the whole grid of the right date was searched. With no grid or another date
  // both flags stay false and why is filled, so Done() is false and the caller can warn the user.
  result.absent = true;
  return result;
}

}  // namespace qel
