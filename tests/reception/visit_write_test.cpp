// The day's visit row, its dBASE mirror and the visit audit log.
#include <shapefil.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QThread>
#include <map>

#include "core/paths.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "tests/reception/visit_fixture.h"
#include "tests/support/write_race.h"

namespace qel::test {
namespace {

class VisitWriteTest : public VisitTest {
 public:
  void SetUp() override {
    VisitTest::SetUp();
    MakeList("2024");
    form.mask[2] = "8001011234567";
    form.text[0] = "홍길동";
    form.combo[0] = 1, form.combo[1] = 2, form.combo[2] = 3, form.combo[3] = 4, form.combo[4] = 5, form.combo[5] = 2;
  }

  // Every column of the one row of a key, by lower-case name.
  std::map<QString, QVariant> Row(const QString& key) {
    Data_CloseAll();
    std::map<QString, QVariant> out;
    auto db = Database::Open(ListPath("2024"), Database::ReadOnly);
    Query q(*db, "SELECT * FROM list WHERE Key = ?");
    q.Bind(1, key);
    EXPECT_TRUE(q.Next());
    for (int i = 0; i < q.ColumnCount(); ++i) out[q.ColumnName(i).toLower()] = q.Value(i);
    EXPECT_FALSE(q.Next()) << "one row per key";
    return out;
  }
  static QString Plain(const QVariant& v) { return v.toString().trimmed(); }

