/*
 * Closes a priced visit or episode: it sorts the fee lines into statement rows, sums them, works
 * out surcharge and co-payment, and writes the totals to the grid, the Sum_ globals and, if so
 * set, the episode record. AskSumPrice_Hap drives it all, with StmtRow_ForLine choosing a row
 * table for each line and Copay_Statement splitting the total. It relies on the Visit_ globals and
 * header cells from Ask_HeadLoad and on the Hang category tables filled during pricing. The grid
 * is both input and output, so the order of reads and writes matters, and a failure return can
 * leave it partly updated.
 */
#include "fee/stmt_totals.h"

#include <cmath>
#include <map>

#include "core/app_build.h"
#include "core/jumin.h"
#include "core/record_store.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "fee/calc_state.h"
#include "fee/claim_list.h"
#include "fee/copay.h"
#include "fee/fee_grid.h"
#include "fee/fee_rate.h"
#include "fee/fee_window.h"
#include "fee/hang_table.h"
#include "fee/money_round.h"
#include "fee/stmt_header.h"
#include "platform/ui/spread.h"
#include "fee/fee_small.h"
#include "core/setting_names.h"

namespace qel {
namespace {

double Won_Of(Currency c) { return Round_Won(c).ToDouble(); }
double Cell_Val(Spread& g, int r, int c) { return Val(g.GetText(r, c)); }

bool Is(const QString& h, const char* a) { return h == QLatin1String(a); }

// Maps a line's category pair to its statement row, for example "03" with 2 to row 15. table13
// sends "02" with 10 or 11 to row 13 instead of 35, and classes 12 and 13 place "08" entries above
// 1 one row higher: 3 gives 27 rather than 28.
int TableD(const QString& h, int mok, const QString& mokText, int gb1, int prevRow, bool table13) {
  if (Is(h, "01")) return mok + 1;
  if (Is(h, "02")) {
    if (mok >= 1 && mok <= 5) return mok + 6;
    if (mok == 7) return 35;
    if (mok == 10 || mok == 11) return table13 ? 13 : 35;
    return 13;
  }
  if (Is(h, "03")) return 13 + mok;
  if (Is(h, "04")) return mok == 6 ? 21 : 16 + mok;
  if (Is(h, "05")) return 22;
  if (Is(h, "06")) return 23;
  if (Is(h, "07")) return 24;
  if (Is(h, "08")) return mok == 1 ? 25 : (gb1 == 12 || gb1 == 13 ? mok + 24 : mok + 25);
  if (Is(h, "09")) return mok + 28;
  if (Is(h, "10")) return mok + 30;
  if (Is(h, "C") || Is(h, "C ")) return 33;
  if (Is(h, "M") || Is(h, "M ")) return 34;
  // An "S" line with any other second code stays on the row of the line before it, which is why
  // the scan passes prevRow along.
  if (Is(h, "S") || Is(h, "S ")) return mok == 1 ? 33 : (mok == 2 || mok == 3 ? 34 : prevRow);
  if (Is(h, "11")) return 67;
  if (Is(h, "12")) return 35;
  if (Is(h, "J.")) {
    // These are matched as text, not as numbers, so "1" does not find "01" and ends at row 67.
    static const std::pair<const char*, int> j[] = {{"01", 12}, {"02", 35}, {"03", 44}, {"05", 46}, {"08", 49},
                                                    {"09", 50}, {"10", 51}, {"11", 52}, {"12", 6}};
    for (const auto& [m, row] : j)
      if (mokText == QLatin1String(m)) return row;
    return 67;
  }
  return 36;
}

// Row table of insurance classes 14 and 15 when no category force is on.
int TableB(const QString& h, int mok) {
  const int hv = Is(h, "J.") ? -1 : int(Val(h));
  // One-character codes and codes that do not begin with a digit, "J." among them, leave here for
  // row 49 before the switch.
  if (h.size() < 2 || h.at(0) < QLatin1Char('0') || h.at(0) > QLatin1Char('9')) return 49;
  switch (hv) {
    case 1: return mok + 1;
    case 2: return 3;
    case 3: return 6 + mok;
    case 4: return 13 + mok;
    case 5: return 35;
    case 6: return 44;
    // This category is spread over separate blocks of rows: 3 gives row 24, 8 gives 31 and 14
    // gives 48.
    case 7:
      if (mok >= 1 && mok <= 5) return 21 + mok;
      if (mok >= 6 && mok <= 11) return mok + 23;
      if (mok == 12) return 45;
      if (mok >= 13 && mok <= 15) return mok + 34;
      if (mok == 16) return 28;
      return 49;
    case 8: return 52;
    case 9: return 27;
    case 10: return mok == 3 ? 45 : 32 + mok;
    case 11: return 46;
    case 12:
      switch (mok) { case 1: return 4; case 2: return 5; case 3: return 6; case 4: return 50; case 5: return 51; default: return 67; }
    case 13: return 27 + mok;
    case 14: return 30 + mok;
    case 15: return 13 + mok;
    case 16: return 16 + mok;
    case 17: return 22;
    case 18: return 23;
    case 19: return 24;
    case 20: return 24 + mok;
    case 21: return 47;
    case 22: return 48;
    default: return 49;
  }
}

// Returns four characters that the caller splits into the two category cells. For most categories
// flag 1 takes the first code of a pair and any other flag the second.
QString TableACode(const QString& h, const QString& mokText, int mok, int flag, int kind) {
  const bool one = flag == 1;
  auto pick = [&](const char* a, const char* b) { return QString::fromLatin1(one ? a : b); };
  if (Is(h, "01")) {
    static const char* m[] = {"0310", "0101", "0102", "0103", "0104"};
    return QString::fromLatin1(mok >= 1 && mok <= 4 && mokText.size() == 2 ? m[mok] : m[0]);
  }
  if (Is(h, "02")) return QStringLiteral("0105");
  if (Is(h, "03")) return pick("0201", "0404");
  // The only branch that reads kind; its "0303" result is also what the caller gathers into
  // Drug_MaterialAmt.
  if (Is(h, "04")) return one ? (kind == 1 ? QStringLiteral("0303") : QStringLiteral("0201")) : QStringLiteral("0405");
  if (Is(h, "05")) return pick("0303", "0406");
  if (Is(h, "06")) return pick("0303", "0407");
  if (Is(h, "07")) return pick("0303", "0408");
  if (Is(h, "08")) return pick("0303", "0409");
  if (Is(h, "09")) return pick("0303", "0401");
  if (Is(h, "10")) return pick("0303", "0402");
  if (Is(h, "C") || Is(h, "C ")) return pick("0303", "0409");
  if (Is(h, "M") || Is(h, "M ")) return pick("0303", "0306");
  if (Is(h, "S") || Is(h, "S ")) {
    if (mok == 1) return pick("0303", "0409");
    if (mok == 2 || mok == 3) return pick("0303", "0306");
    // An empty result makes the caller blank both category cells of the line.
    return QString();
  }
  if (Is(h, "11")) return QStringLiteral("0301");
  if (Is(h, "12")) return QString();
  if (Is(h, "J.")) {
    static const std::pair<const char*, const char*> j[] = {{"01", "0105"}, {"02", "0301"}, {"03", "0302"},
                                                            {"05", "0309"}, {"08", "0302"}, {"09", "0310"},
                                                            {"10", "0310"}, {"11", "0304"}, {"12", "0103"}};
    for (const auto& [m, code] : j)
      if (mokText == QLatin1String(m)) return QString::fromLatin1(code);
    return QStringLiteral("0310");
  }
  return h + mokText;
}

// Multiplier for the act part of categories 33 and 34: a rate of 15 gives 1.15. Classes outside
// both groups get 0, so only their material part enters those two sums.
double CatSurchargeFactor(int gb1, const QString& d) {
  if (gb1 == 1 || gb1 == 7) return 1 + Zx(40, d) / 100;
  if ((gb1 >= 2 && gb1 <= 5) || (gb1 >= 8 && gb1 <= 11)) return 1 + Zx(48, d) / 100;
  return 0;
}

// Row 41: the deduction of a medical-aid type 2 inpatient.
void Deduction(Spread& g, int gb1, double T, double& C, double& I, double* D) {
  const double placed = Cell_Val(g, SumRow_Deduction, 5);
  if (D) *D = 0;
  // A blank deduction cell or a total under 200000 leaves everything as it is, the cell included.
  if (!(placed > 0 && T >= 200000)) return;
  if (gb1 >= 9 && gb1 <= 11) {
    double d = placed;
    // A placed value of exactly 100 takes the whole co-payment. Otherwise the deduction is limited
    // to C: 50000 against C 150000 leaves 100000, and against C 30000 it becomes 30000 with C at
    // 0. What leaves C is added to I, so their sum does not change.
    if (d == 100) { d = C; C = 0; }
    else if (C < d) { d = C; C = 0; }
    else C -= d;
    g.SetText(SumRow_Copay, 5, NumText(C));
    g.SetText(SumRow_Deduction, 5, NumText(d));
    I += d;
    if (D) *D = d;
  } else {
    // For classes other than 9 to 11 the placed amount is wiped and the co-payment stays.
    g.SetText(SumRow_Deduction, 5, QString());
  }
}

double AgeOf(const QString& date, const QString& jumin, int gb3) {
  QString d = date.size() == 8 ? date.left(4) + "-" + date.mid(4, 2) + "-" + date.mid(6, 2) : date;
  int32_t days = 0;
  const QString t = Age_Text(d, jumin, int16_t(gb3), days);
  // When no age can be worked out the patient is treated as 30, so age-based rules see an adult.
  return t == QStringLiteral("계산불능") ? 30 : Val(t);
}

bool FirstDiagPsych(FeeWindow& form) {
  Spread* dis = form.Name() == FeeWin_Claim ? form.AskDisSpread() : form.ChtSp(2);
  if (!dis) return false;
  QString code = Trim(dis->GetText(1, 1));
  // Only the first three characters are compared, so F32.1 is tested as F32 and lies within the
  // F00 to F99 range.
  const QString k = code.left(3).toUpper();
  return (k >= QStringLiteral("F00") && k <= QStringLiteral("F99")) || k == QStringLiteral("G40") ||
         k == QStringLiteral("G41");
}

bool MainDiagH(FeeWindow& form) {
  Spread* dis = form.Name() == FeeWin_Claim ? form.AskDisSpread() : form.ChtSp(2);
  if (!dis) return false;
  // The row selected in the diagnosis grid decides, or row 1 when nothing is selected.
  const int r = std::max(1, dis->ActiveRow());
  return Trim(dis->GetText(r, 9)) == QStringLiteral("H");
}

}  // namespace

// The order of the tests sets precedence: force1 beats the class and force2, and force2 only
// matters for classes 14 and 15. newCode is written only under force1; otherwise it keeps what the
// caller put in.
int StmtRow_ForLine(const QString& hang, const QString& mokText, int flag, int kind, int gb1, bool force1,
                    bool force2, int prevRow, QString* newCode) {
  const int mok = int(Val(mokText));
  if (force1) {
    if (newCode) *newCode = TableACode(hang, mokText, mok, flag, kind);
    return TableD(hang, mok, mokText, gb1, prevRow, true);
  }
  if ((gb1 == 14 || gb1 == 15) && force2) return TableD(hang, mok, mokText, gb1, prevRow, true);
  if (gb1 == 14 || gb1 == 15) return TableB(hang, mok);
  return TableD(hang, mok, mokText, gb1, prevRow, false);
}

bool AskSumPrice_Hap(FeeWindow& form, QString& date, int16_t days, int16_t gb1, const QString& chartNo, DbError* err) {
  Err_Proc = QStringLiteral("AskSumPrice_Hap");
  // One notification of each grid for the whole run: a grid shown in a window is not redrawn per cell.
  const Spread::Batch quiet(form.SumPriceSpread()), quietMemo(form.EdiMemo());
  // date is the caller's own variable, so a blank one comes back filled with the first statement
  // date.
  if (Trim(date).isEmpty()) date = Stmt_FirstDate;
  const QString d = Date_Plain(date);
  Spread& g = *form.SumPriceSpread();
  // The claim program of the earlier form knows none of the rules dated 2008-04-01: no raise of the
  // prescription days, no support groups, no support row.
  const bool early = App_Build == AppBuild::Qel_Ask_200803;
  const int gb3 = Visit_Gb3, gb6 = early ? 0 : Visit_Gb6;
  Sum_Cat33 = Sum_Cat34 = 0;
  Drug_MaterialAmt = Currency();
  if (gb1 != 12 && gb1 != 13) {
    // Outside classes 12 and 13 count 26 is shown under 25. Clearing 26 afterwards keeps a
    // repeated call from adding it twice.
    HangCntSum[25] = int16_t(HangCntSum[25] + HangCntSum[26]);
    HangCntSum[26] = 0;
  }

  // Item rows from the category tables.
  auto roundTables = [&](int c) {
    // Special case 23 drops act amounts in every category and material amounts in categories 1 to
    // 13; the line scan zeroes the matching lines so that both sides agree.
    if (gb3 == 23) {
      if (c <= 13) HangAmt1[c] = Currency();
      HangAmt2[c] = Currency();
    }
    if (HangAmt1[c] > Currency()) HangAmt1[c] = Round_Won(HangAmt1[c]);
    if (HangAmt2[c] > Currency()) HangAmt2[c] = Round_Won(HangAmt2[c]);
    // Category 36 is written straight from the table because it can hold amounts without a line,
    // such as the non-covered prescription fee of Rx_Fee.
    if (c == 36) {
      if (HangAmt1[36] > Currency()) g.SetText(SumRow_Hang(36), 4, NumText(HangAmt1[36].ToDouble()));
      if (HangAmt2[36] > Currency()) g.SetText(SumRow_Hang(36), 5, NumText(HangAmt2[36].ToDouble()));
    }
  };
  for (int c = 1; c <= Hang_MaxIndex; ++c) {
    roundTables(c);
    if (HangCntSum[c] > 0) g.SetText(SumRow_Hang(c), 3, QString::number(HangCntSum[c]));
  }
  for (int k = 1; k <= 22; ++k)
    if (HangSum[k] > 0) g.SetText(SumRow_HangSum(k), 4, SngText(HangSum[k]));

  // Line scan.
  // The item rows' running sums are kept here and written once after the scan: the same texts as
  // a cell rewritten line by line, without reading each back.
  struct RunSum {
    float value = 0;
    bool used = false;
  };
  std::map<std::pair<int, int>, RunSum> sums;
  double A1 = 0, A2 = 0;
  int prevRow = 0;
  for (int r = 2; r <= g.MaxRows(); ++r) {
    const QString hang = Trim(g.GetText(r, SumCol_Hang));
    // The first blank category ends the scan, so fee lines must stand without gaps from row 2.
    if (hang.isEmpty()) break;
    const QString mok = Trim(g.GetText(r, SumCol_Mok));
    const int kind = Hang_Force1 ? int(Val(g.GetText(r, SumCol_Kind))) : 0;  // only table A reads it
    const int flag = int(Val(g.GetText(r, SumCol_Flag)));
    double amount = std::round(Val(g.GetText(r, SumCol_Amount)));
    QString newCode;
    // The row has to be found before the cells are rewritten below, since the new codes are not
    // the ones this choice is based on. The tests further down use the local hang, which still
    // holds the old code.
    const int row = StmtRow_ForLine(hang, mok, flag, kind, gb1, Hang_Force1, Hang_Force2, prevRow, &newCode);
    prevRow = row;
    if (Hang_Force1) {
      g.SetText(r, SumCol_Hang, newCode.left(2));
      g.SetText(r, SumCol_Mok, newCode.mid(2, 2));
    }
    if (gb3 == 23 && (hang == QLatin1String("01") || hang == QLatin1String("02") || hang == QLatin1String("03") || flag == 2)) {
      amount = 0;
      g.SetText(r, SumCol_Amount, QStringLiteral("0"));
    }
    if (Hang_Force1 && hang == QLatin1String("04") && newCode == QLatin1String("0303"))
      Drug_MaterialAmt = Drug_MaterialAmt + Currency::FromDouble(amount);
    if (flag == 1) A1 += amount;
    if (flag == 2) A2 += amount;
    // Flag 1 goes to column 4 and flag 2 to column 5; a line with any other flag reaches no item
    // row and neither sum.
    if ((flag == 1 || flag == 2) && row > 0) {
      RunSum& sum = sums[{row, 3 + flag}];
      if (!sum.used) {
        // The first line for a cell starts from what the cell already shows, so an amount placed
        // there earlier is kept.
        sum.value = float(Cell_Val(g, row, 3 + flag));
        sum.used = true;
      }
      sum.value = float(sum.value) + float(amount);
    }
  }
  for (const auto& [cell, sum] : sums) g.SetText(cell.first, cell.second, SngText(sum.value));

  // Category pass.
  const int yulYek = int(Val(g.GetText(SumRow_Johap + 10, 2)));
  const QString jumin = Trim(g.GetText(SumRow_Johap + 7, 2));
  const double age = AgeOf(d, jumin, gb3);
  const double factor = CatSurchargeFactor(gb1, d);
  double CT = 0, MR = 0, K35 = 0, bi = 0;
  int N = 0;
  for (int c = 1; c <= Hang_MaxIndex; ++c) {
    roundTables(c);
    // Overwrites the HangCntSum figure of the first loop whenever this category has a count of its
    // own.
    if (HangCnt[c] > 0) g.SetText(SumRow_Hang(c), 3, QString::number(HangCnt[c]));
    // Read back from the cell, so N is the HangCnt figure if there is one and otherwise the
    // HangCntSum figure.
    if (c == 16) N = int(Cell_Val(g, SumRow_Hang(16), 3));
    const double a1 = HangAmt1[c].ToDouble(), a2 = HangAmt2[c].ToDouble();
    if (c == 33) CT += a1 + a2 * factor;
    if (c == 34) MR += a1 + a2 * factor;
    if (c == 35) K35 = a1 + a2;
    // Category 36 always enters bi, those above it only when not excluded. Class 12 therefore adds
    // 36 alone, while class 9 leaves out just 43.
    const bool excluded = gb1 == 0 || gb1 == 7 || (gb1 >= 12 && gb1 <= 17) || (gb1 >= 8 && gb1 <= 11 && c == 43);
    if (c >= 36 && !(c > 36 && excluded)) bi += (a1 > 0 ? a1 : 0) + (a2 > 0 ? a2 : 0);
  }
  CT = Won_Of(Currency::FromDouble(CT));
  MR = Won_Of(Currency::FromDouble(MR));
  Sum_Cat33 = CT;
  Sum_Cat34 = MR;
  // N0 keeps the days as counted; N may be raised by Ask_RxDayAdd for classes 2 to 5 from
  // 2008-04-01, and the co-payment rules receive both.
  const int N0 = N;
  if (!early && d.compare(QLatin1String("20080401")) >= 0 && gb1 >= 2 && gb1 <= 5) N += Ask_RxDayAdd;
  Ask_Mt020Days = 0;

  // Surcharge and total.
  const double S = Copay_StmtSurcharge(gb1, gb3, d);
  // The surcharge rests on the flag 2 sum alone; flag 1 amounts enter the total without it.
  const double surcharge = Won_Of(Currency::FromDouble(A2 * S));
  double T = A1 + A2 + surcharge;
  // Class 7 has the meal extra taken out for every date and the basic meal amount only from
  // 2008-01-01, before the total is cut to its 10 won unit.
  if (gb1 == 7) T -= Meal_Extra.ToDouble() + (d.compare(QLatin1String("20080101")) >= 0 ? Meal_Basic.ToDouble() : 0);
  T = Copay_Cut(T, 10);

  // Co-payment.
  CopayIn in;
  in.date = d;
  in.gb1 = gb1; in.gb3 = gb3; in.gb6 = gb6;
  in.T = T; in.CT = CT; in.MR = MR; in.K35 = K35;
  in.G = HangAmt1[14].ToDouble() + HangAmt1[15].ToDouble();
  in.D23 = Cell_Val(g, 2, 4) + Cell_Val(g, 3, 4);
  in.P = days; in.N = N; in.N0 = N0; in.rxDayAdd = Ask_RxDayAdd;
  in.age = age; in.yulYek = yulYek;
  in.newborn = Age_WithinDays(d, jumin, 27);
  in.gongje = form.chkGongje();
  in.hStatement = MainDiagH(form);
  in.claimForm = form.Name().toLower() == QStringLiteral("frmaskinf");
  in.jumin = jumin;
  in.mealExtra = Meal_Extra.ToDouble();
  in.mealBasic = Meal_Basic.ToDouble();
  if (gb1 == 10 || gb1 == 11) in.psychDiag = FirstDiagPsych(form);
  // The approval lookup is made only for class 2 from 2007-07-01 with a list of dates; a database
  // error there ends the run before any totals are written.
  if (gb1 == 2 && d.compare(QLatin1String("20070701")) >= 0 && !Trim(Stmt_DateList).isEmpty()) {
    bool found = false;
    if (!Copay_ApprovalM(chartNo, Stmt_DateListDates(Stmt_DateList), &found, err)) return false;
    in.approvalM = found;
  }
  if (Spread* list = form.ClaimList(); list && Ask_Row > 0) {
    in.capKey1 = list->GetText(Ask_Row, 3);
    in.capKey2 = list->GetText(Ask_Row, 4);
  }
  // The callback can return only an amount, so a database failure is noted in these locals and
  // checked once Copay_Statement is back.
  DbError capErr;
  bool capFailed = false;
  in.ipCapExcess = [&](double C) {
    double e = 0;
    if (!IpCap_Excess(chartNo, gb1, C, &e, &capErr)) capFailed = true;
    return e;
  };
  CopayOut o = Copay_Statement(in);
  if (capFailed) {
    if (err) *err = capErr;
    return false;
  }
  if (o.drugRuleMarker) {
    // The marker line is added after the scan, so it does not enter A1 or A2. Calc_Mode is 3 just
    // for this call and goes back to 0.
    Calc_Mode = 3;
    QString code = QStringLiteral("F003");
    Hang_Code = QStringLiteral("TJ");
    Mok_Code = QStringLiteral("00");
    SumPrice_AddLine(form, 0, 0, code, code, QString(), Currency(), 0, 0, 0, QString(), 0, 0, QString(), d, QString());
    Calc_Mode = 0;
  }
  if (o.hasMt020) Ask_Mt020Days = o.mt020Days;
  T = o.T;
  double C = o.C, F = o.F, I = o.I, E = o.E, R = o.R;

  // Adjustments common to all kinds.
  if (in.claimForm) {
    if (Spread* dis = form.AskDisSpread(); dis && !o.specialCode.isEmpty()) {
      const QString cur = Trim(dis->GetText(1, 8));
      // Only an F004 or F005 already in the cell is replaced; any other code, or a blank, is left
      // alone.
      if ((cur == QLatin1String("F004") || cur == QLatin1String("F005")) && cur != o.specialCode)
        dis->SetText(1, 8, o.specialCode);
    }
    if (Hira_BelowCopay && gb1 >= 1 && gb1 <= 5)
      if (Spread* list = form.ClaimList(); list && Ask_Row > 0) C = Val(list->GetText(Ask_Row, 9));
  }
  // The total is worked out anew with the rate of item 40 and charged wholly to the patient,
  // replacing the split from Copay_Statement.
  if (IpPay_Percent > 0) {
    T = C = Copay_Cut(A1 + A2 + Won_Of(Currency::FromDouble(A2 * Zx(40, d) / 100)), 10);
    I = 0;
  }
  Sum_RareSupport = Currency::FromDouble(R);
  if (!early) {
    g.SetText(SumRow_RareSupport, 1, QStringLiteral("희귀질환지원금"));
    g.SetText(SumRow_RareSupport, 5, NumText(R));
  }
  // An insurer share below zero is not carried on: the patient then bears exactly the total.
  if (I < 0) { C = T; I = 0; }
  // Special cases 24 and 27 free the patient of everything but the class 7 meal share, and the
  // rest of T goes to the insurer.
  if (gb3 == 24 || gb3 == 27) {
    C = gb1 == 7 ? Copay_Cut(Copay_MealShare(d, in.mealExtra, in.mealBasic), 10) : 0;
    F = 0;
    I = T - C;
  }

  // Totals block.
  g.SetText(SumRow_FlagSums, 4, NumText(A1));
  g.SetText(SumRow_FlagSums, 5, NumText(A2));
  g.SetText(SumRow_Surcharge, 4, SngText(100 * S));
  g.SetText(SumRow_Surcharge, 5, NumText(surcharge));
  g.SetText(SumRow_Total, 5, NumText(T));
  g.SetText(SumRow_Copay, 5, NumText(C));
  g.SetText(SumRow_Fund, 5, NumText(F));
  // Has to stand between its neighbours: it rewrites the co-payment cell just filled and raises I,
  // which is written next.
  Deduction(g, gb1, T, C, I, nullptr);
  g.SetText(SumRow_Insurer, 5, NumText(I));
  g.SetText(SumRow_OverCap, 5, NumText(E));

  // Globals and the episode's totals.
  Sum_Tot = T;
  // The globals take the values after the deduction, in line with the grid.
  Sum_Bonin = C;
  Sum_Chung = I;
  Sum_Bi = bi;
  // Column 2 of the day rows is where Medication_Days adds up each day's medication days.
  for (int day = 1; day <= 31; ++day) Ask_DayFlag[day] = int32_t(Val(g.GetText(SumRow_Day(day), 2)));
  // Saving comes last, so if it fails the grid and globals already hold the new totals. Claim type
  // 2 is not saved.
  if (Setting_CopayCeilingOn() && Ask_ClaimType != 2)
    if (!IpInf_SaveTotals(chartNo, gb1, T, C, I, E, err)) return false;
  return true;
}

}  // namespace qel
