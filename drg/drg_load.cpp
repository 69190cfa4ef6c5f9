// The loading of the claim month's inpatient stays into the DRG main window: one SpList row per stay
// from the inpatient database, its order pages and diagnosis row from each month's chart database.
#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QToolButton>
#include <vector>

#include "core/app_build.h"
#include "core/code_helpers.h"
#include "core/josa.h"
#include "core/paths.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "drg/drg_grids.h"
#include "drg/drg_load.h"
#include "drg/drg_setup.h"
#include "drg/frm_drg.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/path_local.h"
#include "core/setting_names.h"

namespace qel {

namespace {

// One row of a query kept after the query moved on: the values by lower-case column name.
struct DrgLoadRow {
  // A column the table lacks reads as an empty string, so databases with differing columns can
  // share this code. Tn("code", 3) reads code3.
  QHash<QString, QVariant> v;
  QString T(const QString& column) const { return v.value(column).toString(); }
  QString Tn(const char* word, int n) const { return T(QString::fromLatin1(word) + QString::number(n)); }
};

// Names are stored in lower case, so lookups must be spelled in lower case too.
DrgLoadRow DrgLoad_Take(const Query& q) {
  DrgLoadRow r;
  for (int i = 0; i < q.ColumnCount(); ++i) r.v.insert(q.ColumnName(i).toLower(), q.Value(i));
  return r;
}

// A number as the list keeps it: plain, without exponent or trailing zeros.
QString DrgLoad_Plain(double v) {
  // Four decimals are written and then trimmed: 12.5000 becomes 12.5 and 300.0000 becomes 300. The
  // loop needs a point in the text, which protects the zeros of 300 itself. A tiny negative value
  // would end as "-0", hence the last test.
  QString s = QString::number(v, 'f', 4);
  while (s.contains(QLatin1Char('.')) && (s.endsWith(QLatin1Char('0')) || s.endsWith(QLatin1Char('.')))) s.chop(1);
  return s == QLatin1String("-0") ? QStringLiteral("0") : s;
}

QString DrgLoad_Money(Currency c) { return DrgLoad_Plain(c.ToDouble()); }

QString DrgX(int n, const QString& v) { return EdiField_Format(QStringLiteral("X"), QString::number(n), v); }
QString Drg9(const QString& size, const QString& v) { return EdiField_Format(QStringLiteral("9"), size, v); }

}  // namespace

// A nonzero receipt class decides alone; the fee class counts just when the receipt class is 0. So
// receipt class 21 gives 2 whatever the fee class, while 0 with fee class 40 gives 3. Line adds
// the result to 100 to get a list column, so it must stay within 1 to 20; unlisted classes fall to
// 19.
int Drg_UninsuredCategory(int receiptClass, int feeClass) {
  if (receiptClass != 0) {
    switch (receiptClass) {
      case 1: return 1;
      case 2: case 21: return 2;
      case 18: return 3;
      case 3: case 4: return 4;
      case 5: return 5;
      case 6: return 6;
      case 7: return 7;
      case 8: return 8;
      case 9: case 10: case 12: return 9;
      case 13: case 14: return 10;
      case 15: return 11;
      case 16: return 12;
      case 17: return 13;
      case 27: return 14;
      case 28: return 15;
      case 23: return 16;
      case 11: return 17;
      case 22: return 20;
      default: return 19;
    }
  }
  // Fee classes in the gaps, such as 0, 1, 15 or 41, reach the final 19. This fallback does not
  // produce 14, 15, 18 or 20.
  if (feeClass >= 2 && feeClass <= 4) return 1;
  if (feeClass >= 5 && feeClass <= 11) return 2;
  if (feeClass == 40) return 3;
  if (feeClass >= 12 && feeClass <= 14) return 4;
  if (feeClass >= 16 && feeClass <= 22) return 5;
  if (feeClass == 23) return 6;
  if (feeClass == 24) return 7;
  if (feeClass == 25) return 8;
  if (feeClass == 26 || feeClass == 27 || feeClass == 29) return 9;
  if (feeClass == 30 || feeClass == 31) return 10;
  if (feeClass >= 32 && feeClass <= 37) return 11;
  if (feeClass == 38) return 12;
  if (feeClass == 39) return 13;
  if (feeClass == 47) return 16;
  if (feeClass == 28) return 17;
  return 19;
}

void FrmDRG::CopyChartDb(const QString& yymm) {
  if (DrgIni_UseCopy != 1) return;
  const QString copy = Setting_DrgFolder() + QStringLiteral("\\Copy_DB\\CH") + yymm + QStringLiteral(".mdb");
  // A month already copied is kept as it is, so later changes in the chart database don't reach it
  // until the copy is removed. The inpatient database, in contrast, is copied afresh at each
  // loading.
  if (File_Exists(copy)) return;
  const QString src = Setting_ChartDb() + yymm + QStringLiteral(".mdb");
  const QFileInfo fi(Path_Local(src));
  if (!fi.isFile() || fi.size() == 0) return;
  Db_BackupCopy(src, copy);  // a failed copy shows as a missing month below
}

namespace {

// The working state of one loading.
struct DrgLoadRun {
  // One instance serves all stays. ReadFromDb sets the row, chart number and dates and clears the
  // sums for each stay; Month then adds one chart database at a time, so the sums run across the
  // months of a stay. The pointers are borrowed and must outlive the run.
  FrmDRG* w;
  Spread* list;
  DrgMediSeek* medi;
  bool current;
  QString claimYear, marker;
  int row = 0;
  QString chart, start, end;
  // the stay's sums
  Currency mriMaterial, mriProc, mealA, mealB, mealC, mealD;
  int stayDays = 0;
  // Largest rounded day count among lines of fee class 12 or 13 dated on the stay's last day. Page
  // restarts it at 0, and MonthEnd uses what the last page left.
  int x = 0;