  FakeForm form;
};

TEST_F(VisitWriteTest, NewRowHoldsExactlyTheRegistrationColumns) {
  ASSERT_EQ(Visit_Write(form, 0, "20240305", "1001", ""), 0);
  const std::map<QString, QString> set = {
      {"key", "202403051001"}, {"code", "1001"}, {"ymd", "20240305"}, {"id", "8001011234567"},
      {"nm", "홍길동"},        {"gb1", "1"},     {"gb2", "2"},        {"gb3", "3"},
      {"gb4", "4"},            {"gb5", "5"},     {"gb6", "2"},        {"nw", "-1"},
      {"tme", "10:11:12"},     {"sw1", "1"}};
  for (const auto& [name, value] : Row("202403051001")) {
    auto it = set.find(name);
    if (it != set.end())
      EXPECT_EQ(Plain(value), it->second) << name.toStdString();
    else
      EXPECT_TRUE(Plain(value).isEmpty() || Plain(value) == "0") << name.toStdString() << " = " << Plain(value).toStdString();
  }
  EXPECT_EQ(Db_List, ListPath("2024"));
  EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(VisitWriteTest, KnownPatientOrExistingRowIsNoNewVisit) {
  form.firstYmd = "20200101";
  ASSERT_EQ(Visit_Write(form, 0, "20240305", "1001", ""), 0);
  EXPECT_EQ(Plain(Row("202403051001")["nw"]), "0");
}

TEST_F(VisitWriteTest, ExistingRowChangesOnlyTheRegistrationColumns) {
  AddVisit("20240305", "1001", {});
  {
    // every other column gets a value of its own, which the registration must keep
    auto db = Database::Open(ListPath("2024"), Database::ReadWrite);
    for (const QString& c : db->Columns("list")) {
      const QString l = c.toLower();
      if (l == "key" || l == "code" || l == "ymd") continue;
      const bool text = l == "id" || l == "nm" || l == "tme" || l == "ascode" || l.startsWith("tt");
      ASSERT_TRUE(db->Exec(QString("UPDATE list SET \"%1\" = ?").arg(c), {text ? QVariant("x") : QVariant(7)}));
    }
  }
  const auto before = Row("202403051001");
  Clock_Set(QDateTime(QDate(2024, 3, 5), QTime(15, 0, 1)));
  ASSERT_EQ(Visit_Write(form, 0, "20240305", "1001", ""), 0);
  const auto after = Row("202403051001");

  const std::map<QString, QString> changed = {
      {"id", "8001011234567"}, {"nm", "홍길동"}, {"gb1", "1"}, {"gb2", "2"}, {"gb3", "3"}, {"gb4", "4"},
      {"gb5", "5"},            {"gb6", "2"},     {"tme", "15:00:01"}, {"sw1", "1"}};
  for (const auto& [name, value] : after) {
    auto it = changed.find(name);
    if (it != changed.end())
      EXPECT_EQ(Plain(value), it->second) << name.toStdString();
    else
      EXPECT_EQ(Plain(value), Plain(before.at(name))) << name.toStdString();
  }
}

TEST_F(VisitWriteTest, FamilyRowDeskStatusAndGivenTime) {
  Spread& family = form.grids[1];
  family.SetText(3, 1, " 홍길순 ");
  family.SetText(3, 2, "900101-2345678");
  family.SetActiveCell(3, 1);
  ASSERT_EQ(Visit_Write(form, 1, "20240305", "1002", ""), 0);
  auto row = Row("202403051002");
  EXPECT_EQ(Plain(row["id"]), "9001012345678");
  EXPECT_EQ(Plain(row["nm"]), "홍길순");
  EXPECT_EQ(Plain(row["nw"]), "-1");  // no registration date in the family row
  EXPECT_EQ(Plain(row["sw1"]), "1");

  // a number typed without its dash keeps every digit
  family.SetText(3, 2, "9001012345678");
  family.SetText(3, 7, "2010-01-01");
  ASSERT_EQ(Visit_Write(form, 1, "20240305", "1003", ""), 0);
  row = Row("202403051003");
  EXPECT_EQ(Plain(row["id"]), "9001012345678");
  EXPECT_EQ(Plain(row["nw"]), "0");

  // desk status: only sw2 of an existing row; nothing for a day without a row
  Spread& wait = form.grids[6];
  wait.SetText(2, 11, "1");
  wait.SetActiveCell(2, 1);
  const auto beforeDesk = Row("202403051002");
  ASSERT_EQ(Visit_Write(form, 2, "20240305", "1002", ""), 0);
  const auto afterDesk = Row("202403051002");
  for (const auto& [name, value] : afterDesk)
    EXPECT_EQ(Plain(value), name == "sw2" ? "1" : Plain(beforeDesk.at(name))) << name.toStdString();
  EXPECT_EQ(Visit_Write(form, 2, "20240305", "9999", ""), 0);
  EXPECT_EQ(Count(ListPath("2024"), "SELECT count(*) FROM list WHERE code = '9999'"), 0);

  ASSERT_EQ(Visit_Write(form, 4, "20240305", "1004", "08:30:00.123"), 0);
  EXPECT_EQ(Plain(Row("202403051004")["tme"]), "08:30:00");
}

// A read that fails is no missing row: nothing is written over the stored row, whether another
// workstation holds the file past every retry or a stored value does not fit the record.
TEST_F(VisitWriteTest, FailedReadStopsBeforeAnyWrite) {
  AddVisit("20240305", "1001", {{"Nm", "보관된이름"}, {"SPrice", 12000}, {"sw1", 9}});
  Data_CloseAll();
  {
    auto other = Database::Open(ListPath("2024"), Database::ReadWrite);
    ASSERT_TRUE(other->Exec("BEGIN EXCLUSIVE"));
    EXPECT_GT(Visit_Write(form, 0, "20240305", "1001", ""), 0);
    other->Rollback();
  }
  EXPECT_EQ(Messages(), QStringList({ListPath("2024") + " 데이타베이스 확인"}));

  Data_CloseAll();
  {
    auto db = Database::Open(ListPath("2024"), Database::ReadWrite);
    ASSERT_TRUE(db->Exec("UPDATE list SET sw2 = 70000"));  // beyond the record's 16 bits
  }
  EXPECT_GT(Visit_Write(form, 0, "20240305", "1001", ""), 0);
  EXPECT_EQ(Messages().size(), 2);
  EXPECT_EQ(VisitCol("20240305", "1001", "Nm").toString().trimmed(), "보관된이름");
  EXPECT_EQ(VisitCol("20240305", "1001", "SPrice").toInt(), 12000);
  EXPECT_EQ(VisitCol("20240305", "1001", "sw1").toInt(), 9);
  EXPECT_EQ(VisitCol("20240305", "1001", "sw2").toInt(), 70000);
}

// The registration writes the whole row back: a column another program stores in the row meanwhile
// (the chart's amounts, here a count) must survive every registration of the same visit.
TEST_F(VisitWriteTest, TwoDesksKeepWhatTheOtherStoredInTheVisitRow) {
  AddVisit("20240305", "1001", {{"Nm", "보관된이름"}});
  Data_CloseAll();
  Write_Path p;
  p.name = "visit row beside another program's column";
  p.save = [&](Desk_Log& log, int desk, int k) {
    log.Start(k);
    bool ok;
    if (desk == 1) {
      ok = Visit_Write(form, 0, "20240305", "1001", "") == 0;
    } else {
      DbError e;
      ok = Data_Transact(ListPath("2024"), [](Database& db, DbError* err) {
        return db.Exec("UPDATE list SET tn4 = tn4 + 1 WHERE code = '1001'", {}, err);
      }, &e);
    }
    if (ok) log.Ok(QString::number(desk) + "-" + QString::number(k), k);
    else log.Refused(k);
  };
  int counted = 0;
  p.check = [&](const QString&, int desk, int) {
    counted += desk == 2;
    return Held::Whole;
  };
  bool failed = true;
  const Race_Tally t = Two_Desks(p, 200, root_->Local(QStringLiteral("c:\\qel")), &failed);
  std::printf("visit row at two desks: %s; counted %d, stored %d\n", qPrintable(t.Text()), counted,
              VisitCol("20240305", "1001", "tn4").toInt());
  EXPECT_FALSE(failed);
  EXPECT_GT(counted, 100);
  EXPECT_EQ(VisitCol("20240305", "1001", "tn4").toInt(), counted);
  EXPECT_EQ(VisitCol("20240305", "1001", "Nm").toString().trimmed(), "홍길동");
}

// ---- the dBASE mirror ---------------------------------------------------------------------

struct DbfField {
  const char* name;
  DBFFieldType type;
  int width;
};

std::vector<DbfField> Mirror_Fields(bool withIPrice = true) {
  std::vector<DbfField> f = {{"Key", FTString, 25}, {"code", FTString, 15}, {"YMD", FTString, 8},
                             {"Id", FTString, 15},  {"Nm", FTString, 12},   {"Nw", FTLogical, 1},
                             {"Tme", FTString, 8}};
  for (const char* n : {"TPrice", "TotPrice", "BPrice", "CPrice", "BiPrice", "SPrice"}) f.push_back({n, FTInteger, 11});
  f.push_back({"AsCode", FTString, 15});
  for (const char* n : {"gb1", "gb2", "gb3", "gb4", "gb5", "sw1", "sw2", "sw3", "sw4", "sw5"}) f.push_back({n, FTInteger, 6});
  for (const char* n : {"tn1", "tn2", "tn3", "tn4", "tn5"}) f.push_back({n, FTInteger, 11});
  for (const char* n : {"tt1", "tt2", "tt3", "tt4", "tt5"}) f.push_back({n, FTString, 10});
  for (const char* n : {"SHPrice", "Dc", "MPrice", "HPrice", "IPrice"})
    if (withIPrice || QString(n) != "IPrice") f.push_back({n, FTInteger, 11});
  return f;
}

class MirrorTest : public VisitWriteTest {
 public:
  void SetUp() override {
    VisitWriteTest::SetUp();
    Setup_Ary(255) = "C:\\QEL\\MIRROR";
    Create_Folders("C:\\QEL\\MIRROR");
  }
  QByteArray File() const { return QFile::encodeName(Path_Local("C:\\QEL\\MIRROR\\list.dbf")); }
  void MakeDbf(const std::vector<DbfField>& fields) {
    DBFHandle h = DBFCreate(File().constData());
    ASSERT_TRUE(h);
    for (const DbfField& f : fields) ASSERT_GE(DBFAddField(h, f.name, f.type, f.width, 0), 0) << f.name;
    DBFClose(h);
  }
  // The mirror's rows: field name -> text as stored (trimmed), deleted rows marked.
  struct DbfRow {
    bool deleted;
    std::map<QString, QString> v;
  };
  std::vector<DbfRow> Read() {
    std::vector<DbfRow> rows;
    DBFHandle h = DBFOpen(File().constData(), "rb");
    EXPECT_TRUE(h);
    if (!h) return rows;
    for (int r = 0; r < DBFGetRecordCount(h); ++r) {
      DbfRow row{DBFIsRecordDeleted(h, r) != 0, {}};
      for (int f = 0; f < DBFGetFieldCount(h); ++f) {
        char name[12] = {0};
        DBFGetFieldInfo(h, f, name, nullptr, nullptr);
        row.v[QString(name)] = Cp949_Decode(QByteArray(DBFReadStringAttribute(h, r, f))).trimmed();
      }
      rows.push_back(row);
    }
    DBFClose(h);
    return rows;
  }
};

// Child of the test below: mirrors 40 visits of its own into list.dbf once the parent says go.
TEST(ListDbfChild, DISABLED_Mirror) {
  const QString root = qEnvironmentVariable("QEL_MIRROR_ROOT");
  if (root.isEmpty()) GTEST_SKIP();
  Qel_SetRoot(root);
  // a workstation's wait: the other desk's hold on the file is waited out, as at the clinic (the
  // suite's short wait gave up on a busy machine and told a lost mirror row)
  Db_BusyTimeoutMs = 5000;
  const QString prefix = qEnvironmentVariable("QEL_MIRROR_PREFIX");
  QElapsedTimer t;
  t.start();
  while (!QFileInfo::exists(root + "/go") && t.elapsed() < 20000) QThread::usleep(200);
  Dialog_Script quiet;
  for (int i = 0; i < 40; ++i) {
    Clear_List();
    Rec_List.code = prefix + QString::number(i);
    Rec_List.YMD = "20240305";
    Rec_List.Key = Rec_List.YMD + Rec_List.code;
    Rec_List.Nm = "환자";
    ListDbf_Mirror("C:\\QEL\\MIRROR");
  }
  printf("MESSAGES:%d\n", int(quiet.Messages().size()));
  fflush(stdout);
}

// Two desks registering at once: each new visit gets a record of its own in the outside reader's file.
TEST_F(MirrorTest, TwoDesksAppendingAtOnceKeepEveryRow) {
  MakeDbf(Mirror_Fields());
  std::vector<std::unique_ptr<QProcess>> children;
  for (int i = 0; i < 2; ++i) {
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QEL_MIRROR_ROOT", root_->Root());
    env.insert("QEL_MIRROR_PREFIX", QString("D%1-").arg(i));
    p->setProcessEnvironment(env);
    p->start(QCoreApplication::applicationFilePath(),
             {"--gtest_filter=ListDbfChild.DISABLED_Mirror", "--gtest_also_run_disabled_tests"});
    ASSERT_TRUE(p->waitForStarted());
    children.push_back(std::move(p));
  }
  QFile go(root_->Root() + "/go");
  ASSERT_TRUE(go.open(QIODevice::WriteOnly));
  go.close();
  for (auto& p : children) {
    ASSERT_TRUE(p->waitForFinished(60000));
    const QString out = QString::fromUtf8(p->readAllStandardOutput());
    EXPECT_TRUE(out.contains("MESSAGES:0")) << out.toStdString();
  }
  const auto rows = Read();
  QSet<QString> keys;
  for (const DbfRow& r : rows) {
    EXPECT_FALSE(r.deleted) << r.v.at("Key").toStdString();
    keys.insert(r.v.at("Key"));
  }
  EXPECT_EQ(rows.size(), 80u);
  EXPECT_EQ(keys.size(), 80);
  for (int d = 0; d < 2; ++d)
    for (int i = 0; i < 40; ++i) EXPECT_TRUE(keys.contains(QString("20240305D%1-%2").arg(d).arg(i))) << d << " " << i;
}

TEST_F(MirrorTest, NewAndExistingRowAreMirrored) {
  MakeDbf(Mirror_Fields());
  ASSERT_EQ(Visit_Write(form, 0, "20240305", "1001", ""), 0);
  auto rows = Read();
  ASSERT_EQ(rows.size(), 1u);
  const std::map<QString, QString> set = {{"Key", "202403051001"}, {"code", "1001"}, {"YMD", "20240305"},
                                          {"Id", "8001011234567"}, {"Nm", "홍길동"},   {"Nw", "T"},
                                          {"Tme", "10:11:12"},     {"gb1", "1"},      {"gb2", "2"},
                                          {"gb3", "3"},            {"gb4", "4"},      {"gb5", "5"},
                                          {"sw1", "1"}};
  for (const auto& [name, value] : rows[0].v) {
    auto it = set.find(name);
    if (it != set.end())
      EXPECT_EQ(value, it->second) << name.toStdString();
    else
      EXPECT_TRUE(value.isEmpty() || value == "0") << name.toStdString() << " = " << value.toStdString();
  }

  // the desk has filled amounts and a room slot: a second registration edits the same mirror row
  Data_CloseAll();
  {
    auto db = Database::Open(ListPath("2024"), Database::ReadWrite);
    ASSERT_TRUE(db->Exec("UPDATE list SET SPrice = 5000, MPrice = 700, tt2 = '2', sw1 = 9"));
  }
  Clock_Set(QDateTime(QDate(2024, 3, 5), QTime(16, 0, 0)));
  ASSERT_EQ(Visit_Write(form, 0, "20240305", "1001", ""), 0);
  rows = Read();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].v["SPrice"], "5000");
  EXPECT_EQ(rows[0].v["MPrice"], "700");
  EXPECT_EQ(rows[0].v["tt2"], "2");
  EXPECT_EQ(rows[0].v["sw1"], "1");
  EXPECT_EQ(rows[0].v["Tme"], "16:00:00");
  EXPECT_TRUE(Messages().isEmpty());
}

// A mirror that refuses the row (it lacks a column) gets nothing of it: an added row is taken back,
// an edited row keeps its values. The visit list itself is written.
TEST_F(MirrorTest, FailedMirrorWriteIsTakenBack) {
  MakeDbf(Mirror_Fields(false));
  ASSERT_EQ(Visit_Write(form, 0, "20240305", "1001", ""), 0);
  auto rows = Read();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_TRUE(rows[0].deleted);
  EXPECT_EQ(VisitCol("20240305", "1001", "sw1").toInt(), 1);

  {
    DBFHandle h = DBFOpen(File().constData(), "rb+");
    const int r = DBFGetRecordCount(h);
    DBFWriteStringAttribute(h, r, DBFGetFieldIndex(h, "Key"), "202403051002");
    DBFWriteStringAttribute(h, r, DBFGetFieldIndex(h, "Tme"), "07:00:00");
    DBFWriteIntegerAttribute(h, r, DBFGetFieldIndex(h, "sw1"), 4);
    DBFClose(h);
  }
  ASSERT_EQ(Visit_Write(form, 0, "20240305", "1002", ""), 0);
  rows = Read();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_FALSE(rows[1].deleted);
  EXPECT_EQ(rows[1].v["Tme"], "07:00:00");
  EXPECT_EQ(rows[1].v["sw1"], "4");
  EXPECT_EQ(rows[1].v["Nm"], "");
  EXPECT_TRUE(Messages().isEmpty());
}

// The mirror file the demo clinic is installed with takes every column of a visit.
TEST_F(MirrorTest, CreatedMirrorTakesTheWholeRow) {
  ASSERT_TRUE(ListDbf_Create("C:\\QEL\\MIRROR"));
  EXPECT_FALSE(ListDbf_Create("C:\\QEL\\MIRROR"));  // an existing mirror is never replaced
  ASSERT_EQ(Visit_Write(form, 0, "20240305", "1001", ""), 0);
  const auto rows = Read();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_FALSE(rows[0].deleted);
  EXPECT_EQ(rows[0].v.at("Key"), "202403051001");
  EXPECT_EQ(rows[0].v.at("Nm"), "홍길동");
  EXPECT_EQ(rows[0].v.at("Nw"), "T");
  EXPECT_EQ(rows[0].v.at("gb5"), "5");
  EXPECT_EQ(rows[0].v.at("sw1"), "1");
}

// The header and first record as a dBASE III reader sees them, read from the bytes of the file.
struct DbfHeader {
  int version = -1, year = 0, month = 0, day = 0, records = 0, ldid = -1;
  std::map<QString, QByteArray> first;  // field -> raw bytes of record 0
};
DbfHeader Parse_Dbf(const QByteArray& path) {
  DbfHeader d;
  QFile f(QFile::decodeName(path));
  if (!f.open(QIODevice::ReadOnly)) return d;
  const QByteArray b = f.readAll();
  if (b.size() < 32) return d;
  auto u8 = [&](int i) { return int(uchar(b[i])); };
  d.version = u8(0);
  d.year = 1900 + u8(1), d.month = u8(2), d.day = u8(3);
  d.records = u8(4) | u8(5) << 8 | u8(6) << 16 | u8(7) << 24;
  const int headerLen = u8(8) | u8(9) << 8, recordLen = u8(10) | u8(11) << 8;
  d.ldid = u8(29);
  if (d.records < 1 || b.size() < headerLen + recordLen) return d;
  int at = headerLen + 1;  // past the deletion flag
  for (int p = 32; p + 32 <= headerLen && u8(p) != 0x0D; p += 32) {
    const int len = u8(p + 16);
    d.first[QString::fromLatin1(b.mid(p, 11).constData())] = b.mid(at, len);
    at += len;
  }
  return d;
}

// Whatever made the file (shapelib's default header says Windows ANSI and 1995-07-26), a written
// mirror names code page 949 and the day of the write, so a reader honouring it shows the name.
TEST_F(MirrorTest, HeaderNamesKoreanCodePageAndDayOfWrite) {
  MakeList("2026");
  for (const bool created : {false, true}) {
    SCOPED_TRACE(created ? "made by ListDbf_Create" : "made with the default header");
    QFile::remove(QFile::decodeName(File()));
    if (created)
      ASSERT_TRUE(ListDbf_Create("C:\\QEL\\MIRROR"));
    else
      MakeDbf(Mirror_Fields());
    Clock_Set(QDateTime(QDate(2026, 12, 18), QTime(9, 30, 0)));
    form.text[0] = "박지호";
    ASSERT_EQ(Visit_Write(form, 0, "20261218", "1001", ""), 0);
    const DbfHeader d = Parse_Dbf(File());
    EXPECT_EQ(d.version, 0x03);
    EXPECT_EQ(d.ldid, 0x79);
    EXPECT_EQ(QDate(d.year, d.month, d.day), QDate(2026, 12, 18));
    EXPECT_EQ(d.records, 1);
    ASSERT_TRUE(d.first.count("Nm"));
    EXPECT_EQ(Cp949_Decode(d.first.at("Nm")).trimmed(), "박지호");
    EXPECT_FALSE(QFile::exists(QFile::decodeName(File()).chopped(4) + ".cpg"));
  }
}

TEST_F(MirrorTest, NoMirrorFileNoMirrorAndNoMessage) {
  ASSERT_EQ(Visit_Write(form, 0, "20240305", "1001", ""), 0);
  EXPECT_FALSE(File_Exists("C:\\QEL\\MIRROR\\list.dbf"));
  EXPECT_TRUE(Messages().isEmpty());
}

// A row that the visit list did not take is not mirrored either.
TEST_F(MirrorTest, FailedSaveIsNotMirrored) {
  MakeDbf(Mirror_Fields());
  Data_CloseAll();
  auto other = Database::Open(ListPath("2024"), Database::ReadWrite);
  ASSERT_TRUE(other->Begin());  // reads go on, the save cannot take its lock
  EXPECT_GT(Visit_Write(form, 0, "20240305", "1001", ""), 0);
  other->Rollback();
  EXPECT_TRUE(Messages().contains(ListPath("2024") + " 데이타베이스 확인"));
  EXPECT_TRUE(Read().empty());
}

// ---- the audit log ----------------------------------------------------------------------

class ListLogTest : public VisitTest {
 public:
  static QString LogPath(const QString& y) { return "C:\\QEL\\DB\\ListLog" + y + ".mdb"; }
  QStringList Rows(const QString& y) {
    QStringList out;
    auto db = Database::Open(LogPath(y), Database::ReadOnly);
    if (!db) return out;
    Query q(*db, "SELECT ChartNo, Ymd, job, iu, jdate, ComNm, ComIP FROM ListLog ORDER BY rowid");
    while (q.Next()) {
      QStringList f;
      for (int i = 0; i < 7; ++i) f << q.Value(i).toString().trimmed();
      out << f.join('|');
    }
    return out;
  }
};

TEST_F(ListLogTest, EveryChangeIsKeptEvenWithinOneSecond) {
  Setup_Ary(584) = "1.사용";
  MakeListLog("2024");
  ListLog_Write("1001", "20240305", "A");
  ListLog_Write("1001", "20240305", "A");  // the same second
  ListLog_Write("1001", "20240305", "C");
  EXPECT_EQ(Rows("2024"), QStringList({"1001|20240305|A|I|20240305101112|DESK1|00-11-22-33-44-55",
                                       "1001|20240305|A|U|20240305101112|DESK1|00-11-22-33-44-55",
                                       "1001|20240305|C|I|20240305101112|DESK1|00-11-22-33-44-55"}));
}

TEST_F(ListLogTest, WrittenOnlyWhenAskedAndFrom2008) {
  MakeListLog("2007");
  MakeListLog("2024");
  Setup_Ary(584) = "0";
  ListLog_Write("1001", "20240305", "A");
  EXPECT_TRUE(Rows("2024").isEmpty());
  Setup_Ary(584) = "1";
  ListLog_Write("1001", "20071231", "A");
  EXPECT_TRUE(Rows("2007").isEmpty());
  ListLog_Write("1001", "", "A");  // no date: no year
  EXPECT_TRUE(Rows("2024").isEmpty());
  EXPECT_FALSE(File_Exists("C:\\QEL\\DB\\ListLog.mdb"));
  EXPECT_TRUE(Messages().isEmpty());
}

// The first audit row of a new year makes that year's log with the current schema; a log that
// cannot be made is told, not passed over.
TEST_F(ListLogTest, NewYearGetsItsLogAtTheCurrentSchema) {
  Setup_Ary(584) = "1";
  ASSERT_FALSE(File_Exists(LogPath("2025")));
  ListLog_Write("1001", "20250101", "A");
  ListLog_Write("1001", "20250101", "A");
  EXPECT_EQ(Rows("2025"), QStringList({"1001|20250101|A|I|20240305101112|DESK1|00-11-22-33-44-55",
                                       "1001|20250101|A|U|20240305101112|DESK1|00-11-22-33-44-55"}));
  Data_CloseAll();
  EXPECT_FALSE(Schema_Pending(SchemaFamily::ListLog, "C:\\QEL\\DB\\ListLog2025"));

  root_->WriteFile("C:\\QEL\\BLOCKED", "a file where the folder should be");
  Setup_Ary(28) = "C:\\QEL\\BLOCKED\\LIST";
  EXPECT_FALSE(ListLog_Write("1001", "20250101", "A"));
  EXPECT_FALSE(File_Exists("C:\\QEL\\BLOCKED\\ListLog2025.mdb"));
  EXPECT_EQ(Messages(), QStringList({"C:\\QEL\\BLOCKED\\ListLog2025.mdb 데이타베이스 확인"}));
}

TEST(CodeTrimSuffix, OneFinalMarkGoes) {
  Setup_Ary.Clear();
  Setup_Ary(409) = "#";
  const std::pair<const char*, const char*> cases[] = {
      {"AA100+  ", "AA100"}, {" AA100 ", "AA100"}, {"AA100--", "AA100-"}, {"AA100#", "AA100"},
      {"AA100*", "AA100*"},  {"", ""},             {"+", ""}};
  for (const auto& [in, out] : cases) EXPECT_EQ(Code_TrimSuffix(in), out) << in;
  Setup_Ary.Clear();
}

}  // namespace
}  // namespace qel::test
