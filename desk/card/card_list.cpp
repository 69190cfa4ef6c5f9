#include "desk/card/card_list.h"

#include <QFileInfo>

#include "core/receipt_serial.h"
#include "core/record_store.h"
#include "core/schema_steps.h"
#include "desk/card/fdik.h"
#include "desk/card/card_sungin.h"
#include "platform/ui/dialogs.h"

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

namespace {

// The rows that count for the balance (setting 197 "NO": the general and held visits as well).
QString Misu_Filter() {
  QString filter = QStringLiteral(
      "(sprice > 0 OR totprice > 0 OR tprice > 0 OR hprice > 0 OR mprice > 0 OR iprice > 0");
  if (Setting_LedgerExcludeGeneral() == QLatin1String("NO")) filter += QStringLiteral(" OR gb3 = 23 OR gb3 = 7 OR sw1 > 1");
  return filter + QLatin1Char(')');
}

// The years the balance runs over: from the year of setting 19 (when ten characters long) to this year.
std::pair<int, int> Misu_Years() {
  const int thisYear = Clock_Today().year();
  const QString s19 = Setting_FirstVisitDate();
  int firstYear = s19.size() == 10 ? int(Val(s19.left(4))) : thisYear;
  if (firstYear <= 0 || firstYear > thisYear) firstYear = thisYear;
  return {firstYear, thisYear};
}

// Owed and paid in of the chart number in one year's list (table named with its schema).
bool Year_Sums(Database& db, const QString& table, const QString& code, Currency* owed, Currency* paidIn, DbError* e) {
  Query q(db, QStringLiteral("SELECT coalesce(sum(mprice), 0), coalesce(sum(iprice), 0) FROM ") + table +
                  QStringLiteral(" WHERE code = ? AND ") + Misu_Filter());
  q.Bind(1, code);
  if (q.Next()) {
    *owed += Currency::FromDouble(q.Value(0).toDouble());
    *paidIn += Currency::FromDouble(q.Value(1).toDouble());
  }
  *e = q.Error();
  return !e->Failed();
}

// The sums over every year of the balance but `skip` (the year a joint write reads on its own
// connection). A year whose file is missing counts nothing.
bool Other_Sums(const QString& code, int skip, Currency* owed, Currency* paidIn, DbError* e) {
  const auto [firstYear, thisYear] = Misu_Years();
  for (int year = firstYear; year <= thisYear; ++year) {
    if (year == skip) continue;
    const QString path = VisitList_Path(QString::number(year));
    if (!File_Exists(path)) continue;
    auto db = Database::Open(path, Database::ReadOnly, e);
    if (!db || !Year_Sums(*db, QStringLiteral("list"), code, owed, paidIn, e)) return false;
  }
  return true;
}

int32_t Tn5_Of(Currency owed, Currency paidIn) {
  const Currency balance = owed - paidIn;
  if (balance <= Currency()) return 0;
  return CLng(balance.ToDouble() / 100.0);
}

// The row's balance written inside the joint write, from the other years' sums and (when the row's year
// counts) its own year's as the write has just left them.
bool Tn5_Write(Database& db, const QString& table, const QString& code, const QString& day, Currency owed,
               Currency paidIn, bool inRange, int32_t* balance, DbError* e) {
  if (inRange && !Year_Sums(db, table, code, &owed, &paidIn, e)) return false;
  *balance = Tn5_Of(owed, paidIn);
  return db.Exec(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET tn5 = ? WHERE code = ? AND ymd = ?"),
                 {*balance, code, day}, e);
}

// A card payment of the visit row turned back to cash, read and reset in the caller's transaction (another
// desk's change between the two would be undone): *have when the row is there, with its share and the
// cash part of what it owed before.
bool Row_BackToCash(Database& db, const QString& table, const QString& code, const QString& day, bool* have,
                    Currency* share, Currency* cashPaid, DbError* e) {
  Query q(db, QStringLiteral("SELECT coalesce(SHPrice, 0), coalesce(IPrice_CH, 0) FROM ") + table +
                  QStringLiteral(" WHERE code = ? AND ymd = ?"));
  q.BindAll({code, day});
  *have = q.Next();
  if (*have) {
    *share = Currency::FromDouble(q.Value(0).toDouble());
    *cashPaid = Currency::FromDouble(q.Value(1).toDouble());
  }
  *e = q.Error();
  if (e->Failed()) return false;
  return !*have || db.Exec(QStringLiteral("UPDATE ") + table +
                               QStringLiteral(" SET SHPrice_CD = 0, SHPrice_CH = SHPrice, IPrice = IPrice_CH, IPrice_CD = 0"
                                              " WHERE code = ? AND ymd = ?"),
                           {code, day}, e);
}

// What a joint write of the year's row needs of the balance beforehand: the other years' sums, and
// whether the row's own year counts in it. False after its message when a year cannot be read.
bool Balance_Before(const QString& code, int year, Currency* owed, Currency* paidIn, bool* inRange) {
  DbError e;
  if (!Other_Sums(code, year, owed, paidIn, &e)) {
    Msg_Box(QStringLiteral("진료 내역의 미수금을 읽지 못했습니다.\r\n\r\n") + e.text, vbOKOnly | vbExclamation,
            QStringLiteral("에러.."));
    return false;
  }
  const auto [firstYear, thisYear] = Misu_Years();
  *inRange = year >= firstYear && year <= thisYear;
  return true;
}

}  // namespace

