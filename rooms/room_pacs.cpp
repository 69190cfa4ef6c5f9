/*
 * Keeps the x-ray orders in the pacs table and hands them to the PACS as one-line .his message
 * files. A PacsOrder is turned into a field list, Pacs_Line joins that into the message, and
 * Pacs_Send encodes it in code page 949 and writes it under a name made of key, chart number and
 * message kind. Pacs_Order_New ties both sides together by writing the message inside the
 * transaction that inserts the row. The reading functions share one column list, which
 * PacsRow_Read takes apart by position.
 */
#include "rooms/room_pacs.h"

#include "core/app_build.h"
#include "core/ini_files.h"
#include "core/jumin.h"
#include "core/paths.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "platform/db/database.h"
#include "platform/outside/pacs_his.h"
#include "platform/win/codepage.h"
#include "core/setting_names.h"

namespace qel {

namespace {

// PacsRow_Read addresses these columns by index 0 to 14, so a column inserted or moved here shifts
// the fields there.
const char* const kPacsColumns =
    "key, code, ymd, nm, nme, birth, mf, modality, gumcode, gumname, orderdrname, kwa, orderdate, gumdate, tn1";

PacsOrder PacsRow_Read(const Query& q) {
  PacsOrder o;
  auto s = [&q](int i) { return q.Value(i).toString(); };
  o.key = s(0), o.code = s(1), o.ymd = s(2), o.nm = s(3), o.nme = s(4), o.birth = s(5), o.mf = s(6), o.modality = s(7);
  o.gumcode = s(8), o.gumname = s(9), o.orderdrname = s(10), o.kwa = s(11), o.orderdate = s(12), o.gumdate = s(13);
  o.tn1 = q.Value(14).toInt();
  return o;
}

// The bar separates the fields and a line break ends the message, so either one inside a value
// would shift or split what follows. They become blanks, and the ends are trimmed.
QString PacsField_Clean(const QString& value) {
  QString v = value;
  for (QChar& c : v)
    if (c == QLatin1Char('|') || c == QLatin1Char('\r') || c == QLatin1Char('\n')) c = QLatin1Char(' ');
  return Trim(v);
}

}  // namespace

QString Pacs_KindName(PacsKind kind) {
  switch (kind) {
    case PacsKind::New: return QStringLiteral("ORM_NEW");
    case PacsKind::Cancel: return QStringLiteral("ORM_CAN");
    case PacsKind::Complete: return QStringLiteral("ORM_CMP");
    case PacsKind::Result: return QStringLiteral("ORU_UPD");
  }
  return QString();
}

// n must agree with the number in the head text. A shorter list is filled up with empty fields and
// surplus ones are dropped, so a cancel message has 11 fields, each followed by a bar.
QString Pacs_Line(PacsKind kind, const QStringList& fields) {
  int n = 26;
  QString head;
  switch (kind) {
    case PacsKind::New: head = QStringLiteral("ORM|NEW|26|"); break;
    case PacsKind::Cancel: head = QStringLiteral("ORM|CAN|11|"), n = 11; break;
    case PacsKind::Complete: head = QStringLiteral("ORM|CMP|26|"); break;
    case PacsKind::Result: head = QStringLiteral("ORU|UPD|38|"), n = 38; break;
  }
  QString line = head;
  for (int i = 0; i < n; ++i) line += PacsField_Clean(i < fields.size() ? fields[i] : QString()) + QLatin1Char('|');
  return line + QStringLiteral("\r\n");
}

QString Pacs_Birth(const QString& juminText) {
  // The padding restores leading zeros that were lost: the 13 characters of 50101-3xxxxxx become
  // 050101-3xxxxxx, which puts the marker digit at index 7 again.
  const QString t = Right(QStringLiteral("000000") + Trim(juminText), 14);
  const QString shortDate = t.left(6);
  const QString marker = t.mid(7, 1);
  // a marker without a century (foreigners' 5 to 8, none) leaves the short date alone
  if (marker.size() != 1 || !QStringLiteral("012349").contains(marker)) return shortDate;
  // mid(7) leaves out the hyphen at index 6, so Jumin_Century gets digits without a separator.
  return QString::number(Jumin_Century(shortDate + t.mid(7))) + shortDate;
}

QString Pacs_Sex(const QString& juminText) {
  const QString t = Right(QStringLiteral("000000") + Trim(juminText), 14);
  switch (Jumin_Sex(t.left(6) + t.mid(7))) {
    case 1: return QStringLiteral("M");
    case 2: return QStringLiteral("F");
    default: return QStringLiteral("O");
  }
}

// A count of 0 gives "01". From 99 on the two digits wrap, 99 giving "00" and 100 giving "01", so
// the number alone does not make a key unique.
QString Pacs_DailyNo(qint64 count) { return Right(QStringLiteral("00") + QString::number(count + 1), 2); }

// The ranges are spelled out because QChar's letter test would also accept Hangul. The underscore
// is refused too; it separates the parts of the message file name.
bool Pacs_ChartOk(const QString& chartNo) {
  if (chartNo.isEmpty()) return false;
  for (QChar c : chartNo) {
    const ushort u = c.unicode();
    const bool ok = (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '-';
    if (!ok) return false;
  }
  return true;
}

QString Pacs_Folder(const QString& product) {
  QString path;
  // An empty product name or a missing hispath entry falls back to the program's own folder.
  if (!Trim(product).isEmpty()) path = Trim(Ini_Get(QStringLiteral("PACS.ini"), Trim(product), QStringLiteral("hispath"), QString()));
  if (path.isEmpty()) return App_Path();
  if (path.endsWith(QLatin1Char('\\'))) path.chop(1);
  return path;
}

QString Pacs_DbPath() { return Path_Folder(Setting_XrayDb()) + QStringLiteral("\\PACS.mdb"); }

// With the key 2024031509300001 and chart number 1001 a new order is written as
// 2024031509300001_1001_ORM_NEW.his.
bool Pacs_Send(const QString& product, PacsKind kind, const QString& key, const QString& chartNo, const QStringList& fields,
               QString* err) {
  // the chart number is part of the file name: nothing else may leave the message folder
  if (!Pacs_ChartOk(chartNo)) {
    if (err) *err = QStringLiteral("챠트번호 \"%1\"는 파일 이름에 쓸 수 없습니다.").arg(chartNo);
    return false;
  }
  const QString name = key + QLatin1Char('_') + chartNo + QLatin1Char('_') + Pacs_KindName(kind) + QStringLiteral(".his");
  return Pacs_His().Write(Pacs_Folder(product), name, Cp949_Encode(Pacs_Line(kind, fields)), err);
}

// Gives the number the next order of the day would get, without reserving it; Pacs_Order_New
// counts again under its own transaction. A database that cannot be opened gives "01".
QString readPacsAccessNo(const QString& dbPath, const QString& ymd) {
  auto db = Database::Open(dbPath, Database::ReadOnly);
  if (!db) return QStringLiteral("01");
  const QVariant n = db->Scalar(QStringLiteral("select count(*) from pacs where ymd = ?"), {ymd});
  return Pacs_DailyNo(n.isNull() ? 0 : n.toLongLong());
}

// The positions are the message's fixed field places, counted from 0. Places that are not set stay
// empty but must remain, or the later fields would move.
QStringList Pacs_OrderFields(const PacsOrder& o, const QString& chartNo) {
  QStringList f(26);
  f[0] = chartNo, f[1] = o.key, f[2] = o.nm, f[3] = o.nme, f[4] = o.birth, f[5] = o.mf, f[7] = o.modality;
  f[9] = o.gumcode, f[10] = o.gumname, f[14] = o.orderdrname, f[15] = o.kwa, f[17] = o.orderdate, f[18] = o.gumdate;
  return f;
}

QStringList Pacs_CancelFields(const PacsOrder& o) {
  QStringList f(11);
  // The first 14 characters of the key are its time stamp yyyyMMddHHmmss, without the two-digit
  // daily number.
  f[0] = o.code, f[1] = o.nm, f[3] = o.birth, f[4] = o.mf, f[7] = o.key, f[8] = o.key.left(14), f[9] = o.modality;
  return f;
}

QStringList Pacs_ResultFields(const PacsOrder& o, const QString& chartNo, const QString& text, const QString& headDoctor,
                              const std::function<QString()>& stamp) {
  // Begins with the 26 order fields and is extended to the 38 that Pacs_Line writes for a result;
  // the assignments below need that length. stamp is called anew for each time field.
  QStringList f = Pacs_OrderFields(o, chartNo);
  f.reserve(38);
  while (f.size() < 38) f << QString();
  f[21] = QStringLiteral("R");
  f[22] = stamp();
  f[24] = headDoctor;
  f[27] = stamp();
  f[28] = stamp();
  f[31] = text;
  f[34] = headDoctor;
  return f;
}

// Counts, inserts, writes the message file and commits, in that order. The key and dates are put
// into o before the insert, so o describes a stored row only when the function returns true.
bool Pacs_Order_New(const QString& dbPath, const QString& product, PacsOrder& o, const QDateTime& now, QString* err) {
  DbError e;
  auto db = Database::Open(dbPath, Database::ReadWrite, &e);
  if (!db || !db->Begin(&e)) {
    if (err) *err = dbPath + QLatin1Char('\n') + e.text;
    return false;
  }
  auto fail = [&](const QString& why) {
    db->Rollback();
    if (err) *err = why;
    return false;
  };
  // the day's count and the new row under one write lock: another workstation waits for the commit
  // and then counts this row, so no two rows share a key
  const QString stamp = now.toString(QStringLiteral("yyyyMMddHHmmss"));
  const QString ymd = stamp.left(8);
  const QVariant n = db->Scalar(QStringLiteral("select count(*) from pacs where ymd = ?"), {ymd}, &e);
  if (e.Failed()) return fail(dbPath + QLatin1Char('\n') + e.text);
  const qint64 count = n.isNull() ? 0 : n.toLongLong();
  QString key;
  // Tries the following numbers while the key is taken: with 4 rows that day it starts at 05, then
  // 06. A hundred steps pass through all two-digit endings, so an empty key afterwards means that
  // this second has none left.
  for (int k = 0; k < 100 && key.isEmpty(); ++k) {
    const QString candidate = stamp + Pacs_DailyNo(count + k);
    const QVariant hit = db->Scalar(QStringLiteral("select count(*) from pacs where key = ?"), {candidate}, &e);
    if (e.Failed()) return fail(dbPath + QLatin1Char('\n') + e.text);
    if (hit.toLongLong() == 0) key = candidate;
  }
  if (key.isEmpty()) return fail(QStringLiteral("이 시각의 접수번호가 모두 쓰였습니다."));
  o.key = key;
  o.ymd = ymd;
  o.orderdate = o.gumdate = stamp;
  o.tn1 = 0;
  QVariantList args;
  // The order must match the column list of the insert. tn1 is not inserted; Pacs_OpenOrders
  // counts a null there as open.
  for (const QString& v : {o.key, o.code, o.ymd, o.nm, o.nme, o.birth, o.mf, o.modality, o.gumcode, o.gumname, o.orderdrname, o.kwa,
                           o.orderdate, o.gumdate})
    args << Trim(v);
  if (!db->Exec(QStringLiteral("insert into pacs (key, code, ymd, nm, nme, birth, mf, modality, gumcode, gumname, orderdrname, kwa, "
                               "orderdate, gumdate) values (?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                args, &e))
    return fail(dbPath + QLatin1Char('\n') + e.text);
  QString sendErr;
  // The message is written while the row is still uncommitted, so a failing write takes the row
  // back with it.
  if (!Pacs_Send(product, PacsKind::New, o.key, o.code, Pacs_OrderFields(o, o.code), &sendErr)) return fail(sendErr);
  if (!db->Commit(&e)) {
    db->Rollback();
    if (err) *err = dbPath + QLatin1Char('\n') + e.text;
    return false;
  }
  return true;
}

std::vector<PacsOrder> Pacs_OpenOrders(const QString& dbPath) {
  std::vector<PacsOrder> rows;
  auto db = Database::Open(dbPath, Database::ReadOnly);
  if (!db) return rows;
  // Keys begin with the time stamp, so descending key order lists the newest order first.
  Query q(*db, QStringLiteral("select %1 from pacs where ifnull(tn1, 0) <> 1 order by key desc").arg(QLatin1String(kPacsColumns)));
  while (q.Ok() && q.Next()) rows.push_back(PacsRow_Read(q));
  return rows;
}

bool Pacs_Order_Find(const QString& dbPath, const QString& key, PacsOrder* o) {
  auto db = Database::Open(dbPath, Database::ReadOnly);
  if (!db) return false;
  Query q(*db, QStringLiteral("select %1 from pacs where key = ?").arg(QLatin1String(kPacsColumns)));
  q.Bind(1, key);
  if (!q.Ok() || !q.Next()) return false;
  // A null o is allowed and turns the call into a test whether the key exists.
  if (o) *o = PacsRow_Read(q);
  return true;
}

bool Pacs_Order_Newest(const QString& dbPath, const QString& code, const QString& ymd, const QString& modality, PacsOrder* o) {
  auto db = Database::Open(dbPath, Database::ReadOnly);
  if (!db) return false;
  // Several orders can match the same chart number, day and modality; the highest key is the
  // latest of them.
  Query q(*db, QStringLiteral("select %1 from pacs where code = ? and ymd = ? and modality = ? order by key desc limit 1")
                   .arg(QLatin1String(kPacsColumns)));
  q.BindAll({code, ymd, modality});
  if (!q.Ok() || !q.Next()) return false;
  if (o) *o = PacsRow_Read(q);
  return true;
}

bool Pacs_Order_Close(const QString& dbPath, const QString& key) {
  auto db = Database::Open(dbPath, Database::ReadWrite);
  if (!db || !db->Begin()) return false;
  // tn1 = 1 takes the order off the list of Pacs_OpenOrders, while the row itself stays and still
  // counts for the daily number.
  if (db->Exec(QStringLiteral("update pacs set tn1 = 1 where key = ?"), {key}) && db->Commit()) return true;
  db->Rollback();
  return false;
}

}  // namespace qel
