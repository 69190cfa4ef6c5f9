/*
 * Stores card approvals in a table file, one row per approval with the card number sealed, and
 * reads them back into two grids. Rec_CardApproval is the shared record: CardSungIn_Reserve takes
 * a serial for it before the network is asked, CardSungIn_Write or CardSungIn_WriteStep completes
 * that row, and CardSungIn_Unreserve removes it when nothing was approved. No_L and the waiting
 * mark in Cancel_Memo_T tie the record to its row, so they must survive from the reservation to
 * the write or removal. Both write paths use Write_Facts to name missing fields and seal the
 * number, then Write_On to choose the row. The lists show opened numbers only in masked form.
 */
#include "desk/card/card_sungin.h"

#include <QFileInfo>
#include <QHash>

#include "core/records/person_records.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "desk/card/fdik.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "platform/win/path_local.h"
#include "reception/card_nhic_handover.h"
#include "reception/login_secrets.h"
#include "reception/person_store.h"

namespace qel {

namespace {

// The stored form: the sealed text with each of its bytes as two letters "a" to "p", so that the
// column holds no digit at all.
const QString kCardPrefix = QStringLiteral("$QC$");
// SQLite's result code for a broken constraint; Next_Serial sets it by hand when the year's
// serials run out, so that callers see an ordinary failed DbError.
constexpr int kSqliteConstraint = 19;
constexpr int32_t kMaxSerial = 32767;  // No_L is a 16-bit number
constexpr double kRowHeight = 17.65;
// An approval asked for but not yet answered: its row holds the serial the sign pad was given.
const QString kPending = QStringLiteral("승인요청중");

// High half first, then low half: the byte 0x4B (4 and 11) becomes "el". The result is twice as
// long as the input.
QString Letters(const QByteArray& bytes) {
  QString out;
  out.reserve(bytes.size() * 2);
  for (char c : bytes) {
    // Where char is signed, a byte from 0x80 up would shift as a negative number and give a
    // character outside "a" to "p".
    const auto b = static_cast<unsigned char>(c);
    out += QChar('a' + (b >> 4));
    out += QChar('a' + (b & 15));
  }
  return out;
}

// The reverse of Letters. An odd length or a character outside "a" to "p" gives false, and *bytes
// may then hold the part read so far, so use it only after true.
bool From_Letters(const QString& text, QByteArray* bytes) {
  if (text.size() % 2) return false;
  bytes->clear();
  for (int i = 0; i < text.size(); i += 2) {
    const int hi = text[i].unicode() - 'a', lo = text[i + 1].unicode() - 'a';
    if (hi < 0 || hi > 15 || lo < 0 || lo > 15) return false;
    *bytes += char((hi << 4) | lo);
  }
  return true;
}

// Pads but does not cut: 3 gives "03", 120 gives "120".
QString Two(int n) { return QString::number(n).rightJustified(2, '0'); }
QString Serial6(int32_t n) { return QString::number(n).rightJustified(6, '0'); }

// The masked number of a stored card number.
QString Masked(const QString& stored) { return Card_MaskNumber(Card_Open(stored)); }

// Gives null when the file does not open, so each caller tests the pointer before use.
std::unique_ptr<Database> Open_Table(Database::Mode mode, DbError* err) {
  return Database::Open(CardSungIn_Path(), mode, err);
}

// A missing file means that no approval was stored yet: the lists and lookups answer "none"
// without an error, while CardSungIn_Reserve and CardSungIn_Write create the file.
bool Table_Missing() { return !QFileInfo::exists(Path_Local(CardSungIn_Path())); }

// The cashier must not lose an approval that the network made: its data go on screen to be noted.
QString Approval_Facts(const CardApproval& r) {
  return QStringLiteral("승인번호 : ") + r.SungIn_Number_T + "\r\n" + QStringLiteral("승인일자 : ") + r.SungIn_YMD_T +
         "\r\n" + QStringLiteral("승인금액 : ") + QString::number(r.Card_Price_L) + QStringLiteral("원") + "\r\n" +
         QStringLiteral("카드번호 : ") + Card_MaskNumber(r.Card_Number_T);
}

// The order here is the contract with Row_Values: the values are bound by position, so a new
// column needs its value at the same place there. The INSERT list, its question marks and the
// UPDATE's SET list are all built from this array.
const char* const kColumns[] = {
    "chartno_t",       "Ymd_T",           "No_L",           "Cancel_I",           "Cancel_YMD_T",
    "Cancel_Memo_T",   "Terminal_Number_T", "Card_Number_T", "Serial6_Number_T",   "Card_Price_L",
    "Card_MM_T",       "Card_YY_T",       "Card_Installment_I", "SungIn_Number_T", "SungIn_YMD_T",
    "SungIn_Msg_T",    "Card_Name_T",     "BalKub_Code_T",  "BalKub_Name_T",      "MeIp_Code_T",
    "MeIp_Name_T",     "Card_ResCode_T",  "Member_Number_T", "DDC_Flag_T",        "DDC_Number_T",
    "GiftBalance_T",   "Notice_T",        "Order_Number_T", "Card_Number_Org_T",  "Card_JR_Price_L",
    "Card_MS_Price_L", "IpWe_I"};

// The row's values in kColumns order (serial given; the swipe data never stored).
QVariantList Row_Values(const CardApproval& r, int32_t serial, const QString& sealed, const QString& memo) {
  const auto t = [](const QString& s) { return Trim(s); };
  // No_L and Serial6_Number_T both come from the one serial (42 and "000042"), not from the
  // record, so the two columns cannot disagree. The sealed number and the memo come from
  // Write_Facts, or from CardSungIn_Reserve for a row still waiting.
  return {t(r.Chartno_t),        t(r.Ymd_T),          serial,
          r.Cancel_I,            t(r.Cancel_YMD_T),   memo,
          t(r.Terminal_Number_T), sealed,             Serial6(serial),
          r.Card_Price_L,        t(r.Card_MM_T),      t(r.Card_YY_T),
          r.Card_Installment_I,  t(r.SungIn_Number_T), t(r.SungIn_YMD_T),
          t(r.SungIn_Msg_T),     t(r.Card_Name_T),    t(r.BalKub_Code_T),
          t(r.BalKub_Name_T),    t(r.MeIp_Code_T),    t(r.MeIp_Name_T),
          t(r.Card_ResCode_T),   t(r.Member_Number_T), t(r.DDC_Flag_T),
          t(r.DDC_Number_T),     t(r.GiftBalance_T),  t(r.Notice_T),
          t(r.Order_Number_T),   QString(""),         r.Card_JR_Price_L,
          r.Card_MS_Price_L,     t(r.IpWe_I)};
}

QString Column_List() {
  QStringList names;
  for (const char* c : kColumns) names << QString::fromLatin1(c);
  return names.join(", ");
}

}  // namespace

// The key lies beside the table. Numbers sealed under it do not open without it, so a copy or a
// restore of the table needs this file too.
QString Card_KeyFile() { return Db_Folder + QStringLiteral("\\CardSungIn.key"); }
QString CardSungIn_Path() { return Db_Folder + QStringLiteral("\\CardSungIn.mdb"); }

// Seals, then opens the result again with the key file as it now stands, and gives back only a
// form that opened to the same number. A blank number gives "" without touching the key.
QString Card_Seal(const QString& cardNumber) {
  const QString number = Trim(cardNumber);
  if (number.isEmpty()) return QString();
  // Two desks making the key at once: the one whose key did not stay seals again under the one that did.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const QString sealed = Secret_Seal(number, Card_KeyFile());
    if (sealed.isEmpty()) return QString();
    bool ok = false;
    // The prefix is what Card_Open uses to tell a sealed number from one in the clear. The
    // comparison stands before ok because Secret_Open fills ok while it runs.
    if (Secret_Open(sealed, &ok, Card_KeyFile()) == number && ok) return kCardPrefix + Letters(sealed.toLatin1());
  }
  return QString();
}