  // Appends one line to the temporary memo grid. Column 6 holds the stay's list row, by which
  // ReadFromDb finds the lines to remove when it drops a stay.
  void Memo(const QString& code, const QString& text) {
    Spread* m = w->tmpEdiMemo;
    const int r = m->MaxRows() + 1;
    m->SetMaxRows(r);
    m->SetText(r, 1, QStringLiteral("1"));
    m->SetText(r, 2, QString());
    m->SetText(r, 3, code);
    m->SetText(r, 4, text);
    m->SetText(r, 5, QString::number(r));
    m->SetText(r, 6, QString::number(row));
  }
  void Set(int col, const QString& text) { list->SetText(row, col, text); }
  QString Get(int col) const { return list->GetText(row, col); }

  // code5 into the first empty column of c1..c2, unless one before it holds it already
  void PutCode(int c1, int c2, const QString& code5) {
    for (int c = c1; c <= c2; ++c) {
      const QString t = Trim(Get(c));
      if (t == code5) return;
      // Columns fill from the left without gaps, so the first blank proves the code is not there
      // yet. When the range is full, a further code is dropped without a message.
      if (t.isEmpty()) {
        Set(c, code5);
        return;
      }
    }
  }

  void Diagnoses(Database& db, const QString& firstGb6) {
    QString sw = QStringLiteral("02");
    const int gb6 = int(Val(firstGb6));
    if (current && (gb6 == 2 || gb6 == 3)) sw = QStringLiteral("03");
    Query q(db, QStringLiteral("select * from dis where code = ? and sw = ?"));
    q.BindAll({chart, sw});
    // Without a diagnosis row in this month, the values taken from an earlier month stay.
    if (!q.Next()) return;
    const DrgLoadRow d = DrgLoad_Take(q);
    // one month's row holds the stay's diagnoses: none of an earlier month stays beside them
    for (int c = DrgCol_Dis1; c < DrgCol_Dis1 + 10; ++c) Set(c, QString());
    for (int n = 1; n <= 10; ++n) {
      QString code = Trim(d.Tn("code", n));
      // The first blank ends the list: with code3 empty, code4 is not read.
      if (code.isEmpty()) break;
      if (n == 1) {
        const QString way = Trim(d.T(QStringLiteral("way1"))), wayy = Trim(d.T(QStringLiteral("wayy1")));
        // Two parts joined, each with its own default: both blank gives "32".
        Set(DrgCol_Route, (Val(way) == 0 ? QStringLiteral("3") : way) + (Val(wayy) == 0 ? QStringLiteral("2") : wayy));
        Set(DrgCol_Surgery, QStringLiteral("9"));
        const QString kwa = Trim(d.T(QStringLiteral("kwa1")));
        Set(DrgCol_Dept, kwa.isEmpty() ? Left(Setting_Department(), 2) : kwa);
        // the chart's diagnosis table keeps the injury sign in "sang"
        const QString sang = d.v.contains(QStringLiteral("sang1")) ? d.T(QStringLiteral("sang1")) : d.T(QStringLiteral("sang"));
        Set(DrgCol_Injury, Left(sang, 1));
        Set(DrgCol_Special1, Left(d.T(QStringLiteral("tuk1")), 4));
        Set(DrgCol_AdmitDate, start);
        const QDate s = QDate::fromString(start, QStringLiteral("yyyyMMdd")), e = QDate::fromString(end, QStringLiteral("yyyyMMdd"));
        // The day count and the diagnosis columns need both dates. Leaving here skips all
        // diagnoses of this month, whose columns were emptied above, and keeps stayDays as it was.
        if (!s.isValid() || !e.isValid()) {
          Msg_Box(QStringLiteral("차트번호 : ") + chart + QStringLiteral(" 의 입원정보를 확인하세요"));
          return;
        }
        // Both end days count: 20080301 to 20080303 is 3 days.
        stayDays = int(s.daysTo(e)) + 1;
        Set(DrgCol_Days, QString::number(stayDays));
        const int kulka = int(Val(d.T(QStringLiteral("kulka1"))));
        // Values 1 to 4 pass unchanged, 6 becomes 9, and anything else, blank included, becomes 1.
        Set(DrgCol_Result, kulka >= 1 && kulka <= 4 ? QString::number(kulka) : kulka == 6 ? QStringLiteral("9") : QStringLiteral("1"));
      } else if (n == 2) {
        const QString tuk2 = Left(d.T(QStringLiteral("tuk2")), 4);
        if (Get(DrgCol_Special1).isEmpty()) Set(DrgCol_Special1, tuk2);
        if (Get(DrgCol_Special2).isEmpty()) Set(DrgCol_Special2, tuk2);
      }
      QString std;
      w->FindData(0, code, std);
      // The list gets the code that FindData hands back, not the chart's own spelling.
      Set(DrgCol_Dis1 + n - 1, std);
    }
  }

