/*
 * Builds a paper statement as one block of text from the claim window's grids and sends it to the
 * printer. The prescription section (outpatient only) and the fee section produce detail lines,
 * and each goes through Body, which sets it beside the item table and opens and closes pages by
 * its line count. The item table must therefore be ready before the first detail line. A period
 * that cannot be read is thrown out of the build and the partial text is dropped; build and send
 * failures end up in the run's failure list.
 */
#include "claim/print/jabo_stmt.h"

#include <QDate>
#include <algorithm>
#include <array>
#include <cmath>

#include "claim/claim_run.h"
#include "claim/frm_ask_inf.h"
#include "claim/print/stmt_text.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "fee/stmt_totals.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "core/setting_names.h"

namespace qel {

namespace {

// The system's Format with "&" placeholders: characters fill them from the right, literals stay.
QString Jabo_Amp(const QString& s, const QString& pattern) {
  // Both strings are walked from the right. "20240105" under the date pattern gives "2024-01-05";
  // a short "105" gives "-1-05", since the literals stay when the characters run out.
  QString out;
  int i = int(s.size()) - 1;
  for (int p = int(pattern.size()) - 1; p >= 0; --p) {
    if (pattern[p] == QLatin1Char('&')) {
      if (i >= 0) out.prepend(s[i--]);
    } else {
      out.prepend(pattern[p]);
    }
  }
  // Characters left over once the pattern is used up are kept in front, not cut.
  if (i >= 0) out.prepend(s.left(i + 1));
  return out;
}

QString Jabo_Date(const QString& s) { return Jabo_Amp(s, QStringLiteral("&&&&-&&-&&")); }

double JaboNum(const QString& text) { return Val(Trim(text)); }
QString JaboNumText(const QString& text) { return Stmt_NumText(JaboNum(text)); }

// Item line -> category row of the fee grid (0: empty). Line 43 is rows 29 and 30 together.
constexpr int kJaboSum2930 = -1;
struct JaboItemRow {
  int item, in, out;
};
// Grid rows 7 to 10, 12 and 13 (items 9 to 16) are taken for inpatients only; the other items use
// the same row on both forms. Item numbers must stay within 1 to 57, the body lines of a page,
// because they index items_.
constexpr JaboItemRow kJaboItems[] = {
    {1, 2, 2},   {3, 3, 3},   {4, 4, 4},   {6, 5, 5},   {7, 6, 6},   {9, 7, 0},   {10, 8, 0},
    {12, 9, 0},  {13, 10, 0}, {15, 12, 0}, {16, 13, 0}, {18, 14, 14}, {19, 15, 15}, {21, 16, 16},
    {22, 17, 17}, {24, 18, 18}, {25, 19, 19}, {27, 20, 20}, {30, 21, 21}, {31, 22, 22}, {33, 23, 23},
    {34, 24, 24}, {36, 25, 25}, {37, 26, 26}, {39, 27, 27}, {40, 28, 28}, {43, kJaboSum2930, kJaboSum2930},
    {45, 31, 31}, {46, 32, 32}, {48, 33, 33}, {49, 34, 34}, {51, 60, 60}, {52, 35, 35}, {54, 36, 36},
    {55, 37, 37}, {57, 38, 38},
};

// A failed step of the statement: the statement ends there and nothing of it is sent.
struct JaboAbandon {
  QString why;
};

// Holds the state of one statement while it is built. b_ is the number of body lines on the open
// page, and 0 means that no page is open.
class Jabo {
 public:
  // The sum grid is dereferenced at once, so it must exist; the diagnosis and prescription grids
  // may be null and then print as blank or not at all.
  Jabo(frmAskInf& w, bool inpatient, const JaboArgs& a)
      : g_(*w.SumPriceSpread()), dis_(w.AskDisSpread()), ps_(w.SpPs), in_(inpatient), a_(a),
        t_(StmtText::Form{}, StmtText::Items{}, Stmt_Margin()) {
    BuildItems();
  }

