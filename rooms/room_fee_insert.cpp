/*
 * Writes the fee rows of a room's grid into the table medi and reads medi back into the grid and
 * into the fee and material lists. Room_Fees_Insert checks the date and all prices first, then
 * passes each row to Fee_WriteRow inside one transaction. A medi row keeps five dated slots with
 * slot 5 the newest; a new date moves the older slots down by one. The RoomFeeRoom passed in
 * decides classes, name splitting and dose, so the rooms share the same code. Medi_Ver decides
 * which class columns are used, for writing and for listing alike.
 */
#include "rooms/room_fee_insert.h"

#include <QDate>
#include <memory>

#include "core/settings.h"
#include "core/text_width.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "core/setting_names.h"

namespace qel {

namespace {

// Fifteen significant digits keep a large price in plain digits: 1234567 stays "1234567", where
// the default of six would give "1.23457e+06".
QString Fee_Num(double v) { return QString::number(v, 'g', 15); }

// The classes of the room: under layout 2 the dated columns of slot 5, else the row's own.
// "br%15" would be read as placeholder 15: the slot digit is appended instead
QString Fee_BrCol(int k) { return QStringLiteral("br") + QString::number(k) + (Medi_Ver == 2 ? QStringLiteral("5") : QString()); }

// One grid row with a code. price[0] to price[2] come from columns 5 to 7 and go to price15,
// price25 and price35; row is kept for the room's class1Of.
struct FeeLine {
  int row;
  QString code, name, ycode, dos;
  double price[3];
};

// One row under a savepoint of its own: a failing row is undone alone.
bool Fee_WriteRow(Database& db, Query& q, const FeeLine& l, const QString& date, const RoomFeeRoom& room) {
  // The first class comes from the most specific source the room has: a function of the code, then
  // a function of the grid row, then the fixed value.
  const int16_t c1 = room.class1OfCode ? room.class1OfCode(l.code) : room.class1Of ? room.class1Of(l.row) : room.class1;
  q.Reset();
  q.Bind(1, l.code);
  // q stays on the found row while the update is built: the slot shift below reads the old values
  // from it, so it must not be reset before then.
  const bool found = q.Next();
  if (!db.Exec(QStringLiteral("savepoint fee_row"))) return false;
  bool ok = true;
  if (found) {
    // The four classes are written whether or not the date changed.
    QStringList sets{Fee_BrCol(1) + "=?", Fee_BrCol(2) + "=?", Fee_BrCol(3) + "=?", Fee_BrCol(4) + "=?"};
    QVariantList args{c1, 0, room.class3, 1};
    // Only a date other than the stored one opens a new slot. Saving the same date again leaves
    // prices and slots alone, so a second press does not push the history down twice.
    if (Trim(q.Value(QStringLiteral("jk5")).toString()) != date) {
      // nmk5, nme5, price45 and price55 are not set, so slot 5 keeps them under the new date.
      sets << QStringLiteral("ycode5=?") << QStringLiteral("price15=?") << QStringLiteral("price25=?")
           << QStringLiteral("price35=?") << QStringLiteral("jk5=?");
      args << Trim(l.ycode) << l.price[0] << l.price[1] << l.price[2] << date;
      if (room.doseFromGrid) {
        sets << QStringLiteral("dos1=?") << QStringLiteral("day1=?") << QStringLiteral("age1=?");
        args << Trim(l.dos) << QStringLiteral("1") << QStringLiteral("100.00");
      }
      // slots 1 to 4 take slots 2 to 5 as they were; slot 1 is dropped
      for (int n = 1; n <= 4; ++n) {
        for (const char* f : {"jk", "nme", "nmk", "ycode"}) {
          sets << QStringLiteral("%1%2=?").arg(QLatin1String(f)).arg(n);
          args << q.Value(QStringLiteral("%1%2").arg(QLatin1String(f)).arg(n + 1));
        }
        for (int k = 1; k <= 5; ++k) {
          sets << QStringLiteral("price%1%2=?").arg(k).arg(n);
          // With k = 2 and n = 4, price24 takes the old price25. The values are bound as read
          // before the update, so the order of the assignments does not matter.
          args << q.Value(QStringLiteral("price%1%2").arg(k).arg(n + 1));
        }
      }
    }
    args << l.code;
    // Exactly one row must change. A code stored twice would change two, which counts as a failure
    // and is undone by the savepoint.
    ok = db.Exec(QStringLiteral("update medi set ") + sets.join(',') + QStringLiteral(" where code=?"), args) &&
         db.Changes() == 1;
  } else {
    QString nmk, nme;
    if (room.splitNames) {
      Room_FeeName_Split(l.name, nmk, nme);
    } else {
      nmk = nme = Trim(l.name);
    }
    const QString sp = QStringLiteral(" ");
    // cols and args grow side by side from here on: the nth value belongs to the nth column, so an
    // addition to one needs its partner in the same place in the other.
    QStringList cols{"code", "Unit", "Nc", "Fixs", "nmk5", "nme5", "ycode5", "price15", "price25", "price35",
                     "dos1", "day1", "age1", "jg1", "jk5", "tn1", "tn2"};
    QVariantList args{l.code, sp, 0, 0, nmk, nme, Trim(l.ycode), l.price[0], l.price[1], l.price[2]};
    // The grid's dose wins over newDose; a room with neither flag stores blanks in the three dose
    // columns.
    if (room.doseFromGrid) {
      args << Trim(l.dos) << QStringLiteral("1") << QStringLiteral("100.00");
    } else if (room.newDose) {
      args << QStringLiteral("1") << QStringLiteral("1") << QStringLiteral("100.00");
    } else {
      args << sp << sp << sp;
    }
    args << sp << date << 0 << 0;
    // The first four match what the update sets for a found row; br5 to br7 are written only when
    // the row is created.
    const int16_t classes[] = {c1, 0, room.class3, 1, 0, 0, 0};
    for (int k = 1; k <= 7; ++k) cols << Fee_BrCol(k), args << classes[k - 1];
    // Fills the slots with blanks and zeros, leaving out what is named above: slot 1 already has
    // its dose, day, age and jg, slot 5 its date, names, ycode and first three prices. No column
    // may be listed twice.
    for (int n = 1; n <= 5; ++n) {
      cols << QStringLiteral("pcode%1").arg(n) << QStringLiteral("dcode%1").arg(n) << QStringLiteral("tt%1").arg(n);
      args << sp << sp << sp;
      if (n >= 2) {
        for (const char* f : {"age", "dos", "day", "jg"}) cols << QStringLiteral("%1%2").arg(QLatin1String(f)).arg(n), args << sp;
      }
      if (n <= 4) {
        for (const char* f : {"jk", "nme", "nmk", "ycode"}) cols << QStringLiteral("%1%2").arg(QLatin1String(f)).arg(n), args << sp;
        for (int k = 1; k <= 5; ++k) cols << QStringLiteral("price%1%2").arg(k).arg(n), args << 0;
      } else {
        cols << QStringLiteral("price45") << QStringLiteral("price55");
        args << 0 << 0;
      }
    }
    QStringList marks;
    for (qsizetype i = 0; i < cols.size(); ++i) marks << QStringLiteral("?");
    ok = db.Exec(QStringLiteral("insert into medi (") + cols.join(',') + QStringLiteral(") values (") + marks.join(',') + ')',
                 args);
  }
  if (ok && db.Exec(QStringLiteral("release fee_row"))) return true;
  // Rolling back to a savepoint leaves it in place, so it is released as well; otherwise it would
  // stay open under the next row's savepoint.
  db.Exec(QStringLiteral("rollback to fee_row"));
  db.Exec(QStringLiteral("release fee_row"));
  return false;
}

}  // namespace

const RoomFeeRoom& Cast_FeeRoom() {
  // The values go by position, so they depend on the member order of RoomFeeRoom. 29 and 12 also
  // appear in the cast filter of Room_FeeLists_Load; a change here needs the same change there.
  static const RoomFeeRoom r{29, 12, nullptr, true, false, false, QStringLiteral("캐스트 기본수가 저장완료")};
  return r;
}

const RoomFeeRoom& Physio_FeeRoom() {
  // 24 and 7 likewise match the filter Room_FeeLists_Load uses when cast is false.
  static const RoomFeeRoom r{24, 7, nullptr, true, true, false, QStringLiteral("물리치료 기본수가 저장완료")};
  return r;
}

void Room_FeeName_Split(const QString& text, QString& nmk, QString& nme) {
  const QString t = Trim(text);
  const qsizetype paren = t.indexOf(QLatin1Char('('));
  // Without a bracket the whole text goes to nme and nmk is emptied; Fee_Lists_Fill then shows nme
  // whichever name is preferred.
  if (paren < 0) {
    nmk.clear();
    nme = t;
    return;
  }
  const qsizetype dash = t.indexOf(QLatin1Char('-'));
  nmk = Trim(t.left(paren));
  if (dash >= 0) nmk += Trim(t.mid(dash));
  nme = Trim(t.mid(paren + 1));
}

bool Room_FeePrice(const QString& cell, double& value) {
  QString t = Trim(cell);
  t.remove(QLatin1Char(','));
  value = 0;
  // An empty cell is a price of 0, not an error. "12,500" gives 12500, and text that is no number
  // gives false with value 0.
  if (t.isEmpty()) return true;
  bool ok = false;
  value = t.toDouble(&ok);
  if (!ok) value = 0;
  return ok;
}

RoomFeeResult Room_Fees_Insert(const Spread& grid, const RoomFeeRoom& room) {
  RoomFeeResult res;
  // The date in row 1 applies to all rows; column 9 of the other rows is not read.
  const QString date = Trim(grid.GetText(1, 9));
  // The length alone is not enough: "20240230" has eight digits but is no day and is refused.
  if (date.size() != 8 || !QDate::fromString(date, QStringLiteral("yyyyMMdd")).isValid()) {
    Msg_Box(QStringLiteral("1행의 적용일자를 yyyymmdd로 입력하세요."), vbExclamation, QStringLiteral("확인"));
    return res;
  }
  QList<FeeLine> lines;
  QStringList bad;
  for (int r = 1; r <= grid.MaxRows(); ++r) {
    FeeLine l{r, Trim(grid.GetText(r, 3)), grid.GetText(r, 2), grid.GetText(r, 4), grid.GetText(r, 8), {0, 0, 0}};
    // a row without a code names no item: adding it would put a blank code into the fee master
    if (l.code.isEmpty()) continue;
    for (int c = 5; c <= 7; ++c)
      if (!Room_FeePrice(grid.GetText(r, c), l.price[c - 5]))
        bad << QStringLiteral("%1행 %2열 \"%3\"").arg(r).arg(c).arg(Trim(grid.GetText(r, c)));
    lines.append(l);
  }
  // All bad cells are gathered first and shown together. One of them stops the whole run before
  // the database is opened, so no part of the grid is stored.
  if (!bad.isEmpty()) {
    Msg_Box(QStringLiteral("가격이 숫자가 아닙니다.\n") + bad.join('\n'), vbExclamation, QStringLiteral("확인"));
    return res;
  }
  DbError err;
  auto db = Database::Open(Db_Medi + QStringLiteral(".mdb"), Database::ReadWrite, &err);
  if (!db || !db->TableExists(QStringLiteral("medi"))) {
    Msg_Box(Db_Medi + QStringLiteral(".mdb\n") + (db ? QStringLiteral("medi 테이블이 없습니다.") : err.text), vbCritical);
    return res;
  }
  // one transaction with a savepoint per row: a failing row is undone alone, and the press does not
  // wait for the disk once per row
  Query seek(*db, QStringLiteral("select * from medi where code = ?"));
  if (!seek.Ok() || !db->Begin(&err)) {
    Msg_Box(Db_Medi + QStringLiteral(".mdb\n") + (seek.Ok() ? err.text : seek.Error().text), vbCritical);
    return res;
  }
  // A failed row is only noted and the rest go on. A code listed twice is found by its second row
  // with jk5 already equal to date, so the prices of the first row stay.
  for (const FeeLine& l : lines) {
    if (Fee_WriteRow(*db, seek, l, date, room)) {
      ++res.written;
    } else {
      res.failed << l.code;
    }
  }
  // Ends the last lookup, so that no read is still open on this connection when the transaction
  // commits.
  seek.Reset();
  if (!db->Commit(&err)) {
    db->Rollback();
    Msg_Box(Db_Medi + QStringLiteral(".mdb\n") + err.text, vbCritical);
    // The rows counted so far were undone with the transaction, so the count must not be reported.
    res.written = 0;
    return res;
  }
  // Reached only after the commit, and also when single rows failed; those are listed in
  // res.failed.
  res.ran = true;
  if (res.failed.isEmpty()) {
    Msg_Box(room.done, vbOKOnly);
  } else {
    Msg_Box(room.done + QStringLiteral("\n저장하지 못한 항목: ") + res.failed.join(QStringLiteral(", ")), vbExclamation);
  }
  return res;
}

void Room_Fees_Refresh(Spread& grid) {
  auto db = Database::Open(Db_Medi + QStringLiteral(".mdb"), Database::ReadOnly);
  if (!db) return;
  Query q(*db, QStringLiteral("select ycode5, price15, price25, price35, dos1, jk5 from medi where code = ?"));
  if (!q.Ok()) return;
  for (int r = 1; r <= grid.MaxRows(); ++r) {
    const QString code = Trim(grid.GetText(r, 3));
    if (code.isEmpty()) continue;
    q.Reset();
    q.Bind(1, code);
    // A row whose code is not in medi, or whose ycode5 is blank, keeps what the grid shows.
    if (!q.Next() || Trim(q.Value(0).toString()).isEmpty()) continue;
    grid.SetText(r, 4, Trim(q.Value(0).toString()));
    // Select positions 1 to 3 are the prices and land in columns 5 to 7, the columns
    // Room_Fees_Insert reads them from.
    for (int i = 1; i <= 3; ++i) grid.SetText(r, 4 + i, Fee_Num(q.Value(i).toDouble()));
    grid.SetText(r, 8, Trim(q.Value(4).toString()));
    grid.SetText(r, 9, Trim(q.Value(5).toString()));
  }
}

namespace {

// Fills the fee list and the material list from medi: the rows where picks, in code order; isFee
// tells a row's list.
void Fee_Lists_Fill(Spread& fees, Spread& materials, const QString& where, const std::function<bool(const Query&)>& isFee) {
  // Both lists are emptied before the database is opened, so a failed open leaves them empty
  // instead of showing old rows.
  for (Spread* g : {&materials, &fees}) {
    if (g->MaxCols() < 2) g->SetMaxCols(2);
    g->ClearRange(1, 1, g->MaxRows(), g->MaxCols(), false);
    g->SetMaxRows(500);
    g->SetActiveCell(1, 1);
  }
  auto db = Database::Open(Db_Medi + QStringLiteral(".mdb"), Database::ReadOnly);
  if (!db) return;
  Query q(*db, QStringLiteral("select * from medi where ") + where + QStringLiteral(" order by code asc"));
  const bool korean = Setting_KoreanFeeNamesOn();
  int nf = 0, nm = 0;
  while (q.Ok() && q.Next()) {
    const bool fee = isFee(q);
    Spread& g = fee ? fees : materials;
    const int row = fee ? ++nf : ++nm;
    // 500 rows are only the starting size; a longer list grows row by row.
    if (row > g.MaxRows()) g.SetMaxRows(row);
    const QString k = Trim(q.Value(QStringLiteral("nmk5")).toString()), e = Trim(q.Value(QStringLiteral("nme5")).toString());
    g.SetText(row, 1, Trim(q.Value(QStringLiteral("code")).toString()));
    // The setting picks which name comes first; the other one stands in when that is blank.
    g.SetText(row, 2, korean ? (k.isEmpty() ? e : k) : (e.isEmpty() ? k : e));
  }
}

}  // namespace

void Room_FeeLists_Load(bool cast, Spread& fees, Spread& materials) {
  const bool v2 = Medi_Ver == 2;
  const QString b1 = v2 ? QStringLiteral("br15") : QStringLiteral("br1");
  const QString b3 = v2 ? QStringLiteral("br35") : QStringLiteral("br3");
  // Under layout 2 this reads "br15 = 29 or br15 = 54 or br15 = 55 or br35 = 12", the same columns
  // Fee_BrCol names when writing.
  const QString where = cast ? QStringLiteral("%1 = 29 or %1 = 54 or %1 = 55 or %2 = 12").arg(b1, b3)
                             : QStringLiteral("%1 = 24 or %2 = 7").arg(b1, b3);
  Fee_Lists_Fill(fees, materials, where, [cast, b1](const Query& q) {
    // In the cast lists class 29 is a fee and the other rows picked are materials; otherwise a row
    // is a fee when its second price is above 0.
    return cast ? q.Value(b1).toInt() == 29 : q.Value(QStringLiteral("price25")).toDouble() > 0;
  });
}

void Xray_FeeLists_Load(Spread& fees, Spread& materials) {
  const bool v2 = Medi_Ver == 2;
  const QString b1 = v2 ? QStringLiteral("br15") : QStringLiteral("br1");
  const QString b3 = v2 ? QStringLiteral("br35") : QStringLiteral("br3");
  // Picks first classes 32 to 36, or any row whose third class is 15. Class 35 alone goes to the
  // materials, so a row picked by its third class is a fee unless its first class is 35.
  Fee_Lists_Fill(fees, materials, QStringLiteral("(%1 > 31 and %1 < 37) or %2 = 15").arg(b1, b3),
                 [b1](const Query& q) { return q.Value(b1).toInt() != 35; });
}

}  // namespace qel