  // an MRI (mri true) or meal item of a line of kind 0
  void PricedItem(bool mri, const QString& code, const QString& ymd, const QString& ycode5, int16_t payKind,
                  double dose, double days, int classTwo) {
    int16_t kind = 0;
    QString name;
    const float price = w->Find_Danga(code, ymd, kind, name);
    const Currency amount = FrmDRG::SaSa_O_Ip(Currency::FromDouble(double(price) * dose * days));
    // kind is 1 for material; any other value, including the initial 0, counts as procedure. The
    // two are kept apart because MonthEnd raises just the procedure part by a rate.
    if (mri) {
      (kind == 1 ? mriMaterial : mriProc) += amount;
    } else {
      // Z9000 goes by the claim year first: from 2008 on to mealA; before that to mealD for a
      // visit in 2008 or later, else to mealC. Other meals go to mealB when classTwo is 39, else
      // to mealA if visit and claim year agree and to mealD if not. In a 2008 claim, an ordinary
      // meal of 20071231 lands in mealD and one of 20080101 in mealA.
      const QString y5 = Trim(ycode5).toUpper();
      const QString visitYear = Left(ymd, 4);
      const bool before2008 = claimYear < QLatin1String("2008");
      if (y5 == QLatin1String("Z9000"))
        (!before2008 ? mealA : visitYear >= QLatin1String("2008") ? mealD : mealC) += amount;
      else if (classTwo == 39)
        mealB += amount;
      else
        (visitYear == claimYear ? mealA : mealD) += amount;
    }
    Memo(QStringLiteral("MT007"), (mri ? QStringLiteral("MRI") : QStringLiteral("EAT")) + QStringLiteral("/") + DrgX(8, ymd) +
                                      QStringLiteral("/") + DrgX(1, FrmDRG::CodeGb(payKind)) + QStringLiteral("/") +
                                      DrgX(9, Trim(ycode5)) + QStringLiteral("/") + Drg9(QStringLiteral("10"), DrgLoad_Plain(price)) +
                                      QStringLiteral("/") + Drg9(QStringLiteral("5.2"), DrgLoad_Plain(dose)) + QStringLiteral("/") +
                                      Drg9(QStringLiteral("3"), DrgLoad_Plain(days)) + QStringLiteral("/") +
                                      Drg9(QStringLiteral("10"), DrgLoad_Money(amount)) + QStringLiteral("/"));
  }