// *ok is cleared first, so each early return counts as not opened; a blank stored value gives ""
// with *ok false as well.
QString Card_Open(const QString& stored, bool* ok) {
  if (ok) *ok = false;
  const QString t = Trim(stored);
  if (t.isEmpty()) return QString();
  if (!t.startsWith(kCardPrefix)) {
    // written in the clear by an older program
    if (ok) *ok = true;
    return t;
  }
  QByteArray sealed;
  // A text with the prefix but broken letters is refused and not handed back as a clear number.
  if (!From_Letters(t.mid(kCardPrefix.size()), &sealed)) return QString();
  return Secret_Open(QString::fromLatin1(sealed), ok, Card_KeyFile());
}

// A row reserved but still unanswered does not count as an approval. A row flagged for a missing
// approval number does count, because its memo then holds the missing fields and not the waiting
// mark.
bool CardSungIn_Exists(const QString& chartNo, const QString& ymd, DbError* err) {
  if (err) err->Clear();
  if (Trim(chartNo).isEmpty() || Trim(ymd).isEmpty() || Table_Missing()) return false;
  auto db = Open_Table(Database::ReadOnly, err);
  if (!db) return false;
  // Both coalesce calls matter: in SQL a comparison with NULL is neither true nor false, so a row
  // with an empty Cancel_I or Cancel_Memo_T would drop out of the count.
  const QVariant found = db->Scalar(QStringLiteral("SELECT count(*) FROM CardSungIn WHERE chartno_t = ? AND Ymd_T = ?"
                                                   " AND coalesce(Cancel_I, 0) <> 1 AND NOT (coalesce(Cancel_Memo_T, '') = ?"
                                                   " AND trim(coalesce(SungIn_Number_T, '')) = '')"),
                                    {Trim(chartNo), Trim(ymd), kPending}, err);
  return found.toInt() > 0;
}