  QByteArray Text() {
    if (!in_) PsSection();
    FeeSection();
    // An open page is filled with empty detail lines until Body prints the footer and sets b_ back
    // to 0. With 60 detail lines, 57 fill page 1, 3 go to page 2 and 54 empty ones follow. Without
    // any detail line no page was opened and the text stays empty.
    if (b_ > 0)
      while (b_ != 0) Body(QString());
    return t_.Bytes();
  }

 private:
  void BuildItems() {
    for (const JaboItemRow& r : kJaboItems) {
      const int row = in_ ? r.in : r.out;
      if (row == 0) continue;
      // The three printed values come from grid columns 3, 4 and 5. Zero and negative values stay
      // empty, so they print as blanks.
      for (int k = 0; k < 3; ++k) {
        const double v = row == kJaboSum2930 ? JaboNum(g_.GetText(29, 3 + k)) + JaboNum(g_.GetText(30, 3 + k))
                                         : JaboNum(g_.GetText(row, 3 + k));
        items_[size_t(r.item)][size_t(k)] = v > 0 ? Stmt_NumText(v) : QString();
      }
    }
  }

  QString DisCell(int row, int col) const { return dis_ ? dis_->GetText(row, col) : QString(); }
  QString Dept(int row) const { return Stmt_Right(Left(DisCell(row, 6), 2), 2); }
  QString DisName(int row, int width) const { return Stmt_Left(DisCell(row, 2), width); }
  QString DisCode(int row) const { return Stmt_Left(DisCell(row, 1), 7); }

  QString ResultMark() const {
    static const QString codes[] = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")};
    // The mark "0" is moved under its box by leading blanks: result "3" gets 21 of them. The
    // comparison is on exact text, so anything but "1" to "4" lands after 32 blanks.
    static const int blanks[] = {10, 15, 21, 26};
    for (int i = 0; i < 4; ++i)
      if (a_.kulga == codes[i]) return Stmt_Blanks(blanks[i]) + QStringLiteral("0");
    return Stmt_Blanks(32) + QStringLiteral("0");
  }

  QString Start() const { return a_.kigan.left(8); }
  QString End() const { return a_.kigan.mid(8); }

  // Days of the period, both ends counted.
  int PeriodDays() const {
    // 20240130 to 20240202 is three days apart and counts as 4. A period that is no date throws,
    // which ends the whole statement; this is called for page 1 of the inpatient form only.
    const QDate from = QDate::fromString(Jabo_Date(Start()), QStringLiteral("yyyy-MM-dd"));
    const QDate to = QDate::fromString(Jabo_Date(End()), QStringLiteral("yyyy-MM-dd"));
    if (!from.isValid() || !to.isValid()) throw JaboAbandon{QStringLiteral("진료기간이 날짜가 아닙니다: ") + a_.kigan};
    return int(from.daysTo(to)) + 1;
  }

