// The statement's outside prescriptions (Read_Ps).
#include <QDate>

#include "claim/ask_copy.h"
#include "claim/claim_run.h"
#include "claim/frm_ask_inf.h"
#include "claim/frm_medi_add.h"
#include "core/paths.h"
#include "core/record_store.h"
#include "core/records/master_records.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "fee/calc_state.h"
#include "fee/medi_slot.h"
#include "fee/stmt_totals.h"
#include "platform/db/database.h"
#include "platform/ui/spread.h"
#include "core/setting_names.h"

namespace qel {

namespace {

bool In(int v, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), v) != set.end(); }

// Classes whose own visits issue outside prescriptions, and those that do so only on special cases.
bool OutpatientClass(int gb1) { return (gb1 >= 1 && gb1 <= 5) || gb1 == 12 || gb1 == 14 || gb1 == 16; }
// Together with OutpatientClass this covers 1 to 17 without overlap. Class 0 is in neither, so
// Read_Ps leaves early for it.
bool StayClass(int gb1) { return (gb1 >= 6 && gb1 <= 11) || gb1 == 13 || gb1 == 15 || gb1 == 17; }
bool StaySpecial(int gb3) { return gb3 == 19 || gb3 == 26 || gb3 == 27; }

// Steps a yyyymm text one month on: "200212" gives year 2002 and month 13, which wraps to month 1
// of 2003, so "200301".
QString Next_Month(const QString& yyyymm) {
  // a plain month of four-digit years by arithmetic; anything else as the date functions take it
  if (yyyymm.size() == 6) {
    int v[6];
    bool digits = true;
    for (int i = 0; i < 6 && digits; ++i) {
      v[i] = yyyymm[i].unicode() - '0';
      digits = v[i] >= 0 && v[i] <= 9;
    }
    if (digits) {
      int y = v[0] * 1000 + v[1] * 100 + v[2] * 10 + v[3];
      int m = v[4] * 10 + v[5];
      // The year stops at 9998 so that the carry out of December still fits the four digits
      // written below.
      if (y >= 1000 && y <= 9998 && m >= 1 && m <= 12) {
        if (++m > 12) {
          m = 1;
          ++y;
        }
        const char16_t out[6] = {char16_t('0' + y / 1000), char16_t('0' + y / 100 % 10), char16_t('0' + y / 10 % 10),
                                 char16_t('0' + y % 10),   char16_t('0' + m / 10),       char16_t('0' + m % 10)};
        return QString(reinterpret_cast<const QChar*>(out), 6);
      }
    }
  }
  const QDate d = QDate::fromString(yyyymm + QStringLiteral("01"), QStringLiteral("yyyyMMdd")).addMonths(1);
  return d.toString(QStringLiteral("yyyyMM"));
}

// Whether the outside prescriptions of a visit day belong to the claim: setting 351 begins "1" and the
// day's first page (claim folder's chart copy of its month) has a class and special case that issue
// them. The month's chart copy is opened once, on the first day asked, for all the days of the month.
class PsChartMonth {
 public:
  explicit PsChartMonth(const QString& yymm) : yymm_(yymm), on_(Setting_DrugSeparation().startsWith('1')) {}

  // Looks up page 01 of the day under date, chart number and "^01": 20030105 and chart 1234 make
  // "200301051234^01". A missing page counts as not claimed. A failed open is not tried again, so
  // the month's other days are refused too.
  bool DayClaimed(const QString& chartNo, const QString& date) {
    if (!on_ || Trim(date).isEmpty()) return false;
    if (!opened_) {
      opened_ = true;
      db_ = Database::Open(Ask_RunPath(Setting_ClaimFolder() + QStringLiteral("\\ch") + yymm_ + QStringLiteral(".mdb")),
                           Database::ReadOnly);
      if (db_) q_ = std::make_unique<Query>(*db_, QStringLiteral("select gb1, gb3 from slip where key = ?"));
    }
    if (!q_ || !q_->Ok()) return false;
    q_->Reset();
    q_->Bind(1, date + chartNo + QStringLiteral("^01"));
    if (!q_->Next()) return false;
    const int gb1 = q_->Value(0).toInt(), gb3 = q_->Value(1).toInt();
    // This class is the day's own, not the run's, and 0 is accepted here. Special cases 5, 9 to
    // 18, 22, 24 and those above 27 are refused.
    if ((gb1 >= 0 && gb1 <= 5) || gb1 == 12 || gb1 == 14 || gb1 == 16)
      return (gb3 >= 0 && gb3 <= 4) || (gb3 >= 6 && gb3 <= 8) || (gb3 >= 19 && gb3 <= 21) || In(gb3, {23, 25, 26, 27});
    return StaySpecial(gb3);
  }