  // Handles one order line: looks its code up in the fee master, then spreads it over uninsured
  // sums, code columns, priced items, memos and approach letters. A code the master lacks leaves
  // at most an MT998 memo.
  void Line(const DrgLoadRow& page, int n, const QString& ymd) {
    const QString code = Trim(page.Tn("code", n));
    const bool marked = code.endsWith(QLatin1Char('+')) || code.endsWith(QLatin1Char('-')) ||
                        (!marker.isEmpty() && code.endsWith(marker));
    const bool sw = Val(page.Tn("sw", n)) == 1;
    // 0 is a plain line, 1 a marked one, 2 and 3 the same with the sw flag set. Kinds 2 and 3 skip
    // the sums and code columns, yet still reach the approach letters and the day count at the
    // end.
    const int kind = marked ? (sw ? 3 : 1) : (sw ? 2 : 0);
    const double dosRaw = Val(page.Tn("dos", n)), dayRaw = Val(page.Tn("day", n));
    // The rounded values go into prices and memos; the raw ones feed the uninsured sums and the
    // imaging digit.
    const double dose = Round_HalfEven(dosRaw), days = Round_HalfEven(dayRaw);
    QString lookup = code;
    // The master knows the code without its mark: "AB12+" is looked up as "AB12". A sign takes one
    // character, the configured marker its own length.
    if (marked) lookup.chop(code.endsWith(QLatin1Char('+')) || code.endsWith(QLatin1Char('-')) ? 1 : marker.size());
    // This local hides the member row inside Line; Set and Memo still use the member, the stay's
    // list row.
    const Query* row = medi->Seek(lookup);
    const bool found = row != nullptr;
    const QString nm = Trim(page.Tn("nm", n));
    // Both helpers dereference the row, so they may be called only after found has been tested.
    const auto m = [row](const QString& column) { return row->Value(column).toString(); };
    const auto mn = [&m](const QString& column) { return int(Val(m(column))); };
    // This comes before the exit for unknown codes because the memo is written for them too, with
    // empty text.
    if (!marker.isEmpty() && code.endsWith(marker)) {
      QString text;
      if (found)
        text = DrgX(1, FrmDRG::CodeGb(int16_t(mn(QStringLiteral("br4"))))) + QStringLiteral("/") + DrgX(9, Trim(m(QStringLiteral("ycode5")))) +
               QStringLiteral("/") + Drg9(QStringLiteral("5.2"), DrgLoad_Plain(dose)) + QStringLiteral("/") +
               Drg9(QStringLiteral("3"), DrgLoad_Plain(days)) + QStringLiteral("/") + DrgX(200, nm);
      Memo(QStringLiteral("MT998"), text);
    }
    if (!found) return;
    int k = 0;
    QString suffix;
    if (Medi_DatedBr == 2) {
      // The dated master keeps several sets of classes; the slot number is appended to the column
      // name, so slot 3 reads br13, br23, br33 and br43. Slot 0 is replaced by 5. In other modes
      // the suffix stays empty and br1 to br4 are read.
      k = Drg_MediSlot(*row, ymd);
      if (k == 0) k = 5;
      suffix = QString::number(k);
    }
    const int feeClass = mn(QStringLiteral("br1") + suffix), classTwo = mn(QStringLiteral("br2") + suffix),
              receiptClass = mn(QStringLiteral("br3") + suffix);
    const int16_t payKind = int16_t(mn(QStringLiteral("br4") + suffix));
    const QString ycode5 = m(QStringLiteral("ycode5"));
    const QString code5 = Left(Trim(ycode5), 5).trimmed().toUpper();
    if (kind == 0 || kind == 1) {
      // Marked lines and fee classes 0 and 1 are summed as uninsured and don't enter the code
      // columns.
      if (kind == 1 || feeClass == 0 || feeClass == 1) {
        const int cat = Drg_UninsuredCategory(receiptClass, feeClass);
        const double add = dayRaw * dosRaw * (Val(m(QStringLiteral("price15"))) + Val(m(QStringLiteral("price25"))));
        // The list cell itself is the running sum, and an empty one counts as 0. Dose 1.5 for 2
        // days at prices 1000 and 200 adds 3600.
        Set(100 + cat, DrgLoad_Plain(Val(Get(100 + cat)) + add));
      } else {
        switch (feeClass) {
          case 26: case 27:
            if (payKind == 1) PutCode(DrgCol_Proc1, DrgCol_Proc1 + 9, code5);
            break;
          case 30: case 31:
            if (payKind == 1) PutCode(DrgCol_Test1, DrgCol_Test1 + 4, code5);
            break;
          case 32: case 33: case 34: case 36:
            if (payKind == 1) {
              QString c = code5;
              // A dose above 1 replaces the fifth character: dose 3 turns ABCD1 into ABCD3, and
              // doses above 5 are written as 5. PutCode then treats the result as a code of its
              // own, so different doses take separate columns.
              if (dosRaw > 1) c = c.left(4) + (dosRaw > 5 ? QStringLiteral("5") : DrgLoad_Plain(dosRaw)) + c.mid(5);
              PutCode(DrgCol_Image1, DrgCol_Image1 + 4, c);
            }
            break;
          case 39:
            if (payKind == 1 || payKind == 3) PricedItem(true, lookup, ymd, ycode5, payKind, dose, days, classTwo);
            break;
          case 40:
            // Text comparison orders yyyymmdd dates correctly. Meals before this day are neither
            // priced nor noted.
            if (ymd >= QLatin1String("20060601"))
              PricedItem(false, lookup, ymd, ycode5, int16_t(mn(QStringLiteral("br4"))), dose, days, classTwo);
            break;
          case 53: Memo(QStringLiteral("MX999"), DrgX(700, nm)); break;
          // Fee classes 59 to 61 carry statement data in the line's name text instead of a charge;
          // the text is cut to the length of the field it fills.
          case 59:
            Set(DrgCol_ClaimKind, QStringLiteral("1"));
            Set(DrgCol_ReceiptNo, Left(nm, 7));
            break;
          case 60: Set(DrgCol_OrigStmtNo, Left(nm, 5)); break;
          case 61: Set(DrgCol_Reason, Left(nm, 2)); break;
          default: break;
        }
      }
    }
    // Outside the kind test, so flagged lines count as well. A letter stops at its own earlier
    // entry or at the first blank, so it is stored once, and three letters fit in five columns.
    if (payKind == 1) {
      const QString yb = Trim(page.Tn("yb", n)).toUpper();
      for (const QString letter : {QStringLiteral("B"), QStringLiteral("S"), QStringLiteral("L")}) {
        if (!yb.contains(letter)) continue;
        for (int c = DrgCol_Approach1; c < DrgCol_Approach1 + 5; ++c) {
          const QString t = Trim(Get(c));
          if (t.isEmpty() || t == letter) {
            Set(c, letter);
            break;
          }
        }
      }
    }
    if ((feeClass == 12 || feeClass == 13) && ymd == end && dayRaw > x) x = int(Round_HalfEven(dayRaw));
  }

