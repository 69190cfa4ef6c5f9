/*
 * Turns the chart's data and the yearly database files into the figures a settlement works from.
 * The functions share no object and can be called in any order; the link between them is
 * Cell_Amount, which Price_HistoryFill uses to read the discount. Databases are opened per call,
 * read-only except in M3Trans_Save, and a file that is absent or does not open ends the step
 * quietly instead of raising a message.
 */
#include "desk/settlement/price_model.h"

#include "core/paths.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "desk/settlement/price_chart.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "reception/misu_banner.h"
#include "services/insurer_lookups.h"
#include "core/setting_names.h"

namespace qel {

double Cell_Amount(const Spread& grid, int row, int col) { return To_Double(Trim(grid.GetText(row, col))); }

PricePrepared Price_Prepare(const PriceChart& chart) {
  PricePrepared p;
  if (chart.VisitKind >= 2 && chart.VisitKind <= 5) {
    // With the setting on, the flag is true for these kinds without running the clinic check.
    if (Setting_EligibilityArsOn())
      p.Referral = true;
    else
      p.Referral = SelClinic_Check(chart.VisitDate, chart.ResidentNo);
  }
  const bool misu = Setting_ChartReceivablesOn();  // 챠트에서 미수금관리
  // A panel that does not apply gets a top beyond the Tall height of its own set (10000 against
  // 8500, 20000 against 9100), which keeps it out of view without a separate visibility flag.
  if (misu)
    p.Measures = p.Referral ? PanelMeasures{3210, 4230, 4710, 9600, 5205} : PanelMeasures{3210, 20000, 4230, 9100, 4755};
  else
    p.Measures = p.Referral ? PanelMeasures{10000, 3120, 3600, 8500, 4075} : PanelMeasures{10000, 20000, 3120, 7995, 3615};
  return p;
}

int64_t Misu_Total(const QString& chartNo, const QString& visitYmd) {
  int first = int(Val(Left(Setting_FirstVisitDate(), 4)));
  const int thisYear = Clock_Today().year();
  // A setting that yields no plausible year, such as 0 from blank text, would otherwise start the
  // loop at year 0.
  if (first < 1990) first = thisYear - 1;
  int64_t sum = 0;
  for (int year = first; year <= thisYear; ++year) {
    // The shared path is set before the existence test, so it changes even for a year that is
    // skipped.
    Db_List = Setting_WaitingDb() + QString::number(year) + QStringLiteral(".mdb");
    if (!File_Exists(Db_List)) continue;
    auto db = Database::Open(Db_List, Database::ReadOnly);
    if (!db) continue;
    const QVariant smp = db->Scalar(QStringLiteral("SELECT sum(mprice) - sum(iprice) - sum(dc) AS smp FROM list "
                                                   "WHERE code = ? AND (mprice > 0 OR iprice > 0)"),
                                    {Trim(chartNo)});
    // A year with a negative result is dropped, not offset: 5000 in one year and -2000 in the next
    // add 5000 here, not 3000.
    if (!smp.isNull() && smp.toDouble() > 0) sum += int64_t(Round_HalfEven(smp.toDouble()));
    // a visit priced again after its payment owes the rest, as the reception counts it; the visit being
    // settled is left out, its rest is what this settlement asks
    const QVariant left = db->Scalar(QStringLiteral("SELECT sum(") + Misu_LeftSql() +
                                         QStringLiteral(") FROM list WHERE code = ? AND YMD <> ?"),
                                     {Trim(chartNo), Trim(visitYmd)});
    if (!left.isNull()) sum += left.toLongLong();
  }
  return sum;
}

Currency GoDang_Deduction(const QString& request, const QString& chartNo, const QString& visitDate) {
  Class_GoDang g;
  g.cChartNo = Trim(chartNo);
  g.cChartYYMMDD = Trim(visitDate);
  // The chart number and date must be set before this call, and isGoDang is read only after it.
  g.ProcInfo_LOAD();
  if (g.isGoDang) {
    if (!g.isSave() || request == QLatin1String("button")) {
      const QString body = g.GetPatientinfo() + QStringLiteral("&") + g.GetTreat_info();
      GoDang_SubmitShow(g.cChartNo, g.cChartYYMMDD, body);
    }
    return g.GetAMT();
  }
  if (request == QLatin1String("button"))
    Msg_Box(Msg_Lines(g.GodangErr), vbOKOnly, QStringLiteral("고혈압 당뇨 등록관리시스템 해당 환자가 아닙니다."));
  return Currency();
}

int16_t M3Trans_ReferralKind(const QString& chartNo, const QString& ymd) {
  const QString path = Db_Folder + QStringLiteral("\\M3Trans.mdb");
  if (!File_Exists(path)) return 0;
  auto db = Database::Open(path, Database::ReadOnly);
  if (!db) return 0;
  const QString code =
      Trim(db->Scalar(QStringLiteral("SELECT ReqSbrdnType FROM M3Trans WHERE Code = ? AND Ymd = ?"), {chartNo, ymd})
               .toString())
          .toUpper();
  return code == QLatin1String("B005") ? 1 : code == QLatin1String("B006") ? 2 : 0;
}

void M3Trans_Save(const QString& chartNo, const QString& ymd, const QString& code) {
  const QString path = Db_Folder + QStringLiteral("\\M3Trans.mdb");
  if (!File_Exists(path)) return;
  auto db = Database::Open(path, Database::ReadWrite);
  if (!db || !db->Begin()) return;
  bool ok = db->Exec(QStringLiteral("UPDATE M3Trans SET ReqSbrdnType = ? WHERE Code = ? AND Ymd = ?"), {code, chartNo, ymd});
  // No row changed means the visit has none yet, so one is added within the same transaction; a
  // failed update skips the insert and reaches the rollback, as does a failed commit.
  if (ok && db->Changes() == 0)
    ok = db->Exec(QStringLiteral("INSERT INTO M3Trans (Code, Ymd, ReqSbrdnType) VALUES (?, ?, ?)"), {chartNo, ymd, code});
  if (ok && db->Commit()) return;
  db->Rollback();
}

int Price_HistoryFill(const Spread& history, Spread& amounts, const QString& visitDate, int64_t* discount) {
  if (discount) *discount = 0;
  int next = 7, found = 0;
  const QString visit = Trim(visitDate).remove(QLatin1Char('-'));
  // The history runs oldest first, so it is walked from the bottom. With dates 0105, 0210 and
  // 0301, rows 7, 8 and 9 take 0301, 0210 and 0105, and a visit on 0210 returns 8. Once the amount
  // grid is full, older entries are left out, and a visit among them returns 0. Rows after the
  // last one filled keep their old text.
  for (int r = history.MaxRows(); r >= 1 && next <= amounts.MaxRows(); --r) {
    const QString date = Trim(history.GetText(r, 1));
    if (date.isEmpty()) continue;
    amounts.SetText(next, 1, date);
    amounts.SetText(next, 2, Trim(history.GetText(r, 3)));
    // Hyphens are dropped from a copy for the comparison only; the grid shows the date as the
    // history has it. If a date occurs twice, the older history row decides both results.
    if (QString(date).remove(QLatin1Char('-')) == visit) {
      found = next;
      if (discount) *discount = int64_t(Round_HalfEven(Cell_Amount(history, r, 4)));
    }
    ++next;
  }
  return found;
}

}  // namespace qel
