/*
 * Builds the text of a paper statement from the fee grid and the diagnosis grid. The grid cells
 * are first summed into items and totals, which the header block prints on the first page. A walk
 * over the fee lines then prints the detail section, one line a step, with a heading and a
 * subtotal for each group. The walk keeps its place between calls, so the first page and the
 * continuation pages draw on the same object, and each page ends with the statement number.
 */
#include "claim/print/stmt_sanje.h"

#include <QDate>
#include <algorithm>
#include <set>

#include "claim/print/stmt_text.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/ui/spread.h"
#include "core/setting_names.h"

namespace qel {
// File-local helpers, named apart for batched compiles.
namespace stmt_sanje_impl {

// --- item sums ----------------------------------------------------------------------------------

// Cells of an item sum: one column over some fee-grid rows (0 ends the rows).
struct ItemCells {
  int code;
  int col;
  // Entries with fewer than 13 rows are filled up with zeros, and the first zero stops the sum. A
  // full entry has no zero and ends with the array.
  std::array<int, 13> rows;
};

// Entries with the same code add up. Item 5 takes row 35 from columns 4 and 5, while item 7 needs
// a second entry because its first one already holds 13 rows.
constexpr ItemCells kItemCells[] = {
    {1, 4, {2}},
    {2, 4, {3}},
    {3, 4, {7, 8, 9, 10, 11, 12, 13}},
    {4, 4, {14, 15, 16, 17, 18, 19, 20, 21}},
    {5, 4, {35}},
    {5, 5, {35}},
    {6, 4, {44}},
    {6, 5, {44}},
    {7, 4, {22, 23, 24, 25, 26, 28, 29, 30, 31, 32, 33, 34, 45}},
    {7, 4, {47, 48, 49}},
    {8, 4, {52}},
    {8, 5, {52}},
    {9, 4, {27}},
    {10, 5, {33, 34, 45}},
    {11, 4, {46}},
    {11, 5, {46}},
    {12, 4, {4, 5, 6, 50, 51, 67}},
    {12, 5, {50, 51, 67}},
    {13, 5, {29, 30}},
    {14, 5, {31, 32}},
    {15, 5, {14, 15, 16}},
    {16, 5, {17, 18, 19, 20, 21}},
    {17, 5, {22}},
    {18, 5, {23}},
    {19, 5, {24}},
    {20, 5, {25, 26, 27, 28}},
    {21, 5, {47}},
    {22, 5, {48}},
    {23, 5, {49}},
};

// Headings of the detail section by group code ("01" to "23", then "MO" and "MA").
const char* const kHeadings[] = {
    "",
    "15.초 진 료",
    "16.재 진 료",
    "17.입 원 료",
    "19.약    가",
    "20.식    대",
    "21.보조기장착료",
    "22.재 료 대",
    "23.이 송 료",
    "24.혈액혈액성분제재",
    "25.컴퓨터단층촬영",
    "26.확인수수료",
    "27.기타진료료 기타",
    "30.검 사 료",
    "31.영상진단 및 방사선치료료",
    "32.처방,조제료",
    "33.주 사 료",
    "34.마 취 료",
    "35.재활및물리치료료",
    "36.정신요법료",
    "37.처치및수술료",
    "38.치    과",
    "39.치과보철료",
    "40.행위진료료 기타",
};

QString Heading(const QString& code) {
  if (code == QLatin1String("MO") || code == QLatin1String("MA")) return QStringLiteral("13. < 추가메모 >");
  // Codes outside "01" to "23" return an empty heading, and Detail then starts the group with its
  // first fee line. "04" gives the heading 19, "24" gives none.
  if (code.size() != 2 || !code.at(0).isDigit() || !code.at(1).isDigit()) return QString();
  const int k = code.toInt();
  if (k < 1 || k > 23) return QString();
  return QString::fromUtf8(kHeadings[k]);
}

double Num(Spread& g, int row, int col) { return Val(Trim(g.GetText(row, col))); }

// The sum is rounded after each addition, not once at the end: three values of 0.4 leave 0, though
// together they are 1.2.
int64_t Add_Round(int64_t sum, double v) { return static_cast<int64_t>(Round_HalfEven(static_cast<double>(sum) + v)); }

// yy  mm  dd of an 8-character date.
QString Yy_Mm_Dd(const QString& d8) { return Mid(d8, 3, 2) + Stmt_Blanks(2) + Mid(d8, 5, 2) + Stmt_Blanks(2) + Mid(d8, 7, 2); }

// yymmdd of a yyyy-mm-dd date.
QString Yymmdd(const QString& date) { return Mid(date, 3, 2) + Mid(date, 6, 2) + Mid(date, 9, 2); }

// A whole number as the printer prints a number: the sign's place (a blank or "-"), the digits, a blank.
QString Number_Print(int64_t v) {
  return (v < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + QString::number(v < 0 ? -v : v) + QLatin1Char(' ');
}

// The text cut or padded to exactly n characters (dates, codes).
QString Fit(const QString& text, int n) { return (text + Stmt_Blanks(n)).left(n); }

// --- the detail section -------------------------------------------------------------------------

class Detail {
 public:
  Detail(Spread& fee, StmtText& t) : fee_(fee), t_(t) {}

  // One step of the walk over the fee lines (one line printed, except the step that opens the first group).
  void Step() {
    // The row moves on first and is stepped back when the same fee line is needed again. A first
    // group takes three steps to its first line: one opens it without printing, one prints the
    // heading, one prints row 2.
    ++r_;
    const QString code = Code(r_);
    if (code.isEmpty()) {
      // The first blank row closes the last group with its subtotal. Further steps print empty
      // lines, which fill up the first page, and these are not counted in n_.
      if (s_ != 0) {
        Subtotal();
        ++n_;
        s_ = 0;
      } else {
        t_.Line();
      }
      return;
    }
    if (headingDue_) {
      headingDue_ = false;
      group_ = code;
      s_ = 0;
      const QString h = Heading(code);
      if (!h.isEmpty()) {
        t_.Begin();
        t_.Tab(20);
        t_.Add(h);
        t_.End();
        --r_;  // the same fee line again, as the group's first line
      } else {
        // a group without a heading starts with its first line
        Line(r_);
      }
      ++n_;
      return;
    }
    if (code != group_) {
      // At row 2 there is no earlier group to close. Later changes print the subtotal in this
      // step, the heading in the next, and only then the new group's first line.
      if (r_ != 2) {
        Subtotal();
        ++n_;
        s_ = 0;
      }
      headingDue_ = true;
      --r_;
      return;
    }
    if (group_ == QLatin1String("MO") || group_ == QLatin1String("MA")) {
      t_.Begin();
      t_.Tab(20);
      t_.Add(Trim(fee_.GetText(r_, 12)));
      t_.End();
    } else {
      Line(r_);
    }
    ++n_;
  }

  // Rows past the end of the grid read as blank, so the walk can go on stepping after the last fee
  // line.
  QString Code(int row) const { return row <= fee_.MaxRows() ? Trim(fee_.GetText(row, 6)) : QString(); }
  int R() const { return r_; }
  int N() const { return n_; }
  // n_ counts the detail lines on the current page; the caller sets it back to 0 when a page
  // starts.
  void SetN(int n) { n_ = n; }

 private:
  // Prints the running sum without clearing it; Step sets s_ to 0 after each call.
  void Subtotal() {
    t_.Begin();
    t_.Tab(20);
    t_.Add(QString(21, QLatin1Char('-')) + QStringLiteral("소계"));
    t_.Tab(69);
    t_.Add(Stmt_Right(QString::number(s_), 9));
    t_.End();
  }

  void Line(int r) {
    QString code = Trim(fee_.GetText(r, 10));
    // An 8-character code ending in 000 loses those zeros, so "AA157000" becomes "AA157". The
    // short code is also written back, which changes the caller's fee grid.
    if (code.size() == 8 && code.endsWith(QLatin1String("000"))) {
      code = code.left(5);
      fee_.SetText(r, 10, code);
    }
    t_.Begin();
    t_.Tab(9);
    t_.Add(Fit(code, 10));
    t_.Add(Stmt_Left(fee_.GetText(r, 12), 22) + QLatin1Char(' '));
    t_.Add(QChar(0x0F) + Yymmdd(Trim(fee_.GetText(r, 22))) + QLatin1Char('~') + Yymmdd(Trim(fee_.GetText(r, 23))) +
           QChar(0x12));
    t_.Add(Stmt_Right(Trim(fee_.GetText(r, 15)), 4) + Stmt_Blanks(2) + Stmt_Right(Sanje_FmtDec2(Num(fee_, r, 14)), 6) +
           Stmt_Right(Sanje_FmtPlain(Num(fee_, r, 13)), 8) + QLatin1Char(' ') + Stmt_Right(Trim(fee_.GetText(r, 16)), 9));
    t_.End();
    // Column 16, the amount just printed, feeds the group's subtotal, so memo rows, which skip
    // this method, do not count.
    s_ = Add_Round(s_, Num(fee_, r, 16));
  }

  Spread& fee_;
  StmtText& t_;
  QString group_;
  // Starts at 1 so that the first step lands on row 2, where the fee lines begin.
  int r_ = 1;
  int64_t s_ = 0;
  int n_ = 0;
  bool headingDue_ = false;
};

// --- the header block ---------------------------------------------------------------------------

void Header(StmtText& t, Spread& fee, Spread* dis, const SanjeStmtArgs& a, const SanjeSums& s) {
  // Padding to full length lets the date cuts below work on short or empty texts: what is missing
  // prints as blanks and the later fields keep their columns.
  const QString sungil = Fit(a.sungil, 8), balil = Fit(a.balil, 8), startil = Fit(a.startil, 8);
  const QString period = Fit(a.period, 16);
  for (int k = 1; k <= 7; ++k) t.Line();
  t.Begin();  // printed line 8
  t.Tab(22);
  t.Add(Stmt_Left(Setting_ClinicName(), 32) + Stmt_Blanks(1) + Stmt_Blanks(8) + Setting_ClinicAddress1());
  t.End();
  t.Line();
  t.Begin();  // printed line 10
  t.Tab(22);
  t.Add(Setting_IndustrialClass());
  t.Tab(63);
  t.Add(Setting_ClinicAddress2());
  t.End();
  t.Line();
  t.Begin();  // printed line 12
  t.Tab(30);
  t.Add(Stmt_Left(Trim(fee.GetText(106, 2)), 10) + Stmt_Blanks(1) + Stmt_Blanks(10) + Stmt_Left(a.office, 20) + Stmt_Blanks(11) +
        Yy_Mm_Dd(sungil));
  t.End();
  t.Line();
  t.Begin();  // printed line 14
  t.Tab(33);
  t.Add(fee.GetText(107, 2));
  t.Tab(82);
  t.Add(Yy_Mm_Dd(balil));
  t.End();
  t.Line();
  t.Begin();  // printed line 16
  t.Tab(23);
  const QString from = period.left(8), to = period.mid(8, 8);
  auto ymd = [](const QString& d) { return Mid(d, 1, 4) + Stmt_Blanks(3) + Mid(d, 5, 2) + Stmt_Blanks(3) + Mid(d, 7, 2); };
  t.Add(ymd(from) + Stmt_Blanks(6) + ymd(to));
  const QDate d1 = QDate::fromString(Mid(from, 1, 4) + '-' + Mid(from, 5, 2) + '-' + Mid(from, 7, 2), QStringLiteral("yyyy-MM-dd"));
  const QDate d2 = QDate::fromString(Mid(to, 1, 4) + '-' + Mid(to, 5, 2) + '-' + Mid(to, 7, 2), QStringLiteral("yyyy-MM-dd"));
  // Both end days count, so 20240301 to 20240310 prints 10. When either date is invalid the number
  // is left out and the statement goes on.
  if (d1.isValid() && d2.isValid()) {
    t.Tab(60);
    t.Add(Number_Print(d1.daysTo(d2) + 1));
  }
  t.Tab(82);
  t.Add(Yy_Mm_Dd(startil));
  t.End();
  t.Line();
  t.Begin();  // printed line 18
  // Column 3 is summed over fee rows 7 to 10 for inpatients and over rows 2 and 3 for outpatients,
  // and each sum has its own place on the line.
  if (a.outpatient == 0) {
    t.Tab(33);
    t.Add(Number_Print(static_cast<int64_t>(Round_HalfEven(Num(fee, 7, 3) + Num(fee, 8, 3) + Num(fee, 9, 3) + Num(fee, 10, 3)))));
  } else {
    t.Tab(48);
    t.Add(Number_Print(static_cast<int64_t>(Round_HalfEven(Num(fee, 2, 3) + Num(fee, 3, 3)))));
  }
  // Kinds 1 to 4 mark columns 70, 75, 80 and 85; any other value goes to column 90, which entry 0
  // also holds.
  static const int kKindCol[] = {90, 70, 75, 80, 85};
  t.Tab(a.kind >= 1 && a.kind <= 4 ? kKindCol[a.kind] : 90);
  t.Add(QStringLiteral("VVV"));
  t.End();
  t.Line();
  t.Begin();  // printed line 20
  t.Add(Stmt_Blanks(1));
  // one mark per box, left to right: a list out of order or with repeats stays on this line
  static const int kPartCol[] = {0, 25, 40, 56, 70, 84};
  // The set sorts the columns and drops repeats: "3,1,3" gives marks at 25 and 56.
  std::set<int> marks;
  for (const QString& item : a.dispart.split(QLatin1Char(','))) {
    if (item.isEmpty()) continue;
    // Only the first character of an item counts, so "12" marks box 1 and an item that starts with
    // a blank marks none.
    const QChar c = item.at(0);
    if (c >= QLatin1Char('1') && c <= QLatin1Char('5')) marks.insert(kPartCol[c.digitValue()]);
  }
  for (int col : marks) {
    t.Tab(col);
    t.Add(QStringLiteral("VVV"));
  }
  t.Add(Stmt_Blanks(1));
  t.End();
  t.Line();
  auto code = [&](int r) { return dis ? Trim(dis->GetText(r, 1)) : QString(); };
  auto name = [&](int r) { return dis ? Trim(dis->GetText(r, 2)) : QString(); };
  for (int k = 0; k < 4; ++k) {  // printed lines 22 to 25
    const int r1 = 2 * k + 1, r2 = 2 * k + 2;
    t.Begin();
    t.Tab(23);
    t.Add(Fit(code(r1), 8) + Stmt_Left(name(r1), 26) + Stmt_Blanks(1) + Stmt_Blanks(2) + Fit(code(r2), 8) + Stmt_Left(name(r2), 26) +
          Stmt_Blanks(1));
    t.End();
  }
  t.Begin();  // printed line 26
  t.Tab(22);
  for (int r = 9; r <= 12; ++r)
    if (!code(r).isEmpty()) t.Add(QStringLiteral(" , ") + Fit(code(r), 8));
  t.End();
  t.Line();
  t.Line();
  const std::array<int64_t, 15> left{s.item[1], s.item[2], s.item[3], s.consult, s.item[4], s.item[5], s.item[6], s.item[7],
                                      s.item[8], s.item[9], s.item[10], s.item[11], s.item[12], s.other, s.base};
  const std::array<int64_t, 15> right{s.item[13], s.item[14], s.item[15], s.item[16], s.item[17],
                                       s.item[18], s.item[19], s.item[20], s.item[21], s.item[22],
                                       s.item[23], s.acts, s.surcharge, s.actsWith, s.claimed};
  for (size_t k = 0; k < 15; ++k) {  // 29 to 57
    t.Begin();
    t.Tab(26);
    t.Add(Stmt_Right(Sanje_FmtComma(double(left[k])), 11));
    t.Tab(68);
    t.Add(Stmt_Right(Sanje_FmtComma(double(right[k])), 11));
    t.End();
    if (k < 14) t.Line();
  }
  // Brings the header to 74 lines, the same number that a continuation page leaves blank above its
  // detail lines.
  for (int k = 58; k <= 74; ++k) t.Line();
}

void Mark(StmtText& t, int col, const QString& text) {
  t.Begin();
  t.Tab(col);
  t.Add(text);
  t.End();
  // With these blanks the number takes six lines at the foot of a page.
  for (int k = 0; k < 5; ++k) t.Line();
}

}  // namespace stmt_sanje_impl

SanjeSums Sanje_Sums(Spread& fee) {
  using namespace stmt_sanje_impl;
  SanjeSums s;
  for (const ItemCells& c : kItemCells)
    for (int r : c.rows) {
      if (r == 0) break;
      s.item[size_t(c.code)] = Add_Round(s.item[size_t(c.code)], Num(fee, r, c.col));
    }
  const auto& i = s.item;
  // The totals build on each other and must stay in this order: consult and other go into base,
  // acts into surcharge and actsWith, and the last two sums into claimed.
  s.consult = i[1] + i[2] + i[3];
  for (int k = 5; k <= 12; ++k) s.other += i[size_t(k)];
  s.base = s.consult + i[4] + s.other;
  for (int k = 13; k <= 23; ++k) s.acts += i[size_t(k)];
  // The surcharge rate is a whole percentage from row 37: acts of 10,000 at 15 add 1,500.
  const int16_t rate = CInt(Num(fee, 37, 4));
  s.surcharge = static_cast<int64_t>(Round_HalfEven(double(s.acts) * (double(rate) / 100.0)));
  s.actsWith = s.acts + s.surcharge;
  // Whole-number division drops the last digit, so 12,347 is claimed as 12,340.
  s.claimed = (s.base + s.actsWith) / 10 * 10;
  return s;
}

QString Sanje_FmtComma(double v) {
  const auto w = static_cast<int64_t>(Round_HalfEven(v));
  // Zero prints as an empty field, not as "0".
  if (w == 0) return QString();
  QString digits = QString::number(w < 0 ? -w : w);
  // Commas go in from the right so that earlier places stay valid: 1234567 becomes 1234,567 and
  // then 1,234,567. Stopping at 0 keeps a three-digit number free of a leading comma.
  for (int k = int(digits.size()) - 3; k > 0; k -= 3) digits.insert(k, QLatin1Char(','));
  return (w < 0 ? QStringLiteral("-") : QString()) + digits;
}

QString Sanje_FmtPlain(double v) {
  const auto w = static_cast<int64_t>(Round_HalfEven(v));
  return w == 0 ? QString() : QString::number(w);
}

QString Sanje_FmtDec2(double v) {
  QString s = QString::number(v, 'f', 2);
  const bool neg = s.startsWith(QLatin1Char('-'));
  if (neg) s.remove(0, 1);
  // The zero before the point is dropped, so 0.5 prints as ".50". A tiny negative value that
  // rounds to nothing prints as ".00" without its sign.
  if (s.startsWith(QLatin1String("0."))) s.remove(0, 1);
  if (s == QLatin1String(".00")) return s;
  return (neg ? QStringLiteral("-") : QString()) + s;
}

QByteArray Sanje_StatementText(Spread& fee, Spread* dis, const SanjeStmtArgs& a, const QString& margin) {
  using namespace stmt_sanje_impl;
  const SanjeSums sums = Sanje_Sums(fee);
  // the last fee line: the row before the first row (from row 2, where the fee lines begin) without a group code
  int last = fee.MaxRows();
  for (int r = 2; r <= fee.MaxRows(); ++r)
    if (Trim(fee.GetText(r, 6)).isEmpty()) {
      last = r - 1;
      break;
    }

  StmtText t(StmtText::Form{}, StmtText::Items{}, margin);
  const QString no = QString::number(a.no);
  Header(t, fee, dis, a, sums);
  Detail d(fee, t);
  // Of these 53 steps the first only opens the first group, so 52 lines are printed. With the 74
  // header lines and the six of Mark, the page has 132 lines.
  for (int k = 0; k < 53; ++k) d.Step();
  // Being past the last fee line means that the final subtotal is out too. With one group in rows
  // 2 to 10 that takes 12 steps, and the other 41 print empty lines.
  if (d.R() > last) {
    Mark(t, 15, no);
    return t.Bytes();
  }
  Mark(t, 15, no + QStringLiteral("-1"));
  int page = 2;
  d.SetN(0);
  // a statement ends at its last fee line, however many pages that takes
  while (!d.Code(d.R()).isEmpty()) {
    // A full page is closed only when another fee line or subtotal is due. It holds 52 detail
    // lines, as on the first page, and the walk goes on in the middle of a group if need be.
    if (d.N() > 51) {
      Mark(t, 11, no + QLatin1Char('-') + QString::number(page));
      ++page;
      d.SetN(0);
    }
    if (d.N() == 0)
      for (int k = 0; k < 74; ++k) t.Line();
    d.Step();
  }
  if (d.N() < 50)
    for (int k = d.N(); k <= 50; ++k) t.Line();
  Mark(t, 15, no + QLatin1Char('-') + QString::number(page));
  return t.Bytes();
}

}  // namespace qel
