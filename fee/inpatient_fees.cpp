// The fees of one day of an inpatient stay as a whole, after its lines.
#include "fee/inpatient_fees.h"

#include <algorithm>
#include <cmath>

#include "core/paths.h"
#include "core/record_store.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "fee/calc_state.h"
#include "fee/dispense_fee.h"
#include "fee/fee_grid.h"
#include "fee/fee_rate.h"
#include "fee/fee_window.h"
#include "fee/hang_table.h"
#include "fee/inpatient_days.h"
#include "fee/money_round.h"
#include "fee/point_calc.h"
#include "fee/point_rules.h"
#include "fee/point_rules_parts.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "fee/fee_small.h"
#include "core/setting_names.h"

namespace qel {

bool SumPrice_HasAF(const Spread* grid) {
  if (!grid || !Setup_Yes(Setup_Ary(473))) return false;  // 낮병동 합산청구(주의)
  for (int r = 2; r <= grid->MaxRows() && !grid->RawText(r, SumCol_Hang).isEmpty(); ++r)
    if (grid->RawText(r, SumCol_Flag) == QLatin1String("1") &&
        grid->RawText(r, SumCol_Code).toUpper().startsWith(QLatin1String("AF")))
      return true;
  return false;
}

int32_t Tuyak_Days(const QString& chartNo, const QString& ymd) {
  if (!Hira_DaysFix) return 0;
  const QString prefix = Setting_ChartDb();
  const QString path = prefix.left(std::max<qsizetype>(0, prefix.size() - 2)) + QStringLiteral("Tuyak.mdb");
  if (!File_Exists(path)) return 0;
  auto db = Database::Open(path, Database::ReadOnly);
  if (!db) return 0;
  const QVariant v =
      db->Scalar(QStringLiteral("SELECT tn1 FROM tuyak WHERE chtno = ? AND ymd = ?"), {Trim(chartNo), Date_Plain(ymd)});
  return v.isNull() ? 0 : static_cast<int32_t>(Val(v.toString()));
}

using namespace point_rules;

namespace {

// The day's facts the rules turn on.
struct InDay {
  bool batch = false;      // batch inpatient charting (setting 300 "YES")
  bool dayWard = false;    // a day-ward stay billed as a whole (SumPrice_HasAF)
  bool discharge = false;  // the statement's last day
  int16_t extraDays = 0;   // days of discharge medication
};

bool Same_Day(const PointRun& run, const QString& date) {
  const QString d = Str_ReplaceAll(Trim(date), QStringLiteral("-"), QString());
  return !d.isEmpty() && d == run.ymd;
}


float Cell_Value(FeeWindow& win, int row) {
  Spread* g = win.SumPriceSpread();
  return g ? static_cast<float>(Val(g->RawText(row, SumCol_Text))) : 0;
}

void Set_Cell(FeeWindow& win, int row, float v) {
  if (Spread* g = win.SumPriceSpread()) g->SetText(row, SumCol_Text, QString::number(v, 'g', 7));
}

// The day table (row 120 + the day of the month) grows by the stay days of this day.
void Day_Add(FeeWindow& win, const PointRun& run, float days) {
  const int dayOfMonth = run.ymd.mid(6, 2).toInt();
  if (dayOfMonth < 1 || dayOfMonth > 31) return;
  Set_Cell(win, SumRow_Day(dayOfMonth), Cell_Value(win, SumRow_Day(dayOfMonth)) + days);
}

// The larger of row 116 (days of discharge medication) and v.
void Raise_Row116(FeeWindow& win, float v) {
  if (v > Cell_Value(win, SumRow_DischargeDays)) Set_Cell(win, SumRow_DischargeDays, v);
}

Currency Rate(const PointRun& run, int16_t item) { return Round_Won10(Zx_Price(item, run.ymd) * run.Factor); }

const QString kGuideCode = QStringLiteral("J2000000");
const QString kGuideName = QStringLiteral("조제복약지도료");

// 3. Daily dispensing of internal drugs; on the last day the discharge medication.
void Internal_Dispensing(FeeWindow& win, PointRun& run, InDay& day) {
  if (!(HangCnt[14] > 0) || !Fee_Passes(9, 1, 14)) return;
  Set_HangMok(run, "03", "01", "15", "01");
  const Currency u = Rate(run, 22);
  if (!day.dayWard && !day.discharge) {
    float days = 1;
    if (day.batch) days = (run.RoomDays != 0 && run.RoomDays < HangCnt[14]) ? run.RoomDays : HangCnt[14];
    HangAmt2[14] += Fee_Line(win, run, 2, kGuideCode, kGuideName, u, 1, days);
    return;
  }
  HangAmt2[14] += Fee_Line(win, run, 2, kGuideCode, kGuideName, u);
  if (HangCnt[14] > 1) {
    day.extraDays = static_cast<int16_t>(HangCnt[14] - 1);
    Set_Cell(win, SumRow_DischargeDays, day.extraDays);
    Currency amount;
    QString code, name;
    Fee_Dispense(day.extraDays, amount, code, name, QStringLiteral("퇴원후"), run.ymd, run.Factor, run.age);
    HangAmt2[14] += Fee_Line(win, run, 2, code, name, amount);
  }
}

// 4. External drugs: their dispensing on the last day, else the daily dispensing when no internal
// drug has it.
void External_Dispensing(FeeWindow& win, PointRun& run, const InDay& day) {
  if (!(HangCnt[15] > 0) || !Fee_Passes(10, 1, 15)) return;
  if (day.dayWard || day.discharge) {
    Set_HangMok(run, "03", "02", "15", "02");
    const bool alone = HangCnt[14] < 1;
    HangAmt2[15] += Fee_Line(win, run, 2, alone ? QStringLiteral("J1500000") : QStringLiteral("J1600000"),
                             alone ? QStringLiteral("퇴원후외용단독") : QStringLiteral("퇴원후내복외용동시"),
                             Rate(run, alone ? 75 : 76));
    if (Setting_TopicalInDaysOn()) Raise_Row116(win, HangCnt[15] - 1);
    Raise_Row116(win, static_cast<float>(Tuyak_Days(Visit_Code, run.ymd) - 1));
  } else if (HangCnt[14] == 0) {
    Set_HangMok(run, "03", "01", "15", "01");
    HangAmt2[14] += Fee_Line(win, run, 2, kGuideCode, kGuideName, Rate(run, 22), 1, day.batch ? HangCnt[15] : 1);
  }
}

// 5. The stay days of this day in the day table.
void Day_Table(FeeWindow& win, PointRun& run, const InDay& day) {
  if (!day.batch) {
    if (!Claim_Passes(9, 1)) return;
    if (run.MedDays == 0) run.MedDays = 1;
    const float v = std::max(run.FluidDays, static_cast<float>(HangCnt[15]));
    if (v > 1 && (day.dayWard || day.discharge) && day.extraDays < v) Day_Add(win, run, v);
    else Day_Add(win, run, day.extraDays > 0 ? day.extraDays + 1 : 1);
    return;
  }
  if (!day.discharge) Day_Add(win, run, run.RoomDays);
  else if (day.extraDays >= run.FluidDays) Day_Add(win, run, day.extraDays + 1);
  else Day_Add(win, run, run.FluidDays);
}

// 6. Intramuscular and subcutaneous injections: at most two a day, or by the stay days of a batch
// chart.
void Injection_Fee(FeeWindow& win, PointRun& run, const InDay& day) {
  if (!Fee_Passes(12, 1, 17) || !(HangCnt[17] + run.RxCnt[1] > 0)) return;
  Set_HangMok(run, "04", "01", "16", "01");
  const Currency u = Rate(run, 84);
  const QString code = QStringLiteral("KK010000"), name = QStringLiteral("피하,근육내주사");
  auto addRx = [&] {
    if (run.sepArea && run.rxKind) Hang_AddCount(17, run.RxCnt[1]);
  };
  auto line = [&](float count, float days) { HangAmt2[17] += Fee_Line(win, run, 2, code, name, u, count, days); };
  auto twoADay = [&] {
    if (HangCnt[17] > 2) HangCnt[17] = 2;
    addRx();
    line(HangCnt[17], 1);
  };
  if (run.gb1 == 13 && Setting_InpatientBatchEntry() == QLatin1String("YES1")) {
    addRx();
    line(HangCnt[17], 1);
  } else if (!day.batch) {
    twoADay();
  } else if (run.RoomDays > 0) {
    if (HangCnt[17] > run.RoomDays) HangCnt[17] = CInt(run.RoomDays);
    addRx();
    const float c = HangCnt[17], t = run.InjTotal;
    if (c < t && t < 2 * c) {
      // Two a day while they last, the odd one on a day of its own.
      line(2, std::floor(t / 2));
      if (static_cast<int>(t) % 2 == 1) line(1, 1);
    } else if (c < t) {
      line(2, c);
    } else {
      line(1, t);
    }
  } else if (day.discharge) {
    twoADay();
  }
}

// A drug-management fee line (the count, then the line at price kind 1). False when the claim
// program's switch ends the run before it.
bool DrugMgmt_Line(FeeWindow& win, PointRun& run, int16_t kind, int16_t days, const QString& ymd, float factor,
                   const QString& lineDate) {
  Hang_AddCount(4, 1);
  if (DrugMgmt_Stop) {
    Calc_MedDays = run.MedDays;
    run.RunEnded = true;
    return false;
  }
  Currency amount;
  QString code, name;
  if (ymd < QLatin1String("20080101")) Fee_DrugMgmt(kind, days, ymd, factor, amount, code, name);
  else Fee_DrugMgmt2008(kind, days, ymd, factor, amount, code, name);
  SumPrice_AddLine(win, 1, 1, code, QString(), name, amount, 1, 1, 0, run.SplitDate, 0, 0, QString(), lineDate,
                   QString());
  HangAmt1[4] += SumPrice_LineAmount(amount, 1, 1);
  return true;
}

// The stay's order days of a period; a failing read is shown and ends the run.
bool Stay_Days(PointRun& run, const QString& from, const QString& to, int16_t& days) {
  DbError err;
  days = IpSlip_Load(from, to, &err);
  if (!err.Failed()) return true;
  Msg_Box(QStringLiteral("실행이 중단되었습니다.\n확인후 다시 실행하시기 바랍니다. [IpSlip_Load]\n\n오류번호 : ") +
              QString::number(err.code) + QStringLiteral("\n오류설명 : ") + err.text,
          vbInformation);
  run.RunEnded = true;
  return false;
}

// 8. The drug-management fee: from 2002 once for the whole stay, on its last day.
void DrugMgmt_Fee(FeeWindow& win, PointRun& run, const InDay& day) {
  if (!Fee_Passes(2, 0, 4)) return;
  Set_HangMok(run, "01", "03", "12", "03");
  if (run.ymd >= QLatin1String("20020101")) {
    const QString inil = Date_Plain(IpInf_Inil), outil = Date_Plain(IpInf_Outil);
    if (run.gb1 == 15) {
      if (run.DrugMark >= 1) DrugMgmt_Line(win, run, 2, 1, run.ymd, run.Factor, run.date);
      return;
    }
    int16_t days = 0;
    auto admitFactor = [&] { return Zx_Needed(30, inil); };
    if (day.dayWard) {
      if (!Stay_Days(run, run.ymd, run.ymd, days)) return;
      if (days > 0 && !DrugMgmt_Line(win, run, 2, days, run.ymd, admitFactor(), run.date)) return;
    } else {
      const QString stmtEnd = Date_Plain(Stmt_EndDate);
      QString to;
      if (Same_Day(run, outil)) to = outil;
      else if (Setup_Yes(Setup_Ary(580)) && stmtEnd.left(6) == QLatin1String("200712") && day.discharge) to = stmtEnd;  // 요양병원
      else return;
      if (!Stay_Days(run, inil, to, days)) return;
      // Priced by the rules and the won per point of the admission date, and dated that day.
      if (days > 0 && !DrugMgmt_Line(win, run, 2, days, inil, admitFactor(), Dashed(inil))) return;
    }
    const int16_t k = HangCnt[14] > 1 ? static_cast<int16_t>(HangCnt[14] - 1) : int16_t(0);
    if (k >= 1) DrugMgmt_Line(win, run, 1, k, run.ymd, run.Factor, run.date);
    return;
  }
  if (!(run.ymd >= QLatin1String("19991115") && run.DrugMark > 0)) return;
  const Currency u = Rate(run, 20);
  if (!(u > Currency())) return;
  HangCnt[4] = 1;
  if (run.ymd < QLatin1String("20000401")) {
    if (day.batch && !day.discharge) {
      float most = HangCnt[4];
      for (int i : {14, 15, 17, 18}) most = std::max(most, static_cast<float>(HangCnt[static_cast<size_t>(i)]));
      for (int n = 1; n <= 3; ++n) most = std::max(most, run.FluidCnt[static_cast<size_t>(n)]);
      most = std::max(most, run.FluidDays);
      HangCnt[4] = CInt(std::min(most, run.RoomDays));
    }
  } else {
    HangCnt[4] = HangCnt[14] > 0 ? HangCnt[14] : int16_t(1);
  }
  const bool hospital = Clinic_IsHospital();
  const QString name = QStringLiteral("의약품관리료");
  const QString code = hospital ? QStringLiteral("AL301000") : QStringLiteral("AL401000");
  if (!day.discharge) {
    HangAmt1[4] += Fee_Line(win, run, 1, code, name, u, 1, HangCnt[4]);
    return;
  }
  HangAmt1[4] += Fee_Line(win, run, 1, code, name, u);
  if (HangCnt[4] > 1) {
    const Currency u2 = Rate(run, 19);
    HangAmt1[4] += Fee_Line(win, run, 1, hospital ? QStringLiteral("AL300000") : QStringLiteral("AL400000"), name, u2,
                            1, HangCnt[4] - 1);
  }
}

}  // namespace

void Point_InpatientFees(FeeWindow& win, PointRun& run) {
  InDay day;
  run.RoomDays = static_cast<float>(HangCnt[7] + HangCnt[8] + HangCnt[9] + HangCnt[10]);
  day.batch = Setting_InpatientBatchEntryOn();
  day.dayWard = SumPrice_HasAF(win.SumPriceSpread());
  day.discharge = Same_Day(run, Stmt_EndDate);

  Rx_RaiseMaxDays(run);
  Rx_Fee(win, run, 15);
  Internal_Dispensing(win, run, day);
  External_Dispensing(win, run, day);
  Day_Table(win, run, day);
  Injection_Fee(win, run, day);
  // Batch charts wrote their drip lines with the fluid lines: only the amounts are added here.
  Drip_Fees(win, run, !day.batch);
  DrugMgmt_Fee(win, run, day);
}

}  // namespace qel