// Visit dates are yyyymmdd text, so comparing them as text follows the calendar: for "2024" the
// bounds are "20240101" and "20241231". With no rows max gives NULL, which reads as 0 and leads to
// "000001".
QString CardSungIn_NextSerial(const QString& year) {
  int32_t highest = 0;
  if (!Table_Missing())
    if (auto db = Open_Table(Database::ReadOnly, nullptr))
      highest = db->Scalar(QStringLiteral("SELECT max(No_L) FROM CardSungIn WHERE Ymd_T BETWEEN ? AND ?"),
                           {year + "0101", year + "1231"})
                    .toInt();
  return Serial6(highest + 1);
}

namespace {

// What CardSungIn_Write checks before any write: the missing fields named, the number sealed.
struct WriteFacts {
  QStringList missing;
  QString sealed, memo;
};

// Touches the record's data but not the table, so it can run before the file is opened. A missing
// field does not stop the write; it only changes the memo.
WriteFacts Write_Facts(const CardApproval& r) {
  WriteFacts f;
  // SungIn_Number_Ret has no column of its own; it serves here as a second witness that the
  // network gave a number.
  if (Trim(r.SungIn_Number_Ret).isEmpty() || Trim(r.SungIn_Number_T).isEmpty()) f.missing << QStringLiteral("승인번호");
  if (Trim(r.SungIn_YMD_T).isEmpty()) f.missing << QStringLiteral("승인일자");
  // A number that cannot be sealed leaves the column empty and is named as missing; the clear
  // number is not stored in its place.
  f.sealed = Card_Seal(r.Card_Number_T);
  if (f.sealed.isEmpty() && !Trim(r.Card_Number_T).isEmpty()) f.missing << QStringLiteral("카드번호(암호화 실패)");
  // a returned field that broke its layout was left blank: the row says which
  for (const QString& name : r.Damaged_Fields)
    if (!f.missing.contains(name)) f.missing << name + QStringLiteral("(손상)");
  // The waiting mark is dropped here. Stored again, it would make a finished approval look like an
  // open reservation.
  const QString memo = Trim(r.Cancel_Memo_T) == kPending ? QString() : Trim(r.Cancel_Memo_T);
  // The missing list takes the place of any memo the record had, for example "누락: 승인일자, 카드명(손상)".
  // A damaged field already listed as missing is not named twice.
  f.memo = f.missing.isEmpty() ? memo : QStringLiteral("누락: ") + f.missing.join(", ");
  return f;
}

// The year's next serial, taken on the connection that holds the write: highest No_L + 1, moved on
// past a serial that a row of the visit date holds already (an approval of an earlier year's visit).
bool Next_Serial(Database& db, const QString& table, const QString& ymd, int32_t* serial, DbError* e) {
  // The year counted is today's, while the row is filed under its visit date, which may lie in an
  // earlier year.
  const QString year = Clock_Today().toString(QStringLiteral("yyyy"));
  // If this year's visits reach No_L 41, the search starts at 42. If the visit date is 20231228
  // and a row of that day already holds 42, the loop below goes on to 43.
  int32_t n = db.Scalar(QStringLiteral("SELECT coalesce(max(No_L), 0) FROM ") + table + QStringLiteral(" WHERE Ymd_T BETWEEN ? AND ?"),
                        {year + "0101", year + "1231"}, e)
                  .toInt() +
              1;
  // A failed query also reads as 0, which would give serial 1; the error must be looked at before
  // the number is used.
  if (e->Failed()) return false;
  for (;; ++n) {
    // Tested on every round, because moving past held serials can also cross the limit. 32767 is
    // still given out, 32768 is not.
    if (n > kMaxSerial) {
      e->code = kSqliteConstraint;
      e->text = QStringLiteral("올해의 카드 승인 일련번호가 다 찼습니다.");
      return false;
    }
    const QVariant held = db.Scalar(QStringLiteral("SELECT 1 FROM ") + table + QStringLiteral(" WHERE Ymd_T = ? AND No_L = ?"),
                                    {Trim(ymd), n}, e);
    if (e->Failed()) return false;
    if (held.isNull()) break;
  }
  *serial = n;
  return true;
}

// The approval's row on a connection already in a write transaction; schema names the file ("main"
// or an attached one). The same approval again edits its row; a row reserved for it is completed;
// else a row is added under the next serial. *serial receives the stored serial.
bool Write_On(Database& db, const QString& schema, const CardApproval& r, const WriteFacts& f, int32_t* serial,
              DbError* e) {
  // A schema name cannot be bound as a parameter, so it is pasted into the SQL and must arrive
  // ready quoted.
  const QString table = schema + QStringLiteral(".CardSungIn");
  QStringList sets;
  // Every column is set, the key columns included, so both UPDATEs bind the full Row_Values first
  // and the WHERE values after them.
  for (const char* c : kColumns) sets << QString::fromLatin1(c) + " = ?";
  // an approval without number is always a row of its own: it must not overwrite another
  if (!Trim(r.SungIn_Number_T).isEmpty()) {
    // This search comes before the reservation, so storing an approval twice edits one row and
    // takes no second serial.
    const QVariant have = db.Scalar(QStringLiteral("SELECT No_L FROM ") + table +
                                        QStringLiteral(" WHERE chartno_t = ? AND Ymd_T = ? AND SungIn_Number_T = ?"),
                                    {Trim(r.Chartno_t), Trim(r.Ymd_T), Trim(r.SungIn_Number_T)}, e);
    if (e->Failed()) return false;
    if (!have.isNull()) {
      // the same approval again: its row keeps its serial
      *serial = have.toInt();
      QVariantList args = Row_Values(r, *serial, f.sealed, f.memo);
      args << Trim(r.Chartno_t) << Trim(r.Ymd_T) << Trim(r.SungIn_Number_T);
      return db.Exec(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + sets.join(", ") +
                         QStringLiteral(" WHERE chartno_t = ? AND Ymd_T = ? AND SungIn_Number_T = ?"),
                     args, e);
    }
  }
  // A record with a serial may own a reserved row. The WHERE below asks for the waiting mark too,
  // so a row that already became an approval is not overwritten through its serial.
  if (r.No_L > 0) {
    // the row reserved before the sign pad and the network: the serial they were given is stored
    QVariantList args = Row_Values(r, r.No_L, f.sealed, f.memo);
    args << Trim(r.Ymd_T) << r.No_L << Trim(r.Chartno_t) << kPending;
    if (!db.Exec(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + sets.join(", ") +
                     QStringLiteral(" WHERE Ymd_T = ? AND No_L = ? AND chartno_t = ? AND Cancel_Memo_T = ?"),
                 args, e))
      return false;
    // An UPDATE that matches nothing still succeeds, so only the change count tells whether the
    // reservation was there. When it was gone, the approval gets a new row and serial below.
    if (db.Changes() > 0) {
      *serial = r.No_L;
      return true;
    }
  }
  if (!Next_Serial(db, table, r.Ymd_T, serial, e)) return false;
  const QString insert = QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + Column_List() +
                         QStringLiteral(") VALUES (") + QStringList(int(std::size(kColumns)), QStringLiteral("?")).join(", ") + ")";
  return db.Exec(insert, Row_Values(r, *serial, f.sealed, f.memo), e);
}

}  // namespace

