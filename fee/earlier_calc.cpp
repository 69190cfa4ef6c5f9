#include "fee/earlier_calc.h"
#include "fee/fee_small.h"

#include <QDate>

#include "core/record_store.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "fee/calc_state.h"
#include "fee/fee_grid.h"
#include "fee/fee_window.h"
#include "fee/hang_table.h"
#include "fee/money_round.h"
#include "fee/point_calc.h"
#include "fee/visit_record.h"
#include "platform/ui/spread.h"
#include "core/setting_names.h"

namespace qel {

namespace {



// The percentage mark of the calling window's inpatient grid: row 13 of the column before the first
// column whose row 2 is empty, "%" followed by a whole number; 0 when none.
int16_t Inpatient_Percent(FeeWindow& win) {
  Spread* ip = win.IpInfSpread();
  if (!ip) return 0;
  for (int c = 1; c <= ip->MaxCols(); ++c) {
    if (!Trim(ip->RawText(2, c)).isEmpty()) continue;
    const QString mark = c > 1 ? Trim(ip->RawText(13, c - 1)) : QString();
    return mark.startsWith(QLatin1Char('%')) ? static_cast<int16_t>(Int(Val(mark.mid(1)))) : int16_t(0);
  }
  return 0;
}

bool Is_ClassTwentySeven(int slot) { return ChartTemp[3].br1[slot] == 27 && ChartTemp[3].br2[slot] == 13; }

}  // namespace

void SumPrice_Calc(FeeWindow& win, QString& date, const QString& admission, int16_t gb1, int16_t gb2, int16_t gb3,
                   const QString& memo, int16_t dept) {
  // One notification of each grid for the whole run: a grid shown in a window is not redrawn per cell.
  const Spread::Batch quiet(win.SumPriceSpread()), quietMemo(win.EdiMemo());
  // 1. Visits of the point schedule go whole to its calculation.
  if (date.size() == 10) date = Str_ReplaceAll(date, QStringLiteral("-"), QString());
  const QString pointStart = Setting_RelativeValueFrom();  // 상대가치점수 시작일
  if (!pointStart.isEmpty() && Trim(date) >= pointStart) {
    const QString age = Visit_AgeText;
    if (Trim(Visit_AgeText) == QStringLiteral("계산불능")) Visit_AgeText = QStringLiteral("30");
    SumPrice_Point(win, date, admission, gb1, gb2, gb3, memo, dept);
    Visit_AgeText = age;
    return;
  }

  Err_Proc = QStringLiteral("SumPrice_Calc");
  // A visit whose lines did not all fit was reported by Visit_Prepare; it is not priced short.
  if (Visit_LinesLeft > 0) {
    date = Dashed(Trim(date));
    return;
  }

  // 2. Set-up.
  EarlierRun run;
  run.admission = admission;
  run.gb1 = gb1;
  run.gb2 = gb2;
  run.gb3 = gb3;
  run.memo = memo;
  run.inpatient = In(gb1, 6, 11) || gb1 == 13 || gb1 == 15 || gb1 == 17;
  run.hospital = Clinic_IsHospital();
  run.ymd = Trim(date);
  run.age = Val(Trim(Visit_AgeText));
  run.batchInput = Setting_InpatientBatchEntryOn();

  Calc_ClassFactors(gb1, run.ymd, run.MatFactor, run.ActFactor);
  if (Calc_HostWin) {
    IpPay_Percent = Inpatient_Percent(win);
    if (IpPay_Percent > 0) run.MatFactor = run.ActFactor = 1 + IpPay_Percent / 100.0f;
  }
  const QString split = Setting_SplitClaimFrom();
  if (split.size() == 8 && run.ymd.left(6) == split.left(6)) run.SplitDate = run.ymd;

  Tn2_GenTotal = Tn2_InsTotal = 0;
  Calc_MaxDays = Calc_MaxRxDays = 1;
  run.stmtStart = Dashed(Stmt_StartDate);
  run.stmtEnd = Dashed(Stmt_EndDate);
  if (run.ymd.size() == 8) date = Dashed(run.ymd);
  run.date = date;

  run.sterile = gb3 == 2 && run.ymd < QLatin1String("20041201");
  run.checkup = gb3 == 7;
  const QDate day = Ymd_ToDate(run.ymd);
  run.satNight = (gb2 == 2 || gb2 == 5 || gb2 == 11 || gb2 == 12) && day.isValid() &&
                 // 행위료 토요일심야가산 안함
                 day.dayOfWeek() == Qt::Saturday && Setting_NoSaturdayNightActsOn() && !run.inpatient;
  run.rxPractice = Setting_DrugSeparation().startsWith(QLatin1Char('1'));
  if (In(gb1, 0, 5) || gb1 == 12 || gb1 == 14 || gb1 == 16)
    run.rxVisit = In(gb3, 0, 4) || In(gb3, 6, 8) || In(gb3, 19, 21) || gb3 == 23 || In(gb3, 25, 27);
  else
    run.rxVisit = gb3 == 19 || gb3 == 26 || gb3 == 27;

  // 3. Many laboratory lines of an old visit are reduced.
  if (run.ymd < QLatin1String("19991115")) Lab_CountSet(&win);

  const ChartTempLine& rec = ChartTemp[3];
  auto lineEnd = [&](int s) { return Trim(rec.code[s]).isEmpty(); };

  // 4. Pre-scan: the class 27 / 13 lines are priced at once.
  for (int s = 1; s <= ChartTemp_Lines && !lineEnd(s); ++s) {
    if (!Is_ClassTwentySeven(s)) continue;
    Earlier_ReadLine(run, s);
    Earlier_FirstPassLine(win, run);
    if (run.ymd < QLatin1String("20041201")) run.sterile = true;
  }

  // 5. A sterilization visit: only the marked lines, then the intravenous fees.
  if (run.sterile) {
    for (int s = 1; s <= ChartTemp_Lines && !lineEnd(s); ++s) {
      Earlier_ReadLine(run, s);
      Earlier_MainPassLine(win, run, true);
    }
    Earlier_IvFees(win, run);
    return;
  }

  // 6. Consultation, order lines, visit-level fees. The consultation step prices a vagrant patient
  // as 30 years older, so that no child add-on applies; the age text itself is left as it is.
  if (!run.checkup && !Calc_NoTotals) {
    run.age = Calc_Age(gb3);
    Earlier_Consult(win, run);
  }
  for (int s = 1; s <= ChartTemp_Lines && !lineEnd(s); ++s) {
    // The pre-scan has priced these lines: they are not priced twice.
    if (Is_ClassTwentySeven(s)) continue;
    Earlier_ReadLine(run, s);
    Earlier_MainPassLine(win, run, false);
  }
  if (run.checkup) {
    Hang_Code = QStringLiteral("MO");
    Mok_Code = QStringLiteral("01");
    QString none;
    SumPrice_AddLine(win, 0, 0, none, QString(), run.date + QStringLiteral("(성인병검진)"), Currency(), 0, 0, 0,
                     run.SplitDate, 0, 0, QString(), run.date, QString());
  }
  if (Calc_NoTotals) return;
  if (In(gb1, 0, 5) || gb1 == 12 || gb1 == 14 || gb1 == 16)
    Earlier_OutpatientFees(win, run);
  else
    Earlier_InpatientFees(win, run);
  Earlier_IvFees(win, run);
}

}  // namespace qel