  // The header must come to exactly 21 printed lines. Together with 57 body lines and 6 footer
  // lines that makes the 84 of a page, so a line added or dropped here shifts all that follows.
  void HeaderIn() {
    const QString jumin = g_.GetText(107, 2);
    for (int i = 1; i <= 6; ++i) t_.Line();
    t_.Line(Stmt_Blanks(1) + Stmt_Left(a_.office, 25));
    t_.Line();
    t_.Line();
    t_.Line(Stmt_Blanks(1) + Stmt_Left(g_.GetText(106, 2), 25) + Stmt_Blanks(45) + Setting_ClinicName());
    t_.Line();
    t_.Line(Stmt_Blanks(4) + jumin.left(6) + QStringLiteral(" - ") + jumin.mid(6) + Stmt_Blanks(55) + Setting_CarInsuranceNo());
    t_.Line(Stmt_Blanks(42) + Dept(1) + Stmt_Blanks(12) + Dept(2) + Stmt_Blanks(13) + Stmt_Left(Setting_ClinicAddress1(), 25));
    t_.Line();
    t_.Line(Stmt_Blanks(1) + DisName(1, 17) + Stmt_Blanks(1) + DisCode(1) + Stmt_Blanks(16) + Dept(3) + Stmt_Blanks(12) + Dept(4));
    // The stay ended on the period's last day, or before it.
    const QString discharge = Right(a_.kigan2, 8) != Right(a_.kigan, 8) ? Stmt_Blanks(13) + QStringLiteral("0") + Stmt_Blanks(30)
                                                                          : Stmt_Blanks(28) + QStringLiteral("0") + Stmt_Blanks(15);
    // Both forms of the discharge mark are 44 characters wide (13+1+30 or 28+1+15), which keeps
    // the director's name in the same column.
    t_.Line(Stmt_Blanks(1) + DisName(2, 17) + Stmt_Blanks(1) + DisCode(2) + discharge + Stmt_Blanks(1) + Stmt_Left(Setting_DirectorName(), 25));
    t_.Line(Stmt_Blanks(1) + DisName(3, 17) + Stmt_Blanks(1) + DisCode(3));
    const QString period = Jabo_Date(Start()) + Stmt_Blanks(3) + Jabo_Date(End());
    t_.Line(Stmt_Blanks(1) + DisName(4, 17) + Stmt_Blanks(1) + DisCode(4) + Stmt_Blanks(12) + Stmt_Left(period, 24) + ResultMark());
    t_.Line();
    // The day count belongs to page 1; later pages print an empty line in its place to keep the
    // line count.
    if (page_ == 1) t_.Line(Stmt_Blanks(3) + QString::number(PeriodDays()));
    else t_.Line();
    t_.Line();
  }

  // This form also has to come to 21 lines, though its texts sit on other lines than the inpatient
  // ones.
  void HeaderOut() {
    const QString jumin = g_.GetText(107, 2);
    for (int i = 1; i <= 6; ++i) t_.Line();
    t_.Line(Stmt_Blanks(1) + Stmt_Left(a_.office, 25));
    t_.Line();
    t_.Line(Stmt_Blanks(1) + Stmt_Left(g_.GetText(106, 2), 25) + Stmt_Blanks(45) + Stmt_Cut(Setting_ClinicName(), 25));
    t_.Line(Stmt_Blanks(5) + jumin.left(6) + Stmt_Blanks(3) + jumin.mid(6) + Stmt_Blanks(54) + Setting_CarInsuranceNo());
    t_.Line();
    t_.Line(Stmt_Blanks(42) + Dept(1) + Stmt_Blanks(12) + Dept(2) + Stmt_Blanks(13) + Stmt_Left(Setting_ClinicAddress1(), 25));
    t_.Line(DisName(1, 18) + Stmt_Blanks(1) + DisCode(1) + Stmt_Blanks(16) + Dept(3) + Stmt_Blanks(12) + Dept(4));
    t_.Line(DisName(2, 18) + Stmt_Blanks(1) + DisCode(2));
    t_.Line(DisName(3, 18) + Stmt_Blanks(1) + DisCode(3) + Stmt_Blanks(45) + Stmt_Left(Setting_DirectorName(), 25));
    const QString period = Jabo_Date(Start()) + QStringLiteral(" ~ ") + Jabo_Date(End());
    t_.Line(DisName(4, 18) + Stmt_Blanks(1) + DisCode(4) + Stmt_Blanks(11) + Stmt_Left(period, 24) + ResultMark());
    t_.Line();
    if (page_ == 1) {
      int visits = 0;
      for (int d = 1; d <= 31; ++d) visits += Ask_Run.Day_Visited[size_t(d)] == 1 ? 1 : 0;
      t_.Begin();
      t_.Tab(5);
      t_.Add(QStringLiteral(" %1 ").arg(visits));
      for (int d = 1; d <= 31; ++d) {
        // Days are 2.4 columns apart, rounded to whole columns: day 1 is at 24, day 2 at 27, day 3
        // at 29 and day 31 at 96.
        t_.Tab(int(std::lround(2.4 * d + 22)));
        t_.Add(Ask_Run.Day_Visited[size_t(d)] == 1 ? QStringLiteral("0") : QStringLiteral(" "));
      }
      t_.End();
    } else {
      t_.Line();
    }
    for (int i = 19; i <= 21; ++i) t_.Line();
  }