// Commits the waiting row before the sign pad and the network are used, so that the serial is
// already held when they are given it. A blank chart number or visit date gives false with no
// error set.
bool CardSungIn_Reserve(DbError* err) {
  DbError local;
  DbError& e = err ? *err : local;
  e.Clear();
  CardApproval& r = Rec_CardApproval;
  if (Trim(r.Chartno_t).isEmpty() || Trim(r.Ymd_T).isEmpty()) return false;
  if (Table_Missing()) Create_CardSungIn(Db_Folder);
  auto db = Open_Table(Database::ReadWrite, &e);
  if (!db || !db->Begin(&e)) return false;
  int32_t serial = 0;
  // The row is built from a copy, so a failure leaves Rec_CardApproval as it was. The card number
  // is stored empty at this stage.
  CardApproval pending = r;
  pending.Cancel_I = 0;
  // Finding the serial and inserting the row share one transaction; apart, two desks could read
  // the same highest serial.
  if (!Next_Serial(*db, QStringLiteral("main.CardSungIn"), r.Ymd_T, &serial, &e) ||
      !db->Exec(QStringLiteral("INSERT INTO main.CardSungIn (") + Column_List() + QStringLiteral(") VALUES (") +
                    QStringList(int(std::size(kColumns)), QStringLiteral("?")).join(", ") + ")",
                Row_Values(pending, serial, QString(), kPending), &e) ||
      !db->Commit(&e)) {
    db->Rollback();
    return false;
  }
  // From here the serial and the mark let Write_On and CardSungIn_Unreserve find this row again.
  r.No_L = serial;
  r.Serial6_Number_T = Serial6(serial);
  r.Cancel_Memo_T = kPending;
  return true;
}