  void Page(const DrgLoadRow& page) {
    const QString ymd = Trim(page.T(QStringLiteral("ymd")));
    // The stay's header data comes from pages numbered "01"; other pages add just their lines.
    // With several such pages the latest overwrites the earlier ones, and a stay without one keeps
    // an empty name and is dropped by ReadFromDb.
    if (Trim(page.T(QStringLiteral("no"))) == QLatin1String("01")) {
      w->Point_Danga = w->Find_Danga(QStringLiteral("zx30"), ymd);
      Set(DrgCol_InsurerLabel, QStringLiteral("4공단"));
      Set(DrgCol_InsurerKind, QStringLiteral("4"));
      Set(DrgCol_Name, Trim(page.T(QStringLiteral("nm"))));
      Set(DrgCol_Institution, Setting_InstitutionNo());
      Set(DrgCol_Code02, QStringLiteral("02"));
      Set(DrgCol_InsurerSymbol, Trim(page.T(QStringLiteral("johap"))));
      Set(DrgCol_CardNo, Trim(page.T(QStringLiteral("boho_sung"))));
      Set(DrgCol_Insured, Trim(page.T(QStringLiteral("pnm"))));
      Set(DrgCol_Patient, Trim(page.T(QStringLiteral("nm"))));
      Set(DrgCol_Jumin, Trim(page.T(QStringLiteral("jumin"))));
      Set(DrgCol_ChartNo, Trim(page.T(QStringLiteral("code"))));
      if (current) Set(DrgCol_VisitKind, Trim(page.T(QStringLiteral("gb6"))));
      Set(DrgCol_LoadRow, QString::number(row));
    }
    x = 0;
    // Blank slots are skipped, not taken as the end, so a line behind a gap still counts.
    for (int n = 1; n <= 30; ++n)
      if (!Trim(page.Tn("code", n)).isEmpty()) Line(page, n, ymd);
  }

