#include "desk/ledger/ledger_lists.h"

#include <QFile>
#include <QFileInfo>
#include <shapefil.h>

#include "core/patient_helpers.h"
#include "core/person_name.h"
#include "core/record_store.h"
#include "core/records/person_records.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "reception/person_store.h"
#include "reception/visit_write.h"
#include "desk/desk_small.h"
#include "core/setting_names.h"

namespace qel {
namespace {

constexpr int kSpareRows = 20;
const QString kDbCheck = QStringLiteral(" 데이타베이스 확인");


struct Reader {
  Query& q;
  explicit Reader(Query& query) : q(query) {}
  QString Text(const char* name) const {
    const int i = q.ColumnIndex(QString::fromLatin1(name));
    return i < 0 ? QString() : q.Value(i).toString();
  }
  qint64 Long(const char* name) const {
    const int i = q.ColumnIndex(QString::fromLatin1(name));
    if (i < 0) return 0;
    const QVariant v = q.Value(i);
    return v.isNull() ? 0 : qint64(Round_HalfEven(v.toDouble()));
  }
};

void Grow(Spread& g, int row) {
  if (g.MaxRows() < row + kSpareRows) g.SetMaxRows(row + kSpareRows);
}


// The dBASE mirror of the visit list: the row of the key deleted, or its sw1 set to 0. Nothing
// is reported; a mirror whose header does not fit its file is left alone.
void Mirror_Remove(const QString& key, bool remove) {
  const QString folder = Setting_VisionFolder();
  if (folder.isEmpty()) return;
  const QString local = Path_Local(folder + QStringLiteral("\\list.dbf"));
  if (!QFileInfo(local).isFile()) return;
  ListDbf_Lock lock(local);
  if (!lock.Take()) return;  // the row itself is saved; the next write of the mirror row follows it
  if (!ListDbf_HeaderFits(folder + QStringLiteral("\\list.dbf"))) return;
  const QByteArray name = QFile::encodeName(local);
  DBFHandle h = DBFOpen(name.constData(), "rb+");
  if (!h) return;
  const int keyField = DBFGetFieldIndex(h, "Key"), swField = DBFGetFieldIndex(h, "sw1");
  if (keyField >= 0) {
    for (int i = 0; i < DBFGetRecordCount(h); ++i) {
      if (DBFIsRecordDeleted(h, i)) continue;
      if (Trim(Cp949_Decode(QByteArray(DBFReadStringAttribute(h, i, keyField)))) != key) continue;
      if (remove)
        DBFMarkRecordDeleted(h, i, 1);
      else if (swField >= 0)
        DBFWriteDoubleAttribute(h, i, swField, 0);
    }
  }
  ListDbf_Close(h, name);
}

}  // namespace

QString WaitList_StatusText(int sw1, const QString tt[4]) {
  QString text = sw1 == 1 ? QStringLiteral("1대기") : sw1 == 2 ? QStringLiteral("2보류") : sw1 == 9 ? QStringLiteral("9완료") : QString();
  static const char* const rooms[4][2] = {{"3캐지", "4캐종"}, {"3검지", "4검종"}, {"3물지", "4물종"}, {"3방지", "4방종"}};
  for (int i = 0; i < 4; ++i) {
    const int v = int(Val(tt[i]));
    if (v == 1 || v == 2) text = QString::fromUtf8(rooms[i][v - 1]);
  }
  return text;
}

int WaitList_Fill(Spread& g, const WaitListQuery& q) {
  g.ClearRange(1, 1, g.MaxRows(), g.MaxCols(), true);
  g.SetMaxRows(kSpareRows);
  g.SetActiveCell(1, 1);

  QString sql = QStringLiteral("SELECT * FROM list WHERE ymd >= ? AND ymd <= ?");
  QVariantList args{q.from, q.to};
  if (q.status == 0) {
    sql += QStringLiteral(" AND sw1 <> 0 AND sw1 <> 9");
    if (Setting_HeldInPaymentWaitingOn()) sql += QStringLiteral(" AND sw1 <> 2");
  } else if (q.status == 5) {
    sql += QStringLiteral(" AND sw1 = 9");
  } else {
    sql += QStringLiteral(" AND sw1 = ?");
    args << q.status;
  }
  auto filter = [&](const char* col, int pos, int all) {
    if (pos == all) return;
    sql += QStringLiteral(" AND %1 = ?").arg(QLatin1String(col));
    args << pos;
  };
  filter("gb1", q.insClass, 18);
  filter("gb3", q.special, 6);
  filter("gb2", q.dept, 0);
  filter("gb5", q.room, 0);
  filter("gb4", q.kind, 0);
  sql += QStringLiteral(" ORDER BY gb4 DESC, tme");

  int row = 0;
  const int fromYear = q.from.left(4).toInt(), toYear = q.to.left(4).toInt();
  for (int year = fromYear; year <= toYear && year > 0; ++year) {
    const QString path = Setting_WaitingDb() + QString::number(year) + QStringLiteral(".mdb");
    if (!QFileInfo(Path_Local(path)).isFile()) continue;
    auto db = Database::Open(path, Database::ReadOnly);
    if (!db) continue;
    Query rs(*db, sql);
    if (!rs.Ok()) continue;
    rs.BindAll(args);
    Reader r(rs);
    while (rs.Next()) {
      ++row;
      Grow(g, row);
      g.SetText(row, 1, Trim(r.Text("code")));
      QString name = Trim(r.Text("Nm"));
      if (r.Long("Nw") == -1) name += QStringLiteral("(신");
      g.SetText(row, 2, name);
      g.SetText(row, 3, Trim(r.Text("Id")));
      g.SetText(row, 4, Trim(r.Text("Tme")));
      const QString tt[4] = {r.Text("tt1"), r.Text("tt2"), r.Text("tt3"), r.Text("tt4")};
      g.SetText(row, 5, WaitList_StatusText(int(r.Long("sw1")), tt));
      const qint64 gb1 = r.Long("gb1"), gb3 = r.Long("gb3"), gb2 = r.Long("gb2"), gb5 = r.Long("gb5"), gb4 = r.Long("gb4");
      if (gb1 >= 0 && gb1 < 18) g.SetText(row, 6, Item_At(q.insItems, gb1));
      if (gb3 >= 0) g.SetText(row, 7, Item_At(q.specialItems, gb3));
      if (gb2 > 0) g.SetText(row, 8, Item_At(q.deptItems, gb2));
      if (gb5 > 0) g.SetText(row, 9, Item_At(q.roomItems, gb5));
      if (gb4 >= 0) g.SetText(row, 10, Item_At(q.kindItems, gb4));
      g.SetText(row, 11, Trim(r.Text("YMD")));
    }
  }

  const QString s100 = Setting_ReserveAutoWaiting();
  if (!Setup_YesLead(s100)) return row;
  QString rsql = QStringLiteral("SELECT * FROM reserve WHERE ymd >= ? AND ymd <= ? AND tn1 = 1");
  QVariantList rargs{q.from, q.to};
  if (s100 == QLatin1String("YES1")) {
    rsql += QStringLiteral(" AND tme <= ?");
    rargs << Clock_Now().toString(QStringLiteral("HH:mm:ss"));
  }
  rsql += QStringLiteral(" ORDER BY tme");
  if (auto db = Database::Open(Trim(Db_Reserve) + QStringLiteral(".mdb"), Database::ReadOnly)) {
    Query rs(*db, rsql);
    if (rs.Ok()) {
      rs.BindAll(rargs);
      Reader r(rs);
      while (rs.Next()) {
        ++row;
        Grow(g, row);
        const QString code = Trim(r.Text("code"));
        g.SetText(row, 1, code);
        g.SetText(row, 2, Trim(r.Text("Nm")));
        Person_InsRead(code, Trim(r.Text("YMD")));
        g.SetText(row, 3, Ins_Id);
        g.SetText(row, 4, Trim(r.Text("Tme")));
        g.SetText(row, 5, QStringLiteral("1대기"));
        g.SetText(row, 6, QStringLiteral("예약환자"));
        g.SetText(row, 7, Trim(r.Text("Mem")));
        const qint64 gb1 = r.Long("gb1"), gb2 = r.Long("gb2");
        if (gb1 > 0) g.SetText(row, 8, Item_At(q.deptItems, gb1));
        if (gb2 > 0) g.SetText(row, 9, Item_At(q.roomItems, gb2));
        g.SetText(row, 10, QStringLiteral("00.All"));
        g.SetText(row, 11, Trim(r.Text("YMD")));
      }
    }
  }
  if (row > 1) {
    if (Setting_NoReceptionClassOn())  // 접수구분 사용안함
      g.SortRows(1, 1, row, g.MaxCols(), {{5}, {4}});
    else
      g.SortRows(1, 1, row, g.MaxCols(), {{5}, {10, Spread::SortKeyOrderDescending}, {4}});
  }
  return row;
}

WaitRemove WaitList_Remove(const QString& chartNo, const QString& ymd, QString* chartPathOut) {
  const QString c = Trim(chartNo), d = Trim(ymd);
  if (c.isEmpty() || d.size() < 6) return WaitRemove::NoRow;
  // paths of their own: Db_List and Db_Chart keep what the other windows expect
  const QString listPath = Setting_WaitingDb() + d.left(4) + QStringLiteral(".mdb");
  const QString chartPath = Setting_ChartDb() + d.mid(2, 4) + QStringLiteral(".mdb");
  if (chartPathOut) *chartPathOut = chartPath;
  bool hasSlip = false, unread = false;
  // a month without a chart file has no order page; one that is there but unread may have one
  if (File_Exists(chartPath)) {
    auto db = Database::Open(chartPath, Database::ReadOnly);
    unread = !db;
    if (db) {
      Query q(*db, QStringLiteral("SELECT 1 FROM slip WHERE Key = ?"));
      q.Bind(1, d + c + QStringLiteral("^01"));
      hasSlip = q.Next();
      unread = !q.Ok() || q.Error().Failed();
    }
  }
  auto db = Database::Open(listPath, Database::ReadWrite);
  if (!db) return WaitRemove::NoRow;
  const QString key = d + c;
  // the amounts are read inside the write: a payment another desk stores meanwhile keeps the row
  DbError e;
  if (!db->Begin(&e)) return WaitRemove::Failed;
  bool carriesAmount = false;
  {
    Query q(*db, QStringLiteral("SELECT SPrice, SHPrice, MPrice, HPrice, IPrice FROM list WHERE Key = ?"));
    q.Bind(1, key);
    if (!q.Next()) {
      const bool failed = !q.Ok() || q.Error().Failed();
      db->Rollback();
      return failed ? WaitRemove::Failed : WaitRemove::NoRow;
    }
    for (int i = 0; i < 5; ++i) carriesAmount = carriesAmount || q.Value(i).toDouble() != 0;
  }
  const bool remove = !hasSlip && !carriesAmount && !unread;
  bool ok = remove ? db->Exec(QStringLiteral("DELETE FROM list WHERE Key = ?"), {key}, &e)
                   : db->Exec(QStringLiteral("UPDATE list SET sw1 = 0 WHERE Key = ?"), {key}, &e);
  if (ok) ok = db->Commit(&e);
  if (!ok) {
    db->Rollback();
    return WaitRemove::Failed;
  }
  Mirror_Remove(key, remove);
  return remove ? WaitRemove::Deleted : unread ? WaitRemove::HeldUnread : WaitRemove::Held;
}

void Reserve_PrepareRows(Spread& g, int from, int to, const QString& memoItems, const QString& deptItems,
                         const QString& roomItems, const QString& examItems) {
  if (from > to) return;
  g.SetBlockMode(true);
  g.SetRow(from);
  g.SetRow2(to);
  g.SetCol(4);
  g.SetCol2(4);
  g.SetCellType(CellType::Time);
  const QString lists[4] = {memoItems, deptItems, roomItems, examItems};
  for (int i = 0; i < 4; ++i) {
    g.SetCol(5 + i);
    g.SetCol2(5 + i);
    g.SetCellType(CellType::ComboBox);
    g.SetTypeComboBoxList(lists[i]);
  }
  g.SetBlockMode(false);
}

void Reserve_Clear(Spread& g, const QString& memoItems, const QString& deptItems, const QString& roomItems,
                   const QString& examItems) {
  g.ClearRange(1, 1, g.MaxRows(), g.MaxCols(), true);
  g.SetMaxRows(kSpareRows);
  g.SetActiveCell(1, 1);
  Reserve_PrepareRows(g, 1, kSpareRows, memoItems, deptItems, roomItems, examItems);
}

QString Reserve_TimeText(const QString& typed) {
  const QString t = Trim(typed);
  if (t.isEmpty()) return QString();
  int h = -1, m = -1, s = 0;
  bool ok = true;
  auto num = [&ok](const QString& part) {
    bool digits = !part.isEmpty() && part.size() <= 2;
    for (QChar ch : part) digits = digits && ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
    if (!digits) ok = false;
    return digits ? part.toInt() : -1;
  };
  if (t.contains(QLatin1Char(':'))) {
    const QStringList parts = t.split(QLatin1Char(':'));
    if (parts.size() < 2 || parts.size() > 3 || parts[1].size() != 2 || (parts.size() == 3 && parts[2].size() != 2))
      return QString();
    h = num(parts[0]);
    m = num(parts[1]);
    if (parts.size() == 3) s = num(parts[2]);
  } else if (t.size() == 3 || t.size() == 4 || t.size() == 6) {
    // typed without colons: hmm, hhmm or hhmmss
    const int hl = t.size() == 3 ? 1 : 2;
    h = num(t.left(hl));
    m = num(t.mid(hl, 2));
    if (t.size() == 6) s = num(t.mid(4, 2));
  } else {
    return QString();
  }
  if (!ok || h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59) return QString();
  return QStringLiteral("%1:%2:%3").arg(h, 2, 10, QLatin1Char('0')).arg(m, 2, 10, QLatin1Char('0')).arg(s, 2, 10, QLatin1Char('0'));
}

int Reserve_Fill(Spread& g, const QString& from, const QString& to, int dept, int room, int exam) {
  auto db = Database::Open(Trim(Db_Reserve) + QStringLiteral(".mdb"), Database::ReadOnly);
  if (!db) return 0;
  QString sql = QStringLiteral("SELECT * FROM reserve WHERE ymd >= ? AND ymd <= ?");
  QVariantList args{from, to};
  const std::pair<const char*, int> filters[] = {{"gb1", dept}, {"gb2", room}, {"gb3", exam}};
  for (const auto& [col, pos] : filters) {
    if (pos <= 0) continue;
    sql += QStringLiteral(" AND %1 = ?").arg(QLatin1String(col));
    args << pos;
  }
  sql += QStringLiteral(" ORDER BY ymd DESC, tme");
  Query rs(*db, sql);
  if (!rs.Ok()) return 0;
  rs.BindAll(args);
  Reader r(rs);
  // every row of the grid carries the lists of row 1
  g.SetRow(1);
  g.SetCol(5);
  const QString memo = g.TypeComboBoxList();
  g.SetCol(6);
  const QString depts = g.TypeComboBoxList();
  g.SetCol(7);
  const QString rooms = g.TypeComboBoxList();
  g.SetCol(8);
  const QString exams = g.TypeComboBoxList();
  int row = 0;
  while (rs.Next()) {
    ++row;
    if (g.MaxRows() < row + kSpareRows) {
      const int old = g.MaxRows();
      g.SetMaxRows(row + kSpareRows);
      Reserve_PrepareRows(g, old + 1, g.MaxRows(), memo, depts, rooms, exams);
    }
    g.SetText(row, 1, Dashed(r.Text("YMD")));
    g.SetText(row, 2, Trim(r.Text("code")));
    g.SetText(row, 3, Trim(r.Text("Nm")));
    // a time stored in another shape (typed without colons) is shown as the time it reads, or as
    // stored: never blank, so the row's next save does not lose it
    const QString t = Trim(r.Text("Tme"));
    const QString time = Reserve_TimeText(t);
    g.SetText(row, 4, time.isEmpty() ? t : time);
    g.SetText(row, 5, Trim(r.Text("Mem")));
    for (int i = 0; i < 3; ++i) {
      g.SetRow(row);
      g.SetCol(6 + i);
      g.SetTypeComboBoxCurSel(int(r.Long(i == 0 ? "gb1" : i == 1 ? "gb2" : "gb3")));
    }
    g.SetText(row, 9, Trim(r.Text("Key")));
  }
  return row;
}

namespace {

// The long name told from this cell, kept on the grid: not told again until the row's name passes.
const char* const kReserveTold = "reserveToldName";

// cell: the column of the text told (3 the name, 5 the memo)
void Reserve_TellName(Spread& g, int row, int col, int cell, const QString& name, const QString& text) {
  const QString mark = QStringLiteral("%1\t%2\t%3\t%4").arg(row).arg(col).arg(cell).arg(name);
  if (g.property(kReserveTold).toString() == mark) return;
  g.setProperty(kReserveTold, mark);
  g.SetActiveCell(row, cell);
  Msg_Box(Msg_Lines(text), vbExclamation);
}

// The memo's field of the reservation record, in bytes of code page 949.
int16_t Reserve_MemoWidth() {
  for (int i = 0; i < Reserve_Layout.count; ++i)
    if (QByteArray(Reserve_Layout.cols[i].name) == "Mem") return Reserve_Layout.cols[i].width;
  return 0;
}

// The message that refuses a memo longer than the record's field (the store would cut it without a
// word); empty when it fits.
QString Reserve_MemoTooLong(int row, const QString& memo) {
  const int16_t width = Reserve_MemoWidth();
  const int16_t bytes = Str_ByteLen(memo);
  if (width <= 0 || bytes <= width) return QString();
  return QStringLiteral("예약 %1번째 줄의 메모(%2)가 %3바이트여서 예약 기록의 메모 칸(%4바이트, 한글 %5자)에 다 "
                        "들어가지 않습니다.[]다른 메모를 고르거나 메모를 줄여 입력하세요.")
      .arg(row)
      .arg(memo)
      .arg(bytes)
      .arg(width)
      .arg(width / 2);
}

// While the cell's editor is open the grid's text may be the one before the typing (Enter's KeyDown
// comes before the edit's commit): the name is told when the edit ends, if the cell then holds it.
void Reserve_TellAtEditEnd(Spread& g, int row, int col, int cell, const QString& name, const QString& text) {
  const QString kName = QStringLiteral("reserveNameAtEditEnd");
  QObject* wait = g.findChild<QObject*>(kName, Qt::FindDirectChildrenOnly);
  if (!wait) {
    wait = new QObject(&g);
    wait->setObjectName(kName);
    QObject::connect(&g, &Spread::EditMode, wait, [&g, wait](int, int, int mode, bool) {
      if (mode != 0) return;
      QObject::disconnect(&g, nullptr, wait, nullptr);
      wait->setObjectName(QString());
      wait->deleteLater();
      const int r = wait->property("row").toInt();
      const int cell = wait->property("cell").toInt();
      const QString n = wait->property("name").toString();
      if (Trim(g.GetText(r, cell)) != n) return;
      g.setProperty(kReserveTold, QVariant());  // a name typed again is told again
      Reserve_TellName(g, r, wait->property("col").toInt(), cell, n, wait->property("text").toString());
    });
  }
  wait->setProperty("row", row);
  wait->setProperty("col", col);
  wait->setProperty("cell", cell);
  wait->setProperty("name", name);
  wait->setProperty("text", text);
}

// Writes the stored shape of a typed time back into its cell; while the cell's editor is still open
// (the change comes before the edit ends) it is written when the edit ends, if the cell still holds
// what was typed.
void Reserve_ShowTime(Spread& g, int row, const QString& typed, const QString& time) {
  if (!g.IsEditMode()) {
    g.SetText(row, 4, time);
    return;
  }
  auto* wait = new QObject(&g);
  QObject::connect(&g, &Spread::EditMode, wait, [&g, wait, row, typed, time](int, int, int mode, bool) {
    if (mode != 0) return;
    wait->deleteLater();
    QObject::disconnect(&g, nullptr, wait, nullptr);
    if (Trim(g.GetText(row, 4)) == typed) g.SetText(row, 4, time);
  });
}

}  // namespace

ReserveSave Reserve_SaveRow(Spread& g, int row, int col) {
  const QString date = g.GetText(row, 1);
  const QString d = date.mid(0, 4) + date.mid(5, 2) + date.mid(8, 2);
  const QString c = Trim(g.GetValue(row, 2));
  const QString k = Trim(g.GetText(row, 9));
  const QString path = Trim(Db_Reserve) + QStringLiteral(".mdb");
  if (c.isEmpty() && k.isEmpty()) return ReserveSave::Nothing;
  if (c.isEmpty() && col == 2) {
    if (Erase_Data(59, k, path, 1) != 0) {
      Msg_Box(path + kDbCheck, vbOKOnly);
      return ReserveSave::Failed;
    }
    return ReserveSave::Requery;
  }
  // a typed name longer than the reservation's field is told at its cell, never cut at the save
  if (col != 2) {
    const QString tooLong = PersonName_TooLong(QStringLiteral("예약 %1번째 줄의 이름").arg(row), Trim(g.GetText(row, 3)),
                                               QStringLiteral("예약 기록의 이름 칸"));
    if (!tooLong.isEmpty()) {
      const QString name = Trim(g.GetText(row, 3));
      if (g.IsEditMode()) Reserve_TellAtEditEnd(g, row, col, 3, name, tooLong);
      else Reserve_TellName(g, row, col, 3, name, tooLong);
      return ReserveSave::Failed;
    }
  }
  // the memo the same, whichever cell changed: the store keeps its field's bytes only
  const QString memo = Trim(g.GetText(row, 5));
  const QString memoLong = Reserve_MemoTooLong(row, memo);
  if (!memoLong.isEmpty()) {
    if (g.IsEditMode()) Reserve_TellAtEditEnd(g, row, col, 5, memo, memoLong);
    else Reserve_TellName(g, row, col, 5, memo, memoLong);
    return ReserveSave::Failed;
  }
  // the time is stored as hh:mm:ss: a time typed in another shape ("1100") is written back in it,
  // one that reads as no time is told at its cell and the row not saved
  const QString typedTime = Trim(g.GetText(row, 4));
  const QString time = Reserve_TimeText(typedTime);
  if (!typedTime.isEmpty() && time.isEmpty()) {
    const QString text = QStringLiteral("예약 %1번째 줄의 시간(%2)을 시각으로 읽을 수 없습니다.[]시간을 hh:mm:ss, hh:mm "
                                        "또는 hhmm(예: 09:30, 0930) 형식으로 입력하세요.")
                             .arg(row)
                             .arg(typedTime);
    if (g.IsEditMode()) Reserve_TellAtEditEnd(g, row, col, 4, typedTime, text);
    else Reserve_TellName(g, row, col, 4, typedTime, text);
    return ReserveSave::Failed;
  }
  if (time != typedTime) Reserve_ShowTime(g, row, typedTime, time);
  if (col != 2 && g.property(kReserveTold).toString().startsWith(QString::number(row) + QLatin1Char('\t')))
    g.setProperty(kReserveTold, QVariant());
  if (d.size() != 8 || c.isEmpty()) return ReserveSave::Nothing;
  if (col == 2) {
    const bool found = Find_Data(17, c, Person_DbPath(), 1);
    if (found) Find_Data(18, c, Person_DbPath(), 1);
    g.SetText(row, 3, found ? Trim(Rec_Person.Nm) : QString());
  }
  Clear_Reserve();
  const QString key = d + c;
  Rec_Reserve.Key = key;
  Rec_Reserve.code = c;
  Rec_Reserve.YMD = d;
  Rec_Reserve.Nm = Trim(g.GetText(row, 3));
  Rec_Reserve.No = QStringLiteral("01");
  Rec_Reserve.Tme = time;
  Rec_Reserve.Mem = Trim(g.GetText(row, 5));
  for (int i = 0; i < 3; ++i) Rec_Reserve.gb[i + 1] = int16_t(std::max<qint64>(0, qint64(Val(g.GetValue(row, 6 + i)))));
  Rec_Reserve.tn[1] = 1;
  if (k.isEmpty()) {
    if (Save_Data(59, key, path, 1) != 0) {
      Msg_Box(path + kDbCheck, vbOKOnly);
      return ReserveSave::Failed;
    }
    g.SetText(row, 9, key);
    return ReserveSave::Saved;
  }
  // A stored row is written in one transaction with the check that it is still there (another desk
  // may have moved or deleted it); a row whose date or chart number changed moves: its old row is
  // deleted in the same transaction, so a kill leaves it on one day, and another reservation of the
  // patient on the new day is never replaced by it.
  bool gone = false, taken = false;
  JointStep check;
  check.path = path;
  check.run = [&](Database& db, const QString& schema, DbError* e) {
    Query old(db, QStringLiteral("SELECT 1 FROM ") + schema + QStringLiteral(".reserve WHERE Key = ?"));
    old.Bind(1, k);
    const bool there = old.Next();
    if (!old.Ok() || old.Error().Failed()) {
      *e = old.Error();
      return false;
    }
    gone = !there;
    if (gone || k == key) return !gone;
    Query target(db, QStringLiteral("SELECT 1 FROM ") + schema + QStringLiteral(".reserve WHERE Key = ?"));
    target.Bind(1, key);
    const bool held = target.Next();
    if (!target.Ok() || target.Error().Failed()) {
      *e = target.Error();
      return false;
    }
    taken = held;
    return !taken &&
           db.Exec(QStringLiteral("DELETE FROM ") + schema + QStringLiteral(".reserve WHERE Key = ?"), {k}, e);
  };
  const int16_t r = Save_Joint({check, JointStep{path, 59, key, 1, {}, {}}});
  if (r == 0) {
    g.SetText(row, 9, key);
    return ReserveSave::Saved;
  }
  if (gone) {
    Msg_Box(Dashed(k.left(8)) + QStringLiteral(" ") + k.mid(8) +
                QStringLiteral(" 예약이 다른 자리에서 옮겨졌거나 지워졌습니다.\r\n예약 목록을 다시 읽습니다."),
            vbExclamation);
    return ReserveSave::Requery;
  }
  if (taken) {
    Msg_Box(Dashed(d) + QStringLiteral(" 에 이미 ") + c + QStringLiteral(" 환자의 예약이 있습니다.\r\n예약을 옮기지 않았습니다."),
            vbExclamation);
    return ReserveSave::Failed;
  }
  Msg_Box(path + kDbCheck, vbOKOnly);  // after the store's own message
  return ReserveSave::Failed;
}

bool Reserve_DeleteRow(Spread& g, int row) {
  const QString c = Trim(g.GetValue(row, 2)), k = Trim(g.GetText(row, 9));
  if (c.isEmpty() || k.isEmpty()) return false;
  const QString path = Trim(Db_Reserve) + QStringLiteral(".mdb");
  if (Erase_Data(59, k, path, 1) != 0) {
    Msg_Box(path + kDbCheck, vbOKOnly);
    return false;
  }
  return true;
}

int Patient_Search(Spread& g, int box, const QString& text, bool nameIndex, bool similar) {
  g.ClearRange(1, 1, g.MaxRows(), g.MaxCols(), true);
  g.SetMaxRows(30);
  g.SetActiveCell(1, 1);
  static const char* const cols[5] = {"code", "nm", "id", "pnm5", "pid"};
  if (box < 0 || box > 4) return 0;
  const QString value = Trim(text);
  if (value.isEmpty()) return 0;
  auto db = Database::Open(Person_DbPath(), Database::ReadOnly);
  if (!db) return 0;
  const QString col = QString::fromLatin1(cols[box]);
  const bool number = box == 0 || box == 2 || box == 4;
  QString where;
  QVariantList args;
  if (nameIndex && number) {
    where = col + QStringLiteral(" >= ? AND ") + col + QStringLiteral(" <= ?");
    args = {value, value + QLatin1Char('9')};
  } else if (number) {
    where = col + QStringLiteral(" LIKE ? ESCAPE '\\'");
    args = {Db_LikeEscape(value) + QLatin1Char('%')};
  } else if (!nameIndex || similar) {
    where = col + QStringLiteral(" LIKE ? ESCAPE '\\'");
    args = {QLatin1Char('%') + Db_LikeEscape(value) + QLatin1Char('%')};
  } else {
    where = col + QStringLiteral(" = ?");
    args = {value};
  }
  QString sql = QStringLiteral("SELECT code, nm, id, pnm5, pid, tel, addr1, addr2 FROM person WHERE ") + where +
                QStringLiteral(" ORDER BY ") + col;
  if (nameIndex) sql += QStringLiteral(" LIMIT 301");
  Query q(*db, sql);
  q.BindAll(args);
  int n = 0;
  while (q.Next()) {
    ++n;
    if (g.MaxRows() < n + 30) g.SetMaxRows(n + 30);
    for (int c = 0; c < 6; ++c) g.SetText(n, c + 1, Trim(q.Value(c).toString()));
    g.SetText(n, 7, Trim(q.Value(6).toString()) + QLatin1Char(' ') + Trim(q.Value(7).toString()));
  }
  return n;
}

}  // namespace qel