void CardSungIn_Unreserve() {
  const CardApproval& r = Rec_CardApproval;
  // After a successful write the memo no longer holds the waiting mark, so a late call does
  // nothing. The DELETE repeats the test on the row itself and spares one that has an approval
  // number.
  if (r.No_L <= 0 || Trim(r.Cancel_Memo_T) != kPending || Table_Missing()) return;
  // nothing was approved: the reservation goes; a failure leaves a row the lists show unanswered
  if (auto db = Open_Table(Database::ReadWrite, nullptr))
    db->Exec(QStringLiteral("DELETE FROM CardSungIn WHERE Ymd_T = ? AND No_L = ? AND chartno_t = ? AND Cancel_Memo_T = ? "
                            "AND trim(coalesce(SungIn_Number_T, '')) = ''"),
             {Trim(r.Ymd_T), r.No_L, Trim(r.Chartno_t), kPending});
}

// Leaves the commit to the caller, so that the approval can be stored together with the caller's
// other changes. err must not be null. The record takes the serial and memo before that commit, so
// a caller that rolls back has to restore its own copy, as CardSungIn_Write does.
bool CardSungIn_WriteStep(Database& db, const QString& schema, DbError* err) {
  CardApproval& r = Rec_CardApproval;
  const WriteFacts f = Write_Facts(r);
  int32_t serial = 0;
  if (!Write_On(db, schema, r, f, &serial, err)) return false;
  r.No_L = serial;
  r.Serial6_Number_T = Serial6(serial);
  r.Cancel_Memo_T = f.memo;
  return true;
}

QString CardSungIn_Facts() { return Approval_Facts(Rec_CardApproval); }

// Runs the write's own check, sealing included, and keeps only the names.
QStringList CardSungIn_Missing() { return Write_Facts(Rec_CardApproval).missing; }

