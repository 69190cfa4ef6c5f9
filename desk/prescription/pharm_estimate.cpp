/*
 * Builds the prescription rows of one visit from its order grid and estimates the pharmacy's bill
 * for them. Pharm_Estimate runs the whole path: it fills the panel's header fields and remarks,
 * lists groups 1 and 2 in SpCb[0], calculates, then adds group 3 and the amount lines. Pharm_Calc
 * takes its medicines from the cells List_Line wrote, not from the orders, so the two must agree
 * on column numbers. The global Rx_Days collects the longest supply while rows are listed. The
 * SpCb grids are not cleared here, so they have to arrive empty.
 */
#include "desk/prescription/pharm_estimate.h"

#include <QFile>
#include <algorithm>

#include "core/currency.h"
#include "core/ini_files.h"
#include "core/paths.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "desk/prescription/pharm_fees.h"
#include "desk/prescription/ps_globals.h"
#include "desk/prescription/usage_codes.h"
#include "fee/fee_rate.h"
#include "fee/money_round.h"
#include "platform/db/database.h"
#include "platform/ui/spread.h"
#include "platform/ui/vb_color.h"
#include "platform/win/path_local.h"
#include "desk/desk_small.h"
#include "core/setting_names.h"

namespace qel {

namespace {


// Only the first character of the setting counts, and an empty setting falls back to "*". A code
// ending in this character is paid in full by the patient.
QString Marker() {
  const QString m = Setting_FullCopayCodes();
  return m.isEmpty() ? QStringLiteral("*") : m.left(1);
}

// Going through float with 7 significant digits hides division noise in the cells: 1/3 is written
// as 0.3333333.
QString Sng_Text(double v) { return QString::number(double(float(v)), 'g', 7); }

// The order-grid row as the fill reads it.
struct Order {
  QString code, name, usage, unit, insCode;
  double dose = 0, days = 0, price1 = 0, price2 = 0;
  int excluded = 0, br1 = 0, br2 = 0, br3 = 0, br4 = 0;
};

// This is the one place that knows the order grid's column layout. Numbers go through Val and
// flags are cut to whole numbers; column 8 is not read.
Order Order_At(const Spread& g, int r) {
  Order o;
  o.code = Trim(g.GetText(r, 1));
  o.name = Trim(g.GetText(r, 2));
  o.dose = Val(g.GetText(r, 3));
  o.days = Val(g.GetText(r, 4));
  o.usage = Trim(g.GetText(r, 5));
  o.excluded = int(Val(g.GetText(r, 6)));
  o.unit = Trim(g.GetText(r, 7));
  o.insCode = Trim(g.GetText(r, 9));
  o.br1 = int(Val(g.GetText(r, 10)));
  o.br2 = int(Val(g.GetText(r, 11)));
  o.br3 = int(Val(g.GetText(r, 12)));
  o.br4 = int(Val(g.GetText(r, 13)));
  o.price1 = Val(g.GetText(r, 14));
  o.price2 = Val(g.GetText(r, 15));
  return o;
}

bool Plus_Minus(const QString& code) { return code.endsWith('-') || code.endsWith('+'); }

// The dates are compared as text, so setting and visit date must share one year-first format such
// as 20240105. An empty setting keeps the rule off for every date.
bool InHouse_Rule(const QString& visitDate) {
  const QString s385 = Setting_InjectionInFrom();
  return !s385.isEmpty() && visitDate >= s385;
}

// Sorts an order into a listing group: 1 for oral and external medicines, 2 for injections on the
// prescription, 3 for the remaining injections. The conditions exclude each other, so an order is
// listed at most once. Rows without code, name, dose or days fail in all three.
bool Passes(int group, const Order& o, const QString& date) {
  if (o.code.isEmpty() || o.name.isEmpty() || o.dose == 0 || o.days == 0) return false;
  const bool nonCov = o.br1 == 0 || o.br1 == 1;
  switch (group) {
    case 1:
      if (o.excluded == 1 || o.usage.isEmpty()) return false;
      // br2 34 is the exception to the price and br4 tests: a non-covered row with br3 3 or 4
      // passes even at price 0. List_Line blanks its quantities later.
      return ((o.br2 < 16 || o.br2 == 31) && (o.br1 == 12 || o.br1 == 13 || (nonCov && (o.br3 == 3 || o.br3 == 4))) &&
              o.price1 > 0 && o.br4 != 1) ||
             (nonCov && (o.br3 == 3 || o.br3 == 4) && o.br2 == 34);
    case 2:
      if (o.excluded == 1 || Plus_Minus(o.code)) return false;
      // Once the rule is in force, br2 alone decides between the injection groups: 29 goes to
      // group 2 here, and other values can only reach group 3. Before that date the split is below
      // 16 against 16 to 27.
      if (InHouse_Rule(date)) return o.br2 == 29;
      return o.br2 < 16 && ((o.br1 >= 16 && o.br1 <= 21) || (nonCov && o.br3 == 5)) && o.price1 > 0 && o.br4 != 1;
    default:
      if (o.excluded != 0 || Plus_Minus(o.code)) return false;
      if (!(o.br1 >= 16 && o.br1 <= 21) || o.price1 <= 0 || o.br4 == 1) return false;
      return InHouse_Rule(date) ? o.br2 != 29 : o.br2 >= 16 && o.br2 <= 27;
  }
}

// The fee master's Korean name in effect at the date; empty when none.
QString Medi_Name(const QString& code, const QString& date) {
  auto db = Database::Open(Db_Medi + QStringLiteral(".mdb"), Database::ReadOnly);
  if (!db) return QString();
  Query q(*db, QStringLiteral("SELECT jk1, nmk1, jk2, nmk2, jk3, nmk3, jk4, nmk4, jk5, nmk5 FROM medi WHERE code = ?"));
  q.Bind(1, code);
  if (!q.Next()) return QString();
  // The slots are read from the newest down, which relies on their start dates rising from 1 to 5.
  // With starts 20200101 and 20230101, a visit on 20220505 skips slot 2 and takes the name of slot
  // 1.
  for (int s = 5; s >= 1; --s) {
    const QString jk = Trim(q.Value((s - 1) * 2).toString());
    if (!jk.isEmpty() && Val(jk) <= Val(date)) return Trim(q.Value((s - 1) * 2 + 1).toString());
  }
  return QString();
}

// A diagnosis code as the prescription prints it.
QString Dis_Code(const QString& raw) {
  // One trailing -, + or * is dropped before the lookup, because the table is searched for the
  // exact code.
  QString code = Trim(raw);
  if (code.endsWith('-') || code.endsWith('+') || code.endsWith('*')) code.chop(1);
  if (code.isEmpty()) return code;
  auto db = Database::Open(Db_Dis + QStringLiteral(".mdb"), Database::ReadOnly);
  if (db) {
    Query q(*db, QStringLiteral("SELECT code, mycode FROM dis WHERE code = ?"));
    q.Bind(1, code);
    if (q.Next()) {
      // A standard code is swapped for the clinic's own only when the setting asks for it. A code
      // found only as mycode is translated the other way, and one found in neither column becomes
      // a single blank.
      if (Setting_OwnDiseaseCodesOn()) code = Trim(q.Value(1).toString());
    } else {
      Query m(*db, QStringLiteral("SELECT code FROM dis WHERE mycode = ?"));
      m.Bind(1, code);
      code = m.Next() ? Trim(m.Value(0).toString()) : QStringLiteral(" ");
    }
  } else {
    code = QStringLiteral(" ");
  }
  // Takes out the character at index 3, which is the dot in a dotted code: J20.9 becomes J209.
  // Codes of three characters stay whole.
  if (!Trim(code).isEmpty() && code.size() > 3) code.remove(3, 1);
  return code;
}

// The text goes to the first row whose column 1 is blank, and the grid grows when there is none.
// Remarks therefore keep the order of the calls.
void Remark(Spread& g, const QString& text) {
  int r = 1;
  while (r <= g.MaxRows() && !Trim(g.GetText(r, 1)).isEmpty()) ++r;
  if (r > g.MaxRows()) g.SetMaxRows(r);
  g.SetText(r, 1, text);
  g.SetText(r, 2, QStringLiteral("1"));
}

// A file that can't be opened simply adds no remarks. Blank lines are skipped, since a blank row
// would be taken as free by the next Remark.
void Remarks_File(Spread& g, const QString& path) {
  QFile f(Path_Local(path));
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return;
  for (const QByteArray& line : f.readAll().split('\n')) {
    const QString t = Trim(QString::fromLocal8Bit(line).remove('\r'));
    if (!t.isEmpty()) Remark(g, t);
  }
}

// The fill's running state.
struct Fill {
  // Both references must outlive the fill. row is the last row written and runs on through all
  // groups; insured and paid only decide at the end whether the amount lines appear.
  const PharmChart& c;
  PharmPanel& p;
  int row = 0;
  double insured = 0, paid = 0;
};

// Writes one order as the next row of SpCb[0]. For groups 1 and 2 it also updates Rx_Days and the
// running sums; orderRow serves only the problem message.
void List_Line(Fill& f, int group, const Order& o, int orderRow) {
  Spread& g = *f.p.SpCb[0];
  const QString date = Trim(f.c.VisitDate);
  double div = 1;
  if (o.unit.startsWith(QLatin1String(">=")) || o.unit.startsWith(QLatin1String("="))) {
    // The number after "=" is the size of one unit: with "=2" a dose of 4 is printed as 2.
    div = Val(o.unit.mid(o.unit.indexOf('=') + 1));
    if (div == 0) {
      // a unit of 0 would divide by zero: the dose stays whole and the desk is told
      f.p.Problems << QStringLiteral("%1행 %2 : 단위(%3)가 0이어서 용량을 나누지 않았습니다.").arg(orderRow).arg(o.name, o.unit);
      div = 1;
    }
  }
  const QString first = o.usage.left(1);
  // The first character of the usage code gives the times per day, for group 1 through usage list
  // 0 when lists are present. Without a number it counts as 1, which also keeps the division below
  // valid.
  double times = group == 1 && f.c.Lists ? Val(YbText_Out(*f.c.Lists, 0, first)) : Val(first);
  if (times == 0) times = 1;

  QString name = Medi_Name(o.code, date);
  if (name.isEmpty()) name = o.name;
  const QString insPart = o.insCode.isEmpty() ? QString() : "(" + o.insCode + ")";
  if (group == 3 || !Setup_Yes(Setup_Ary(367))) {  // 처방전 비급여 표시
    name += insPart;
  } else {
    const bool nonCov = ((o.br1 == 0 || o.br1 == 1) && !(group == 1 && o.br2 == 34)) || Plus_Minus(o.code);
    if (nonCov) {
      // The four characters of the prefix go so that the label isn't shown twice: "비급여-A" becomes
      // "A(비급여)".
      if (name.startsWith(QStringLiteral("비급여-"))) name = name.mid(4);
      name += QStringLiteral("(비급여)");
    } else {
      name += insPart;
    }
  }
  const bool marked = o.code.endsWith(Marker());
  if (group != 3 && marked) name += QStringLiteral("부담100%");

  const int r = ++f.row;
  if (r > g.MaxRows()) g.SetMaxRows(r);
  g.SetText(r, 1, name);
  const QString s482 = Trim(Setup_Ary(482));  // 외용약 Device 무시 시작일
  // From the date in setting 482 on, external medicines print the whole amount as one use.
  // Otherwise a dose of 6 in units of 2, taken 3 times, prints as 1 per use.
  const bool externalWhole = group == 1 && (o.br1 == 13 || o.br1 == 15) && !s482.isEmpty() && date >= s482;
  g.SetText(r, 2, Sng_Text(externalWhole ? o.dose / div : o.dose / div / times));
  g.SetText(r, 3, externalWhole ? QStringLiteral("1") : Sng_Text(times));
  const QString days = QString::number(Round_HalfEven(o.days), 'f', 0);
  g.SetText(r, 4, days);
  g.SetText(r, 17, days);
  if (group == 1) {
    g.SetText(r, 5, Setup_Yes(Setup_Ary(361)) ? "1" : "0");  // 처방전 대체불가
    if (f.c.Lists) {
      const UsageLists& l = *f.c.Lists;
      // The usage code is read by position: "31205" gives "3" for the times, then "12", "0" and
      // "5" for lists 1, 3 and 4.
      g.SetText(r, 6, YbText_Out(l, 1, o.usage.mid(1, 2)) + " " + YbText_Out(l, 3, o.usage.mid(3, 1)) + " " +
                          YbText_Out(l, 4, o.usage.mid(4, 1)));
    }
  }
  g.SetText(r, 7, QString::number(o.br1));
  g.SetText(r, 8, QString::number(group == 3 && InHouse_Rule(date) ? 24 : o.br2));
  g.SetText(r, 9, o.insCode);
  // Pharm_Calc stops at the first row with an empty column 10, so each listed medicine needs its
  // code here.
  g.SetText(r, 10, o.code);
  g.SetText(r, 11, QString::number(o.br3));
  if (group != 3) g.SetText(r, 12, Sng_Text(o.price1));
  g.SetText(r, 13, QString::number(o.br4));
  g.SetText(r, 15, Sng_Text(o.price2));
  // Column 16 keeps the undivided dose because Pharm_Calc multiplies by it; column 2 holds only
  // the printed share.
  g.SetText(r, 16, Sng_Text(o.dose));
  // Group 3 leaves here, so it changes neither the days of supply nor the sums that trigger the
  // amount lines.
  if (group == 3) return;
  Rx_Days = std::max<int32_t>(Rx_Days, int32_t(Round_HalfEven(o.days)));

  const double value = o.price1 * (o.dose / div) * o.days;
  // Column 14 tells Pharm_Calc who pays: "1" the patient, "0" the insurance. A row that meets none
  // of the conditions below keeps it empty and is judged there by its insurance code.
  auto mark = [&](const char* m, bool paid) {
    g.SetText(r, 14, QString::fromLatin1(m));
    (paid ? f.paid : f.insured) = Round_HalfEven((paid ? f.paid : f.insured) + value);
  };
  const bool nonCov = o.br1 == 0 || o.br1 == 1;
  if (marked || Plus_Minus(o.code)) {
    mark("1", true);
  } else if (group == 1) {
    if ((o.br1 == 12 || o.br1 == 13) && o.br2 < 16) mark("0", false);
    else if (nonCov && o.br2 < 16 && (o.br3 == 3 || o.br3 == 4)) mark("1", true);
  } else {
    if (o.br1 >= 16 && o.br1 <= 21 && (o.br2 < 16 || o.br2 == 29)) mark("0", false);
    else if (nonCov && o.br2 < 16 && o.br3 == 5) mark("1", true);
  }
  // This has to follow the writes above. With column 4 blank, Pharm_Calc reads 0 days and the row
  // costs nothing, though its name stays listed.
  if (group == 1 && o.br2 == 34)
    for (int col : {2, 3, 4, 17}) g.SetText(r, col, QString());
}

// Zero gives an empty text, so a label is followed by blanks instead of a 0.
QString Sep(const QString& plain) {
  const qint64 v = qint64(Val(plain));
  return v == 0 ? QString() : Won_Grouped(v);
}

// The estimate of both variants.
enum class Kind { Oral, External, Injection, Other };

// For br1 0 and 1 the kind comes from br3, otherwise from br1 alone: br1 17 is an injection
// whatever br3 says.
Kind Kind_Of(int br1, int br3) {
  if (br1 == 0 || br1 == 1) return br3 == 3 ? Kind::Oral : br3 == 4 ? Kind::External : br3 == 5 ? Kind::Injection : Kind::Other;
  if (br1 == 12 || br1 == 14) return Kind::Oral;
  if (br1 == 13 || br1 == 15) return Kind::External;
  if (br1 >= 16 && br1 <= 21) return Kind::Injection;
  return Kind::Other;
}

void Detail_Row(Spread& sp, const QString& code, const QString& name, const QString& points, const QString& amount, VbColor color) {
  const int r = sp.MaxRows() + 1;
  sp.SetMaxRows(r);
  sp.SetText(r, 1, code);
  sp.SetText(r, 2, name);
  sp.SetText(r, 3, points);
  sp.SetText(r, 4, amount);
  // Colours the four cells as one block. Block mode is switched off again so that later property
  // calls don't hit the whole range.
  sp.SetBlockMode(true);
  sp.SetRow(r);
  sp.SetCol(1);
  sp.SetRow2(r);
  sp.SetCol2(4);
  sp.SetForeColor(color);
  sp.SetBlockMode(false);
}

// Both variants share the sums and fees. y2008 selects the copay rule for kinds 1 and 7, is passed
// on to the fee rows, and leaves the detail rows unsorted.
void Pharm_Calc(const PharmChart& c, PharmPanel& p, bool y2008) {
  Spread& sp = *p.sp1;
  // Drops the detail rows of an earlier run; row 1 stays and details start at row 2.
  sp.SetMaxRows(1);
  for (auto& l : p.ldt1) l.clear();
  for (auto& l : p.ldt2) l.clear();
  for (auto& l : p.ldt3) l.clear();
  const QString date = Trim(c.VisitDate);
  const QString marker = Marker();

  Currency insured[4], paid[4];
  int days[3] = {0, 0, 0};
  const Spread& g = *p.SpCb[0];
  for (int r = 1; r <= g.MaxRows(); ++r) {
    const QString code = Trim(g.GetText(r, 10));
    if (code.isEmpty()) break;
    const double dose = Val(g.GetText(r, 16)), d = Val(g.GetText(r, 4));
    const double unit = Val(g.GetText(r, 12)) - Val(g.GetText(r, 15));
    // Each row is rounded to won before it is added. With prices 120 and 20, dose 3 and 5 days the
    // cost is 3 * 5 * 100 = 1500.
    const Currency cost = Round_Won(Currency::FromDouble(dose * d * unit));
    const Kind k = Kind_Of(int(Val(g.GetText(r, 7))), int(Val(g.GetText(r, 11))));
    const QString ins = Trim(g.GetText(r, 9)), mark = Trim(g.GetText(r, 14));
    bool red = false;
    // No insurance code or a non-zero mark puts the cost on the patient, shown in red, and the
    // row's days don't count towards the fees. A code of 1 to 7 characters is listed but enters
    // neither sum.
    if (ins.isEmpty() || (Is_Numeric(mark) && Val(mark) != 0)) {
      paid[int(k)] += cost;
      red = true;
    } else if (ins.size() >= 8) {
      if (k != Kind::Other) days[int(k)] = std::max(days[int(k)], int(Round_HalfEven(d)));
      const bool hundred = code.endsWith(marker) && (y2008 || date >= QStringLiteral("20020701"));
      (hundred ? paid : insured)[int(k)] += cost;
      red = hundred;
    }
    Detail_Row(sp, code, Trim(g.GetText(r, 1)), QStringLiteral("0"), Sng_Text(unit), red ? vbRed : vbBlack);
  }

  const PharmFees fees = Pharm_FeeRows(days[0], days[1], days[2], date, c.KindText, c.AgeText, y2008);
  for (const PharmFeeRow& f : fees.rows)
    Detail_Row(sp, f.code, f.name, QString::number(f.points, 'f', 2), QString::number(f.amount), Rgb(192, 64, 0));

  Currency sumInsured, nonCovered;
  for (int i = 0; i < 4; ++i) {
    sumInsured += insured[i];
    nonCovered += paid[i];
  }
  // The total is cut down to 10 won: 12,347 becomes 12,340. The patient's own part, nc, stays
  // outside it and isn't cut.
  const int64_t total = (sumInsured.WholeWon() + fees.Sum()) / 10 * 10;
  const int64_t nc = nonCovered.WholeWon();
  auto zd = [&](int16_t item) { return double(Zd_Price(item, date, 0)); };
  const double age = Val(c.AgeText);
  const int16_t sc = c.SpecialCase;
  const bool injOnly = fees.injectionsOnly;
  // Only a bill of nothing but injections is limited to its total: an amount of 1,000 on a total
  // of 800 becomes 800.
  auto cap = [&](int64_t v) { return injOnly && total < v ? total : v; };

  int64_t copay = 0, claim = 0, collect = 0;
  const int16_t kind = c.VisitKind;
  if (kind == 0 || kind == 6) {
    copay = total;
    collect = total + nc;
  } else if (kind == 1 || kind == 7) {
    const QString s572 = Setting_FlatEndDate();
    if (y2008 || (!s572.isEmpty() && date >= s572)) {
      // Below the age of 6 the rate is multiplied by a factor from the price table, where an entry
      // of 70 gives 0.7. The fixed amount and special cases 25 and 26 don't use it.
      const double child = age < 6 ? Vb_Round(double(Zx_Price(126, date, 1)) / 100, 4) : 1;
      double v;
      if (age >= 65 && zd(51) >= double(total))
        v = std::min(zd(60), double(total));  // the fixed amount never above the total
      else if (sc == 5 || sc == 20 || sc == 21)
        v = double(total) * Zx_Price(46, date, 1) / 100 * child;
      else if (sc == 25 || sc == 26)
        v = double(total) * Zx_Price2(46, date) / 100;
      else
        v = double(total) * zd(53) / 100 * child;
      // The copay is cut to 100 won here and to 10 won in the older rule. At 30 percent, a total
      // of 12,340 gives 3,702 and so 3,700.
      copay = cap(int64_t(Fix(v / 100)) * 100);
    } else {
      double v;
      if (double(total) > zd(51))
        v = double(total) * (sc == 5 || sc == 20 || sc == 21 ? zd(80) : zd(53)) / 100;
      else
        v = age >= 65 ? std::min(zd(60), double(total)) : zd(52);
      copay = cap(int64_t(Fix(v / 10)) * 10);
    }
    // The fixed amounts can be above 0 on an empty bill, so a total of 0 is caught to keep the
    // claim from going negative.
    claim = total == 0 ? 0 : total - copay;
    collect = copay + nc;
  } else if (kind >= 2 && kind <= 5 || kind >= 8 && kind <= 11) {
    // These kinds pay a fixed amount looked up by item: 54, 55, 56, or 52 for the rest. Item 54
    // isn't limited to the total, even for injections only.
    const int16_t item = kind == 2 || kind == 8 ? 54 : kind == 3 || kind == 9 ? 55 : kind == 4 || kind == 10 ? 56 : 52;
    copay = int64_t(Round_HalfEven(zd(item)));
    if (item != 54) copay = cap(copay);
    claim = total == 0 ? 0 : total - copay;
    collect = copay + nc;
  } else if (kind >= 12 && kind <= 15) {
    claim = total;
    collect = total + nc;
  } else {
    claim = total;
    collect = nc;
  }

  auto n = [](int64_t v) { return QString::number(v); };
  p.ldt1[0] = n(days[0]);
  p.ldt2[0] = n(insured[0].WholeWon());
  p.ldt3[0] = n(fees.oral);
  p.ldt1[1] = n(days[1]);
  p.ldt2[1] = n(insured[1].WholeWon());
  p.ldt3[1] = n(fees.external);
  // insured[3], the Other kind, is part of the total but has no field of its own among these.
  p.ldt1[2] = n(days[2]);
  p.ldt2[2] = n(insured[2].WholeWon());
  p.ldt1[3] = n(fees.basic);
  p.ldt3[3] = n(fees.guidance);
  p.ldt1[4] = n(fees.pharmacy);
  p.ldt3[4] = n(fees.management);
  p.ldt1[5] = n(total);
  p.ldt3[5] = n(claim);
  p.ldt1[6] = n(copay);
  p.ldt3[6] = n(nc);
  p.ldt1[7] = n(collect);

  if (!y2008 && sp.MaxRows() > 2) {
    // Sorts the details by code from row 2, leaving row 1 in place; with fewer than two detail
    // rows there is nothing to order.
    sp.SortRows(2, 1, sp.MaxRows(), sp.MaxCols(), {{1}});
  }
}

}  // namespace

void Pharm_Calc2008(const PharmChart& c, PharmPanel& p) { Pharm_Calc(c, p, true); }
void Pharm_Calc2007(const PharmChart& c, PharmPanel& p) { Pharm_Calc(c, p, false); }

void Pharm_Estimate(const PharmChart& c, PharmPanel& p) {
  const QString date = Trim(c.VisitDate);
  const QString chart = Trim(c.ChartNo);
  // List_Line only ever raises Rx_Days, so it has to start from 0 or the previous patient's days
  // would remain.
  Rx_Days = 0;
  p.Printed = !Ini_Get(QStringLiteral("c:\\qel\\db\\ini\\psprint.ini"), date, chart, QString()).isEmpty();

  if (c.Dis) {
    p.discode1 = Dis_Code(c.Dis->GetText(1, 1));
    p.discode2 = Dis_Code(c.Dis->GetText(2, 1));
  }
  p.MaskCb0 = date;
  p.MaskCb1 = Rx_LastSeq;
  p.MaskCb3 = QString::number(Rx_SavedDays);

  // Indexed by VisitKind; a nullptr leaves that panel field as it was. Kind 2 sets ins to "2" and
  // psboho to "1" and doesn't touch psgongsang. Kinds 6 to 11 repeat 0 to 5.
  static const struct {
    const char *ins, *boho, *gong;
  } kMarks[18] = {{"5", nullptr, nullptr}, {"1", nullptr, nullptr}, {"2", "1", nullptr}, {"2", "2", nullptr},
                  {"2", "2", nullptr},     {"2", "2", nullptr},     {"5", nullptr, nullptr}, {"1", nullptr, nullptr},
                  {"2", "1", nullptr},     {"2", "2", nullptr},     {"2", "2", nullptr}, {"2", "2", nullptr},
                  {"4", nullptr, nullptr}, {"4", nullptr, nullptr}, {"3", nullptr, nullptr}, {"3", nullptr, nullptr},
                  {"1", nullptr, "1"},     {"1", nullptr, "1"}};
  if (c.VisitKind >= 0 && c.VisitKind < 18) {
    const auto& m = kMarks[c.VisitKind];
    p.ins = QString::fromLatin1(m.ins);
    if (m.boho) p.psboho = QString::fromLatin1(m.boho);
    if (m.gong) p.psgongsang = QString::fromLatin1(m.gong);
  }
  p.psnm = c.Name;
  if (c.InfoRow3.contains(',')) p.psid = c.InfoRow3.section(',', 0, 0);
  p.pspid = Trim(c.InfoRow7);

  Spread& r1 = *p.SpCb[1];
  Spread& r2 = *p.SpCb[2];
  Remarks_File(r1, QStringLiteral("c:\\qel\\psdef1.ini"));
  Remarks_File(r2, QStringLiteral("c:\\qel\\psdef2.ini"));

  Fill f{c, p};
  const Spread* orders = c.Orders;
  const int last = orders ? orders->MaxRows() : 0;
  // Order rows start at 2. Names with br1 62 or 63 are also copied to the remark grids, after the
  // texts from the files.
  for (int r = 2; r <= last; ++r) {
    const Order o = Order_At(*orders, r);
    if (!o.name.isEmpty() && o.br1 == 62) Remark(r1, o.name);
    if (!o.name.isEmpty() && o.br1 == 63) Remark(r2, o.name);
    if (Passes(1, o, date)) List_Line(f, 1, o, r);
  }
  if (c.SpecialCase == 5 || c.SpecialCase == 20 || c.SpecialCase == 21) {
    QString number;
    // The first non-empty column 8 within the top 12 diagnosis rows supplies the number; without
    // one the remark is printed without brackets.
    for (int r = 1; r <= 12 && c.Dis && number.isEmpty(); ++r) number = Trim(c.Dis->GetText(r, 8)).toUpper();
    Remark(r2, number.isEmpty() ? QStringLiteral("본인부담산정특례") : QStringLiteral("본인부담산정특례(") + number + ")");
  }
  // A second pass over the same orders puts the injections below all oral and external rows.
  for (int r = 2; r <= last; ++r) {
    const Order o = Order_At(*orders, r);
    if (Passes(2, o, date)) List_Line(f, 2, o, r);
  }

  // With saved days 7 and listed days 5, the field stays 7 and turns red when Hira_DaysFix is on,
  // and becomes 5 when it is off. Saved days below the listed ones are always raised.
  if (Rx_Days > Val(p.MaskCb3) || !Hira_DaysFix) p.MaskCb3 = QString::number(Rx_Days);
  if (Rx_Days < 1) p.MaskCb3.clear();
  p.MaskCb3Red = int32_t(Val(p.MaskCb3)) != Rx_Days;
  Rx_DaysEdited = false;

  if (date > QStringLiteral("20071231"))
    Pharm_Calc2008(c, p);
  else
    Pharm_Calc2007(c, p);

  // Group 3 must be listed after the calculation, because Pharm_Calc would otherwise count these
  // rows in the bill.
  if (!Setup_Yes(Setup_Ary(363))) {  // 처방전 원내주사 표시안함
    for (int r = 2; r <= last; ++r) {
      const Order o = Order_At(*orders, r);
      if (Passes(3, o, date)) List_Line(f, 3, o, r);
    }
  }
  // The amount lines appear only when the listed medicines reach at least 1 won. After 3 listed
  // rows they take rows 4 to 8, text in column 6 only.
  if (f.insured >= 1 || f.paid >= 1) {
    Spread& g = *p.SpCb[0];
    const QString labels[5] = {QStringLiteral("[본인부담]"), QStringLiteral("[비 급 여]"), QStringLiteral("[수납금액]"),
                               QStringLiteral("[보험약가]"), QStringLiteral("[일반약가]")};
    const QString insuredCost = QString::number(Val(p.ldt2[0]) + Val(p.ldt2[1]) + Val(p.ldt2[2]), 'f', 0);
    const QString amounts[5] = {p.ldt1[6], p.ldt3[6], p.ldt1[7], insuredCost, p.ldt3[6]};
    for (int i = 0; i < 5; ++i) {
      const int r = f.row + 1 + i;
      if (r > g.MaxRows()) g.SetMaxRows(r);
      g.SetText(r, 6, labels[i] + Sep(amounts[i]).rightJustified(10));
    }
  }
}

}  // namespace qel