  void Footer() {
    // The first page carries the plain number and later ones a suffix such as "-2". Body raises
    // page_ only after this footer is printed.
    const QString no = page_ == 1 ? a_.no : a_.no + QStringLiteral("-") + QString::number(page_);
    t_.Begin();
    t_.Tab(in_ ? 11 : 10);
    t_.Add(no);
    t_.End();
    t_.Line();
    const QString today = Clock_Today().toString(QStringLiteral("yyyy-MM-dd"));
    t_.Line((in_ ? Stmt_Blanks(1) : QString()) + today + Stmt_Blanks(30) + a_.chartNo);
    for (int i = 82; i <= 84; ++i) t_.Line();
  }

  void Body(const QString& detail) {
    if (b_ == 0) in_ ? HeaderIn() : HeaderOut();
    // Counting before the lookup makes the first body line use item 1; entry 0 of items_ stays
    // unused.
    ++b_;
    const auto& v = items_[size_t(b_)];
    const QString part = in_ ? Stmt_Right(v[0], 4) + Stmt_Blanks(2) + Stmt_Right(v[1], 9) + Stmt_Blanks(2) + Stmt_Right(v[2], 9) + Stmt_Blanks(3)
                             : Stmt_Blanks(1) + Stmt_Right(v[0], 3) + Stmt_Blanks(2) + Stmt_Right(v[1], 9) + Stmt_Blanks(2) +
                                   Stmt_Right(v[2], 9) + Stmt_Blanks(2);
    t_.Line(part + detail);
    if (b_ == 57) {
      Footer();
      // The item table is printed on page 1 only. Clearing it leaves blanks in its place on the
      // later pages.
      if (page_ == 1)
        for (auto& it : items_) it = {};
      ++page_;
      b_ = 0;
    }
  }

  void FeeSection() {
    const QString dash33(33, QLatin1Char('-'));
    QString current;
    double subtotal = 0;
    // Detail fields add up to 67 columns for inpatients and 68 for outpatients, beside an item
    // part of 29 and 28, so both forms are 96 wide. Change a width here only together with the
    // matching one in Body.
    auto subLine = [&] {
      Body(dash33 + QStringLiteral("소계") + Stmt_Blanks(in_ ? 22 : 23) + Stmt_Right(Stmt_NumText(subtotal), 8));
      subtotal = 0;
    };
    for (int r = 2; r <= g_.MaxRows(); ++r) {
      const QString code = Trim(g_.GetText(r, 6));
      if (code != current) {
        // A change of code closes the previous group first. A subtotal of zero or less is not
        // printed but must still be cleared, or it would run into the next group.
        if (subtotal > 0) subLine();
        subtotal = 0;
        current = code;
        const QString h = Stmt_CategoryHeading(code, true);
        if (!h.isEmpty()) Body(h);
      }
      // The blank code that ends the lines is itself a change of code, so the last subtotal is
      // already out by now.
      if (code.isEmpty()) return;
      // MA and MO rows print their text alone and add nothing to the subtotal.
      if (code == QLatin1String("MA") || code == QLatin1String("MO")) {
        Body(Stmt_Left(g_.GetText(r, 12), in_ ? 37 : 36));
        continue;
      }
      const QString note = g_.GetText(r, 24);
      const QString name =
          note.isEmpty() ? g_.GetText(r, 12) : QStringLiteral("(") + note + QStringLiteral(")") + g_.GetText(r, 12);
      const double amount = JaboNum(g_.GetText(r, 16));
      Body(Stmt_Left(g_.GetText(r, 10), 10) + Stmt_Left(name, in_ ? 27 : 26) + Stmt_Right(JaboNumText(g_.GetText(r, 13)), in_ ? 7 : 8) +
           Stmt_Right(JaboNumText(g_.GetText(r, 14)), 7) + Stmt_Right(JaboNumText(g_.GetText(r, 15)), 8) +
           Stmt_Right(Stmt_NumText(amount), in_ ? 8 : 9));
      subtotal = Stmt_RoundEven(subtotal + amount);
    }
    // Reached when the grid ends without a blank row; otherwise the loop has already returned.
    if (subtotal > 0) subLine();
  }