// Its message says that the record was stored, so it belongs after the commit.
CardWrite CardSungIn_Told(const QStringList& missing) {
  if (missing.isEmpty()) return CardWrite::Stored;
  const QStringList& lines = Rec_CardApproval.Damage_Lines;
  Msg_Box(QStringLiteral("카드 승인은 되었으나 카드사 응답에 빠진 항목이 있습니다: ") + missing.join(", ") + "\r\n\r\n" +
              (lines.isEmpty() ? QString() : lines.join("\r\n") + "\r\n\r\n") +
              QStringLiteral("승인 기록은 저장했습니다. 카드사에 승인 내역을 확인하세요.") + "\r\n\r\n" +
              Approval_Facts(Rec_CardApproval),
          vbOKOnly | vbExclamation, QStringLiteral("확인"));
  return CardWrite::Flagged;
}

// Checks the keys, opens the file, writes in one transaction and tells the cashier of any outcome
// but a plain success. Each failure message carries the approval's data, since the network may
// already have charged the card.
CardWrite CardSungIn_Write(DbError* err) {
  DbError local;
  DbError& e = err ? *err : local;
  e.Clear();
  CardApproval& r = Rec_CardApproval;
  if (Trim(r.Chartno_t).isEmpty() || Trim(r.Ymd_T).isEmpty()) {
    Msg_Box(QStringLiteral("카드 승인 기록을 저장할 차트번호나 진료일자가 없습니다.") + "\r\n\r\n" + Approval_Facts(r) +
                "\r\n\r\n" + QStringLiteral("이 승인 내역을 따로 적어 두세요."),
            vbOKOnly | vbExclamation, QStringLiteral("확인"));
    return CardWrite::NotWritten;
  }
  // An approval the network made is stored even when the library left fields blank, marked so.
  const QStringList missing = CardSungIn_Missing();
  // Captures by reference, so it shows the record and the error text as they stand when it is
  // called.
  const auto failed = [&]() {
    Msg_Box(QStringLiteral("카드 승인 기록을 저장하지 못했습니다.") + "\r\n\r\n" + Approval_Facts(r) + "\r\n\r\n" +
                QStringLiteral("이 승인 내역을 따로 적어 두세요.") + "\r\n" + e.text,
            vbOKOnly | vbCritical, QStringLiteral("에러.."));
    return CardWrite::Failed;
  };
  if (Table_Missing()) Create_CardSungIn(Db_Folder);
  auto db = Open_Table(Database::ReadWrite, &e);
  if (!db) return failed();
  if (!db->Begin(&e)) return failed();
  // the serial is taken while this write holds the file: no other desk can take it meanwhile
  const CardApproval before = r;
  if (!CardSungIn_WriteStep(*db, QStringLiteral("main"), &e) || !db->Commit(&e)) {
    // Rolled back before the message opens: a write still pending would keep the other desks out
    // while the cashier reads.
    db->Rollback();
    // The step may already have replaced the serial and the waiting mark. With the old values
    // back, a retry or CardSungIn_Unreserve still finds the reserved row.
    r = before;
    return failed();
  }
  return CardSungIn_Told(missing);
}

// Only marks the row; the network's cancellation is a separate request. The row then turns red in
// the lists and no longer counts in CardSungIn_Exists.
bool CardSungIn_MarkCancel(const QString& chartNo, const QString& ymd, const QString& approvalNo, DbError* err) {
  if (err) err->Clear();
  if (Trim(chartNo).isEmpty() || Trim(ymd).isEmpty() || Trim(approvalNo).isEmpty()) return false;
  auto db = Open_Table(Database::ReadWrite, err);
  if (!db) return false;
  if (!db->Exec(QStringLiteral("UPDATE CardSungIn SET Cancel_I = 1, Cancel_YMD_T = ?"
                               " WHERE chartno_t = ? AND Ymd_T = ? AND SungIn_Number_T = ?"),
                {Clock_Today().toString(QStringLiteral("yyyyMMdd")), Trim(chartNo), Trim(ymd), Trim(approvalNo)}, err))
    return false;
  // False with no error set means that no row had these keys.
  return db->Changes() > 0;
}

