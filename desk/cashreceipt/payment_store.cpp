/*
 * Brings a payment store left at an older path into the current folder, and creates an empty store
 * at install. Payment_StoreSettle either renames the files, key first, or has Add_OldRows copy the
 * rows in one transaction when the folder already has data or a key of its own. It tells the user
 * the outcome in a message box and returns false when the old store could not be brought over.
 */
#include "desk/cashreceipt/payment_store.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "core/records/person_records.h"
#include "core/schema_base.h"
#include "core/settings.h"
#include "core/setting_names.h"
#include "core/text_width.h"
#include "desk/cashreceipt/payment_records.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/win/path_local.h"
#include "reception/login_secrets.h"

namespace qel {

namespace {

// Serves both the SELECT from the old file and the INSERT into the new one, so a row read by
// position can be written back by position.
const char* const kStoreColumns[] = {"Key",          "code",       "YMD",          "Seq",        "HNo",
                                     "SentenceKind", "UnionNO",    "TradeKind",    "TradeDate",  "TradeNO",
                                     "TradeCount",   "TrackDataType", "TrackData", "Quota",      "TradePrice",
                                     "ServicePrice", "TradeTax",   "Approvalno",   "ApprovalDate"};
// Positions in kStoreColumns counted from 0. The duplicate check also uses 17 and 18, Approvalno
// and ApprovalDate, so inserting or moving a column means changing all of these.
constexpr int kTrackColumn = 12, kSeqColumn = 3, kKeyColumn = 0, kYmdColumn = 2;

// Creates the table only when it is missing, so existing rows stay. err must not be null here. The
// unique index on date and number is left to the first Payment_Write.
bool Store_Table(Database& db, DbError* err) {
  const QVariant have = db.Scalar(
      QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND lower(name) = 'payment'"), {}, err);
  if (err->Failed()) return false;
  return have.toInt() > 0 || Schema_CreateLayoutTable(db, QStringLiteral("payment"), Payment_Layout, {"code"}, err);
}

bool Local_Exists(const QString& path) { return QFileInfo::exists(Path_Local(path)); }

// The old file's rows added to the folder's: an approval already there (same chart number, approval
// number and date) is not added twice; the identification number is opened with the old key and
// sealed with the folder's; a number of a date the folder already uses takes the date's next one.
bool Add_OldRows(const QString& oldDb, const QString& oldKey, int* added, DbError* e) {
  auto from = Database::Open(oldDb, Database::ReadOnly, e);
  if (!from) return false;
  QStringList names;
  for (const char* c : kStoreColumns) names << QStringLiteral("\"%1\"").arg(QString::fromLatin1(c));
  QList<QVariantList> rows;
  {
    // The inner block ends the query before its database is closed below.
    Query q(*from, QStringLiteral("SELECT ") + names.join(", ") + QStringLiteral(" FROM payment ORDER BY rowid"));
    while (q.Next()) {
      QVariantList row;
      for (int i = 0; i < int(std::size(kStoreColumns)); ++i) row << q.Value(i);
      rows << row;
    }
    // Next also returns false on a read error. Without this check a damaged old file would look
    // like a short one and part of its rows would be lost unnoticed.
    if (q.Error().Failed()) {
      *e = q.Error();
      return false;
    }
  }
  from.reset();
  auto to = Database::Open(Payment_Folder() + QStringLiteral("payment.mdb"), Database::Create, e);
  // One transaction covers all rows, so an insert that fails leaves the folder's file without any
  // of them.
  if (!to || !Store_Table(*to, e) || !to->Begin(e)) return false;
  QStringList marks(int(std::size(kStoreColumns)), QStringLiteral("?"));
  for (QVariantList row : rows) {
    // Sees the rows added earlier in this loop too, so an approval held twice in the old file
    // comes over once.
    const QVariant have = to->Scalar(QStringLiteral("SELECT count(*) FROM payment WHERE trim(code) = ? AND "
                                                    "trim(Approvalno) = ? AND trim(ApprovalDate) = ?"),
                                     {Trim(row[1].toString()), Trim(row[17].toString()), Trim(row[18].toString())}, e);
    if (e->Failed()) break;
    if (have.toInt() > 0) continue;
    const QString track = Trim(row[kTrackColumn].toString());
    if (Secret_IsSealed(track)) {
      bool ok = false;
      const QString open = Secret_Open(track, &ok, oldKey);
      if (!ok) {
        e->text = QStringLiteral("승인 내역의 식별번호를 열 수 없습니다 (") + oldKey + QLatin1Char(')');
        break;
      }
      row[kTrackColumn] = Payment_Seal(open);
    }
    const QString ymd = Trim(row[kYmdColumn].toString());
    const QVariant taken = to->Scalar(QStringLiteral("SELECT count(*) FROM payment WHERE YMD = ? AND Seq = ?"),
                                      {ymd, row[kSeqColumn]}, e);
    if (e->Failed()) break;
    // If the folder holds numbers 1 to 7 of a date, an old row numbered 3 becomes 8 and its key
    // "20240305~0003" becomes "20240305~0008". The first 9 characters kept are the eight-digit
    // date and the separator. TradeNO is not touched, so a cancellation can still send the number
    // that was approved.
    if (taken.toInt() > 0) {
      const int next = to->Scalar(QStringLiteral("SELECT coalesce(max(Seq), 0) + 1 FROM payment WHERE YMD = ?"), {ymd}, e)
                           .toInt();
      const QString key = Trim(row[kKeyColumn].toString());
      row[kSeqColumn] = next;
      row[kKeyColumn] = key.left(9) + QString::number(next).rightJustified(4, QLatin1Char('0'));
    }
    if (!to->Exec(QStringLiteral("INSERT INTO payment (") + names.join(", ") + QStringLiteral(") VALUES (") +
                      marks.join(", ") + QLatin1Char(')'),
                  row, e))
      break;
    ++*added;
  }
  if (e->Failed()) {
    to->Rollback();
    return false;
  }
  return to->Commit(e);
}

}  // namespace

bool Payment_StoreSettle() {
  const QString oldDb = Payment_OldPath(QStringLiteral("payment.mdb"));
  // Built from the folder and not through Payment_DbPath, which calls this function and could lead
  // back into it.
  const QString newDb = Payment_Folder() + QStringLiteral("payment.mdb");
  // Compared without regard to case, as Windows paths are; a store already in its place must not
  // be merged into itself.
  if (oldDb.compare(newDb, Qt::CaseInsensitive) == 0 || !Local_Exists(oldDb)) return true;
  const QString oldKey = Payment_OldPath(QStringLiteral("payment.key"));
  const QString newKey = Payment_Folder() + QStringLiteral("payment.key");
  const QString oldCard = Payment_OldPath(QStringLiteral("card.mdb"));
  const QString newCard = Payment_Folder() + QStringLiteral("card.mdb");
  const QString head = QStringLiteral("현금영수증 승인 내역 파일이 예전 위치에 있습니다.\r\n\r\n예전 위치 : ") + oldDb +
                       QStringLiteral("\r\n바른 위치 : ") + newDb + QStringLiteral("\r\n\r\n");
  // nothing in the folder yet: the files themselves move, the key first (the numbers open only with
  // it), each move one rename that another program moving them at the same time cannot halve
  if (!Local_Exists(newDb) && (!Local_Exists(oldKey) || !Local_Exists(newKey))) {
    // A failed rename matters only while the old key is still there. If it is gone, another
    // program has moved it and the work goes on.
    if (Local_Exists(oldKey) && !QFile::rename(Path_Local(oldKey), Path_Local(newKey)) && Local_Exists(oldKey)) {
      Msg_Box(head + QStringLiteral("암호 열쇠 파일을 바른 위치로 옮기지 못했습니다. 예전 파일은 그대로 두었습니다.\r\n") + oldKey,
              vbOKOnly | vbExclamation, QStringLiteral("확인"));
      return false;
    }
    if (!QFile::rename(Path_Local(oldDb), Path_Local(newDb))) {
      if (!Local_Exists(oldDb) && Local_Exists(newDb)) return true;  // another program moved it meanwhile
      Msg_Box(head + QStringLiteral("파일을 바른 위치로 옮기지 못했습니다. 예전 파일은 그대로 두었습니다."),
              vbOKOnly | vbExclamation, QStringLiteral("확인"));
      return false;
    }
    // Moved only when the folder has no card.mdb yet. The result is not checked and does not alter
    // the message.
    if (Local_Exists(oldCard) && !Local_Exists(newCard)) QFile::rename(Path_Local(oldCard), Path_Local(newCard));
    Msg_Box(head + QStringLiteral("파일을 바른 위치로 옮겼습니다. 승인 내역은 그대로입니다."), vbOKOnly | vbInformation,
            QStringLiteral("확인"));
    return true;
  }
  // Reached when the folder already has a payment.mdb, or when both places have a key. The two
  // keys cannot be merged, so each sealed number has to be opened with the old one and sealed
  // again.
  int added = 0;
  DbError e;
  if (!Add_OldRows(oldDb, oldKey, &added, &e)) {
    Msg_Box(head + QStringLiteral("예전 파일의 승인 내역을 바른 위치의 파일에 옮기지 못했습니다. 예전 파일은 그대로 두었습니다.\r\n") +
                e.text,
            vbOKOnly | vbExclamation, QStringLiteral("확인"));
    return false;
  }
  // kept beside under another name, so that it is not added a second time (a program merging at the
  // same time found the rows already added and adds none)
  QFile::remove(Path_Local(oldDb + QStringLiteral(".moved")));
  // QFile::rename does not overwrite, hence the removal just before. If the rename fails, the old
  // file is found again in a later run, and the duplicate check skips the rows already added.
  QFile::rename(Path_Local(oldDb), Path_Local(oldDb + QStringLiteral(".moved")));
  // The number shown counts rows really added: an old file of 5 with 2 already present reports 3.
  Msg_Box(head + QStringLiteral("예전 파일의 승인 내역 %1건을 바른 위치의 파일에 옮겼습니다.\r\n예전 파일은 ").arg(added) +
              oldDb + QStringLiteral(".moved 로 남겨 두었습니다."),
          vbOKOnly | vbInformation, QStringLiteral("확인"));
  return true;
}

// Shows no message box; a failure comes back as path and error text in err. It can be run again on
// an existing store, since the table is created only when missing.
bool Payment_StoreInstall(QString* err) {
  DbError e;
  const QString path = Payment_Folder() + QStringLiteral("payment.mdb");
  auto db = Database::Open(path, Database::Create, &e);
  const bool ok = db && Store_Table(*db, &e);
  if (!ok && err) *err = path + QStringLiteral(": ") + e.text;
  return ok;
}

}  // namespace qel