  void PsSection() {
    if (!ps_) return;
    Spread& p = *ps_;
    int rows = 0;
    for (int r = 1; r <= p.MaxRows(); ++r) {
      if (Trim(p.GetText(r, 1)).isEmpty()) break;
      rows = r;
    }
    if (rows == 0) return;
    auto key = [&](int r) { return p.GetText(r, 1) + QStringLiteral("-") + p.GetText(r, 2); };
    const QString dash(68, QLatin1Char('-')), equal(68, QLatin1Char('='));
    int64_t check = 0;
    for (int r = 1; r <= rows; ++r) {
      // A prescription is a run of neighbouring rows with the same key, and its number is added to
      // the check sum once per run. Numbers 12 and 30 give 42, printed as "00042".
      if (r == 1 || key(r) != key(r - 1)) {
        check += int64_t(JaboNum(p.GetText(r, 2)));
        Body(Stmt_Left(QStringLiteral("처방전교부번호:") + key(r), 37) + Stmt_Blanks(14) + QStringLiteral("처방일수") +
             Stmt_Right(p.GetText(r, 11), 5));
        Body(dash);
      }
    }
    if (check > 0) {
      Body(Stmt_Left(QStringLiteral("점검번호:") + QStringLiteral("%1").arg(check, 5, 10, QLatin1Char('0')), 37));
      Body(equal);
    }
    for (int r = 1; r <= rows; ++r) {
      if (r > 1 && key(r) != key(r - 1)) Body(dash);
      QString name = p.GetText(r, 4);
      // A leading part in parentheses is taken off, so "(A)B" prints as "B"; without a closing
      // parenthesis the name stays whole.
      if (name.startsWith(QLatin1Char('('))) {
        const int close = int(name.indexOf(QLatin1Char(')')));
        if (close >= 0) name = name.mid(close + 1);
      }
      Body(Stmt_Left(p.GetText(r, 6), 10) + Stmt_Left(name, 26) + Stmt_Right(JaboNumText(p.GetText(r, 7)), 8) +
           Stmt_Right(JaboNumText(p.GetText(r, 8)), 7) + Stmt_Right(JaboNumText(p.GetText(r, 9)), 8));
    }
    Body(equal);
  }

  Spread& g_;
  Spread* dis_;
  Spread* ps_;
  bool in_;
  JaboArgs a_;
  StmtText t_;
  std::array<std::array<QString, 3>, 58> items_{};
  int page_ = 1, b_ = 0;
};

}  // namespace

QByteArray Jabo_Text(frmAskInf& w, bool inpatient, const JaboArgs& a, bool* ok, QString* why) {
  if (ok) *ok = true;
  try {
    Jabo j(w, inpatient, a);
    return j.Text();
  } catch (const JaboAbandon& e) {
    // The text built so far is dropped, so an empty result with *ok true means that there was
    // nothing to print.
    if (ok) *ok = false;
    if (why) *why = e.why;
    return QByteArray();
  }
}

void Jabo_Print(frmAskInf& w, bool inpatient, const JaboArgs& a) {
  bool ok = true;
  QString why;
  const QByteArray bytes = Jabo_Text(w, inpatient, a, &ok, &why);
  // A statement without body lines is passed over silently and is not listed as a failure.
  if (ok && bytes.isEmpty()) return;
  QString err;
  // A failed build skips the send; the failure step below then takes its reason from why, not from
  // err.
  if (ok && Stmt_Send(w.Prog_Path, bytes, &err)) return;
  ClaimRunFailure f;
  f.row = Ask_Row;
  f.chartNo = a.chartNo;
  f.written = true;  // the statement is stored; only its paper is missing
  f.step = QStringLiteral("명세서 인쇄: ") + (ok ? err : why);
  Ask_Run.failures.push_back(f);
}

}  // namespace qel