QString CardSungIn_CardNumber(const QString& chartNo, const QString& ymd, const QString& approvalNo, bool* ok) {
  if (ok) *ok = false;
  if (Table_Missing()) return QString();
  auto db = Open_Table(Database::ReadOnly, nullptr);
  if (!db) return QString();
  const QString stored = db->Scalar(QStringLiteral("SELECT Card_Number_T FROM CardSungIn WHERE chartno_t = ?"
                                                   " AND Ymd_T = ? AND SungIn_Number_T = ?"),
                                    {Trim(chartNo), Trim(ymd), Trim(approvalNo)})
                             .toString();
  // A missing row arrives here as an empty text, which Card_Open answers with "" and *ok false.
  return Card_Open(stored, ok);
}

// The position is the kind CardSungIn_ListAll takes: 0 the empty item, 1 "승인", 2 "취소".
QStringList CardSer_Items() { return {QString(), QStringLiteral("승인"), QStringLiteral("취소")}; }

namespace {

// Must stay in the order of the cells CardSungIn_ListPatient builds, 14 of them; the heads of the
// period list likewise, with 15.
const char* const kPatientHeads[] = {"승인일자", "카드금액", "카드이름", "카드번호", "할부", "승인번호", "취소",
                                     "취소일자", "발급회사", "매입회사", "카드번호", "진료금액", "미수금액", "진료일자"};
const char* const kAllHeads[] = {"차트번호", "환자성명", "승인일자", "카드금액", "카드이름", "카드번호", "할부", "승인번호",
                                 "취소",     "취소일자", "발급회사", "매입회사", "카드번호", "진료금액", "미수금액"};

// Read_Row takes these columns by number from 0, so a column added in the middle shifts every
// index after it.
const QString kSelect = QStringLiteral(
    "SELECT chartno_t, Ymd_T, Cancel_I, Cancel_YMD_T, Card_Number_T, Card_Price_L, Card_MM_T, Card_YY_T,"
    " Card_Installment_I, SungIn_Number_T, SungIn_YMD_T, Card_Name_T, BalKub_Name_T, MeIp_Name_T,"
    " Card_Number_Org_T, Card_JR_Price_L, Card_MS_Price_L FROM CardSungIn");

// Holds card numbers only masked, so nothing built from a Row can show a full one.
struct Row {
  QString chartNo, ymd, cancelYmd, masked, mm, yy, approvalNo, approvalYmd, cardName, issuer, acquirer, orgMasked;
  int cancel = 0, installment = 0;
  qint64 price = 0, jr = 0, ms = 0;
};

Row Read_Row(const Query& q) {
  Row r;
  const auto s = [&](int i) { return Trim(q.Value(i).toString()); };
  r.chartNo = s(0);
  r.ymd = s(1);
  r.cancel = q.Value(2).toInt();
  r.cancelYmd = s(3);
  r.masked = Masked(s(4));
  r.price = q.Value(5).toLongLong();
  r.mm = s(6);
  r.yy = s(7);
  r.installment = q.Value(8).toInt();
  r.approvalNo = s(9);
  r.approvalYmd = s(10);
  r.cardName = s(11);
  r.issuer = s(12);
  r.acquirer = s(13);
  // swipe data stored by an older program show masked; otherwise the card number stands for them
  const QString org = s(14);
  r.orgMasked = org.isEmpty() ? r.masked : Card_MaskNumber(org);
  r.jr = q.Value(15).toLongLong();
  r.ms = q.Value(16).toLongLong();
  return r;
}

// Empties the grid before anything is read, so an early return leaves headings and no old rows.
// Row 0 is the heading; columns count from 1, the heads array from 0.
void Grid_Begin(Spread& grid, int cols, const char* const* heads) {
  grid.SetMaxRows(0);
  grid.SetMaxCols(cols);
  for (int c = 1; c <= cols; ++c) grid.SetText(0, c, QString::fromUtf8(heads[c - 1]));
}

struct GridLine {
  QStringList cells;
  bool cancelled = false;
};

// The rows at once: the grid is sized one time, not per row.
void Grid_Fill(Spread& grid, const std::vector<GridLine>& lines) {
  grid.SetMaxRows(int(lines.size()));
  for (int i = 0; i < int(lines.size()); ++i) {
    const int row = i + 1;
    for (int c = 0; c < lines[i].cells.size(); ++c) grid.SetText(row, c + 1, lines[i].cells[c]);
    grid.SetRowHeight(row, kRowHeight);
    // Column -1 makes the colour apply to the whole row.
    if (lines[i].cancelled) {
      grid.SetRow(row);
      grid.SetCol(-1);
      grid.SetForeColor(vbRed);
    }
  }
}

}  // namespace

