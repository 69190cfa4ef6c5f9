#include "core/receipt_writer.h"

#include <QFileInfo>

#include "core/grid_helpers.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "platform/win/path_local.h"
#include "core/setting_names.h"

namespace qel {
namespace {

QString Cell(Spread& g, int row, int col) { return Trim(Sp_GetText(g, int16_t(row), int16_t(col))); }

// The cell's number (thousands commas allowed); a cell that holds no number counts 0.
double Number(Spread& g, int row, int col) { return To_Double(Cell(g, row, col)); }
double Amount(Spread& g, int row, int col) { return double(CLng(Number(g, row, col))); }

// Blank texts are stored as one blank, as every reader trims.
QString Stored(const QString& text) { return text.isEmpty() ? QStringLiteral(" ") : text; }

// Ends a transaction: committed when every step since its start went well, otherwise rolled back
// with the error shown.
bool Finish(Database& db, bool ok, const DbError& e) {
  DbError commitErr;
  if (ok && db.Commit(&commitErr)) return true;
  db.Rollback();
  Msg_Box(ok ? commitErr.text : e.text);
  return false;
}

}  // namespace

bool Receipt_BnoCell(int bno, ReceiptCell* c) {
  *c = ReceiptCell{};
  if (bno >= 111 && bno <= 135) {
    *c = {bno - 100, 5, false, bno <= 132 ? 3 : 0};
  } else if (bno >= 211 && bno <= 233) {
    *c = {bno - 200, 6};
  } else if (bno >= 311 && bno <= 314) {
    static const int kRows[] = {11, 13, 15, 20};
    *c = {kRows[bno - 311], 8};
  } else if (bno >= 331 && bno <= 333) {
    *c = {bno - 314, 8};
  } else if (bno >= 341 && bno <= 343) {
    *c = {bno - 320, 8, true};
  } else if (bno == 401 || bno == 402) {
    *c = {9, bno - 397, true};
  } else if (bno == 403) {
    *c = {7, 7, true};
  } else if (bno >= 520 && bno <= 528) {
    *c = {bno - 495, 7, true};
  } else if (bno == 534 || bno == 535) {
    *c = {bno == 534 ? 23 : 22, 8};
  } else {
    return false;
  }
  return true;
}

std::vector<ReceiptItem> Incm_Items(Spread& g) {
  std::vector<ReceiptItem> out;
  auto add = [&](int bno, const QString& text, double val) { out.push_back({int16_t(bno), text, val}); };
  for (int bno = 111; bno <= 132; ++bno) {
    const int r = bno - 100;
    const double covered = Amount(g, r, 5);
    // a fee line keeps its title while either amount is there
    add(bno, covered == 0 && Amount(g, r, 6) == 0 ? QString() : Cell(g, r, 3), covered);
  }
  for (int bno = 133; bno <= 135; ++bno) {
    const int r = bno - 100;
    const double v = Amount(g, r, 5);
    add(bno, v == 0 ? QString() : Cell(g, r, 2), v);
  }
  for (int bno = 211; bno <= 233; ++bno) add(bno, QString(), Amount(g, bno - 200, 6));
  static const int kTotals[] = {11, 13, 15, 20};
  for (int k = 0; k < 4; ++k) add(311 + k, QString(), Number(g, kTotals[k], 8));
  for (int k = 0; k < 3; ++k) add(331 + k, QString(), Amount(g, 17 + k, 8));
  for (int k = 0; k < 3; ++k) add(341 + k, Cell(g, 21 + k, 8), 0);
  add(401, Cell(g, 9, 4), 0);
  add(402, Cell(g, 9, 5), 0);
  add(403, Cell(g, 7, 7), 0);
  for (int k = 0; k < 9; ++k) add(520 + k, Trim(Str_CutByte(Cell(g, 25 + k, 7), 50)), 0);
  for (int bno = 529; bno <= 535; ++bno) add(bno, QString(), 0);
  return out;
}

namespace {

// Writes the receipt's header and items under (day, serial) inside the open transaction; a header of
// the other kind under that key leaves everything as it was (false, *otherKind set).
bool Incm_WriteIn(Database& db, Spread& g, const QString& day, int32_t serial, const QString& kindMark, DbError& e,
                  bool* otherKind, QString* otherHno = nullptr) {
  *otherKind = false;
  bool exists = false;
  {
    Query q(db, QStringLiteral("SELECT HNo, hpno FROM Incmnh WHERE HDate = ? AND HCount = ?"));
    q.BindAll({day, serial});
    if (q.Next()) {
      exists = true;
      const QString hno = Trim(q.Value(0).toString());
      // the settlement's header of the same patient (no kind mark) is the one outpatient receipt
      // the ledger issues again under its number
      const bool settlementOwn = kindMark == QLatin1String("1^") && !hno.contains(QLatin1Char('^')) &&
                                 Trim(q.Value(1).toString()) == Cell(g, 7, 2) && !Cell(g, 7, 2).isEmpty();
      if (hno.left(2) != kindMark && !settlementOwn) {
        *otherKind = true;
        if (otherHno) *otherHno = Trim(q.Value(0).toString());
        return false;
      }
    } else if (q.Error().Failed()) {
      e = q.Error();
      return false;
    }
  }
  QString addr = Cell(g, 37, 4) + QStringLiteral("^^") + Cell(g, 38, 4);
  addr = Str_CutByte(addr, 100);
  const QVariantList values = {Stored(Cell(g, 7, 2)),  Stored(Cell(g, 7, 4)),  Stored(Cell(g, 7, 5)),
                               Stored(Cell(g, 9, 6)),  Stored(Cell(g, 9, 3)),  kindMark + Cell(g, 9, 7),
                               Stored(Cell(g, 36, 4)), Stored(Cell(g, 36, 7)), Stored(addr),
                               Stored(Cell(g, 37, 8)), Clock_Today().toString(QStringLiteral("yyyy-MM-dd")),
                               day,                    serial};
  const QString sql =
      exists ? QStringLiteral("UPDATE Incmnh SET hpno = ?, hpnm = ?, hseday = ?, hprm = ?, hpart = ?, HNo = ?, "
                              "hbno = ?, hbnm = ?, hbaddr = ?, hdnm = ?, hday = ? WHERE HDate = ? AND HCount = ?")
             : QStringLiteral("INSERT INTO Incmnh (hpno, hpnm, hseday, hprm, hpart, HNo, hbno, hbnm, hbaddr, hdnm, "
                              "hday, HDate, HCount) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
  bool ok = db.Exec(sql, values, &e);
  for (const ReceiptItem& it : Incm_Items(g)) {
    if (!ok) break;
    const QVariantList key = {day, serial, it.bno};
    if (it.bval == 0 && Trim(it.btext).isEmpty()) {
      ok = db.Exec(QStringLiteral("DELETE FROM Incmnb WHERE bDate = ? AND bcount = ? AND bno = ?"), key, &e);
      continue;
    }
    const QVariant have =
        db.Scalar(QStringLiteral("SELECT 1 FROM Incmnb WHERE bDate = ? AND bcount = ? AND bno = ?"), key, &e);
    ok = !e.Failed();
    if (!ok) break;
    const QVariant val = it.bval == double(qint64(it.bval)) ? QVariant(qint64(it.bval)) : QVariant(it.bval);
    ok = have.isNull()
             ? db.Exec(QStringLiteral("INSERT INTO Incmnb (btext, bval, bDate, bcount, bno) VALUES (?, ?, ?, ?, ?)"),
                       {Stored(it.btext), val, day, serial, it.bno}, &e)
             : db.Exec(QStringLiteral("UPDATE Incmnb SET btext = ?, bval = ? WHERE bDate = ? AND bcount = ? AND bno = ?"),
                       {Stored(it.btext), val, day, serial, it.bno}, &e);
  }
  return ok;
}

// The receipt database opened for writing (older installations get the receipt tables; a clinic
// without the file gets one at the current schema); null after its message.
std::unique_ptr<Database> Incm_Open(bool create) {
  const QString path = Setting_ReceiptScreenDb();
  DbError e;
  if (create && !QFileInfo::exists(Path_Local(path + ".mdb"))) Schema_Create(SchemaFamily::Receipt, path, &e);
  Schema_Apply(SchemaFamily::Receipt, path, nullptr, QStringLiteral("Create_Incmn"));
  auto db = Database::Open(path + ".mdb", Database::ReadWrite, &e);
  if (!db) {
    Msg_Box(e.text.isEmpty() ? path + ".mdb" : e.text + "\n(" + path + ".mdb)");
    return nullptr;
  }
  db->SetBusyTimeout(5000);
  return db;
}

}  // namespace

QString Incm_OtherKindText(const QDate& date, int32_t serial, const QString& storedHno) {
  const QString number = date.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('-') +
                         QStringLiteral("%1").arg(serial, 3, 10, QLatin1Char('0'));
  const QString kindMark = Trim(storedHno).left(2);
  const QString other = kindMark == QLatin1String("1^")   ? QStringLiteral("외래 영수증")
                        : kindMark == QLatin1String("2^") ? QStringLiteral("입원 영수증")
                                                          : QStringLiteral("다른 영수증");
  return QStringLiteral("영수증번호 ") + number + QStringLiteral("에는 이미 ") + other +
         QStringLiteral("이 저장되어 있습니다.\n\n이 영수증은 저장하지 않았습니다.");
}

bool Incm_Write(Spread& g, const QDate& date, int32_t serial, int16_t kind) { return Incm_Write(g, date, serial, kind, {}); }

bool Incm_Write(Spread& g, const QDate& date, int32_t serial, int16_t kind, const Incm_Check& check) {
  auto db = Incm_Open(false);
  if (!db) return false;
  DbError e;
  // header and items in one transaction: a receipt is stored whole or not at all
  if (!db->Begin(&e)) {
    Msg_Box(e.text);
    return false;
  }
  if (check && !check(*db)) {
    db->Rollback();
    return false;
  }
  bool otherKind = false;
  QString otherHno;
  const bool ok = Incm_WriteIn(*db, g, date.toString(QStringLiteral("yyyy-MM-dd")), serial,
                               QString::number(kind) + '^', e, &otherKind, &otherHno);
  if (otherKind) {
    // the receipt of the other window under this key stays as it is, and the clerk learns why
    // this one was not stored
    db->Rollback();
    Msg_Box(Incm_OtherKindText(date, serial, otherHno), vbExclamation, QStringLiteral("영수증 저장"));
    return false;
  }
  return Finish(*db, ok, e);
}

int32_t Incm_WriteNew(Spread& g, const QDate& date, int32_t shown, int16_t kind,
                      const std::function<void(int32_t)>& renumber, const Incm_StoredFinder& stored,
                      const Incm_Beside& beside) {
  auto db = Incm_Open(true);
  if (!db) return 0;
  DbError e;
  if (beside.run) {
    // attached before the transaction begins: SQLite commits both files or neither
    if (!QFileInfo::exists(Path_Local(beside.path)) ||
        !db->Exec(QStringLiteral("ATTACH DATABASE ? AS beside"), {Path_Local(beside.path)}, &e)) {
      Msg_Box(beside.path + QStringLiteral("\n") + e.text);
      return 0;
    }
  }
  bool abandoned = false;
  const auto besideRun = [&](const QDate& d, int32_t s) {
    if (!beside.run) return true;
    if (beside.run(*db, QStringLiteral("beside"), d, s, &e)) return true;
    abandoned = !e.Failed();
    return false;
  };
  const auto finish = [&](bool ok) {
    if (abandoned) {
      db->Rollback();
      return false;
    }
    return Finish(*db, ok, e);
  };
  // the number is taken and the whole receipt written in one transaction: no bare header is ever left
  if (!db->Begin(&e)) {
    Msg_Box(e.text);
    return 0;
  }
  QDate storedDate;
  int32_t storedSerial = 0;
  if (stored && stored(*db, &storedDate, &storedSerial) && storedDate.isValid() && storedSerial > 0) {
    // the same receipt again: under its own number, inside the lock that keeps a second desk from
    // storing it anew meanwhile
    bool otherKind = false;
    const bool ok = Incm_WriteIn(*db, g, storedDate.toString(QStringLiteral("yyyy-MM-dd")), storedSerial,
                                 QString::number(kind) + '^', e, &otherKind) &&
                    besideRun(storedDate, storedSerial);
    return finish(ok) ? storedSerial : 0;
  }
  const QString day = date.toString(QStringLiteral("yyyy-MM-dd"));
  int32_t serial = shown < 1 ? 1 : shown;
  const QVariant used =
      db->Scalar(QStringLiteral("SELECT 1 FROM Incmnh WHERE HDate = ? AND HCount = ?"), {day, serial}, &e);
  bool ok = !e.Failed();
  if (ok && !used.isNull()) {
    const QVariant max = db->Scalar(QStringLiteral("SELECT MAX(HCount) FROM Incmnh WHERE HDate = ?"), {day}, &e);
    ok = !e.Failed();
    serial = int32_t(max.toLongLong() + 1);
  }
  if (ok && serial > 999) {
    db->Rollback();
    Msg_Box(QStringLiteral("오늘 발행한 영수증이 999장을 넘어 영수증번호를 더 만들 수 없습니다."));
    return 0;
  }
  if (ok && serial != shown && renumber) renumber(serial);
  bool otherKind = false;
  ok = ok && Incm_WriteIn(*db, g, day, serial, QString::number(kind) + '^', e, &otherKind) && besideRun(date, serial);
  return finish(ok) ? serial : 0;
}

}  // namespace qel
