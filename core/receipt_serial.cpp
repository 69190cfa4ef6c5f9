/*
 * Numbers receipts per day in the receipts database. Both public functions take the day's highest
 * serial from Day_MaxCount and add one: the first only previews it on a read-only connection,
 * while the second prepares file and schema, then reads the maximum and inserts the header inside
 * one transaction. A previewed serial can therefore differ from the one finally stored.
 */
#include "core/receipt_serial.h"

#include "core/schema_steps.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "platform/db/database.h"
#include "platform/win/path_local.h"

#include <QFileInfo>
#include "core/setting_names.h"

namespace qel {
namespace {

QString Day(const QDate& date) { return date.toString(QStringLiteral("yyyy-MM-dd")); }

// Highest serial of the day, or -1 when it cannot be read.
int64_t Day_MaxCount(Database& db, const QString& day, bool viaView) {
  DbError e;
  const QVariant v =
      viaView ? db.Scalar(QStringLiteral("SELECT maxhcount FROM incmncnt WHERE hdate = ?"), {day}, &e)
              : db.Scalar(QStringLiteral("SELECT MAX(HCount) FROM Incmnh WHERE HDate = ?"), {day}, &e);
  if (e.Failed()) return -1;
  // A day without receipts yields null, counted as 0 so that its first serial becomes 1; -1 stays
  // reserved for a failed read.
  return v.isNull() ? 0 : v.toLongLong();
}

}  // namespace

QString Receipt_DbPath() { return Setting_ReceiptScreenDb() + QStringLiteral(".mdb"); }

int32_t Frmys_Readysno(const QDate& date) {
  auto db = Database::Open(Receipt_DbPath(), Database::ReadOnly);
  if (!db) return 1;
  int64_t max = Day_MaxCount(*db, Day(date), true);
  // a receipts file of an older installation may not have the view yet
  if (max < 0) max = Day_MaxCount(*db, Day(date), false);
  return max < 0 ? 1 : int32_t(max + 1);
}

int32_t Receipt_AddHeader(const QDate& date, const ReceiptHeader& h, QString* hno, QString* err) {
  QString dummy;
  if (!err) err = &dummy;
  const QString path = Receipt_DbPath();
  const QString failText = QStringLiteral("영수증 번호를 저장하지 못했습니다. (") + path + QStringLiteral(")\n");
  DbError e;
  const QString prefix = Setting_ReceiptScreenDb();
  // a clinic without a receipts file yet gets one at the current schema
  const bool made = QFileInfo::exists(Path_Local(path)) || Schema_Create(SchemaFamily::Receipt, prefix, &e) ||
                    QFileInfo::exists(Path_Local(path));  // another desk made it meanwhile
  if (!made || !Schema_Apply(SchemaFamily::Receipt, prefix, &e, QStringLiteral("Create_Incmn"))) {
    *err = failText + e.text;
    return 0;
  }
  auto db = Database::Open(path, Database::ReadWrite, &e);
  if (!db) {
    *err = failText + e.text;
    return 0;
  }
  const QString day = Day(date);
  if (!db->Begin(&e)) {
    *err = failText + e.text;
    return 0;
  }
  // Read after Begin, so that the maximum and the insert belong to one transaction; read earlier,
  // another desk could store the same serial in between.
  const int64_t max = Day_MaxCount(*db, day, false);
  if (max < 0) {
    db->Rollback();
    *err = failText;
    return 0;
  }
  const int32_t serial = int32_t(max + 1);
  // The serial is not padded: serial 7 on 5 March 2024 gives "20240305-7".
  const QString number = date.toString(QStringLiteral("yyyyMMdd")) + '-' + QString::number(serial);
  // Blank fields are stored as a single blank, never as an empty text.
  auto text = [](const QString& s) { return Trim(s).isEmpty() ? QStringLiteral(" ") : Trim(s); };
  // Commit runs only if the insert succeeded; either failure leads to the rollback below, and *hno
  // stays untouched.
  const bool ok =
      db->Exec(QStringLiteral("INSERT INTO Incmnh (HDate, HCount, HNo, hbno, hbnm, hbaddr, hdnm, hpno, hpnm, hpart, "
                              "hseday, hday) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ' ', ' ')"),
               {day, serial, number, text(h.hbno), text(h.hbnm), text(Str_CutByte(Trim(h.hbaddr), 100)),
                text(h.hdnm), text(h.hpno), text(h.hpnm), text(h.hpart)},
               &e) &&
      db->Commit(&e);
  if (!ok) {
    db->Rollback();
    *err = failText + e.text;
    return 0;
  }
  if (hno) *hno = number;
  return serial;
}

}  // namespace qel
