/*
 * Keeps formula texts in a map stored as a property of the grid, and computes them with a
 * recursive reader that yields numbers while it walks the characters, without building a tree.
 * Setting, looking up and clearing touch just that map. Cell texts change in the recalculation,
 * which evaluates the stored formulas in repeated passes until a pass brings the same texts as the
 * one before. A formula sees another formula's result through the cell it was written to, so the
 * passes share their state through the grid itself.
 */
#include "statistics/claim/claim_formula.h"

#include <QVariantMap>
#include <algorithm>
#include <vector>

#include "core/vb_convert.h"
#include "platform/ui/spread.h"

namespace qel {
namespace {

// The formulas live on the grid object as one property: "row,col" -> formula.
const char* const kFormulaProp = "qelClaimFormulas";

// The text built here is taken apart again at the comma in ClaimFormula_Recalc, so both must keep
// the same form: row 3, column 2 is "3,2".
QString ClaimFormula_Key(int row, int col) { return QString::number(row) + QLatin1Char(',') + QString::number(col); }

QVariantMap ClaimFormula_Map(const Spread& g) { return g.property(kFormulaProp).toMap(); }

// A small recursive reader over the formula text.
class ClaimFormulaReader {
 public:
  // The text is lowered once here, so the later tests for 'a' to 'z' and "sum(" accept capitals
  // too.
  ClaimFormulaReader(const Spread& g, int row, int col, const QString& text) : g_(g), row_(row), col_(col), s_(text.toLower()) {}

  bool Read(double* out) {
    double v = 0;
    if (!Sum(&v)) return false;
    Skip();
    // Text left over after a complete sum makes the whole formula unreadable: "1 2" fails instead
    // of giving 1.
    if (i_ != s_.size()) return false;
    *out = v;
    return true;
  }

 private:
  void Skip() {
    while (i_ < s_.size() && s_[i_].isSpace()) ++i_;
  }
  // Skips blanks before it looks, so operators and brackets may stand apart. On a mismatch the
  // character stays for the next attempt, which lets callers try one operator after another.
  bool Eat(QChar c) {
    Skip();
    if (i_ < s_.size() && s_[i_] == c) {
      ++i_;
      return true;
    }
    return false;
  }
  // Loops over products instead of recursing on the right side, so equal operators work from left
  // to right: 8-3-2 gives 3, not 7. Products are read one level down and so bind tighter.
  bool Sum(double* out) {
    double v = 0;
    if (!Product(&v)) return false;
    for (;;) {
      if (Eat(QLatin1Char('+'))) {
        double r = 0;
        if (!Product(&r)) return false;
        v += r;
      } else if (Eat(QLatin1Char('-'))) {
        double r = 0;
        if (!Product(&r)) return false;
        v -= r;
      } else {
        break;
      }
    }
    *out = v;
    return true;
  }
  bool Product(double* out) {
    double v = 0;
    if (!Factor(&v)) return false;
    for (;;) {
      if (Eat(QLatin1Char('*'))) {
        double r = 0;
        if (!Factor(&r)) return false;
        v *= r;
      } else if (Eat(QLatin1Char('/'))) {
        double r = 0;
        if (!Factor(&r)) return false;
        if (r == 0) return false;  // over nothing: no value
        v /= r;
      } else {
        break;
      }
    }
    *out = v;
    return true;
  }
  // A row number after '#', or the cell's own row for "X#".
  bool Number(int* out) {
    // Blanks are not skipped here, so the digits must follow their letter or '#' directly: "b 3"
    // is no reference.
    const qsizetype start = i_;
    while (i_ < s_.size() && s_[i_].isDigit()) ++i_;
    if (i_ == start) return false;
    *out = s_.mid(start, i_ - start).toInt();
    return true;
  }
  double CellValue(int r, int c) const { return Val(g_.GetValue(r, c)); }
  // "#n", "X#", "Xn": the row and column of a reference.
  bool Reference(int* r, int* c) {
    Skip();
    if (i_ >= s_.size()) return false;
    if (s_[i_] == QLatin1Char('#')) {
      ++i_;
      *c = col_;
      return Number(r);
    }
    if (s_[i_] >= QLatin1Char('a') && s_[i_] <= QLatin1Char('z')) {
      // Letters count in base 26 with a = 1 and no zero digit: "ab" gives 1 * 26 + 2 = 28.
      int col = 0;
      while (i_ < s_.size() && s_[i_] >= QLatin1Char('a') && s_[i_] <= QLatin1Char('z'))
        col = col * 26 + (s_[i_++].unicode() - 'a' + 1);
      *c = col;
      if (i_ < s_.size() && s_[i_] == QLatin1Char('#')) {
        ++i_;
        *r = row_;
        return true;
      }
      return Number(r);
    }
    return false;
  }
  bool Factor(double* out) {
    Skip();
    if (i_ >= s_.size()) return false;
    // The sign takes one factor, which may itself begin with a sign: -2*3 is read as (-2)*3, and
    // --2 gives 2.
    if (Eat(QLatin1Char('-'))) {
      double v = 0;
      if (!Factor(&v)) return false;
      *out = -v;
      return true;
    }
    if (Eat(QLatin1Char('('))) {
      if (!Sum(out)) return false;
      return Eat(QLatin1Char(')'));
    }
    // Must be tested before Reference, which would take the letters of "sum" for a column name.
    // The bracket has to follow the word without a blank.
    if (s_.mid(i_, 4) == QLatin1String("sum(")) {
      i_ += 4;
      int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
      if (!Reference(&r1, &c1) || !Eat(QLatin1Char(':')) || !Reference(&r2, &c2) || !Eat(QLatin1Char(')')))
        return false;
      double v = 0;
      // The corners may come in either order: sum(b3:a1) covers rows 1 to 3 of columns 1 and 2.
      for (int r = std::min(r1, r2); r <= std::max(r1, r2); ++r)
        for (int c = std::min(c1, c2); c <= std::max(c1, c2); ++c) v += CellValue(r, c);
      *out = v;
      return true;
    }
    if (s_[i_].isDigit() || s_[i_] == QLatin1Char('.')) {
      const qsizetype start = i_;
      while (i_ < s_.size() && (s_[i_].isDigit() || s_[i_] == QLatin1Char('.'))) ++i_;
      // The run above accepts several points, and the conversion rejects them: "1.2.3" is taken as
      // one piece and fails here.
      bool ok = false;
      *out = s_.mid(start, i_ - start).toDouble(&ok);
      return ok;
    }
    int r = 0, c = 0;
    if (!Reference(&r, &c)) return false;
    *out = CellValue(r, c);
    return true;
  }