  // Runs after each month that has pages and rewrites its columns from the running sums, so the
  // values after the last such month stand for the whole stay.
  void MonthEnd() {
    // The first of the x days is the last day of the stay itself: 5 days with x = 3 give 7.
    Set(DrgCol_Period, QString::number(x >= 1 ? stayDays + x - 1 : stayDays));
    // The rate applies to the procedure part alone, and the result is cut down to tens of won.
    // Material 10000 and procedure 12345 at a rate of 15 give 24196.75, hence 24190.
    const Currency total =
        Currency::FromWon(int64_t(Fix((mriMaterial + mriProc * ((100.0 + double(w->Kasan_Rate)) / 100.0)).ToDouble() / 10)) * 10);
    // Taken from the cut total and cut again: 20 percent of 24190 is 4838, hence 4830. The claimed
    // amount is the difference, 19360, so share and claim add up to the total.
    const Currency share = Currency::FromWon(int64_t(Fix(total.ToDouble() * double(w->Bonin_Rate) / 100.0 / 10)) * 10);
    Set(DrgCol_MriMaterial, DrgLoad_Money(mriMaterial));
    Set(DrgCol_MriProc, DrgLoad_Money(mriProc));
    Set(DrgCol_MriTotal, DrgLoad_Money(total));
    Set(DrgCol_MriShare, DrgLoad_Money(share));
    Set(DrgCol_MriClaimed, DrgLoad_Money(total - share));
    Set(DrgCol_MealA, DrgLoad_Money(mealA));
    Set(DrgCol_MealB, DrgLoad_Money(mealB));
    Set(DrgCol_MealC, DrgLoad_Money(mealC));
    Set(DrgCol_MealD, DrgLoad_Money(mealD));
  }

