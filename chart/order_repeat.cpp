/*
 * Compares the chargeable lines of ChartTemp entry 1 with the patient's earlier charges of the
 * same code and changes the lines charged too often. Earlier_Charges gathers the slip lines of up
 * to three months into one list in date order, and Order_RepeatCheck picks each line's own days
 * from it. Those days are tested against the line's limits tt1 (days between), tt2 (7 days) and
 * tt3 (31 days), and the first limit broken is enough. The result is written into code and sw of
 * the entry, so ChartTemp must be filled before the call.
 */
#include "chart/order_repeat.h"

#include <QDate>
#include <algorithm>
#include <vector>

#include "chart/chart_write.h"
#include "core/paths.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "fee/calc_state.h"
#include "fee/fee_grid.h"
#include "fee/visit_record.h"
#include "platform/db/database.h"
#include "core/setting_names.h"

namespace qel {

namespace {

struct Charge {
  QString ymd;
  int page = 0;
  QString code;
};

bool Charged(const QString& code) {
  const QString c = Trim(code);
  return !c.isEmpty() && !Code_HasMark(c, false);
}

QDate Day(const QString& ymd) { return QDate::fromString(ymd.left(8), QStringLiteral("yyyyMMdd")); }

// The earlier charges of the patient, in date and page order.
std::vector<Charge> Earlier_Charges(const QString& chartNo, const QString& date) {
  std::vector<Charge> out;
  const QDate visit = Day(date);
  if (!visit.isValid()) return out;
  // Starting from day 1 keeps the visit's own month inside the loop: for 20240315 it runs over
  // 20240101, 20240201 and 20240301.
  QDate month = QDate(visit.year(), visit.month(), 1).addMonths(-2);
  const QString start = Setting_FirstVisitDate().remove('-').left(6);
  QString cols = QStringLiteral("ymd, no");
  for (int k = 1; k <= 30; ++k) cols += QStringLiteral(", sw%1, code%1").arg(k);
  for (; month <= visit; month = month.addMonths(1)) {
    const QString yyyymm = month.toString(QStringLiteral("yyyyMM"));
    // A start that does not come to six characters sets no lower bound.
    if (start.size() == 6 && yyyymm < start) continue;
    const QString path = ChartDb_Path(yyyymm + QStringLiteral("01")) + QStringLiteral(".mdb");
    if (!File_Exists(path)) continue;
    auto db = Database::Open(path, Database::ReadOnly);
    if (!db) continue;
    // The strict comparison leaves out the pages of the visit day itself.
    Query q(*db, QStringLiteral("SELECT ") + cols + QStringLiteral(" FROM slip WHERE code = ? AND ymd < ?"));
    q.Bind(1, Trim(chartNo));
    q.Bind(2, Trim(date));
    while (q.Next()) {
      const QString ymd = Trim(q.Value(0).toString());
      const int page = int(Val(q.Value(1).toString()));
      for (int k = 1; k <= 30; ++k) {
        // After ymd and no, the columns come in pairs: sw k is column 2k and code k is 2k + 1, so
        // slot 1 uses 2 and 3.
        const QString code = q.Value(1 + 2 * k).toString();
        if (!Charged(code) || q.Value(2 * k).toInt() == 1) continue;
        out.push_back({ymd, page, Trim(code).toUpper()});
      }
    }
  }
  // The gap and window tests walk the days forward and rely on this ascending order.
  std::stable_sort(out.begin(), out.end(), [](const Charge& a, const Charge& b) {
    return a.ymd != b.ymd ? a.ymd < b.ymd : a.page < b.page;
  });
  return out;
}

// The window rule: true when the visit falls into the last window (span days after its first
// charge) as a charge past the limit.
bool Window_Offends(const std::vector<QDate>& days, const QDate& visit, int span, int limit) {
  // A charge more than span days after the window's first day opens a new window. With span 6 and
  // limit 2, charges on days 1 and 3 make a visit on day 7 the third in the window, which offends;
  // on day 8 the window is over.
  QDate first;
  int n = 0;
  for (const QDate& d : days) {
    if (!first.isValid() || first.daysTo(d) > span) {
      first = d;
      n = 0;
    }
    ++n;
  }
  return first.isValid() && first.daysTo(visit) <= span && n + 1 > limit;
}

}  // namespace

QStringList Order_RepeatCheck(const QString& chartNo, const QString& visitDate) {
  QStringList tooWide;
  ChartTempLine& t = ChartTemp[1];
  auto takes = [&](int i) {
    return Charged(t.code[size_t(i)]) && t.sw[size_t(i)] == 0 &&
           (Fix(t.tt1[size_t(i)]) > 0 || Fix(t.tt2[size_t(i)]) > 0 || Fix(t.tt3[size_t(i)]) > 0);
  };
  bool any = false;
  // Looks for a line with a limit first, so that no database is opened when there is none. The
  // lines end at the first empty code.
  for (int i = 1; i <= ChartTemp_Lines && !Trim(t.code[size_t(i)]).isEmpty(); ++i) any = any || takes(i);
  if (!any) return tooWide;
  const std::vector<Charge> charges = Earlier_Charges(chartNo, visitDate);
  if (charges.empty()) return tooWide;
  const QDate visit = Day(visitDate);
  const bool ownMonth = Setup_Yes(Setup_Ary(449));  // 적용숫자 월 분리
  const QString mode = Setting_ClaimFeeValidityChoice();
  for (int i = 1; i <= ChartTemp_Lines && !Trim(t.code[size_t(i)]).isEmpty(); ++i) {
    if (!takes(i)) continue;
    const QString code = Trim(t.code[size_t(i)]).toUpper();
    std::vector<QDate> days;
    // With separate months, days count from the first charge in the visit's month onward; since
    // the list ascends, the earlier months drop out.
    bool inMonth = !ownMonth;
    for (const Charge& c : charges) {
      if (c.code != code) continue;
      if (!inMonth && c.ymd.left(6) == Trim(visitDate).left(6)) inMonth = true;
      if (inMonth) days.push_back(Day(c.ymd));
    }
    if (days.empty()) continue;
    const int D = int(Fix(t.tt1[size_t(i)])), W = int(Fix(t.tt2[size_t(i)])), M = int(Fix(t.tt3[size_t(i)]));
    bool offends = false;
    if (D > 0) {
      // Charges within D days of the last accepted one are passed over. With D 5 and days 1, 3 and
      // 9, last moves from 1 to 9, so a visit on day 12 offends.
      QDate last;
      for (const QDate& d : days)
        if (!last.isValid() || last.daysTo(d) > D) last = d;
      offends = last.daysTo(visit) <= D;
    }
    if (!offends && W > 0) offends = Window_Offends(days, visit, 6, W);
    if (!offends && M > 0) offends = Window_Offends(days, visit, 30, M);
    if (!offends) continue;
    const bool plus = Calc_Mode == 0 && (mode == QLatin1String("1") || mode == QLatin1String("3"));
    if (plus) {
      if (Trim(t.code[size_t(i)]).size() >= 10) {
        // the mark would fall outside the code's width and the line would be charged unmarked
        t.sw[size_t(i)] = 1;
        tooWide << Trim(t.code[size_t(i)]);
      } else {
        t.code[size_t(i)] = Trim(t.code[size_t(i)]) + QStringLiteral("+");
      }
    }
    // In mode 3 with Calc_Mode 0 a line gets both the "+" and sw 1; a mode other than 1, 2 or 3
    // leaves it as it was.
    if ((mode == QLatin1String("1") && Calc_Mode != 0) || mode == QLatin1String("2") || mode == QLatin1String("3"))
      t.sw[size_t(i)] = 1;
  }
  return tooWide;
}

}  // namespace qel