// All rows are read before the grid is filled, so an error halfway does not leave a partial list.
bool CardSungIn_ListPatient(Spread& grid) {
  Grid_Begin(grid, 14, kPatientHeads);
  const QString chartNo = Trim(CardIn_ChartNo);
  if (chartNo.isEmpty() || Table_Missing()) return true;
  auto db = Open_Table(Database::ReadOnly, nullptr);
  if (!db) return false;
  Query q(*db, kSelect + QStringLiteral(" WHERE chartno_t = ? ORDER BY Ymd_T DESC, No_L DESC"));
  q.Bind(1, chartNo);
  std::vector<GridLine> lines;
  while (q.Next()) {
    const Row r = Read_Row(q);
    // The approval date is stored with a two-digit year: "240315" shows as "20240315", and a blank
    // one stays blank.
    lines.push_back({{r.approvalYmd.isEmpty() ? QString() : QStringLiteral("20") + r.approvalYmd, QString::number(r.price),
              r.cardName, r.masked + "(" + r.yy + r.mm + ")", Two(r.installment), r.approvalNo,
              QString::number(r.cancel), r.cancelYmd, r.issuer, r.acquirer, r.orgMasked, QString::number(r.jr),
              QString::number(r.ms), r.ymd},
                     r.cancel == 1});
  }
  // Next ends the loop both at the last row and on an error; only this test tells them apart.
  if (q.Error().Failed()) return false;
  Grid_Fill(grid, lines);
  return true;
}

bool CardSungIn_ListAll(Spread& grid, const QString& from, const QString& to, int kind) {
  Grid_Begin(grid, 15, kAllHeads);
  if (Table_Missing()) return true;
  auto db = Open_Table(Database::ReadOnly, nullptr);
  if (!db) return false;
  QString sql = kSelect + QStringLiteral(" WHERE Ymd_T BETWEEN ? AND ?");
  // Waiting rows have Cancel_I 0 and so appear under kind 1. A kind other than 1 or 2 adds no
  // condition and lists everything in the period.
  if (kind == 1) sql += QStringLiteral(" AND coalesce(Cancel_I, 0) = 0");
  if (kind == 2) sql += QStringLiteral(" AND Cancel_I = 1");
  sql += QStringLiteral(" ORDER BY Ymd_T DESC, chartno_t ASC");
  Query q(*db, sql);
  q.Bind(1, Trim(from));
  q.Bind(2, Trim(to));

  // names from the patient database, once per chart number; none when it cannot be read
  auto people = Database::Open(Person_DbPath(), Database::ReadOnly);
  QHash<QString, QString> names;
  // An empty name is remembered too, so an unknown chart number costs one query however many rows
  // it has.
  const auto name = [&](const QString& chartNo) {
    auto it = names.find(chartNo);
    if (it != names.end()) return *it;
    QString nm;
    if (people) nm = Trim(people->Scalar(QStringLiteral("SELECT nm FROM person WHERE code = ?"), {chartNo}).toString());
    names.insert(chartNo, nm);
    return nm;
  };

  std::vector<GridLine> lines;
  while (q.Next()) {
    const Row r = Read_Row(q);
    lines.push_back({{r.chartNo, name(r.chartNo), r.ymd, QString::number(r.price), r.cardName, r.masked + r.yy + r.mm,
              Two(r.installment), r.approvalNo, QString::number(r.cancel), r.cancelYmd, r.issuer, r.acquirer,
              r.masked, QString::number(r.jr), QString::number(r.ms)},
                     r.cancel == 1});
  }
  if (q.Error().Failed()) return false;
  Grid_Fill(grid, lines);
  return true;
}

}  // namespace qel
