#include "reception/visit_write.h"

#include <shapefil.h>

#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <optional>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "core/app_build.h"
#include "core/joint_write.h"
#include "core/paths.h"
#include "core/record_store.h"
#include "core/schema_steps.h"
#include "core/records/person_records.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/db/dbase_table.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "reception/person_call.h"
#include "reception/person_checks.h"
#include "reception/reception_globals.h"
#include "reception/waitsys.h"
#include "reception/reception_small.h"
#include "core/setting_names.h"

namespace qel {

namespace {

// One column of the mirror: a text, or a number.
struct DbfValue {
  const char* name;
  bool isText;
  QString text;
  double number = 0;
};

// The mirror's columns from Rec_List. The mirror has no gb6, OdPrice, the card/cash splits and
// Jiwon; Nm and tt1..tt5 are fitted to their field widths as the visit list stores them, the other
// texts stand as they are.
std::vector<DbfValue> Dbf_Values(const ListRecord& r) {
  auto text = [](const char* n, const QString& t) { return DbfValue{n, true, t}; };
  auto num = [](const char* n, double v) { return DbfValue{n, false, QString(), v}; };
  static const char* const kGb[] = {"gb1", "gb2", "gb3", "gb4", "gb5"};
  static const char* const kSw[] = {"sw1", "sw2", "sw3", "sw4", "sw5"};
  static const char* const kTn[] = {"tn1", "tn2", "tn3", "tn4", "tn5"};
  static const char* const kTt[] = {"tt1", "tt2", "tt3", "tt4", "tt5"};
  std::vector<DbfValue> v = {
      text("Key", r.Key),         text("code", r.code),         text("YMD", r.YMD),
      text("Id", r.Id),           text("Nm", Str_FixWidth(Fixed_Text(r.Nm, 12), 0)), num("Nw", r.Nw),
      text("Tme", r.Tme),         num("TPrice", r.TPrice),      num("TotPrice", r.TotPrice),
      num("BPrice", r.BPrice),    num("CPrice", r.CPrice),      num("BiPrice", r.BiPrice),
      num("SPrice", r.SPrice),    text("AsCode", r.AsCode),
  };
  for (int i = 1; i <= 5; ++i) v.push_back(num(kGb[i - 1], r.gb[i]));
  for (int i = 1; i <= 5; ++i) v.push_back(num(kSw[i - 1], r.sw[i]));
  for (int i = 1; i <= 5; ++i) v.push_back(num(kTn[i - 1], r.tn[i]));
  for (int i = 1; i <= 5; ++i) v.push_back(text(kTt[i - 1], Str_FixWidth(Fixed_Text(r.tt[i], 10), 0)));
  for (const DbfValue& x : {num("SHPrice", r.SHPrice), num("Dc", r.Dc), num("MPrice", r.MPrice),
                            num("HPrice", r.HPrice), num("IPrice", r.IPrice)})
    v.push_back(x);
  return v;
}

// What a field held before the mirror wrote it, so that a failed write can be taken back.
struct DbfOld {
  int field;
  DBFFieldType type;
  bool null;
  QByteArray text;
  double number;
};

DbfOld Dbf_Keep(DBFHandle h, int rec, int field) {
  DbfOld o{field, DBFGetFieldInfo(h, field, nullptr, nullptr, nullptr), DBFIsAttributeNULL(h, rec, field) != 0,
           QByteArray(), 0};
  if (o.null) return o;
  if (o.type == FTInteger || o.type == FTDouble)
    o.number = DBFReadDoubleAttribute(h, rec, field);
  else
    o.text = QByteArray(DBFReadStringAttribute(h, rec, field));
  return o;
}

void Dbf_Restore(DBFHandle h, int rec, const DbfOld& o) {
  if (o.null)
    DBFWriteNULLAttribute(h, rec, o.field);
  else if (o.type == FTInteger || o.type == FTDouble)
    DBFWriteDoubleAttribute(h, rec, o.field, o.number);
  else if (o.type == FTLogical)
    DBFWriteLogicalAttribute(h, rec, o.field, o.text.isEmpty() ? '?' : o.text.at(0));
  else
    DBFWriteStringAttribute(h, rec, o.field, o.text.constData());
}

// One value into one field by the field's kind. False when the field refuses it (a number too wide
// for its field, a text cut by a field too narrow).
bool Dbf_Put(DBFHandle h, int rec, int field, const DbfValue& v) {
  switch (DBFGetFieldInfo(h, field, nullptr, nullptr, nullptr)) {
    case FTInteger:
    case FTDouble:
      return DBFWriteDoubleAttribute(h, rec, field, v.isText ? Val(v.text) : v.number) != 0;
    case FTLogical:
      return DBFWriteLogicalAttribute(h, rec, field, (v.isText ? Val(v.text) : v.number) != 0 ? 'T' : 'F') != 0;
    default: {
      // dBASE pads its texts with blanks itself, so trailing blanks of a field carry nothing
      const QString t = v.isText ? RTrim(v.text) : QString::number(v.number, 'f', 0);
      return DBFWriteStringAttribute(h, rec, field, Cp949_Encode(t).constData()) != 0;
    }
  }
}

bool Is_Year(const QString& y);

}  // namespace

bool ListDbf_HeaderFits(const QString& file) { return Dbf_Damage(Path_Local(file)).isEmpty(); }

ListDbf_Lock::ListDbf_Lock(const QString& localPath)
    : fd_(::open(QFile::encodeName(localPath).constData(), O_RDWR | O_CLOEXEC)) {}

ListDbf_Lock::~ListDbf_Lock() {
  if (fd_ < 0) return;
  if (held_) ::flock(fd_, LOCK_UN);
  ::close(fd_);
}

bool ListDbf_Lock::Take() {
  if (fd_ < 0) return false;
  QElapsedTimer t;
  t.start();
  for (;;) {
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return held_ = true;
    if (errno != EWOULDBLOCK && errno != EINTR) return false;
    if (t.elapsed() > Db_BusyTimeoutMs) return false;
    QThread::msleep(5);
  }
}

// All of the row is written, or, on a failure, the row is put back as it was (an added row is marked
// deleted). Nothing is reported, except a mirror whose header does not fit its file, which is not
// touched. shapelib keeps no index file: a reader finds the row by its Key.
void ListDbf_Mirror(const QString& folder, const ListDbfRule* rule) {
  const QString file = folder + QStringLiteral("\\list.dbf");
  if (!File_Exists(file)) return;
  ListDbf_Lock lock(Path_Local(file));
  if (!lock.Take()) {
    Msg_Box(file + QStringLiteral(" 파일을 다른 자리에서 쓰고 있어 기록하지 못했습니다.") + "\r\n" +
                QStringLiteral("접수는 저장되었습니다."),
            vbExclamation);
    return;
  }
  if (!ListDbf_HeaderFits(file)) {
    Msg_Box(file + QStringLiteral(" 파일이 손상되어 기록하지 않았습니다.") + "\r\n" + QStringLiteral("접수는 저장되었습니다."),
            vbExclamation);
    return;
  }
  const QByteArray local = QFile::encodeName(Path_Local(file));
  DBFHandle h = DBFOpen(local.constData(), "rb+");
  if (!h) return;

  const QString key = Trim(Rec_List.Key);
  const int keyField = DBFGetFieldIndex(h, "Key");
  int rec = -1;
  const int count = DBFGetRecordCount(h);
  if (keyField >= 0) {
    for (int i = 0; i < count && rec < 0; ++i) {
      if (DBFIsRecordDeleted(h, i)) continue;
      if (Trim(Cp949_Decode(QByteArray(DBFReadStringAttribute(h, i, keyField)))) == key) rec = i;
    }
  }
  const bool adding = rec < 0;
  if (adding) rec = count;

  std::vector<DbfValue> values = Dbf_Values(Rec_List);
  if (rule) {
    ListDbfBefore before = rule->stored;
    before.adding = adding;
    if (!adding) {
      auto number = [&](const char* name) {
        const int f = DBFGetFieldIndex(h, name);
        return f < 0 ? 0.0 : DBFReadDoubleAttribute(h, rec, f);
      };
      before.gb1 = int16_t(number("gb1"));
      before.TotPrice = int32_t(number("TotPrice"));
      before.CPrice = int32_t(number("CPrice"));
      before.BiPrice = int32_t(number("BiPrice"));
      before.SHPrice = int32_t(number("SHPrice"));
    }
    std::vector<DbfValue> kept;
    for (DbfValue& v : values) {
      const QLatin1String name(v.name);
      if (name == QLatin1String("SPrice") || name == QLatin1String("SHPrice")) {
        if (!rule->writePayment) continue;
        if (name == QLatin1String("SHPrice") && rule->shPrice) v.number = rule->shPrice(before);
      }
      kept.push_back(v);
    }
    values = kept;
  }

  bool ok = keyField >= 0;
  std::vector<DbfOld> kept;
  for (const DbfValue& v : values) {
    if (!ok) break;
    const int field = DBFGetFieldIndex(h, v.name);
    if (field < 0) {  // a column the mirror should have is missing: the row is not written
      ok = false;
      break;
    }
    if (!adding) kept.push_back(Dbf_Keep(h, rec, field));
    ok = Dbf_Put(h, rec, field, v);
  }
  if (!ok && rec < DBFGetRecordCount(h)) {
    if (adding) {
      DBFMarkRecordDeleted(h, rec, 1);
    } else {
      for (auto it = kept.rbegin(); it != kept.rend(); ++it) Dbf_Restore(h, rec, *it);
    }
  }
  ListDbf_Close(h, local);
}

void ListDbf_Close(DBFHandle h, const QByteArray& local) {
  const bool written = h->bUpdated || h->bCurrentRecordModified || h->bNoHeader;
  if (written) {
    const QDate today = Clock_Today();
    DBFSetLastModifiedDate(h, today.year() - 1900, today.month(), today.day());
  }
  DBFClose(h);
  if (!written) return;
  // shapelib rewrites only the date and counts of an existing header; the language driver is ours
  // to mend when the file was made declaring another code page.
  const int fd = ::open(local.constData(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return;
  unsigned char ldid = 0;
  if (::pread(fd, &ldid, 1, 29) == 1 && ldid != kListDbfLanguageDriver)
    (void)!::pwrite(fd, &kListDbfLanguageDriver, 1, 29);
  ::close(fd);
}

namespace {

bool Is_Year(const QString& y) {
  return y.size() == 4 && std::all_of(y.begin(), y.end(), [](QChar c) { return c >= '0' && c <= '9'; });
}

// A text that is never bound as NULL (the audit columns refuse NULL, not the empty text).
QString Not_Null(const QString& t) { return t.isNull() ? QStringLiteral("") : t; }

// The audit log of a visit date (a system path without ".mdb"); empty when no audit row is written
// for it: setting 584 does not begin with "1", or the year is before 2008.
QString ListLog_File(const QString& ymd) {
  if (Left(Trim(Setup_Ary(584)), 1) != QStringLiteral("1")) return QString();  // 기록관리
  const QString year = Left(ymd, 4);
  // the year names a file: four digits, never what a half-typed date leaves
  if (!Is_Year(year) || year.compare(QStringLiteral("2008")) < 0) return QString();
  const QString s28 = Setting_WaitingDb();
  return Left(s28, s28.size() - 4) + QStringLiteral("ListLog") + year;
}

// Adds the audit row to table ListLog of the schema (quoted) on a connection in a write transaction.
// The count and the new row share that transaction, so two desks never both write "I".
bool ListLog_Insert(Database& db, const QString& schema, const QString& chartNo, const QString& ymd,
                    const QString& job, DbError* e) {
  const QString table = schema + QStringLiteral(".ListLog");
  const QVariant seen = db.Scalar(QStringLiteral("SELECT count(*) FROM ") + table + QStringLiteral(" WHERE ChartNo = ? AND Ymd = ? AND job = ?"),
                                  {Not_Null(chartNo), Not_Null(ymd), Not_Null(job)}, e);
  if (e->Failed()) return false;
  const QString iu = seen.toLongLong() > 0 ? QStringLiteral("U") : QStringLiteral("I");
  const QString jdate = Clock_Now().toString(QStringLiteral("yyyyMMddHHmmss"));
  return db.Exec(QStringLiteral("INSERT INTO ") + table +
                     QStringLiteral(" (ChartNo, Ymd, job, iu, jdate, ComNm, ComIP) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                 {Not_Null(chartNo), Not_Null(ymd), Not_Null(job), iu, jdate, Not_Null(Com_Name), Not_Null(Com_Addr)}, e);
}


}  // namespace

void PersonForm::WaitList_Notify(const QString& verb, int32_t row, const QString& text, int16_t number, int16_t flag) {
  if (App_Build == AppBuild::Qel_Person)
    PersonCall_Notify(verb, row, text, number, flag);
  else
    WaitSys_Send(verb, row, text, number, flag);
}

QString VisitList_Path(const QString& yyyy) { return Setting_WaitingDb() + yyyy + QStringLiteral(".mdb"); }

namespace {

// The desk status of a visit row (its flag sw2 when set, a co-payment when set) and its audit row
// (when the job is due) in one save: all or none. The flag and the amounts are written into the row
// as it stands inside the write, so a change another desk stored since the row was read is kept.
// Rec_List then holds the row as stored, and the mirror follows it.
int16_t DeskStatus_Save(const QString& date, const QString& code, std::optional<int> flag,
                        std::optional<Currency> price, const QString& auditJob) {
  const QString key = date + code;
  Db_List = VisitList_Path(Left(date, 4));
  const bool found = Find_Data(19, key, Db_List, 1);
  if (!found && Data_Err.Failed()) {
    // the row may be there: it is never taken for a missing one
    Msg_Box(Db_List + kDbCheck);
    return 9;
  }
  if (!found) return 0;
  const QString log = auditJob.isEmpty() ? QString() : ListLog_File(date);
  if (!log.isEmpty() && !Create_ListLog(log)) {
    Msg_Box(log + QStringLiteral(".mdb") + kDbCheck);
    return 9;
  }
  std::vector<JointStep> steps;
  if (!log.isEmpty())
    steps.push_back(JointStep{log + QStringLiteral(".mdb"), 0, QString(), 1,
                              [&](Database& db, const QString& schema, DbError* e) {
                                return ListLog_Insert(db, schema, code, date, auditJob, e);
                              }});
  // the row's new values in one statement, the card part read as it stands
  QStringList sets;
  QVariantList args;
  if (flag) {
    sets << QStringLiteral("sw2 = ?");
    args << *flag;
  }
  if (price) {
    const int32_t amount = CLng(price->ToDouble());
    sets << QStringLiteral("SHPrice = ?, SPrice = ?, SHPrice_CH = ? - coalesce(SHPrice_CD, 0)");
    args << amount << amount << amount;
  }
  if (!sets.isEmpty()) {
    args << code << date;
    steps.push_back(JointStep{Db_List, 0, QString(), 1, [&](Database& db, const QString& schema, DbError* e) {
                                return db.Exec("update " + schema + ".list set " + sets.join(QStringLiteral(", ")) +
                                                   " where code = ? and ymd = ?",
                                               args, e);
                              }});
  }
  if (steps.empty()) return 0;
  const int16_t result = Save_Joint(steps);
  if (result < 0) Msg_Box(Db_List + kDbCheck);  // abandoned without the store's own message
  if (result != 0) return 9;
  // Only a saved row is mirrored, as stored: the outside reader never sees what the list does not hold.
  const QString folder = Setting_VisionFolder();
  if (Find_Data(19, key, Db_List, 1) && !folder.isEmpty()) ListDbf_Mirror(folder);
  return 0;
}

}  // namespace

int16_t Visit_Write(PersonForm& form, int16_t mode, const QString& ymd, const QString& chartNo, const QString& time,
                    const QString& auditJob) {
  const QString date = Trim(ymd);
  const QString code = Trim(chartNo);
  const QString key = date + code;
  if (mode == 2) {
    Spread& wait = form.PersonSpread(6);
    return DeskStatus_Save(date, code, CInt(Val(wait.GetText(wait.ActiveRow(), 11))), std::nullopt, auditJob);
  }

  Db_List = VisitList_Path(Left(date, 4));
  const QString log = auditJob.isEmpty() ? QString() : ListLog_File(date);
  if (!log.isEmpty() && !Create_ListLog(log)) {
    Msg_Box(log + QStringLiteral(".mdb") + kDbCheck);
    return 9;
  }
  const QString now = Clock_Now().toString(QStringLiteral("HH:mm:ss"));
  int16_t result = 0;
  // The whole row is written back: what another program stored in it since the read (the chart's
  // amounts, the desk's flags) would be lost, so the write goes on only over the row as it was read,
  // and reads it again when someone wrote it in between.
  for (int attempt = 0; attempt < 20; ++attempt) {
    QVariantList before;
    const bool readOk = Row_Values(Db_List, QStringLiteral("list"), QStringLiteral("Key"), key, &before);
    const bool found = readOk && Find_Data(19, key, Db_List, 1);
    if (!readOk || (!found && (Data_Err.Failed() || !before.isEmpty()))) {
      // The row may be there: a save now would put a blank row over it.
      Msg_Box(Db_List + QStringLiteral(" 데이타베이스 확인"));
      return 9;
    }

    Rec_List.Key = key;
    Rec_List.code = code;
    Rec_List.YMD = date;
    switch (mode) {
      case 0:
      case 4:
        Rec_List.Id = Trim(form.PersonMask(2));
        Rec_List.Nm = Trim(form.PersonText(0));
        for (int i = 1; i <= 6; ++i) Rec_List.gb[i] = form.PersonCombo(i - 1);
        if (!found && Trim(form.Person_FirstYmd()).isEmpty()) Rec_List.Nw = -1;
        Rec_List.Tme = mode == 4 ? Left(time, 8) : now;
        Rec_List.sw[1] = 1;
        break;
      case 1: {
        Spread& family = form.PersonSpread(1);
        const int row = family.ActiveRow();
        Rec_List.Id = Family_Number(family.GetText(row, 2));
        Rec_List.Nm = Trim(family.GetText(row, 1));
        for (int i = 1; i <= 6; ++i) Rec_List.gb[i] = form.PersonCombo(i - 1);
        if (Trim(family.GetText(row, 7)).isEmpty()) Rec_List.Nw = -1;
        Rec_List.Tme = now;
        Rec_List.sw[1] = 1;
        break;
      }
      default:
        break;
    }

    bool moved = false;
    std::vector<JointStep> steps;
    steps.push_back(JointStep{Db_List, 0, QString(), 1, [&](Database& db, const QString& schema, DbError* e) {
                                QVariantList stored;
                                if (!Row_Values(db, schema + QStringLiteral(".list"), QStringLiteral("Key"), key,
                                                &stored, e))
                                  return false;
                                moved = stored != before;
                                return !moved;
                              }});
    // The audit row is in the visit row's transaction: both are written, or neither.
    if (!log.isEmpty())
      steps.push_back(JointStep{log + QStringLiteral(".mdb"), 0, QString(), 1,
                                [&](Database& db, const QString& schema, DbError* e) {
                                  return ListLog_Insert(db, schema, code, date, auditJob, e);
                                }});
    steps.push_back(JointStep{Db_List, 19, key, 1, {}});
    result = Save_Joint(steps);
    if (result != -1 || !moved) break;
    result = 0;
  }
  if (result < 0) result = 9;
  if (result > 0) {
    Msg_Box(Db_List + kDbCheck);
    return result;
  }
  // Only a saved row is mirrored: the outside reader never sees a visit the list does not hold.
  const QString folder = Setting_VisionFolder();
  if (!folder.isEmpty()) ListDbf_Mirror(folder);
  return 0;
}

int16_t PayConfirm_Write(const QString& ymd, const QString& chartNo, std::optional<int> flag,
                         std::optional<Currency> price) {
  return DeskStatus_Save(Trim(ymd), Trim(chartNo), flag, price, QStringLiteral("C"));
}

bool ListLog_Write(const QString& chartNo, const QString& ymd, const QString& job) {
  const QString file = ListLog_File(ymd);
  if (file.isEmpty()) return true;
  // A new year's log is made at its first row, with the current schema, so no audit row is lost.
  DbError e;
  if (Create_ListLog(file)) {
    const bool ok = Data_Transact(file + QStringLiteral(".mdb"), [&](Database& db, DbError* err) {
      return ListLog_Insert(db, Db_QuoteName(QStringLiteral("main")), chartNo, ymd, job, err);
    }, &e);
    if (ok) return true;
  }
  // A change of a visit that leaves no trace is told, never passed over.
  Msg_Box(file + QStringLiteral(".mdb") + kDbCheck + (e.text.isEmpty() ? QString() : "\r\n" + e.text), vbExclamation);
  return false;
}

bool ListLog_Step(const QString& chartNo, const QString& ymd, const QString& job, JointStep* step) {
  *step = JointStep{};
  const QString file = ListLog_File(ymd);
  if (file.isEmpty()) return true;
  if (!Create_ListLog(file)) {
    Msg_Box(file + QStringLiteral(".mdb") + kDbCheck, vbExclamation);
    return false;
  }
  step->path = file + QStringLiteral(".mdb");
  step->run = [chartNo, ymd, job](Database& db, const QString& schema, DbError* e) {
    return ListLog_Insert(db, schema, chartNo, ymd, job, e);
  };
  return true;
}

bool ListDbf_Create(const QString& folder) {
  const QString file = folder + QStringLiteral("\\list.dbf");
  if (File_Exists(file)) return false;
  Create_Folders(folder);
  const QString local = Path_Local(file);
  // the texts are CP949: the header says so (no .cpg beside it, as the outside reader's file has none)
  DBFHandle h = DBFCreateEx(QFile::encodeName(local).constData(), "LDID/121");
  if (!h) return false;
  bool ok = true;
  for (const DbfValue& v : Dbf_Values(ListRecord{})) {
    const QString name = QString::fromLatin1(v.name);
    int width = 0;
    for (const LayoutColumn& c : Layout_Columns(List_Layout))
      if (c.lname == name.toLower()) width = c.desc->width;
    const DBFFieldType type = v.isText ? FTString : name == QLatin1String("Nw") ? FTLogical : FTInteger;
    ok = ok && DBFAddField(h, v.name, type, type == FTString ? std::max(width, 1) : type == FTLogical ? 1 : 11, 0) >= 0;
  }
  ListDbf_Close(h, QFile::encodeName(local));
  if (!ok) QFile::remove(local);
  return ok;
}

QString Code_TrimSuffix(const QString& code) {
  QString t = Trim(code);
  if (t.isEmpty()) return t;
  QString mark = Setting_FullCopayCodes();
  if (mark.isEmpty()) mark = QStringLiteral("*");
  const QString last = Right(t, 1);
  if (last == QStringLiteral("+") || last == QStringLiteral("-") || last == Left(mark, 1)) t.chop(1);
  return t;
}

}  // namespace qel
