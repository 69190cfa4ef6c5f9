/*
 * Collects the drug lines of one claim row from the monthly prescription files into a grid. Both
 * frmPrintform readers go through PsSlip_Read, which picks the dates and months, has
 * PsCopy_Refresh bring the month's copy up to date, queries that copy and lets Drug_Classes decide
 * whether a line belongs in the grid. Rows arrive in date order, and the running number, the
 * longest supply per date and the count of dates all rest on that. The corner cell gets its count
 * last, so after a failed read it is still empty while rows may already stand in the grid.
 */
#include "desk/print/ps_slip_reader.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include "core/paths.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "desk/print/frm_printform.h"
#include "fee/fee_window.h"
#include "fee/stmt_header.h"
#include "fee/stmt_totals.h"
#include "platform/db/database.h"
#include "platform/ui/spread.h"
#include "platform/win/path_local.h"
#include "core/setting_names.h"

namespace qel {
namespace {

struct Classes {
  int br1 = 0, br2 = 0, br4 = 0;
};

// The drug's classes on the prescription date: the dated slot in force (slot 5 when none is) with
// the dated layout, else the plain columns; 0 when the code is not in the fee master.
Classes Drug_Classes(Database& medi, const QString& code, const QString& ymd, DbError* err) {
  Query q(medi, QStringLiteral("SELECT * FROM medi WHERE code = ?"));
  q.BindAll({code});
  Classes c;
  // An unknown code and a failed query both leave the classes at 0; err tells them apart, so the
  // caller looks at it before judging the classes.
  if (!q.Next()) {
    if (q.Error().Failed() && err) *err = q.Error();
    return c;
  }
  if (Medi_Ver == 2) {
    int n = 5;
    // The jk dates are yyyymmdd text, so comparing strings compares dates. The search runs down
    // from slot 5: with jk4 = 20240101 and jk5 = 20250101, a slip of 20240615 passes over 5 and
    // reads br14, br24 and br44.
    for (int s = 5; s >= 1; --s) {
      const QString jk = Trim(q.Value(QStringLiteral("jk%1").arg(s)).toString());
      if (!jk.isEmpty() && jk <= Trim(ymd)) {
        n = s;
        break;
      }
    }
    c.br1 = q.Value(QStringLiteral("br1%1").arg(n)).toInt();
    c.br2 = q.Value(QStringLiteral("br2%1").arg(n)).toInt();
    c.br4 = q.Value(QStringLiteral("br4%1").arg(n)).toInt();
  } else {
    c.br1 = q.Value(QStringLiteral("br1")).toInt();
    c.br2 = q.Value(QStringLiteral("br2")).toInt();
    c.br4 = q.Value(QStringLiteral("br4")).toInt();
  }
  return c;
}

// The result stays six digits wide, so months can be compared as strings: 202412 gives 202501.
QString Next_Month(const QString& m) {
  int y = m.left(4).toInt(), mo = m.mid(4, 2).toInt() + 1;
  if (mo > 12) {
    mo = 1;
    ++y;
  }
  return QStringLiteral("%1%2").arg(y, 4, 10, QLatin1Char('0')).arg(mo, 2, 10, QLatin1Char('0'));
}

}  // namespace

bool PsCopy_Refresh(const QString& source, const QString& copy, QString* err) {
  if (File_SameTime(source, copy)) return true;
  DbError e;
  // the source may be open on another desk: the backup API, never a file copy
  if (!Db_BackupCopy(source, copy, &e)) {
    if (err) *err = QStringLiteral("처방전 자료를 청구 폴더로 복사하지 못했습니다.\n") + copy + QStringLiteral("\n") + e.text;
    return false;
  }
  // Comes after the backup check, so a failed backup is not given the source's time and taken for
  // up to date at the next call.
  File_KeepTime(source, copy);
  return true;
}

bool PsSlip_Read(FeeWindow& win, int16_t cls, bool outpatient, Spread& sp, QString* err) {
  // Emptied before the first return: the early returns of true then leave an empty grid, not the
  // drugs of the row read before.
  sp.SetMaxRows(0);
  if (sp.MaxCols() < 13) sp.SetMaxCols(13);  // the classes br1 and br2 beyond the designed headings
  sp.SetText(0, 0, QString());
  const QString ym = Left(win.AskComBo(2), 4) + Left(win.AskComBo(3), 2);
  Spread* list = win.ChoSpread(0);
  if (!list) return true;
  const int row = list->ActiveRow();
  const QString chartNo = Trim(list->GetText(row, 4));
  const QString dates = Trim(list->GetText(row, 11));
  const QStringList listed = dates.split(QLatin1Char(','), Qt::SkipEmptyParts);

  // the branch: per-day outpatient rows, per-date rows, or nothing
  enum { None, Days, Dates } mode = None;
  // For an outpatient these classes go by the ticked days of the chosen month, while 6 to 11, 13,
  // 15 and 17 go by the dates listed in the claim row. An inpatient claim uses the listed dates
  // for 12, 14 and 16 too.
  const bool outClass = cls == 1 || cls == 2 || cls == 3 || cls == 4 || cls == 5 || cls == 12 || cls == 14 || cls == 16;
  if (outpatient) mode = outClass ? Days : (cls >= 6 && cls <= 17 ? Dates : None);
  else mode = cls >= 6 && cls <= 17 ? Dates : None;
  QString first = ym + QStringLiteral("01"), last = ym + QStringLiteral("01");
  if (mode == Dates) {
    // Taken from the two ends of the comma list, which must therefore run from oldest to newest:
    // 20241230,20250103 gives the months 202412 to 202501.
    first = Left(dates, 8);
    last = Right(dates, 8);
  }
  const QString firstMonth = Left(first, 6), lastMonth = Left(last, 6);
  const QString psPrefix = Setting_PrescriptionDb(), claim = Setting_ClaimFolder();
  // Tested before the None branch: a missing file of the first month leaves the corner empty,
  // while a class without a branch puts 0 there.
  if (outpatient && !QFileInfo::exists(Path_Local(psPrefix + Mid(firstMonth, 3, 4) + QStringLiteral(".mdb")))) return true;
  if (mode == None) {
    sp.SetText(0, 0, QStringLiteral("0"));
    return true;
  }

  DbError e;
  const QString mediPath = claim + QStringLiteral("\\medi.mdb");
  auto medi = Database::Open(mediPath, Database::ReadOnly, &e);
  if (!medi) {
    if (err) *err = QStringLiteral("약품 자료를 열 수 없습니다.\n") + mediPath + QStringLiteral("\n") + e.text;
    return false;
  }
  int distinct = 0, running = 0, dateFirst = 0;
  double dateMax = 0;
  QString prevYmd;
  bool firstLine = true;
  // The size test ends the loop at once for an empty date list, whose two months are empty and
  // would compare as equal.
  for (QString m = firstMonth; m <= lastMonth && m.size() == 6; m = Next_Month(m)) {
    const QString yymm = Mid(m, 3, 4);
    const QString source = psPrefix + yymm + QStringLiteral(".mdb");
    if (!QFileInfo::exists(Path_Local(source))) continue;
    const QString copy = claim + QStringLiteral("\\ps") + yymm + QStringLiteral(".mdb");
    if (!PsCopy_Refresh(source, copy, err)) return false;
    QStringList queryDates;
    if (mode == Days) {
      for (int d = 1; d <= 31; ++d)
        if (Ask_DayFlag[size_t(d)] == 1) {
          const QString date = ym + QStringLiteral("%1").arg(d, 2, 10, QLatin1Char('0'));
          if (Slip_IsOutRx(chartNo, date)) queryDates << date;
        }
    } else {
      for (const QString& d : listed)
        if (Left(Trim(d), 6) == m && Slip_IsOutRx(chartNo, Trim(d))) queryDates << Trim(d);
    }
    if (queryDates.isEmpty()) continue;
    auto db = Database::Open(copy, Database::ReadOnly, &e);
    if (!db) {
      if (err) *err = QStringLiteral("처방전 자료를 열 수 없습니다.\n") + copy + QStringLiteral("\n") + e.text;
      return false;
    }
    QString marks;
    // The chart number is bound first because its mark stands before the IN list in the statement;
    // the dates follow, one mark for each.
    QVariantList args{chartNo};
    for (const QString& d : queryDates) {
      marks += marks.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
      args << d;
    }
    Query q(*db, QStringLiteral("SELECT h.ymd, h.seq, s.rowno, s.mnm, s.mcode, s.mcap, s.mdos, s.mday, s.tt1 "
                                "FROM psslip s INNER JOIN pshead h ON s.ymd = h.ymd AND s.seq = h.seq AND s.chtno = h.chtno "
                                "WHERE TRIM(IFNULL(s.mcode, '')) <> '' AND h.chtno = ? AND h.ymd IN (") +
                     marks + QStringLiteral(") ORDER BY h.ymd, h.seq, s.rowno"));
    q.BindAll(args);
    while (q.Next()) {
      const QString ymd = Trim(q.Value(0).toString());
      DbError me;
      // Looked up by tt1, not by mcode, and again for each line, because the classes depend on the
      // slip's date as well.
      const Classes c = Drug_Classes(*medi, Trim(q.Value(8).toString()), ymd, &me);
      if (me.Failed()) {
        if (err) *err = QStringLiteral("약품 자료를 읽을 수 없습니다.\n") + mediPath + QStringLiteral("\n") + me.text;
        return false;
      }
      // br2 matters only for br1 16 to 21: 17 with br2 20 is dropped, 17 with br2 5 is kept, 12
      // with br2 20 is kept. A code not found has br1 0 and drops out here.
      const bool accept = c.br1 == 12 || c.br1 == 13 || (c.br1 >= 16 && c.br1 <= 21 && (c.br2 < 16 || c.br2 > 27));
      if (!accept) continue;
      const int r = sp.MaxRows() + 1;
      sp.SetMaxRows(r);
      // The running number restarts with the date, not with the slip number, so two slips of one
      // day are numbered through.
      if (firstLine || ymd != prevYmd) {
        ++distinct;
        running = 0;
        dateMax = 0;
        dateFirst = r;
        prevYmd = ymd;
        firstLine = false;
      }
      ++running;
      const double mday = q.Value(7).toDouble();
      sp.SetText(r, 1, ymd);
      sp.SetText(r, 2, Trim(q.Value(1).toString()));
      sp.SetText(r, 3, QString::number(running));
      sp.SetText(r, 4, q.Value(3).toString());
      sp.SetText(r, 5, QString::number(c.br4 == 3 || c.br4 == 4 ? c.br4 : 3));
      sp.SetText(r, 6, q.Value(4).toString());
      sp.SetText(r, 7, QString::number(q.Value(5).toDouble(), 'g', 12));
      sp.SetText(r, 8, QString::number(q.Value(6).toDouble(), 'g', 12));
      sp.SetText(r, 9, QString::number(mday, 'g', 12));
      sp.SetText(r, 10, q.Value(8).toString());
      sp.SetText(r, 12, QString::number(c.br1));
      sp.SetText(r, 13, QString::number(c.br2));
      if (mday > dateMax) dateMax = mday;
      // Column 11 holds the longest supply of the date on all its rows, so earlier rows are
      // rewritten as it grows: lines of 3, 7 and 5 days end with 7 on all three. AskPaper_Report
      // prints it as the days of the prescription.
      for (int k = dateFirst; k <= r; ++k) sp.SetText(k, 11, QString::number(dateMax, 'g', 12));
    }
    // The loop also ends when a fetch fails, so its end alone does not prove that the month was
    // read whole.
    if (q.Error().Failed()) {
      if (err) *err = QStringLiteral("처방전 자료를 읽을 수 없습니다.\n") + copy + QStringLiteral("\n") + q.Error().text;
      return false;
    }
  }
  sp.SetText(0, 0, QString::number(distinct));
  return true;
}

}  // namespace qel

namespace qel {

bool frmPrintform::Read_PsSlip(FeeWindow& win, int16_t visitClass, QString* err) {
  return PsSlip_Read(win, visitClass, true, SpPs, err);
}

bool frmPrintform::Read_PsSlip_ip(FeeWindow& win, int16_t visitClass, QString* err) {
  return PsSlip_Read(win, visitClass, false, SpPs, err);
}

}  // namespace qel
