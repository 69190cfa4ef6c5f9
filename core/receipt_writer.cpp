#include "core/receipt_writer.h"

#include "core/grid_helpers.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"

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

bool Incm_Write(Spread& g, const QDate& date, int32_t serial, int16_t kind) {
  const QString path = Trim(Setup_Ary(249));
  DbError e;
  // a receipt database of an older installation may still lack the receipt tables
  Schema_Apply(SchemaFamily::Receipt, path, nullptr, QStringLiteral("Create_Incmn"));
  auto db = Database::Open(path + ".mdb", Database::ReadWrite, &e);
  if (!db) {
    Msg_Box(e.text.isEmpty() ? path + ".mdb" : e.text + "\n(" + path + ".mdb)");
    return false;
  }
  db->SetBusyTimeout(5000);
  const QString day = date.toString(QStringLiteral("yyyy-MM-dd"));
  const QString kindMark = QString::number(kind) + '^';

  // header and items in one transaction: a receipt is stored whole or not at all
  if (!db->Begin(&e)) {
    Msg_Box(e.text);
    return false;
  }
  bool ok = true;
  bool exists = false;
  {
    Query q(*db, QStringLiteral("SELECT HNo FROM Incmnh WHERE HDate = ? AND HCount = ?"));
    q.BindAll({day, serial});
    if (q.Next()) {
      exists = true;
      if (Trim(q.Value(0).toString()).left(2) != kindMark) {
        // the receipt of the other window under this key stays as it is
        db->Rollback();
        return false;
      }
    } else if (q.Error().Failed()) {
      ok = false;
      e = q.Error();
    }
  }
  if (ok) {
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
    ok = db->Exec(sql, values, &e);
  }

  for (const ReceiptItem& it : Incm_Items(g)) {
    if (!ok) break;
    const QVariantList key = {day, serial, it.bno};
    if (it.bval == 0 && Trim(it.btext).isEmpty()) {
      ok = db->Exec(QStringLiteral("DELETE FROM Incmnb WHERE bDate = ? AND bcount = ? AND bno = ?"), key, &e);
      continue;
    }
    const QVariant have =
        db->Scalar(QStringLiteral("SELECT 1 FROM Incmnb WHERE bDate = ? AND bcount = ? AND bno = ?"), key, &e);
    ok = !e.Failed();
    if (!ok) break;
    const QVariant val = it.bval == double(qint64(it.bval)) ? QVariant(qint64(it.bval)) : QVariant(it.bval);
    ok = have.isNull()
             ? db->Exec(QStringLiteral("INSERT INTO Incmnb (btext, bval, bDate, bcount, bno) VALUES (?, ?, ?, ?, ?)"),
                        {Stored(it.btext), val, day, serial, it.bno}, &e)
             : db->Exec(QStringLiteral("UPDATE Incmnb SET btext = ?, bval = ? WHERE bDate = ? AND bcount = ? AND bno = ?"),
                        {Stored(it.btext), val, day, serial, it.bno}, &e);
  }
  return Finish(*db, ok, e);
}

}  // namespace qel
