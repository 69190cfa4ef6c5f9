/*
 * Decides whether a visit is charged as a first or a repeat visit and combines that with holiday
 * or night into a code from 1 to 6, or 0 for an inpatient. Visit_ClassifyRule takes the time and
 * the day mark first, then the kind of the disease codes, and turns to the visit history only when
 * that kind does not settle it. Some settings make it ask the user in a message box, so a call can
 * wait for an answer.
 */
#include "chart/visit_classify.h"

#include <QDate>

#include "core/record_store.h"
#include "core/records/master_records.h"
#include "core/records/person_records.h"
#include "core/settings.h"
#include "core/startup_tables.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "fee/money_round.h"
#include "platform/ui/dialogs.h"
#include "chart/chart_small.h"
#include "core/setting_names.h"

namespace qel {

namespace {

// "09:00" gives 900.
int Clock_Number(const QString& hhmm) { return int(Val(hhmm.mid(0, 2) + hhmm.mid(3, 2))); }

// x is the limit in days and y the days passed. Cancel keeps the visit a repeat visit.
bool Ask_FirstVisit(double x, long long y) {
  const QString text = QStringLiteral("마지막 진료 후 ") + QString::number(x) + QStringLiteral("일( ") + QString::number(y) +
                       QStringLiteral(" 일째)이 경과하여 초진으로 산정합니다.");
  return Msg_Box(text, vbOKCancel + vbQuestion, QStringLiteral("초재진 산정")) == vbOK;
}

}  // namespace

bool Gb1_IsInpatient(int gb1) { return (gb1 >= 6 && gb1 <= 11) || gb1 == 13 || gb1 == 15 || gb1 == 17; }

QString Visit_TimeOf(const QString& visitDate, const QString& chartNo, const QString& now) {
  if (!Setup_Yes(Setup_Ary(336))) return now;  // 심야시간 접수기준
  const QString date = Trim(visitDate);
  const QString path = Setting_WaitingDb() + date.left(4) + QStringLiteral(".mdb");
  if (!Find_Data(19, date + Trim(chartNo), path, 1)) return now;
  const QString tme = Trim(Rec_List.Tme).left(5);
  // an empty time keeps the current one (it sorts before any day start)
  return tme >= Setting_DayStart() && !tme.isEmpty() ? tme : now;
}

DayMark Visit_DayMark(const QString& visitDate, const QString& time) {
  DayMark m;
  const QDate d = Ymd_ToDate(visitDate);
  m.holiday = (d.isValid() && d.dayOfWeek() == Qt::Sunday) || Is_Holiday(Trim(visitDate));
  // Returns before the night test, so a day is never marked both holiday and night.
  if (m.holiday) {
    m.mark = QStringLiteral("(공휴)");
    return m;
  }
  const int t = Clock_Number(Setting_DayStart());
  const int u = Clock_Number(Setting_DayEnd());
  const int v = Clock_Number(Setting_SaturdayNightFrom());
  const int w = Clock_Number(time);
  const bool saturday = d.isValid() && d.dayOfWeek() == Qt::Saturday;
  // The limits themselves are daytime: with a day from 09:00 to 18:00, 08:59 and 18:01 are night,
  // 18:00 is not.
  m.night = saturday ? (w < t || w > v) : (w < t || w > u);
  if (m.night) m.mark = QStringLiteral("(") + time + QStringLiteral("심야진료)");
  return m;
}

int16_t Dis_VisitKind(const QStringList& codes) {
  const QString path = Setting_DiseaseDb() + QStringLiteral(".mdb");
  const bool ownCodes = Setting_ChartDiseaseEntryNo() >= 2;
  for (int i = 1; i <= 12; ++i) {
    QString code = Trim(codes.value(i - 1));
    if (code.isEmpty()) return 0;
    // One trailing mark is cut before the search, so "J00+" is sought as "J00".
    if (code.endsWith('-') || code.endsWith('+') || code.endsWith('*')) code.chop(1);
    // Each row is sought by the clinic's own code first when it keeps own codes, then by the
    // standard code.
    bool found = Find_Data(13, code, path, ownCodes ? 4 : 1);
    if (!found && ownCodes) found = Find_Data(13, code, path, 1);
    const int16_t k = found ? Rec_DisMaster.tn[1] : int16_t(0);
    // Kind 3 decides from any place in the list; 1, 2 and 4 only as the first code, and 2 also
    // further down with setting 412. Kinds 0, 1, 3 in that order therefore give 3.
    if (k == 3 || (i == 1 && (k == 1 || k == 2 || k == 4)) || (k == 2 && Setup_Yes(Setup_Ary(412)))) return k;  // 90일초진병명 부상병체크
  }
  return 0;
}

ClassifyResult Visit_ClassifyRule(const QString& visitDate, const QString& chartNo, int16_t gb1,
                                  const QStringList& diagCodes, const std::vector<VisitHistoryRow>& history,
                                  const QString& now) {
  const QString date = Trim(visitDate);
  const double s379 = Val(Trim(Setup_Ary(379)));  // 초재진 산정 구분 일수
  const double n = s379 == 0 ? 30 : s379;
  const QString time = Visit_TimeOf(date, chartNo, now);
  const DayMark mark = Visit_DayMark(date, time);

  ClassifyResult r;
  if (Gb1_IsInpatient(gb1)) {
    r.header = Dashed(date);
    r.gb2 = 0;
    return r;
  }
  r.header = Dashed(date) + mark.mark;

  bool first = false;
  const int16_t k = Dis_VisitKind(diagCodes);
  // These kinds make a repeat visit whatever the history says.
  if (k == 1 || k == 3 || k == 4) {
    first = false;
  } else {
    // the last earlier paid visit, from the end of the list
    const QDate at = Ymd_ToDate(date);
    bool found = false;
    long long d = 0, b = 0;
    for (auto it = history.rbegin(); it != history.rend(); ++it) {
      if (Fix(Val(QString(it->totPrice).remove(','))) <= 0) continue;
      const QString shown = Trim(it->date);
      const QDate when = QDate::fromString(shown, QStringLiteral("yyyy-MM-dd"));
      if (shown.size() != 10 || !when.isValid() || !at.isValid()) continue;
      const long long days = when.daysTo(at);
      // A visit on the same day or later is no earlier visit.
      if (days < 1) continue;
      d = days;
      const double nw = Val(Trim(it->nw));
      b = nw > 0 ? (long long)(nw) - 1 : 0;
      found = true;
      break;
    }
    if (!found) {
      first = true;
    } else {
      // Counts from the end of the earlier visit's nw days: 35 days ago with nw 7 gives 35 - 6 =
      // 29, within the default limit of 30.
      if (Setting_DaysFirstVisitOn()) d -= b;
      // Tested first, so for class 0 neither the 90 days of kind 2 nor a question applies.
      if (gb1 == 0) {
        first = d > n;
      } else if (k == 2) {
        first = d > 90;
      } else if (d > 90 && Setup_Yes(Setup_Ary(403))) {  // 90일이상시 초재진확인메세지
        first = Ask_FirstVisit(n, d);
      } else if (Setup_Yes(Setup_Ary(552)) && s379 > 0 && d > s379) {  // 초재진확인메세지(초재진구분일수기준)
        first = Ask_FirstVisit(s379, d);
      } else if (d > n) {
        // Past 90 days no question is asked here; from n + 1 to 90 days setting 384 lets the user
        // decide.
        first = (d > 90 || !Setup_Yes(Setup_Ary(384))) ? true : Ask_FirstVisit(n, d);  // 초재진 산정 확인
      } else {
        first = false;
      }
    }
  }
  if (first)
    r.gb2 = mark.holiday ? 3 : mark.night ? 2 : 1;
  else
    r.gb2 = mark.holiday ? 6 : mark.night ? 5 : 4;
  return r;
}

}  // namespace qel