  void Month(const QString& yymm) {
    w->CopyChartDb(yymm);
    // Must name the same file that CopyChartDb writes. A month whose file is missing or won't open
    // is skipped without a message.
    const QString path = DrgIni_UseCopy == 1 ? Setting_DrgFolder() + QStringLiteral("\\Copy_DB\\CH") + yymm + QStringLiteral(".mdb")
                                             : Setting_ChartDb() + yymm + QStringLiteral(".mdb");
    if (!File_Exists(path)) return;
    auto db = Database::Open(path, Database::ReadOnly);
    if (!db) return;
    std::vector<DrgLoadRow> pages;
    {
      // The order matters: it puts the latest page last, where its day count is left for MonthEnd.
      // The rows are collected first, so this query is finished before Diagnoses starts its own.
      Query q(*db, QStringLiteral("select * from slip where code = ? and ymd >= ? and ymd <= ? and gb1 = 7 and gb3 = 8 "
                                  "order by ymd, no"));
      q.BindAll({chart, start, end});
      while (q.Next()) pages.push_back(DrgLoad_Take(q));
    }
    if (pages.empty()) return;
    // Has to precede MonthEnd, which needs the day count set here. The first page's gb6 selects
    // the diagnosis row for the whole month.
    Diagnoses(*db, pages.front().T(QStringLiteral("gb6")));
    for (const DrgLoadRow& p : pages) Page(p);
    MonthEnd();
  }
};

}  // namespace

// Loads in two passes: the matching stays are collected from the inpatient database, then each is
// walked month by month through the chart databases by one DrgLoadRun.
void FrmDRG::ReadFromDb() {
  EdiMemo->SetMaxRows(0);
  tmpEdiMemo->SetMaxRows(0);
  QString ipinf = Setting_InpatientDb() + QStringLiteral(".mdb");
  if (DrgIni_UseCopy == 1) {
    const QString copy = Setting_DrgFolder() + QStringLiteral("\\Copy_DB\\ipinf.mdb");
    // The old copy goes first, so if copying fails, the file test below reports it instead of
    // stale data being loaded.
    Kill_IfExists(copy);
    Db_BackupCopy(ipinf, copy);
    ipinf = copy;
  }
  if (!File_Exists(ipinf)) {
    Msg_Box(Josa(ipinf, QStringLiteral("이/가")) + QStringLiteral(" 없거나 경로가 맞지 않습니다."), vbExclamation, QStringLiteral("파일확인"));
    return;
  }
  CmdTool[4]->setEnabled(true);
  const QString name = Trim(Input_Box(QStringLiteral("찾을 이름을 입력하세요.\r\n찾을 이름이 없으면 모두 불러옵니다."),
                                      QStringLiteral("챠트번호입력")));
  auto medi = Database::Open(Drg_FeeDbPath(Medi_Copy_DB), Database::ReadOnly);
  auto ward = Database::Open(ipinf, Database::ReadOnly);
  // Emptied before the databases are tested, so a failed opening leaves an empty list and not the
  // previous month's stays.
  SpList->SetMaxRows(0);
  if (!medi || !ward) return;
  DrgMediSeek mediSeek(*medi);
  // the price lookups of the loading read the fee master opened here
  lookupDb_ = medi.get();
  // Ends the lookups on every way out. Being declared after medi, it is destroyed first, while the
  // database that lookupDb_ points to is still open.
  struct LookupEnd {
    FrmDRG* w;
    ~LookupEnd() { w->EndLookups(); }
  } lookupEnd{this};

  struct Stay {
    QString code, start, end;
  };
  std::vector<Stay> stays;
  {
    // the name is matched as typed
    QString sql = QStringLiteral("select code, ChoStartil, ChoEndil from ipinf where ascode = ? and "
                                 "length(trim(ChoStartil)) = 8 and length(trim(ChoEndil)) = 8");
    // ascode is matched against claim year and month joined; the optional name is bound as a
    // value, not built into the statement.
    QVariantList args{ClaimYear() + ClaimMonth()};
    if (!name.isEmpty()) {
      sql += QStringLiteral(" and nm = ?");
      args << name;
    }
    Query q(*ward, sql + QStringLiteral(" order by code, [no] desc"));
    q.BindAll(args);
    while (q.Next())
      stays.push_back({Trim(q.Value(0).toString()), Trim(q.Value(1).toString()), Trim(q.Value(2).toString())});
  }

  // Filled by position, so the order of the first six members of DrgLoadRun must not change.
  DrgLoadRun run{this, SpList, &mediSeek, App_Build != AppBuild::Qel_RER3_200803, ClaimYear(), Setting_FullCopayCodes()};
  for (size_t i = 0; i < stays.size(); ++i) {
    // The row is added before anything is known about the stay, because Set writes by row number;
    // it is taken back below if no name was filled in.
    run.row = SpList->MaxRows() + 1;
    SpList->SetMaxRows(run.row);
    run.chart = stays[i].code;
    run.start = stays[i].start;
    run.end = stays[i].end;
    run.mriMaterial = run.mriProc = run.mealA = run.mealB = run.mealC = run.mealD = Currency();
    run.stayDays = 0;
    run.x = 0;
    // Starting at the first of the month makes a stay from 20080131 to 20080301 visit January,
    // February and March.
    QDate month = QDate::fromString(Left(run.start, 6) + QStringLiteral("01"), QStringLiteral("yyyyMMdd"));
    const QString last = Left(run.end, 6);
    // months beyond a sane count end the walk of a malformed period
    for (int guard = 0; month.isValid() && month.toString(QStringLiteral("yyyyMM")) <= last && guard < 120; ++guard) {
      // File names use a two-digit year, but the loop compares four-digit years, since 9912 would
      // sort after 0001.
      run.Month(month.toString(QStringLiteral("yyMM")));
      month = month.addMonths(1);
    }
    // An empty name means no "01" page was found. This stay's memo lines are the last ones in the
    // grid, so walking back from the end removes just them, and the next stay reuses the row
    // number.
    if (Trim(SpList->GetText(run.row, DrgCol_Name)).isEmpty()) {
      int m = tmpEdiMemo->MaxRows();
      while (m > 0 && tmpEdiMemo->GetText(m, 6) == QString::number(run.row)) --m;
      tmpEdiMemo->SetMaxRows(m);
      SpList->SetMaxRows(run.row - 1);
    }
    PnlProgress->setText(QStringLiteral("%1%").arg(int((i + 1) * 100 / stays.size())));
    // Lets the progress text appear, but also runs other pending events in the middle of the
    // loading.
    QCoreApplication::processEvents();
  }
  PnlProgress->clear();
}

}  // namespace qel