int32_t List_MisuTn5(const QString& chartNo, bool* ok, DbError* err) {
  if (ok) *ok = true;
  if (err) err->Clear();
  const QString code = Trim(chartNo);
  if (code.isEmpty()) return 0;
  Currency owed, paidIn;
  DbError e;
  if (!Other_Sums(code, 0, &owed, &paidIn, &e)) {
    if (ok) *ok = false;
    if (err) *err = e;
    return 0;
  }
  return Tn5_Of(owed, paidIn);
}

ListStep List_CardApprovalWrite(const QString& chartNo, const QString& ymd, const QString& ipWe, Currency visit,
                                Currency jr, Currency msCard, Currency msCash, int32_t* tn5, bool* rowWritten) {
  if (rowWritten) *rowWritten = false;
  const QString code = Trim(chartNo), day = Ymd8(ymd);
  if (Trim(Rec_CardApproval.Chartno_t).isEmpty() || Trim(Rec_CardApproval.Ymd_T).isEmpty()) return ListStep::Skipped;
  if (!File_Exists(CardSungIn_Path())) Create_CardSungIn(Db_Folder);
  std::vector<JointStep> steps;
  steps.push_back(JointStep{CardSungIn_Path(), 0, QString(), 1,
                            [](Database& db, const QString& schema, DbError* e) { return CardSungIn_WriteStep(db, schema, e); },
                            {}});
  const QString path = day.size() == 8 ? VisitList_Path(day.left(4)) : QString();
  const bool row = !code.isEmpty() && !path.isEmpty() && Trim(ipWe) == QLatin1String("1") && File_Exists(path);
  int32_t balance = 0;
  if (row) {
    // the other years' part of the balance: files this write does not change
    Currency owed, paidIn;
    bool inRange = false;
    if (!Balance_Before(code, day.left(4).toInt(), &owed, &paidIn, &inRange)) return ListStep::Failed;
    steps.push_back(JointStep{path, 0, QString(), 1,
                              [=, &balance](Database& db, const QString& schema, DbError* e) {
                                const QString table = schema + QStringLiteral(".list");
                                if (!db.Exec(QStringLiteral("UPDATE ") + table +
                                                 QStringLiteral(" SET SHPrice_CD = ?, SHPrice_CH = ?, IPrice = ?, IPrice_CD = ?,"
                                                                " IPrice_CH = ? WHERE code = ? AND ymd = ?"),
                                             {Won(jr), Won(visit - jr), Won(msCard + msCash), Won(msCard), Won(msCash), code, day},
                                             e))
                                  return false;
                                return Tn5_Write(db, table, code, day, owed, paidIn, inRange, &balance, e);
                              },
                              {}});
  }
  const CardApproval asked = Rec_CardApproval;
  if (Save_Joint(steps) != 0) {
    Rec_CardApproval = asked;  // nothing stored: the record stays as the network answered it
    return ListStep::Failed;   // told, naming the file
  }
  if (row) {
    if (tn5) *tn5 = balance;
    if (rowWritten) *rowWritten = true;
  }
  return ListStep::Written;
}

ListStep List_CardCancelWrite(const QString& chartNo, const QString& ymd, const QString& approvalNo, bool* marked,
                              bool* found, Currency* share, Currency* cashPaid, int32_t* tn5) {
  if (marked) *marked = false;
  if (found) *found = false;
  if (share) *share = Currency();
  if (cashPaid) *cashPaid = Currency();
  const QString code = Trim(chartNo), day = Ymd8(ymd), number = Trim(approvalNo);
  if (code.isEmpty() || day.isEmpty() || number.isEmpty()) return ListStep::Skipped;
  bool changed = false, have = false;
  Currency sh, ich;
  int32_t balance = 0;
  std::vector<JointStep> steps;
  steps.push_back(JointStep{CardSungIn_Path(), 0, QString(), 1,
                            [&](Database& db, const QString& schema, DbError* e) {
                              if (!db.Exec(QStringLiteral("UPDATE ") + schema +
                                               QStringLiteral(".CardSungIn SET Cancel_I = 1, Cancel_YMD_T = ?"
                                                              " WHERE chartno_t = ? AND Ymd_T = ? AND SungIn_Number_T = ?"),
                                           {Clock_Today().toString(QStringLiteral("yyyyMMdd")), code, day, number}, e))
                                return false;
                              changed = db.Changes() > 0;
                              return true;
                            },
                            {}});
  const QString path = day.size() == 8 ? VisitList_Path(day.left(4)) : QString();
  if (!path.isEmpty() && File_Exists(path)) {
    Currency owed, paidIn;
    bool inRange = false;
    if (!Balance_Before(code, day.left(4).toInt(), &owed, &paidIn, &inRange)) return ListStep::Failed;
    steps.push_back(JointStep{path, 0, QString(), 1,
                              [&, owed, paidIn, inRange](Database& db, const QString& schema, DbError* e) {
                                const QString table = schema + QStringLiteral(".list");
                                if (!Row_BackToCash(db, table, code, day, &have, &sh, &ich, e)) return false;
                                if (!have) return true;
                                return Tn5_Write(db, table, code, day, owed, paidIn, inRange, &balance, e);
                              },
                              {}});
  }
  if (Save_Joint(steps) != 0) return ListStep::Failed;  // told, naming the file; nothing written
  if (marked) *marked = changed;
  if (have) {
    if (found) *found = true;
    if (share) *share = sh;
    if (cashPaid) *cashPaid = ich;
    if (tn5) *tn5 = balance;
  }
  return ListStep::Written;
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
  if (!Row_BackToCash(*db, QStringLiteral("list"), code, day, &have, &sh, &ich, &e)) {
    db->Rollback();
    return ListStep::Failed;
  }
  if (!have) {
    db->Rollback();
    return ListStep::Written;
  }
  if (!db->Commit(&e)) {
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
