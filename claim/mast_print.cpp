/*
 * Reprints the stored statements of one claim month from the claim list on screen. Mast_Main takes
 * the list row by row, clears the shared state, finds the row's single stored statement, and loads
 * its head and line records into the fee grid. It then sorts the grid, chooses the diagnoses and
 * calls the printer that fits the category. Find_Data leaves its result in global records such as
 * Rec_AskHead and Rec_AskNae, so a record has to be used up before the next read of the same kind.
 * Printable rows without exactly one stored statement are collected and named in the closing
 * message.
 */
#include "claim/mast_print.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <exception>
#include <vector>

#include "claim/month_check.h"
#include "claim/ask_copy.h"
#include "claim/claim_run.h"
#include "claim/frm_ask_inf.h"
#include "core/app_build.h"
#include "core/code_helpers.h"
#include "core/paths.h"
#include "core/record_store.h"
#include "core/records/chart_records.h"
#include "core/records/claim_records.h"
#include "core/records/master_records.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "fee/calc_state.h"
#include "fee/fee_grid.h"
#include "fee/fee_rate.h"
#include "fee/stmt_totals.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "core/setting_names.h"

namespace qel {

namespace {

// Called between rows so the caption repaints and waiting input is handled; the row loop tests
// Ask_Running again after it.
void Mast_Pump() {
  if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

// 7 becomes "07"; this forms the page part of a line record's key.
QString MastTwo(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// Fifteen significant digits without trailing zeros: 12000 gives "12000" and 12.50 gives "12.5".
QString MastAmount(const Currency& c) { return QString::number(c.ToDouble(), 'g', 15); }

// Crosses the year end: 202312 gives 202401. Text that is no valid month gives an empty string,
// which ends the month loop in Mast_Diagnoses.
QString Mast_MonthAfter(const QString& yyyymm) {
  return QDate::fromString(yyyymm + QStringLiteral("01"), QStringLiteral("yyyyMMdd"))
      .addMonths(1)
      .toString(QStringLiteral("yyyyMM"));
}

// The insurer class of a category number.
QString Mast_InsurerClass(int cat) {
  if (cat == 10 || cat == 11) return QStringLiteral("1");
  if (cat == 20 || cat == 21) return QStringLiteral("3");
  if (cat >= 30 && cat <= 34) return QStringLiteral("2");
  if (cat == 70 || cat == 71) return QStringLiteral("7");
  if (cat == 80 || cat == 81) return QStringLiteral("8");
  if (cat == 90 || cat == 91) return QStringLiteral("9");
  return QString();
}

// Has to list the same categories as the switch in Mast_PrintRow. One accepted here but not
// handled there would be neither printed nor reported.
bool Mast_Printable(int cc) { return cc == 10 || cc == 20 || cc == 11 || cc == 21 || (cc >= 30 && cc <= 33); }

// The stored statement into the fee grid and the statement state.
void Mast_HeadToGrid(Spread& g, const QString& claimFolder) {
  const AskHeadRecord& h = Rec_AskHead;
  ClaimRun& run = Ask_Run;
  // The statement's heading values go to column 2, from row 100 on.
  auto put = [&](int row, const QString& v) { g.SetText(row, 2, v); };
  put(100, h.Johap);
  put(101, Mast_InsurerClass(h.Johap_Bun));
  const QString johap = Trim(h.Johap);
  QString insurer;
  // The insurer file is searched only for a code that is not blank; when nothing is found, row 102
  // is written empty.
  if (!johap.isEmpty() && Find_Data(11, johap, claimFolder + QStringLiteral("\\johap.mdb"), 1)) insurer = Trim(Rec_Johap.Nm);
  put(102, insurer);
  put(103, h.Boho_Sung);
  put(104, h.PNm);
  put(105, QString::number(h.Jong));
  put(106, h.Nm);
  put(107, h.Jumin);
  put(108, QString::number(h.Ga));
  put(109, QString::number(h.Nae_Bun));
  put(110, QString::number(h.YulYek));
  put(111, h.code);
  put(112, h.YMD);
  put(113, QString::number(h.tn[5]));
  put(114, h.tt[3]);
  put(115, h.tt[2]);
  if (Setting_Form060On()) {
    put(116, QString::number(h.TuYakTeWon));
    put(117, QString::number(h.TuYakNeWe));
    put(118, QString::number(h.TuYakJu));
  }
  if (Setting_CopayCeilingOn()) g.SetText(119, 5, QString::number(Val(Trim(h.tx[1])), 'g', 15));
  const QStringList days = h.TuYak.split(QLatin1Char(','));
  // Day d goes to row 120 + d, so days 1 to 31 fill rows 121 to 151. Days beyond the end of the
  // stored list get "0".
  for (int d = 1; d <= 31; ++d) put(120 + d, d <= days.size() ? QString::number(int(Val(Trim(days[d - 1])))) : QStringLiteral("0"));

  for (int k = 2; k <= 60; ++k) {
    // Rows 36 to 42 are kept for the totals written below, so categories from 36 on move down by
    // seven: 35 stays in row 35, 36 goes to row 43 and 60 to row 67.
    const int row = k <= 35 ? k : k + 7;
    // Zero counts and amounts are not written, so their cells keep what the reset before this
    // statement left.
    if (h.he[k] > 0) g.SetText(row, 3, QString::number(h.he[k]));
    if (h.i[k].ToDouble() > 0) g.SetText(row, 4, MastAmount(h.i[k]));
    if (h.ii[k].ToDouble() > 0) g.SetText(row, 5, MastAmount(h.ii[k]));
  }
  g.SetText(36, 4, MastAmount(h.So[1]));
  g.SetText(36, 5, MastAmount(h.So[2]));
  g.SetText(37, 4, QString::number(h.Ga));
  g.SetText(37, 5, MastAmount(h.PGa));
  g.SetText(38, 5, MastAmount(h.Tot));
  g.SetText(39, 5, MastAmount(h.bu));
  g.SetText(40, 5, MastAmount(h.Jang));
  g.SetText(41, 5, MastAmount(h.Dae));
  g.SetText(42, 5, MastAmount(h.Cho));

  // Mast_Diagnoses builds its chart key from chartNo, gb1 and gb3, so the head must be loaded
  // before it runs.
  run.chartNo = Trim(h.code);
  run.gb1 = h.Nae_Bun;
  run.ChoJe = h.ChoJe;
  run.gb3 = h.TukYe;
  run.gb4 = h.tn[2];

  // The surcharged amounts of categories 33 and 34, by the rate of the insurance class.
  const int cls = h.Nae_Bun;
  const int16_t item = (cls == 1 || cls == 7) ? 40 : ((cls >= 2 && cls <= 5) || (cls >= 8 && cls <= 11)) ? 48 : 0;
  // The rate is the one in force on the first day of the claim month. A class outside the two
  // groups has no price item and gets rate 0.
  const double rate = item ? Zx_Price(item, run.yyyymm + QStringLiteral("01"), 0) : 0;
  auto surcharged = [&](int k) {
    double v = 0;
    if (h.i[k].ToDouble() > 0) v += h.i[k].ToDouble();
    // With a rate of 15, i = 1000 and ii = 2000 give 1000 + 2300 = 3300. Without a price item the
    // ii amount is left out altogether.
    if (item && h.ii[k].ToDouble() > 0) v += h.ii[k].ToDouble() * (1 + rate / 100);
    return v;
  };
  Stmt_Cat33Amount = surcharged(33);
  Stmt_Cat34Amount = surcharged(34);
}

// The diagnoses of the statement (the claim run's choice, without the day rule, numbering or sort).
void Mast_Diagnoses(frmAskInf& w, const Spread& L, int row, const QString& yymm) {
  ClaimRun& run = Ask_Run;
  Spread& g = *w.AskDisSpread();
  if (g.MaxRows() < 12) g.SetMaxRows(12);
  if (g.MaxCols() < 13) g.SetMaxCols(13);
  // Emptied first, since the returns below can leave without writing and the last statement's
  // diagnoses would otherwise stay.
  g.ClearRange(1, 1, g.MaxRows(), g.MaxCols(), true);
  const QString chartNo = run.chartNo;
  const QString sw = Visit_SwCode(run.gb1, run.gb3);
  const bool repeats = Setting_DiseaseClaimModeChoice() == QLatin1String("2");
  int next = 0;
  // Writes the next free row until twelve are filled; next counts the rows written. Under rule "2"
  // a diagnosis whose code and column 6 number are already listed is dropped, as several months
  // can repeat it.
  auto take = [&](const AskDisSlot& s, int n) {
    if (next >= 12) return;
    if (repeats)
      for (int r = 1; r <= next; ++r)
        if (Trim(g.GetText(r, 1)) == s.code && int(Val(g.GetText(r, 6))) == s.kwa) return;
    AskDis_WriteRow(g, ++next, s, n);
  };

  if (run.Stmt_InRule) {
    const QString rule = Setting_DiseaseClaimModeChoice();
    // Chooses the chart months to read. For a period from 20240115 to 20240303, rule "1" reads
    // 202403, rule "2" reads 202401 to 202403, and any other rule reads 202401.
    QString from = Left(run.Stmt_From, 6), to = from;
    if (rule == QLatin1String("1")) from = to = Left(run.Stmt_To, 6);
    else if (rule == QLatin1String("2")) to = Left(run.Stmt_To, 6);
    // Text comparison orders the months correctly because they all have six digits.
    for (QString m = from; m.size() == 6 && m <= to; m = Mast_MonthAfter(m)) {
      // Mid counts from 1, so 202401 gives the file ending 2401.mdb.
      const QString db = Setting_ChartDb() + Mid(m, 3, 4) + QStringLiteral(".mdb");
      if (!Find_Data(33, chartNo + QStringLiteral("^") + sw, db, 1)) continue;
      const AskDisSlots dx = AskDis_InList();
      for (int n = 1; n <= 12; ++n) {
        // A copy, because the day may be replaced below without touching the list.
        AskDisSlot s = dx[size_t(n)];
        if (!s.filled) continue;
        if (!run.Stmt_To.isEmpty() && s.day > run.Stmt_To) continue;
        // A diagnosis made before the period still applies and is shown with the first treatment
        // day: for a period starting 20240110, one dated 20240105 gets Stmt_FirstDay.
        if (!run.Stmt_From.isEmpty() && s.day < run.Stmt_From) s.day = run.Stmt_FirstDay;
        take(s, n);
      }
    }
    return;
  }

  const QString db = Setting_ClaimFolder() + QStringLiteral("\\ch") + yymm + QStringLiteral(".mdb");
  // When the chart has no record under the expected suffix the other one is tried, "02" for "01"
  // and "01" for anything else. With neither, the diagnosis grid stays empty.
  if (!Find_Data(33, chartNo + QStringLiteral("^") + sw, db, 1) &&
      !Find_Data(33, chartNo + (sw == QLatin1String("01") ? QStringLiteral("^02") : QStringLiteral("^01")), db, 1))
    return;
  const AskDisSlots dx = AskDis_OutList();
  const bool col46 = Trim(L.GetText(row, 46)) == QLatin1String("1");
  const bool dayCheck = Setting_FlatDayDiseaseOn() || col46;
  // Compares the last two digits of the diagnosis day with the days Mast_Main marked from the list
  // row.
  auto visited = [&](const AskDisSlot& s) {
    const int d = int(Val(Right(s.day, 2)));
    return d >= 1 && d <= 31 && run.Day_Visited[size_t(d)] == 1;
  };
  std::vector<std::pair<int, bool>> order;  // diagnosis, day-checked
  // For these two kinds, diagnoses marked "9" among the first six come first and skip the day
  // check. With only slot 3 marked the order is 3, 1, 2, 4, 5, 6 and then 7 to 12.
  if (run.Stmt_CopayKind == 22 || run.Stmt_CopayKind == 23) {
    for (int n = 1; n <= 6; ++n)
      if (Trim(dx[size_t(n)].temptext) == QLatin1String("9")) order.push_back({n, false});
    for (int n = 1; n <= 6; ++n)
      if (Trim(dx[size_t(n)].temptext) != QLatin1String("9")) order.push_back({n, true});
    for (int n = 7; n <= 12; ++n) order.push_back({n, true});
  } else {
    for (int n = 1; n <= 12; ++n) order.push_back({n, true});
  }
  for (const auto& [n, checked] : order) {
    const AskDisSlot& s = dx[size_t(n)];
    if (!s.filled || (checked && dayCheck && !visited(s))) continue;
    take(s, n);
  }
  // When the day check has removed everything, all filled slots are taken after all, so the
  // statement does not go out without a diagnosis.
  if (next == 0 && dayCheck)
    for (int n = 1; n <= 12; ++n)
      if (dx[size_t(n)].filled) take(dx[size_t(n)], n);
}

void Mast_PrintRow(frmAskInf& w, const Spread& L, int row, int cc, const QString& yyyymm) {
  StatementPrinter* p = Ask_Printer;
  if (!p) return;
  (void)w;
  const QString no = L.GetText(row, 0), c43 = Trim(L.GetText(row, 43)), chart = Trim(L.GetText(row, 4));
  const QString c3 = Trim(L.GetText(row, 3));
  switch (cc) {
    case 10:
    case 20:
      // Within categories 10 and 20 the third character decides: "100" and "200" use the We form
      // with the month, and others such as "101" use the Ip form.
      if (c3.startsWith(QLatin1String("100")) || c3.startsWith(QLatin1String("200"))) p->PrintBohumWe(no, c43, chart, yyyymm);
      else p->PrintBohumIp(no, c43, chart);
      break;
    case 11:
    case 21: p->PrintBohumWe(no, c43, chart, yyyymm); break;
    case 30:
    case 31: p->PrintBohoIp(no, c43, chart); break;
    case 32:
    case 33: p->PrintBohoWe(no, c43, chart, yyyymm); break;
    default: break;
  }
}

}  // namespace

// The result is stored in column 24 of the fee grid, and AskNae_ToSumPrice turns it back with
// Ask_BunCode to compare lines. A new pair must therefore work in both directions, or equal lines
// will not merge. An unknown code gives an empty string.
QString AskNae_BunColumn(const QString& bun) {
  static const char* kTable[][2] = {{"1", "01"}, {"2", "11"}, {"3", "13"}, {"4", "15"}, {"5", "17"}, {"6", "19"},
                                    {"7", "21"}, {"8", "23"}, {"9", "25"}, {"A", "27"}, {"B", "29"}, {"C", "41"},
                                    {"D", "43"}, {"E", "45"}, {"F", "51"}, {"G", "53"}, {"H", "55"}, {"I", "57"},
                                    {"J", "61"}, {"K", "52"}, {"Z", "99"}};
  const QString b = Trim(bun);
  for (const auto& e : kTable)
    if (b == QLatin1String(e[0])) return QString::fromLatin1(e[1]);
  return QString();
}

// Puts the lines of the current Rec_AskNae into the grid. A line walks down from row 2 until it
// meets an equal line to merge with or the first row with an empty column 6. Pages add to one
// another, so the grid must be reset between statements but not between pages.
void AskNae_ToSumPrice(Spread& g) {
  const AskNaeRecord& rec = Rec_AskNae;
  for (int n = 1; n <= 10; ++n) {
    const AskNaeLine& ln = rec.Ln[n];
    const QString hang = Trim(ln.hang);
    if (hang.isEmpty()) continue;
    // Lines of these kinds are never merged, even when code, price and days agree.
    const bool apart = hang == QLatin1String("MO") || hang == QLatin1String("MA") || hang == QLatin1String("TJ") ||
                       hang == QLatin1String("ER") || hang == QLatin1String("J.");
    for (int r = 2; r <= g.MaxRows(); ++r) {
      if (Trim(g.GetText(r, 6)).isEmpty()) {
        g.SetText(r, 6, ln.hang);
        g.SetText(r, 7, ln.mok);
        g.SetText(r, 8, ln.gu);
        g.SetText(r, 9, ln.iii);
        g.SetText(r, 10, Left(ln.ycode, 9));
        g.SetText(r, 11, ln.code);
        g.SetText(r, 12, ln.mem + QString(100, QLatin1Char(' ')));
        g.SetText(r, 13, ln.dan);
        g.SetText(r, 14, ln.day);
        g.SetText(r, 15, ln.tot);
        g.SetText(r, 16, ln.price);
        const QString ymd = Trim(ln.ymd);
        // "L/240105" becomes "2024-01-05" in column 22 and leaves column 17 unwritten; a plain
        // "20240105" fills both.
        if (ymd.startsWith(QLatin1String("L/"))) {
          const QString d = ymd.mid(2);
          g.SetText(r, 22, QStringLiteral("20") + d.left(2) + QStringLiteral("-") + d.mid(2, 2) + QStringLiteral("-") + d.mid(4, 2));
        } else if (!ymd.isEmpty()) {
          g.SetText(r, 17, ymd);
          g.SetText(r, 22, ymd.left(4) + QStringLiteral("-") + ymd.mid(4, 2) + QStringLiteral("-") + ymd.mid(6, 2));
        }
        g.SetText(r, 18, ln.sutak);
        g.SetText(r, 20, ln.yb);
        g.SetText(r, 24, AskNae_BunColumn(ln.bun));
        break;
      }
      // Price and days are compared as numbers, so "1" equals "1.0". The quantity is left out of
      // the test because it is what gets added up.
      const bool same = !apart && Trim(ln.ycode) == Trim(g.GetText(r, 10)) && Trim(ln.code) == Trim(g.GetText(r, 11)) &&
                        Val(Trim(ln.dan)) == Val(Trim(g.GetText(r, 13))) &&
                        Val(Trim(ln.day)) == Val(Trim(g.GetText(r, 14))) &&
                        Trim(ln.bun) == Ask_BunCode(g.GetText(r, 24));
      if (same) {
        const double tot = Val(Trim(g.GetText(r, 15))) + Val(Trim(ln.tot));
        g.SetText(r, 15, QString::number(tot, 'g', 15));
        // Recomputed from the merged quantity instead of adding two rounded amounts: 3 days,
        // quantity 1 + 2 and price 150 give 3 * 3 * 150 = 1350.
        const double amount = std::nearbyint(Val(Trim(g.GetText(r, 14))) * tot * Val(Trim(g.GetText(r, 13))));
        g.SetText(r, 16, QString::number(amount, 'f', 0));
        break;
      }
      if (hang == QLatin1String("MA")) {
        g.SetText(67 + int(Val(Trim(ln.mok))), 2, Trim(ln.mem));
        break;
      }
      if (hang == QLatin1String("ER")) {
        g.SetText(70 + int(Val(Trim(ln.mok))), 2, Trim(ln.mem));
        break;
      }
    }
  }
}

// Returns every matching key so the caller can tell none from several. A failed query throws, as
// an empty result would otherwise be reported as a missing statement.
QStringList Mast_FindKeys(Database& db, const QString& chartNo, int category, const QString& johap) {
  QStringList keys;
  Query q(db, QStringLiteral("select Key from ask_head where trim(code) = ? and Johap_Bun = ? and trim(Johap) = ? order by Key"));
  if (!q.Ok()) throw std::runtime_error(q.Error().text.toStdString());
  q.BindAll({Trim(chartNo), category, Trim(johap)});
  while (q.Next()) keys << Trim(q.Value(0).toString());
  if (q.Error().Failed()) throw std::runtime_error(q.Error().text.toStdString());
  return keys;
}

// Checks build and files first, then handles the list rows in order, and finally reports. The
// steps within a row depend on each other: reset, head, lines, sort, diagnoses, print.
void Mast_Main(frmAskInf& w, int16_t list, int16_t mode, int16_t dept, int16_t kind, int16_t year, int16_t month) {
  (void)mode;
  (void)dept;
  (void)kind;
  static const char* const kTypes[] = {"일반청구", "보완청구", "추가청구", "누락청구"};
  const int16_t type = Ask_ClaimType;
  if (App_Build == AppBuild::Qel_Ask) {
    // This build keeps no reprint of the other claim types: say so rather than print nothing.
    Msg_Box(QString::fromUtf8(kTypes[std::clamp<int>(type, 0, 3)]) +
                QStringLiteral(" 명세서의 재출력은 이 청구 프로그램에서 지원하지 않습니다."),
            vbInformation);
    return;
  }
  Err_Proc = QStringLiteral("Mast_Main");
  Err_Key.clear();
  ClaimRun& run = Ask_Run;
  // Starts from an empty run, so failures and periods of an earlier run cannot show up in this
  // one.
  run = ClaimRun{};
  run.mode = 2;
  run.startTime = Clock_Now().toString(QStringLiteral("HH:mm:ss"));
  run.savedCaption = w.Caption();
  // Year "2024" and month "03" give yymm "2403", used in file names, and yyyymm "202403", used for
  // dates.
  run.yymm = Mid(w.AskComBo(year), 3, 2) + Left(w.AskComBo(month), 2);
  run.yyyymm = Left(w.AskComBo(year), 4) + Left(w.AskComBo(month), 2);
  const AskFiles files = Ask_Files(run.yymm, type);
  if (type == 2 && !File_Exists(files.general)) {
    Msg_Box(QStringLiteral("원본 마스터 화일을 작성하신적이 없습니다.(") + run.yymm + QStringLiteral(")"));
    return;
  }
  // The work copy of the type, and the type's claim database that it was made from: a type that
  // never had a claim run has no statements to reprint.
  const QString work = Ask_WorkDb.isEmpty() ? files.work : Ask_WorkDb;
  if (!File_Exists(work) || !File_Exists(files.typeDb)) {
    Msg_Box(QStringLiteral("마스터 화일을 작성하신적이 없습니다."));
    return;
  }
  // From here on each way out has to clear the flag again, as the error, changed month and normal
  // endings do.
  w.Ask_Running = true;
  struct Missing {
    int row;
    QString chartNo, why;
  };
  std::vector<Missing> missing;
  try {
    DbError err;
    std::unique_ptr<Database> db = Database::Open(work, Database::ReadOnly, &err);
    if (!db) throw std::runtime_error(err.text.toStdString());
    const QString claimFolder = Setting_ClaimFolder();
    Spread* Lp = w.ChoSpread(list);
    Spread& g = *w.SumPriceSpread();
    if (g.MaxRows() < SumPrice_Rows) g.SetMaxRows(SumPrice_Rows);
    if (g.MaxCols() < 29) g.SetMaxCols(29);
    // Without a list there are no rows, so the loop that dereferences Lp is not entered.
    const int rows = Lp ? Lp->MaxRows() : 0;
    for (int i = 1; i <= rows; ++i) {
      Spread& L = *Lp;
      // Tested once per row, so a statement already begun is finished before the loop stops.
      if (!w.Ask_Running) break;
      Ask_Row = i;
      if (w.EdiMemo()) w.EdiMemo()->SetMaxRows(0);
      Stmt_Cat33Amount = Stmt_Cat34Amount = 0;
      run.ChoJe = 0;
      Mast_Pump();
      w.SetCaption(QStringLiteral("Calc....... ") + QString::number(int(double(i) / rows * 100)) + QStringLiteral("%"));
      run.Stmt_DaysText.clear();
      // The grid and the state around it are shared by all rows; they are cleared before the row
      // is read, because a row can be skipped further down.
      Stmt_Reset(w);
      run.Day_Visited.fill(0);
      HangCntSum.fill(0);

      L.SetActiveCell(i, 4);
      const QString chartNo = Trim(L.GetText(i, 4));
      Err_Key = chartNo;
      run.chartNo = chartNo;
      run.Stmt_MarkedClass = int16_t(Val(Trim(L.GetText(i, 36))));
      run.Stmt_From = Trim(L.GetText(i, 37));
      run.Stmt_To = Trim(L.GetText(i, 38));
      run.Stmt_PeriodDays = Trim(L.GetText(i, 39));
      run.Stmt_CopayKind = int16_t(Val(Left(Trim(L.GetText(i, 6)), 2)));
      const QString days = Trim(L.GetText(i, 11));
      // A row without treatment days marks the end of the list; rows below it are not looked at.
      if (days.isEmpty()) break;
      run.Stmt_DaysText = days;
      run.Stmt_FirstDay = Left(days, 8).size() == 8 ? Left(days, 8) : run.yyyymm + Right(QStringLiteral("0") + Left(days, 8), 2);
      const QString c3 = Trim(L.GetText(i, 3));
      const int c1 = c3.size() > 0 ? c3.at(0).digitValue() : -1;
      const QChar c2 = c3.size() > 1 ? c3.at(1) : QChar();
      const int cc = int(Val(Left(c3, 2)));
      // Categories such as 10, 20, 30, 31 and 70 go by period; 11, 21, 32 and 33 go by single
      // days.
      const bool byPeriod = c1 >= 4 || c2 == QLatin1Char('0') || (c1 == 3 && c2 == QLatin1Char('1'));
      // 71 and 81 count as period rows above but take their diagnoses from the claim folder's
      // chart copy, not from the monthly chart files.
      run.Stmt_InRule = byPeriod && cc != 71 && cc != 81;
      if (!byPeriod)
        for (const QString& e : days.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
          // Takes the day from the last two characters, so "20240105" and "5" both mark day 5.
          // Numbers outside 1 to 31 are ignored.
          const int d = int(Val(Right(Trim(e), 2)));
          if (d >= 1 && d <= 31) run.Day_Visited[size_t(d)] = 1;
        }
      w.SetCaption(w.Caption() + Trim(L.GetText(i, 5)));

      const QStringList keys = Mast_FindKeys(*db, chartNo, cc, Trim(L.GetText(i, 8)));
      // With several stored statements there is no way to tell which belongs to the row, so none
      // is printed.
      if (keys.size() != 1) {
        // Printed without its stored amounts and lines it would be a blank statement: listed instead.
        if (Mast_Printable(cc))
          missing.push_back({i, chartNo, keys.isEmpty() ? QStringLiteral("저장된 명세서가 없습니다")
                                                        : QStringLiteral("저장된 명세서가 %1개입니다").arg(keys.size())});
        Mast_Pump();
        continue;
      }
      // Clears the previous statement's head before the next one is read.
      Clear_AskHead();
      // The key was found a moment ago, so a failed read here is an error and ends the reprint,
      // unlike a missing line page below.
      if (!Find_Data(25, keys[0], work, 1)) throw std::runtime_error(Data_Err.text.toStdString());
      Mast_HeadToGrid(g, claimFolder);
      for (int p = 1; p <= 99; ++p) {
        // Pages are numbered from "^01" without gaps; the first one missing ends the lines.
        if (!Find_Data(27, keys[0] + QStringLiteral("^") + MastTwo(p), work, 1)) break;
        AskNae_ToSumPrice(g);
      }
      // Sorting waits until all pages are in, since merging relies on the filled rows lying above
      // the first empty one.
      SumPrice_Sort(w);
      Mast_Diagnoses(w, L, i, run.yymm);
      Read_Ps(w, 1);
      if (Mast_Printable(cc)) Mast_PrintRow(w, L, i, cc, run.yyyymm);
      Mast_Pump();
    }
  } catch (const std::exception& e) {
    // One exception ends the whole reprint; statements printed before it stay printed.
    w.Ask_Running = false;
    w.Ask_ReportError(0, QString::fromStdString(e.what()));
    return;
  }
  // the diagnoses came from the run's copy of the chart month: a month changed under it is told
  if (const QString stale = Ask_MonthVerdict(run.yymm, QString(), nullptr); !stale.isEmpty()) {
    Msg_Box(stale, vbExclamation);
    w.SetCaption(run.savedCaption);
    w.Ask_Running = false;
    return;
  }
  QString text = QStringLiteral("완료!  시작시간:") + run.startTime + QStringLiteral("~종료시간:") +
                 Clock_Now().toString(QStringLiteral("HH:mm:ss"));
  // Joins rows skipped here with failures recorded in the run by the steps it called.
  if (!missing.empty() || !run.failures.empty()) {
    text += QStringLiteral("\n\n출력하지 못한 명세서:");
    // The last two texts are filled in by one call, so a percent sign with a digit inside them is
    // not taken for another marker.
    for (const Missing& m : missing) text += QStringLiteral("\n%1행 %2 : %3").arg(m.row).arg(m.chartNo, m.why);
    for (const ClaimRunFailure& f : run.failures) text += QStringLiteral("\n%1행 %2 : %3").arg(f.row).arg(f.chartNo, f.step);
  }
  // done: the information icon; statements not printed: the warning one
  Msg_Box(text, missing.empty() && run.failures.empty() ? vbInformation : vbExclamation);
  w.SetCaption(run.savedCaption);
  w.Ask_Running = false;
}

}  // namespace qel