  const Spread& g_;
  int row_, col_;
  QString s_;
  qsizetype i_ = 0;
};

}  // namespace

void ClaimFormula_Set(Spread& g, int row, int col, const QString& formula) {
  QVariantMap m = ClaimFormula_Map(g);
  if (formula.isEmpty()) m.remove(ClaimFormula_Key(row, col));
  else m.insert(ClaimFormula_Key(row, col), formula);
  // The map in hand is a copy of the property, so a change is lost unless it is written back.
  g.setProperty(kFormulaProp, m);
}

QString ClaimFormula(const Spread& g, int row, int col) { return ClaimFormula_Map(g).value(ClaimFormula_Key(row, col)).toString(); }

void ClaimFormula_ClearAll(Spread& g) { g.setProperty(kFormulaProp, QVariantMap()); }

bool ClaimFormula_Eval(const Spread& g, int row, int col, const QString& formula, double* value) {
  ClaimFormulaReader reader(g, row, col, formula);
  return reader.Read(value);
}

void ClaimFormula_Recalc(Spread& g) {
  const QVariantMap m = ClaimFormula_Map(g);
  struct Cell {
    int row, col;
    QString formula;
  };
  std::vector<Cell> cells;
  // The map runs in text order of its keys, so "10,3" comes before "2,3". A formula may therefore
  // be computed before one it reads, which the repeated passes below make good.
  for (auto it = m.begin(); it != m.end(); ++it) {
    const int r = it.key().section(QLatin1Char(','), 0, 0).toInt(), c = it.key().section(QLatin1Char(','), 1, 1).toInt();
    // A formula outside the grid's present size is passed over but stays in the map, so it works
    // again when the grid grows.
    if (r >= 1 && r <= g.MaxRows() && c >= 1 && c <= g.MaxCols()) cells.push_back({r, c, it.value().toString()});
  }
  Spread::Batch batch(&g);
  // Formulas reading other formulas settle after as many passes as there are formulas at most; the
  // grids here need two or three.
  std::vector<QString> last(cells.size(), QStringLiteral("?"));
  // The bound also ends formulas that refer to each other in a circle and never settle: two
  // formulas get at most three passes.
  for (size_t pass = 0; pass <= cells.size(); ++pass) {
    bool changed = false;
    for (size_t i = 0; i < cells.size(); ++i) {
      const Cell& cell = cells[i];
      double v = 0;
      // Passes are compared by the text with six decimals, so smaller differences count as
      // settled. The starting "?" equals no result, which makes the first pass count as changed.
      const QString text = ClaimFormula_Eval(g, cell.row, cell.col, cell.formula, &v) ? QString::number(v, 'f', 6) : QString();
      if (text != last[i]) changed = true;
      last[i] = text;
      g.SetValue(cell.row, cell.col, text);
    }
    if (!changed) break;
  }
}

}  // namespace qel
