#include "desk/card/card_list.h"

#include <QFileInfo>

#include "core/receipt_serial.h"

#include "core/paths.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/win/clock.h"
#include "platform/win/path_local.h"
#include "reception/visit_write.h"
#include "core/setting_names.h"

namespace qel {

namespace {

QString Ymd8(const QString& ymd) { return Trim(ymd).remove(QLatin1Char('-')); }

// Amounts go to the visit list as whole won (the columns are long integers).
qint64 Won(Currency c) { return c.WholeWon(); }

}  // namespace

int32_t List_MisuTn5(const QString& chartNo, bool* ok, DbError* err) {
  if (ok) *ok = true;
  if (err) err->Clear();
  const QString code = Trim(chartNo);
  if (code.isEmpty()) return 0;
  const int thisYear = Clock_Today().year();
  const QString s19 = Setting_FirstVisitDate();
  int firstYear = s19.size() == 10 ? int(Val(s19.left(4))) : thisYear;
  if (firstYear <= 0 || firstYear > thisYear) firstYear = thisYear;

  QString filter = QStringLiteral(
      "(sprice > 0 OR totprice > 0 OR tprice > 0 OR hprice > 0 OR mprice > 0 OR iprice > 0");
  if (Setting_LedgerExcludeGeneral().toUpper() == QLatin1String("NO")) filter += QStringLiteral(" OR gb3 = 23 OR gb3 = 7 OR sw1 > 1");
  filter += QLatin1Char(')');

  Currency owed, paidIn;
  for (int year = firstYear; year <= thisYear; ++year) {
    const QString path = VisitList_Path(QString::number(year));
    if (!File_Exists(path)) continue;
    DbError e;
    auto db = Database::Open(path, Database::ReadOnly, &e);
    if (db) {
      Query q(*db, QStringLiteral("SELECT coalesce(sum(mprice), 0), coalesce(sum(iprice), 0) FROM list WHERE code = ? AND ") +
                       filter);
      q.Bind(1, code);
      if (q.Next()) {
        owed += Currency::FromDouble(q.Value(0).toDouble());
        paidIn += Currency::FromDouble(q.Value(1).toDouble());
      }
      e = q.Error();
    }
    if (e.Failed()) {
      if (ok) *ok = false;
      if (err) *err = e;
      return 0;
    }
  }
  const Currency balance = owed - paidIn;
  if (balance <= Currency()) return 0;
  return CLng(balance.ToDouble() / 100.0);
}

ListStep List_CardWrite(const QString& chartNo, const QString& ymd, const QString& ipWe, Currency visit, Currency jr,
                        Currency msCard, Currency msCash, int32_t* tn5, DbError* err) {
  DbError local;
  DbError& e = err ? *err : local;
  e.Clear();
  const QString code = Trim(chartNo), day = Ymd8(ymd);
  if (code.isEmpty() || day.isEmpty() || Trim(ipWe) != QLatin1String("1")) return ListStep::Skipped;
  const QString path = VisitList_Path(day.left(4));
  {
    auto db = Database::Open(path, Database::ReadWrite, &e);
    if (!db) return ListStep::Failed;
    if (!db->Exec(QStringLiteral("UPDATE list SET SHPrice_CD = ?, SHPrice_CH = ?, IPrice = ?, IPrice_CD = ?, IPrice_CH = ?"
                                 " WHERE code = ? AND ymd = ?"),
                  {Won(jr), Won(visit - jr), Won(msCard + msCash), Won(msCard), Won(msCash), code, day}, &e))
      return ListStep::Failed;
  }
  bool ok = true;
  const int32_t balance = List_MisuTn5(code, &ok, &e);
  if (!ok) return ListStep::Failed;
  auto db = Database::Open(path, Database::ReadWrite, &e);
  if (!db || !db->Exec(QStringLiteral("UPDATE list SET tn5 = ? WHERE code = ? AND ymd = ?"), {balance, code, day}, &e))
    return ListStep::Failed;
  if (tn5) *tn5 = balance;
  return ListStep::Written;
}

ListStep List_CardReverse(const QString& chartNo, const QString& ymd, bool* found, Currency* share, Currency* cashPaid,
                          int32_t* tn5, DbError* err) {
  DbError local;
  DbError& e = err ? *err : local;
  e.Clear();
  if (found) *found = false;
  if (share) *share = Currency();
  if (cashPaid) *cashPaid = Currency();
  const QString code = Trim(chartNo), day = Ymd8(ymd);
  if (code.isEmpty() || day.isEmpty()) return ListStep::Skipped;
  const QString path = VisitList_Path(day.left(4));
  if (!File_Exists(path)) return ListStep::Written;
  auto db = Database::Open(path, Database::ReadWrite, &e);
  if (!db) return ListStep::Failed;
  // read and reset in one step: another desk's change between them would be undone
  if (!db->Begin(&e)) return ListStep::Failed;
  bool have = false;
  Currency sh, ich;
  {
    Query q(*db, QStringLiteral("SELECT coalesce(SHPrice, 0), coalesce(IPrice_CH, 0) FROM list WHERE code = ? AND ymd = ?"));
    q.Bind(1, code);
    q.Bind(2, day);
    have = q.Next();
    if (have) {
      sh = Currency::FromDouble(q.Value(0).toDouble());
      ich = Currency::FromDouble(q.Value(1).toDouble());
    }
    e = q.Error();
  }
  if (e.Failed()) {
    db->Rollback();
    return ListStep::Failed;
  }
  if (!have) {
    db->Rollback();
    return ListStep::Written;
  }
  if (!db->Exec(QStringLiteral("UPDATE list SET SHPrice_CD = 0, SHPrice_CH = SHPrice, IPrice = IPrice_CH, IPrice_CD = 0"
                               " WHERE code = ? AND ymd = ?"),
                {code, day}, &e) ||
      !db->Commit(&e)) {
    db->Rollback();
    return ListStep::Failed;
  }
  db.reset();
  if (found) *found = true;
  if (share) *share = sh;
  if (cashPaid) *cashPaid = ich;
  bool ok = true;
  const int32_t balance = List_MisuTn5(code, &ok, &e);
  if (!ok) return ListStep::Failed;
  db = Database::Open(path, Database::ReadWrite, &e);
  if (!db || !db->Exec(QStringLiteral("UPDATE list SET tn5 = ? WHERE code = ? AND ymd = ?"), {balance, code, day}, &e))
    return ListStep::Failed;
  if (tn5) *tn5 = balance;
  return ListStep::Written;
}

bool Card_ReceiptIssued(const QString& chartNo, const QString& ymd, DbError* err) {
  DbError local;
  if (!err) err = &local;
  err->Clear();
  const QString d = Trim(ymd).remove(QLatin1Char('-'));
  if (Trim(chartNo).isEmpty() || d.size() != 8) return false;
  if (!QFileInfo::exists(Path_Local(Receipt_DbPath()))) return false;
  auto db = Database::Open(Receipt_DbPath(), Database::ReadOnly, err);
  if (!db) return false;
  const QString day = d.left(4) + QLatin1Char('-') + d.mid(4, 2) + QLatin1Char('-') + d.mid(6, 2);
  // a ledger receipt's period is "yyyy-mm-dd~yyyy-mm-dd"; the settlement's receipt has none
  const QVariant v = db->Scalar(QStringLiteral("SELECT 1 FROM Incmnh WHERE hpno = ? AND (HDate = ? OR "
                                               "(substr(trim(hseday), 1, 10) <= ? AND substr(trim(hseday), 12, 10) >= ?)) "
                                               "LIMIT 1"),
                                {Trim(chartNo), day, day, day}, err);
  return !err->Failed() && !v.isNull();
}

QString Card_ReceiptOfDay(const QString& chartNo, const QString& ymd) {
  const QString d = Trim(ymd).remove(QLatin1Char('-'));
  if (Trim(chartNo).isEmpty() || d.size() != 8) return QString();
  if (!QFileInfo::exists(Path_Local(Receipt_DbPath()))) return QString();
  auto db = Database::Open(Receipt_DbPath(), Database::ReadOnly);
  if (!db) return QString();
  const QString day = d.left(4) + QLatin1Char('-') + d.mid(4, 2) + QLatin1Char('-') + d.mid(6, 2);
  // the ward's receipts (2^) are never issued again from here; a period over several days is
  // another receipt than this visit's
  const QVariant v = db->Scalar(
      QStringLiteral("SELECT HNo FROM Incmnh WHERE hpno = ? AND "
                     "((HDate = ? AND trim(coalesce(hseday, '')) = '' AND instr(HNo, '^') = 0) OR "
                     "(substr(HNo, 1, 2) = '1^' AND trim(hseday) = ? || '~' || ?)) "
                     "ORDER BY HDate DESC, HCount DESC LIMIT 1"),
      {Trim(chartNo), day, day, day});
  if (v.isNull()) return QString();
  QString hno = Trim(v.toString());
  if (hno.startsWith(QLatin1String("1^"))) hno = hno.mid(2);
  return hno;
}

}  // namespace qel
