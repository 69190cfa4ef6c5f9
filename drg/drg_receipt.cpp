/*
 * Stores DRG receipts and reads them back: a header row in Incmnh and numbered items in Incmnb,
 * both keyed by day and serial. There are two forms, the newer one marked "3^" in HNo and the
 * older one unmarked with items 51 to 67. Each receipt write settles its serial, header and items
 * in one transaction, so a failure leaves nothing half stored. DrgList_Write then books the
 * payment of a receipt and, when another desk has paid meanwhile, rewrites the receipt's items as
 * part of that booking. The readers put the stored values back into the grid cells the writers
 * took them from.
 */
#include "drg/drg_receipt.h"

#include <QFileInfo>

#include "core/app_build.h"
#include "core/receipt_serial.h"
#include "core/receipt_writer.h"
#include "core/record_store.h"
#include "core/list_search2.h"
#include "core/records/person_records.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "drg/frm_money.h"
#include "platform/db/database.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "platform/win/path_local.h"
#include "rooms/stay_paid.h"
#include "rooms/ys_receipt.h"
#include "core/setting_names.h"

namespace qel {
namespace {

// The one form of a day in the receipt tables. Year first, so the range test and the sorting in
// DrgReceipt_ListFill follow the calendar though they compare text.
QString RcptDay(const QDate& d) { return d.toString(QStringLiteral("yyyy-MM-dd")); }
QString RcptCell(const Spread& g, int r, int c) { return Trim(g.GetText(r, c)); }
// Blank texts are stored as one blank, as every reader trims.
QString RcptStored(const QString& t) { return t.isEmpty() ? QStringLiteral(" ") : t; }
// Whole amounts go in as integers: 1500.0 is stored as 1500, while 1500.5 stays a real number.
QVariant RcptValue(double v) { return v == double(qint64(v)) ? QVariant(qint64(v)) : QVariant(v); }

const QString kRcptFail = QStringLiteral("영수증을 저장하지 못했습니다.\n");

// The receipt database opened for writing, its tables made when an older installation lacks them.
std::unique_ptr<Database> RcptOpen(QString* err) {
  // The tables are brought up to date at each opening, not only when the file is new, so the
  // writers can count on them.
  const QString prefix = Setting_ReceiptScreenDb();
  DbError e;
  if (!QFileInfo::exists(Path_Local(Receipt_DbPath()))) Schema_Create(SchemaFamily::Receipt, prefix, &e);
  Schema_Apply(SchemaFamily::Receipt, prefix, nullptr, QStringLiteral("Create_Incmn"));
  auto db = Database::Open(Receipt_DbPath(), Database::ReadWrite, &e);
  if (!db) {
    *err = kRcptFail + Receipt_DbPath() + QLatin1Char('\n') + e.text;
    return nullptr;
  }
  // Another desk may be writing to the same file; the wait lets it finish instead of failing this
  // write at once.
  db->SetBusyTimeout(5000);
  return db;
}

// Ends a write on a database error. It also serves a Begin that failed, hence the test for an open
// transaction, and it returns false so that callers can pass the result straight on.
bool RcptFail(Database& db, const DbError& e, QString* err) {
  if (db.InTransaction()) db.Rollback();
  *err = kRcptFail + e.text;
  return false;
}

// The day's next free serial after every receipt stored, taken inside the caller's transaction.
bool Serial_MoveOn(Database& db, const QString& day, int32_t* serial, DbError* e) {
  // A day without receipts gives null, which reads as 0 and makes the first serial 1. Gaps are not
  // filled: with 1, 2 and 5 stored the next is 6.
  const QVariant max = db.Scalar(QStringLiteral("SELECT MAX(HCount) FROM Incmnh WHERE HDate = ?"), {day}, e);
  if (e->Failed()) return false;
  *serial = int32_t(max.toLongLong() + 1);
  return true;
}

// A receipt number has three digits: past 999 the write is given up and said why.
bool Serial_Fits(Database& db, int32_t serial, QString* err) {
  // A serial of 0 or less is refused as well. The rollback is done here, so the caller only has to
  // return.
  if (serial >= 1 && serial <= 999) return true;
  db.Rollback();
  *err = QStringLiteral("오늘 발행한 영수증이 999장을 넘어 영수증번호를 더 만들 수 없습니다.");
  return false;
}

// The bill grid's items under (day, serial) in schema's receipt tables, inside the caller's transaction:
// empty ones deleted, the others written as the grid holds them.
bool RcptItemsIn(Database& db, const QString& schema, Spread& g, const QString& day, int32_t serial, DbError* e) {
  // The schema is a parameter because DrgReceipt_Write works on its own connection, while
  // DrgList_Write reaches these tables through the booking's.
  const QString table = schema + QStringLiteral(".Incmnb");
  for (const ReceiptItem& it : Incm_Items(g)) {
    const QVariantList key = {day, serial, it.bno};
    // Deleting first lets a second save replace the item, and clears one whose cell has been
    // emptied since.
    if (!db.Exec(QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE bDate = ? AND bcount = ? AND bno = ?"), key, e))
      return false;
    if (it.bval == 0 && Trim(it.btext).isEmpty()) continue;
    if (!db.Exec(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (bDate, bcount, bno, btext, bval) VALUES (?, ?, ?, ?, ?)"),
                 {day, serial, it.bno, RcptStored(it.btext), RcptValue(it.bval)}, e))
      return false;
  }
  return true;
}

}  // namespace

// Settles the bill's number in three steps: the row under the given number if it is this very
// bill, else the DRG bill the stay already has, else a new row. date and serial go in as shown and
// come out as stored, so use them after true only; moved tells that they differ from those shown,
// and ofStay that the difference comes from an earlier bill of the stay.
bool DrgReceipt_Write(Spread& g, QDate* date, int32_t* serial, bool resave, bool* moved, QString* err, bool* ofStay) {
  *moved = false;
  if (ofStay) *ofStay = false;
  auto db = RcptOpen(err);
  if (!db) return false;
  DbError e;
  const QString chart = RcptCell(g, 7, 2);
  // the serial is taken inside the write: the number shown was only read when the bill was filled
  if (!db->Begin(&e)) return RcptFail(*db, e, err);
  // Decides between UPDATE and INSERT below. A foreign row under the number leaves it false, and
  // the search goes on.
  bool exists = false;
  {
    Query q(*db, QStringLiteral("SELECT HNo, hpno FROM Incmnh WHERE HDate = ? AND HCount = ?"));
    q.BindAll({RcptDay(*date), *serial});
    if (q.Next()) {
      // only the bill read from (or saved under) this number updates it
      exists = resave && Trim(q.Value(0).toString()).startsWith(QLatin1String("3^")) &&
               Trim(q.Value(1).toString()) == chart;
    } else if (q.Error().Failed()) {
      return RcptFail(*db, q.Error(), err);
    }
  }
  if (!exists) {
    // a stay has one DRG bill: one stored (by this desk before, or by another meanwhile) is written again
    // under its own number rather than a second receipt of the stay made
    QDate stayDate;
    int32_t staySerial = 0;
    // The cell starts with the admission day: "2008-03-05" becomes "20080305", the form handed to
    // the stay lookup.
    const QString admission = QString(RcptCell(g, 7, 5).left(10)).remove(QLatin1Char('-'));
    const int found = Stay_DrgReceiptIn(*db, QStringLiteral("main"), chart, admission, &stayDate, &staySerial, &e);
    if (found < 0) return RcptFail(*db, e, err);
    if (found == 1) {
      exists = true;
      // Finding the stay's bill under the number already shown is no move, and the grid keeps its
      // number.
      if (stayDate != *date || staySerial != *serial) {
        *moved = true;
        if (ofStay) *ofStay = true;
      }
      *date = stayDate;
      *serial = staySerial;
    }
  }
  if (!exists) {
    // a new bill meets another desk's receipt under the number shown and moves on
    const QVariant used = db->Scalar(QStringLiteral("SELECT 1 FROM Incmnh WHERE HDate = ? AND HCount = ?"),
                                     {RcptDay(*date), *serial}, &e);
    if (e.Failed()) return RcptFail(*db, e, err);
    // Null means that no row has the number, so the one shown is kept.
    if (!used.isNull()) {
      if (!Serial_MoveOn(*db, RcptDay(*date), serial, &e)) return RcptFail(*db, e, err);
      *moved = true;
    }
  }
  // Checked after the last place that can change the serial, whether it was shown, found or newly
  // taken.
  if (!Serial_Fits(*db, *serial, err)) return false;
  const QString day = RcptDay(*date);
  const QString number = Ys_ReceiptNo(*date, *serial);
  // The two address lines share one field, and DrgReceipt_ReadNew splits it again at "^^". When
  // the first line alone fills the 100 bytes the mark is cut off, and the reader then puts the
  // whole text in the first line.
  const QString addr = Str_CutByte(RcptCell(g, 37, 4) + QStringLiteral("^^") + RcptCell(g, 38, 4), 100);
  // The order must match the column lists below. Day and serial stand last because they close the
  // INSERT list and also form the WHERE of the UPDATE, so one list serves both.
  const QVariantList values = {RcptStored(chart),
                               RcptStored(RcptCell(g, 7, 4)),
                               RcptStored(RcptCell(g, 7, 5)),
                               RcptStored(RcptCell(g, 9, 6)),
                               RcptStored(RcptCell(g, 9, 3)),
                               QStringLiteral("3^") + number,
                               RcptStored(RcptCell(g, 36, 4)),
                               RcptStored(RcptCell(g, 36, 7)),
                               RcptStored(addr),
                               RcptStored(RcptCell(g, 37, 8)),
                               Clock_Today().toString(QStringLiteral("yyyy-MM-dd")),
                               day,
                               *serial};
  const QString sql =
      exists ? QStringLiteral("UPDATE Incmnh SET hpno = ?, hpnm = ?, hseday = ?, hprm = ?, hpart = ?, HNo = ?, hbno = ?, "
                              "hbnm = ?, hbaddr = ?, hdnm = ?, hday = ? WHERE HDate = ? AND HCount = ?")
             : QStringLiteral("INSERT INTO Incmnh (hpno, hpnm, hseday, hprm, hpart, HNo, hbno, hbnm, hbaddr, hdnm, hday, "
                              "HDate, HCount) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
  if (!db->Exec(sql, values, &e)) return RcptFail(*db, e, err);
  // a moved bill carries its new number before its items are gathered
  if (*moved) g.SetText(9, 7, Str_CenterPad(number, 37));
  if (!RcptItemsIn(*db, QStringLiteral("main"), g, day, *serial, &e)) return RcptFail(*db, e, err);
  if (!db->Commit(&e)) return RcptFail(*db, e, err);
  return true;
}

// Unlike DrgReceipt_Write this keeps the day and can change only the serial. It does not look for
// another receipt of the stay: a number held by a receipt that is not this one makes it take the
// day's next serial.
bool DrgReceipt_WriteOlder(Spread& m0, const Spread& m1, const QDate& date, int32_t* serial, bool resave, bool* moved,
                           QString* err) {
  *moved = false;
  auto db = RcptOpen(err);
  if (!db) return false;
  DbError e;
  const QString day = RcptDay(date);
  // Kept because serial may move on, and the number in the form is compared with the one first
  // shown.
  const int32_t shown = *serial;
  // the number is taken inside the write: the one shown was only read when the bill was filled
  if (!db->Begin(&e)) return RcptFail(*db, e, err);
  bool exists = false;
  {
    Query q(*db, QStringLiteral("SELECT HNo, hpno, hday FROM Incmnh WHERE HDate = ? AND HCount = ?"));
    q.BindAll({day, *serial});
    if (q.Next()) {
      // only the older-form receipt read from (or saved under) this number is written again: same
      // patient, no kind mark, no item but the older form's, not the settlement's header (no date
      // written, no item); any other receipt keeps its number
      bool own = resave && !Trim(q.Value(0).toString()).contains(QLatin1Char('^')) &&
                 Trim(q.Value(1).toString()) == RcptCell(m0, 6, 2);
      const bool undated = Trim(q.Value(2).toString()).isEmpty();
      if (own) {
        // One item outside 51 to 67 shows another kind of receipt; writing here would delete it,
        // since all items under the number are removed below.
        const QVariant foreign = db->Scalar(QStringLiteral("SELECT COUNT(*) FROM Incmnb WHERE bDate = ? AND bcount = ? "
                                                           "AND (bno < 51 OR bno > 67)"),
                                            {day, *serial}, &e);
        if (e.Failed()) return RcptFail(*db, e, err);
        own = foreign.toLongLong() == 0;
      }
      // A blank writing date alone does not settle it: with at least one item the row is still an
      // older-form receipt.
      if (own && undated) {
        const QVariant items =
            db->Scalar(QStringLiteral("SELECT COUNT(*) FROM Incmnb WHERE bDate = ? AND bcount = ?"), {day, *serial}, &e);
        if (e.Failed()) return RcptFail(*db, e, err);
        own = items.toLongLong() > 0;
      }
      if (own) {
        exists = true;
      } else if (!Serial_MoveOn(*db, day, serial, &e)) {
        return RcptFail(*db, e, err);
      } else {
        *moved = true;
      }
    } else if (q.Error().Failed()) {
      return RcptFail(*db, q.Error(), err);
    }
  }
  // A number without a row arrives here unchanged and leads to an INSERT.
  if (!Serial_Fits(*db, *serial, err)) return false;
  // the form's number follows the number taken when it was blank or the one shown
  const QString typed = RcptCell(m0, 1, 2);
  const QString number = Ys_ReceiptNo(date, *serial);
  // A number typed by hand stays in HNo even when the serial moves; the row's key is the day and
  // serial, not this text.
  if (typed.isEmpty() || typed == Ys_ReceiptNo(date, shown)) m0.SetText(1, 2, number);
  QVariantList values;
  // Rows 1 to 10 of the form are in the column order of both statements, and DrgReceipt_ReadOlder
  // selects the same order. A change to one needs the others changed too.
  for (int r : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) values << RcptStored(RcptCell(m0, r, 2));
  values << Clock_Today().toString(QStringLiteral("yyyy-MM-dd")) << day << *serial;
  const QString sql =
      !exists
          ? QStringLiteral("INSERT INTO Incmnh (HNo, hbno, hbaddr, hbnm, hdnm, hpno, hpnm, hprm, hpart, hseday, hday, HDate, "
                           "HCount) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
          : QStringLiteral("UPDATE Incmnh SET HNo = ?, hbno = ?, hbaddr = ?, hbnm = ?, hdnm = ?, hpno = ?, hpnm = ?, hprm = ?, "
                           "hpart = ?, hseday = ?, hday = ? WHERE HDate = ? AND HCount = ?");
  if (!db->Exec(sql, values, &e)) return RcptFail(*db, e, err);
  // Clears the old items in one go, so rows that are zero this time leave nothing behind. It can
  // be this broad because an existing row has passed the check for foreign items.
  if (!db->Exec(QStringLiteral("DELETE FROM Incmnb WHERE bDate = ? AND bcount = ?"), {day, *serial}, &e))
    return RcptFail(*db, e, err);
  const auto amount = [](const Spread& s, int r, int c) { return double(CLng(DrgMoney_Amount(s.GetText(r, c)).ToDouble())); };
  // Items 51 to 53 are rows 11 to 13 of m0; 54 to 60 are rows 2 to 8 of m1 in column 2, and 61 to
  // 67 the same rows in column 4. Item 58, for example, is row 6, the first whose caption in
  // column 1 is stored with the amount.
  for (int bno = 51; bno <= 67; ++bno) {
    double v = 0;
    QString text;
    if (bno <= 53) {
      v = amount(m0, bno - 40, 2);
    } else if (bno <= 60) {
      v = amount(m1, bno - 52, 2);
      if (bno >= 58) text = RcptCell(m1, bno - 52, 1);
    } else {
      v = amount(m1, bno - 59, 4);
    }
    // Zero and negative amounts are left out, and with them the caption of rows 6 to 8.
    if (v <= 0) continue;
    if (!db->Exec(QStringLiteral("INSERT INTO Incmnb (bDate, bcount, bno, btext, bval) VALUES (?, ?, ?, ?, ?)"),
                  {day, *serial, bno, RcptStored(text), RcptValue(v)}, &e))
      return RcptFail(*db, e, err);
  }
  if (!db->Commit(&e)) return RcptFail(*db, e, err);
  return true;
}

// Fills the day's list record and hands the payment to Stay_BookReceipt. Returns 0 when booked, 1
// when the stay was settled or booked elsewhere, 2 when the booking failed. On any result but 0
// the receipt grid shows its former figures again.
int DrgList_Write(const QString& ymd, const DrgListRow& row, QString* msg, StayBooked* booked) {
  // The waiting list has one database a year: 20080315 goes to the file 2008.mdb.
  const QString path = Setting_WaitingDb() + ymd.left(4) + QStringLiteral(".mdb");
  const QString code = Trim(row.chartNo);
  const QString key = ymd + code;
  // Rec_List is shared by the program and only part of it is set below, so after a failed read it
  // is cleared rather than left with another record's values.
  if (!Find_Data(19, key, path, 1) && Data_Err.Failed()) Clear_Data(19);
  Rec_List.Key = key;
  Rec_List.code = RcptStored(code);
  Rec_List.YMD = ymd;
  Rec_List.Id = RcptStored(Trim(row.id));
  Rec_List.Nm = RcptStored(Trim(row.name));
  Rec_List.gb[1] = 7;
  Rec_List.gb[2] = List_DeptPlace(int(Setting_DepartmentNo()));  // the list place, as every list writer stores it
  Rec_List.gb[3] = 8;
  Rec_List.gb[5] = int16_t(Setting_RoomNo());
  Rec_List.Tme = Clock_Now().toString(QStringLiteral("HH:mm:ss"));
  Rec_List.TPrice = int32_t(row.tprice);
  Rec_List.TotPrice = int32_t(row.totprice);
  Rec_List.BPrice = int32_t(row.bprice);
  Rec_List.CPrice = int32_t(row.cprice);
  Rec_List.BiPrice = int32_t(row.biprice);
  Rec_List.SPrice = int32_t(row.sprice);
  Rec_List.sw[1] = 9;
  Rec_List.tn[2] = 1;
  Rec_List.SHPrice = int32_t(row.shprice);
  // Without the parts the two fields keep what the record held.
  if (row.withParts) {
    Rec_List.SHPrice_CH = int32_t(row.shpriceCh);
    Rec_List.SHPrice_CD = int32_t(row.shpriceCd);
  }
  StayBooking b;
  b.chartNo = code;
  b.name = Trim(row.name);
  b.column = row.stayColumn;
  b.ymd = ymd;
  b.amount = row.sprice;
  b.receiptDate = row.receiptDate;
  b.receiptSerial = row.receiptSerial;
  // What had been paid when the bill was read; the booking's present figure is measured against it
  // below.
  b.paidRead = row.paidRead;
  Spread* g = row.receipt;
  // the figures the receipt shows before the write, for a write that does not commit
  const QString before[3] = {g ? g->GetText(15, 8) : QString(), g ? g->GetText(19, 8) : QString(),
                             g ? g->GetText(20, 8) : QString()};
  // Without a grid or a stored receipt there are no items to correct, and the booking runs alone.
  // The callback captures local variables by reference, which holds because Stay_BookReceipt is
  // called before this function returns.
  if (g && row.receiptSerial > 0) {
    b.followPath = Receipt_DbPath();
    b.follow = [&](Database& db, const QString& schema, const StayBooked& now, DbError* e) {
      // Nothing was paid in between, so the stored items already agree with the booking.
      if (!now.adjusted) return true;
      const QString day = RcptDay(row.receiptDate);
      // The number alone is not enough: the row must still be a newer-form receipt of this
      // patient, or the items would be written to a receipt that has taken its place.
      const QVariant own = db.Scalar(QStringLiteral("SELECT 1 FROM ") + schema +
                                         QStringLiteral(".Incmnh WHERE HDate = ? AND HCount = ? AND trim(HNo) LIKE '3^%' "
                                                        "AND trim(hpno) = ?"),
                                     {day, row.receiptSerial, code}, e);
      if (e->Failed()) return false;
      if (own.isNull()) {
        // the receipt is gone (deleted at another desk): nothing is booked for it
        e->code = 1;
        e->text = QStringLiteral("영수증 ") + Ys_ReceiptNo(row.receiptDate, row.receiptSerial) +
                  QStringLiteral("이 영수증 데이타베이스에 없습니다.\n\n수납리스트에 기록하지 않았습니다.");
        return false;
      }
      // another desk's payment meanwhile: paid before grows by it, the cash part and the amount received
      // shrink by it, as the visit row's
      const auto whole = [g](int r) { return int64_t(CLng(DrgMoney_Amount(g->GetText(r, 8)).ToDouble())); };
      // With 10,000 paid when read and 30,000 now, delta is 20,000: row 15 grows by it, row 19
      // shrinks by it, and row 20 takes the amount the booking arrived at.
      const int64_t delta = now.paidNow - row.paidRead;
      g->SetText(15, 8, QString::number(whole(15) + delta));
      g->SetText(19, 8, QString::number(whole(19) - delta));
      g->SetText(20, 8, QString::number(now.amount));
      // Its failure is returned to the booking, so the corrected items and the payment stand or
      // fall together.
      return RcptItemsIn(db, schema, *g, day, row.receiptSerial, e);
    };
  }
  const BookResult r = Stay_BookReceipt(b, msg, booked);
  // Covers a refused booking as well as a failed one, since the callback may have changed the
  // cells before the write was given up.
  if (r != BookResult::Booked && g) {
    g->SetText(15, 8, before[0]);
    g->SetText(19, 8, before[1]);
    g->SetText(20, 8, before[2]);
  }
  switch (r) {
    case BookResult::Booked: return 0;
    case BookResult::Settled:
    case BookResult::BookedElsewhere: return 1;
    case BookResult::Failed: break;
  }
  return 2;
}

// Lists one patient's receipts or those of a range of days, both ends included. The grid is
// emptied only once the query stands, so a false return leaves the old list on screen.
bool DrgReceipt_ListFill(Spread& list, bool personal, const QString& chartNo, const QDate& from, const QDate& to) {
  auto db = Database::Open(Receipt_DbPath(), Database::ReadOnly);
  if (!db) return false;
  // the outpatient settlement's header (no kind, no date written, no item) is no DRG receipt
  const QString cols = QStringLiteral(
      "SELECT HDate, HCount, HNo, hpno, hpnm, hgb, trim(ifnull(hday, '')) = '' AND NOT EXISTS (SELECT 1 FROM Incmnb b "
      "WHERE b.bDate = Incmnh.HDate AND b.bcount = Incmnh.HCount) FROM Incmnh ");
  Query q(*db, personal ? cols + QStringLiteral("WHERE trim(hpno) = ? ORDER BY HNo DESC")
                        : cols + QStringLiteral("WHERE HDate >= ? AND HDate <= ? ORDER BY HDate DESC, HCount DESC"));
  if (!q.Ok()) return false;
  if (personal)
    q.BindAll({Trim(chartNo)});
  else
    q.BindAll({RcptDay(from), RcptDay(to)});
  list.SetMaxRows(0);
  while (q.Next()) {
    const QString hno = Trim(q.Value(2).toString());
    // Marks 1^ and 2^ are other kinds of receipt; what remains is "3^" and the unmarked older
    // form.
    if (hno.startsWith(QLatin1String("1^")) || hno.startsWith(QLatin1String("2^"))) continue;
    // The seventh column is the query's own test for a header with neither writing date nor items.
    // It matters for unmarked rows only, as a "3^" row is listed even when empty.
    if (!hno.startsWith(QLatin1String("3^")) && q.Value(6).toLongLong() != 0) continue;
    const QDate d = QDate::fromString(q.Value(0).toString().left(10), QStringLiteral("yyyy-MM-dd"));
    const int r = list.MaxRows() + 1;
    list.SetMaxRows(r);
    // Day and three-digit serial make the shown number: serial 7 of 15 March 2008 reads
    // 20080315-007.
    list.SetText(r, 1, d.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('-') +
                           Right(QStringLiteral("000") + QString::number(q.Value(1).toLongLong()), 3));
    list.SetText(r, 2, Trim(q.Value(3).toString()));
    list.SetText(r, 3, Trim(q.Value(4).toString()));
    // Column 4 tells the two forms apart: "1" for the newer, which DrgReceipt_ReadNew reads, and
    // blank for the older.
    list.SetText(r, 4, hno.startsWith(QLatin1String("3^")) ? QStringLiteral("1") : QString());
    list.SetText(r, 5, Val(Trim(q.Value(5).toString())) == 10 ? QStringLiteral("현금") : QString());
  }
  return true;
}

// Shows a renamed department under its present name. A match anywhere in the text replaces the
// whole of it. The stored row is not touched, but saving the form again stores the new name.
QString DrgReceipt_Department(const QString& stored) {
  if (stored.contains(QStringLiteral("진단방사선과"))) return QStringLiteral("영상의학과");
  if (App_Build != AppBuild::Qel_RER3_200803 && stored.contains(QStringLiteral("소아과"))) return QStringLiteral("소아청소년과");
  return stored;
}

// Fills the form from a stored "3^" receipt, and returns false before touching the grid when there
// is none. Only cells with a stored item are set, so the grid must be blank beforehand or an
// earlier bill's figures stay in it.
bool DrgReceipt_ReadNew(Spread& g, const QDate& date, int32_t serial) {
  auto db = Database::Open(Receipt_DbPath(), Database::ReadOnly);
  if (!db) return false;
  const QString day = RcptDay(date);
  Query h(*db, QStringLiteral("SELECT hpno, hpnm, hseday, hpart, hprm, HNo, hbno, hbnm, hbaddr, hdnm, hday FROM Incmnh "
                              "WHERE HDate = ? AND HCount = ? AND HNo LIKE '3^%'"));
  h.BindAll({day, serial});
  if (!h.Next()) return false;
  const auto v = [&h](int i) { return Trim(h.Value(i).toString()); };
  g.SetText(7, 2, Str_CenterPad(v(0), 20));
  g.SetText(7, 4, Str_CenterPad(v(1), 13));
  g.SetText(7, 5, Str_CenterPad(v(2), 35));
  g.SetText(9, 3, DrgReceipt_Department(v(3)));
  g.SetText(9, 6, Str_CenterPad(v(4), 23));
  // Mid counts from 1, so starting at 3 drops the "3^" mark.
  g.SetText(9, 7, Str_CenterPad(Trim(Mid(v(5), 3)), 37));
  g.SetText(36, 4, QLatin1Char(' ') + v(6));
  g.SetText(36, 7, QLatin1Char(' ') + v(7));
  const QString addr = v(8);
  const int split = int(addr.indexOf(QStringLiteral("^^")));
  if (split >= 0) {
    g.SetText(37, 4, QLatin1Char(' ') + addr.left(split));
    g.SetText(38, 4, QLatin1Char(' ') + addr.mid(split + 2));
  } else {
    // No mark means a single line or one cut at 100 bytes; row 38 is then left as it is.
    g.SetText(37, 4, QLatin1Char(' ') + addr);
  }
  g.SetText(37, 8, QLatin1Char(' ') + v(9));
  const QDate issued = QDate::fromString(v(10).left(10), QStringLiteral("yyyy-MM-dd"));
  // A writing date that cannot be read as a date is shown as it is stored.
  g.SetText(39, 5, QStringLiteral("    ") + (issued.isValid() ? issued.toString(QStringLiteral("yyyy 년   MM 월  dd 일")) : v(10)));

  Query b(*db, QStringLiteral("SELECT bno, btext, bval FROM Incmnb WHERE bDate = ? AND bcount = ?"));
  b.BindAll({day, serial});
  while (b.Next()) {
    if (b.Value(0).isNull()) continue;
    const int bno = b.Value(0).toInt();
    const QString text = Trim(b.Value(1).toString());
    // A null amount gives a blank cell, while a stored 0 goes through the money format.
    const QString val = b.Value(2).isNull() ? QString() : DrgMoney_Text(Currency::FromDouble(b.Value(2).toDouble()));
    // Most item numbers carry their row: 111 to 132 are rows 11 to 32 with name and amount, 133 to
    // 135 rows 33 to 35 with the amount alone, and 211 to 233 rows 11 to 33 of column 6.
    if (bno >= 111 && bno <= 132) {
      g.SetText(bno - 100, 3, text);
      g.SetText(bno - 100, 5, val);
    } else if (bno >= 133 && bno <= 135) {
      g.SetText(bno - 100, 5, val);
    } else if (bno >= 211 && bno <= 233) {
      g.SetText(bno - 200, 6, val);
    } else if (bno >= 311 && bno <= 314) {
      // Column 8 has gaps, so these four rows are listed. Items 313 and 314 fall on rows 15 and 20
      // and item 333 on row 19, the three figures DrgList_Write corrects.
      static const int rows[] = {11, 13, 15, 20};
      g.SetText(rows[bno - 311], 8, val);
    } else if (bno >= 331 && bno <= 333) {
      g.SetText(bno - 314, 8, val);
    } else if (bno >= 341 && bno <= 343) {
      g.SetText(bno - 320, 8, text);
    } else if (bno == 401 || bno == 402) {
      g.SetText(9, bno - 397, QLatin1Char(' ') + text);
    } else if (bno == 403) {
      g.SetText(7, 7, QString(9, QLatin1Char(' ')) + text);
    } else if (bno >= 520 && bno <= 528) {
      // the free-use lines where the shared item table (Receipt_BnoCell) keeps them: rows 25 to 33
      ReceiptCell cell;
      Receipt_BnoCell(bno, &cell);
      // This lookup is the only use of the shared table here; its result is not tested, so the
      // range above must stay within the numbers the table knows.
      g.SetText(cell.row, 7, QLatin1Char(' ') + text);
    } else if ((bno == 534 || bno == 535) && !val.isEmpty()) {
      // Rows 22 and 23 also hold the texts of items 342 and 343; skipping an empty amount keeps it
      // from blanking them.
      g.SetText(bno == 534 ? 23 : 22, 8, val);
    }
  }
  return true;
}

// Reads an older-form receipt back into its two grids. The join returns nothing for a header
// without items, so such a receipt gives false and both grids stay as they were. As in
// DrgReceipt_ReadNew, cells without a stored item are not cleared.
bool DrgReceipt_ReadOlder(Spread& m0, Spread& m1, const QDate& date, int32_t serial) {
  auto db = Database::Open(Receipt_DbPath(), Database::ReadOnly);
  if (!db) return false;
  const QString day = RcptDay(date);
  Query q(*db, QStringLiteral("SELECT h.HNo, h.hbno, h.hbaddr, h.hbnm, h.hdnm, h.hpno, h.hpnm, h.hprm, h.hpart, h.hseday, "
                              "b.bno, b.btext, b.bval FROM Incmnh h JOIN Incmnb b ON b.bDate = h.HDate AND b.bcount = "
                              "h.HCount WHERE h.HDate = ? AND h.HCount = ?"));
  q.BindAll({day, serial});
  bool any = false;
  while (q.Next()) {
    // The join repeats the header with each item, so it is taken from the first row only.
    if (!any) {
      for (int i = 0; i < 10; ++i) {
        const QString t = Trim(q.Value(i).toString());
        // Index 8 is hpart, the department, the one header field shown under its present name.
        m0.SetText(i + 1, 2, i == 8 ? DrgReceipt_Department(t) : t);
      }
      any = true;
    }
    const int bno = q.Value(10).toInt();
    const QString val = DrgMoney_Text(Currency::FromDouble(q.Value(12).toDouble()));
    // The reverse of the row mapping in DrgReceipt_WriteOlder; the two must change together. Item
    // numbers outside 51 to 67 are passed over.
    if (bno >= 51 && bno <= 53) {
      m0.SetText(bno - 40, 2, val);
    } else if (bno >= 54 && bno <= 60) {
      m1.SetText(bno - 52, 2, val);
      if (bno >= 58) m1.SetText(bno - 52, 1, Trim(q.Value(11).toString()));
    } else if (bno >= 61 && bno <= 67) {
      m1.SetText(bno - 59, 4, val);
    }
  }
  return any;
}

}  // namespace qel