 private:
  QString yymm_;
  bool on_;
  bool opened_ = false;
  std::unique_ptr<Database> db_;
  // Declared after db_ so that it is destroyed first, before the connection it was prepared on.
  std::unique_ptr<Query> q_;
};

}  // namespace

// Fills the prescription sheet for the list row Ask_Row. It relies on the classes and Day_Visited
// that Stmt_Compute left in Ask_Run, so it must run after the statement is computed and before the
// next row resets them.
void Read_Ps(frmAskInf& w, int16_t runKind) {
  Err_Proc = QStringLiteral("Read_Ps");
  ClaimRun& run = Ask_Run;
  Spread& ps = *w.SpPs;
  ps.SetMaxRows(0);
  if (ps.MaxCols() < 13) ps.SetMaxCols(13);
  // Cleared before the early returns: a blank corner cell means the class or period was not
  // handled, while "0" means the months were gone through without a drug line.
  ps.SetText(0, 0, QString());
  const int list = runKind == 2 ? 6 : runKind == 3 ? 8 : 4;
  const int year = runKind == 2 ? 10 : runKind == 3 ? 14 : 6;
  Spread* L = w.ChoSpread(list);
  if (!L) return;
  const QString yyyymm = Left(w.AskComBo(year), 4) + Left(w.AskComBo(year + 1), 2);
  const QString chartNo = Trim(L->GetText(Ask_Row, 4));
  const QString days = Trim(L->GetText(Ask_Row, 11));

  QString first, last;
  if (OutpatientClass(run.gb1)) {
    first = last = yyyymm;
  } else if (StayClass(run.gb1)) {
    // The period comes from both ends of the date list, so these must be full dates with the
    // earliest first: "20030128,20030203" gives 200301 to 200302.
    first = Left(Left(days, 8), 6);
    last = Left(Right(days, 8), 6);
  } else {
    return;
  }
  if (first.size() != 6 || last.size() != 6) return;

  const QString mark = Order_MarkChar();
  const QString since385 = Setting_InjectionInFrom();
  int dates = 0, lineNo = 0, groupDays = 0, groupFirstRow = 0;
  QString groupDate;
  // Six-digit months compare as text in calendar order, so the loop also runs across a year's end.
  for (QString month = first; month <= last; month = Next_Month(month)) {
    const QString yymm = Mid(month, 3, 4);
    const QString src = Setting_PrescriptionDb() + yymm + QStringLiteral(".mdb");
    const QString copy = Setting_ClaimFolder() + QStringLiteral("\\ps") + yymm + QStringLiteral(".mdb");
    bool srcThere = false;
    Ask_RunPath(src, &srcThere);
    // Without a source file the month is not given up: a copy already in the claim folder is still
    // read.
    if (srcThere)
      Ask_CopyFile(src, copy, QStringLiteral("청구전용 디렉토리가 없거나 청구용 처방전자료가 없습니다."), true);
    bool copyThere = false;
    const QString local = Ask_RunPath(copy, &copyThere);
    if (!copyThere) continue;

    PsChartMonth chart(yymm);
    QStringList claimed;
    if (OutpatientClass(run.gb1)) {
      for (int d = 1; d <= 31; ++d) {
        const QString date = month + QStringLiteral("%1").arg(d, 2, 10, QLatin1Char('0'));
        if (run.Day_Visited[size_t(d)] == 1 && chart.DayClaimed(chartNo, date)) claimed << date;
      }
    } else if (StaySpecial(run.gb3)) {
      // The list may span months, so the entries of other months are left for their own pass. An
      // entry holding just a day number matches no month.
      for (const QString& e : days.split(',', Qt::SkipEmptyParts)) {
        const QString date = Trim(e);
        if (Left(date, 6) == month && chart.DayClaimed(chartNo, date)) claimed << date;
      }
    }
    // Besides saving the open, this keeps the "in" list below from being empty.
    if (claimed.isEmpty()) continue;

    auto db = Database::Open(local, Database::ReadOnly);
    if (!db) continue;
    // The dates and the chart number are bound; the "in" list is made of placeholders.
    QStringList marks;
    for (int i = 0; i < claimed.size(); ++i) marks << QStringLiteral("?");
    // The order by date is needed by the grouping below, which starts a new group whenever the
    // date changes.
    Query q(*db, QStringLiteral("select pshead.ymd, pshead.seq, psslip.rowno, psslip.mnm, psslip.mcode, psslip.mcap, "
                                "psslip.mdos, psslip.mday, psslip.tt1, pshead.tt1 from pshead join psslip "
                                "on pshead.ymd = psslip.ymd and pshead.seq = psslip.seq and pshead.chtno = psslip.chtno "
                                "where trim(psslip.mcode) <> '' and pshead.chtno = ? and pshead.ymd in (") +
                     marks.join(',') + QStringLiteral(") order by pshead.ymd, pshead.seq, psslip.rowno"));
    if (!q.Ok()) continue;
    QVariantList args{chartNo};
    for (const QString& d : claimed) args << d;
    q.BindAll(args);
    while (q.Next()) {
      const QString ymd = Trim(q.Value(0).toString());
      const QString stored = q.Value(8).toString();
      // An additional claim keeps just the chosen codes, compared with the mark still on; the mark
      // comes off next for the fee schedule lookup.
      if (Ask_ClaimType == 2 && !FrmMediAdd_Window().FindAppendSlip(Trim(stored))) continue;
      QString code = Trim(stored);
      if (ymd >= QLatin1String("20020701") && !mark.isEmpty() && code.endsWith(mark)) code.chop(mark.size());
      // A code missing from the schedule keeps these zeros, fails the drug test and is dropped.
      int16_t br1 = 0, br2 = 0, br4 = 0;
      if (const MediRecord* m = Ask_MediRow(code)) {
        const MediSlot slot = Medi_SlotOn(*m, ymd);
        br1 = slot.Br(*m, 1);
        br2 = slot.Br(*m, 2);
        br4 = slot.Br(*m, 4);
      }
      // From the setting's date on, classes 16 to 21 get br2 24, which the next test refuses,
      // unless br2 is 29. A line with br1 17 and br2 5 is listed before that date and left out
      // from it. A setting that is not eight characters long turns the rule off.
      if (since385.size() == 8 && ymd >= since385 && br1 > 15 && br1 < 22 && br2 != 29) br2 = 24;
      const bool drug = br1 == 12 || br1 == 13 || (br1 >= 16 && br1 <= 21 && (br2 < 16 || br2 > 27));
      if (!drug) continue;
      if (ymd != groupDate) {
        groupDate = ymd;
        ++dates;
        lineNo = 0;
        groupDays = 0;
        groupFirstRow = ps.MaxRows() + 1;
      }
      // Numbered through the whole date, not afresh for each prescription of that day.
      ++lineNo;
      const int r = ps.MaxRows() + 1;
      ps.SetMaxRows(r);
      ps.SetText(r, 1, ymd);
      ps.SetText(r, 2, Trim(q.Value(1).toString()));
      ps.SetText(r, 3, QString::number(lineNo));
      ps.SetText(r, 4, Trim(q.Value(3).toString()));
      ps.SetText(r, 5, br4 == 3 || br4 == 4 ? QString::number(br4) : br4 == 7 ? QStringLiteral("5") : QStringLiteral("3"));
      ps.SetText(r, 6, Trim(q.Value(4).toString()));
      ps.SetText(r, 7, QString::number(q.Value(5).toDouble()));
      ps.SetText(r, 8, QString::number(q.Value(6).toDouble()));
      ps.SetText(r, 9, QString::number(q.Value(7).toDouble()));
      // The code as stored, mark included; column 12 and 13 hold the classes found without it.
      ps.SetText(r, 10, stored);
      ps.SetText(r, 12, QString::number(br1));
      ps.SetText(r, 13, QString::number(br2));
      groupDays = std::max(groupDays, int(q.Value(7).toDouble()));
      if (Hira_DaysFix) groupDays = std::max(groupDays, int(Val(q.Value(9).toString())));
      // Rows already written are updated too, so a date's rows share its longest supply: lines of
      // 3, 7 and 5 days all end with 7 in column 11, while column 9 keeps each line's own days.
      for (int k = groupFirstRow; k <= r; ++k) ps.SetText(k, 11, QString::number(groupDays));
    }
  }
  // Counts the dates with at least one listed drug line, not the lines or prescriptions.
  ps.SetText(0, 0, QString::number(dates));
}

}  // namespace qel
