// Deleting visits in processes killed in the middle of a deletion (the write-path harness): every
// visit is whole or gone. And a damaged list.dbf mirror met by the deletion.
#include <QFile>
#include <QFileInfo>
#include <shapefil.h>

#include "chart/visit_delete.h"
#include "core/schema_steps.h"
#include "core/text_width.h"
#include "platform/win/path_local.h"
#include "reception/visit_write.h"
#include "tests/chart/visit_fixture.h"
#include "tests/support/write_race.h"

namespace qel::test {
namespace {

const QString kDay = QStringLiteral("20261217");
const QString kList = QStringLiteral("C:\\QEL\\DB\\LIST2026.mdb");
const QString kChart = QStringLiteral("C:\\QEL\\DB\\CH2612.mdb");

class VisitDeleteKill : public VisitDbTest {
 public:
  void SetUp() override {
    VisitDbTest::SetUp();
    Db_BusyTimeoutMs = 5000;
    MakeList("2026");
    MakeChart("2612");
  }
  void TearDown() override {
    Db_BusyTimeoutMs = 20;
    VisitDbTest::TearDown();
  }

  // Visits 1 .. n of the day: a list row, two order pages, a symptom row and the dated diagnoses.
  static void Visits(int n) {
    auto list = Database::Open(kList, Database::ReadWrite);
    auto chart = Database::Open(kChart, Database::ReadWrite);
    ASSERT_TRUE(list && chart && list->Begin() && chart->Begin());
    for (int k = 1; k <= n; ++k) {
      const QString c = QString::number(k);
      ASSERT_TRUE(list->Exec("INSERT INTO list (Key, code, YMD, Nm, sw1) VALUES (?, ?, ?, '홍길동', 9)", {kDay + c, c, kDay}));
      for (const char* page : {"^01", "^02"})
        ASSERT_TRUE(chart->Exec("INSERT INTO slip (Key, code, YMD) VALUES (?, ?, ?)", {kDay + c + page, c, kDay}));
      ASSERT_TRUE(chart->Exec("INSERT INTO present (Key, code, YMD) VALUES (?, ?, ?)", {kDay + c, c, kDay}));
      ASSERT_TRUE(chart->Exec("INSERT INTO DisDay (Key, code, YMD) VALUES (?, ?, ?)", {c + "^01^" + kDay, c, kDay}));
    }
    ASSERT_TRUE(list->Commit() && chart->Commit());
  }

  // The rows of a visit: list, pages, symptoms, diagnoses.
  static std::array<int, 4> Rows(Database& list, Database& chart, int k) {
    const QVariantList v{QString::number(k), kDay};
    return {list.Scalar("SELECT count(*) FROM list WHERE code = ? AND ymd = ?", v).toInt(),
            chart.Scalar("SELECT count(*) FROM slip WHERE code = ? AND ymd = ?", v).toInt(),
            chart.Scalar("SELECT count(*) FROM present WHERE code = ? AND ymd = ?", v).toInt(),
            chart.Scalar("SELECT count(*) FROM DisDay WHERE code = ? AND ymd = ?", v).toInt()};
  }

  // The deletion of visit k of the day (health insurance: the dated diagnoses go without a question).
  static VisitDeleteInput Input(int k) {
    VisitDeleteInput in;
    in.chartNo = QString::number(k);
    in.date = kDay;
    in.gb1 = 1;
    return in;
  }
  static std::array<int, 4> Rows(int k) {
    auto list = Database::Open(kList, Database::ReadOnly);
    auto chart = Database::Open(kChart, Database::ReadOnly);
    return Rows(*list, *chart, k);
  }
};

constexpr std::array<int, 4> kWhole{1, 2, 1, 1}, kGone{0, 0, 0, 0};

// A station killed at random points of its deletions, half of the kills the moment the month file's
// journal shows a deletion writing: no visit keeps its list row without its pages or the other way.
TEST_F(VisitDeleteKill, KilledDeletionsLeaveEveryVisitWholeOrGone) {
  Kill_Plan plan;
  plan.kills = 100;
  plan.each = 3;
  plan.journal = root_->Local(kChart) + "-journal";
  plan.seed = 78;
  const int visits = plan.kills * plan.each;
  Visits(visits);
  Write_Path p;
  p.save = [](Desk_Log& log, int, int k) {
    log.Start(k);
    const VisitDeleteResult r = Visit_Delete(Input(k));
    r.ran && r.failedFiles.isEmpty() ? log.Ok(QString::number(k), k) : log.Refused(k);
  };
  p.check = [](const QString& key, int, int) { return Rows(key.toInt()) == kGone ? Held::Whole : Held::Lost; };
  int gone = 0;
  p.half = [&] {
    int half = 0;
    for (int v = 1; v <= visits; ++v) {
      const auto r = Rows(v);
      if (r == kGone) ++gone;
      else if (r != kWhole)
        ++half, ADD_FAILURE() << "visit " << v << ": list " << r[0] << ", pages " << r[1] << ", symptoms " << r[2]
                              << ", diagnoses " << r[3];
    }
    return half;
  };
  bool failed = true;
  const Race_Tally t = Kill_Loop(p, plan, root_->Local("C:\\QEL"), &failed);
  std::printf("visit deletions under kills, %d visits, %d gone: %s\n", visits, gone, qPrintable(t.Text()));
  EXPECT_FALSE(failed);
  EXPECT_TRUE(t.Clean()) << t.Text().toStdString();
  EXPECT_EQ(t.refused, 0);
  EXPECT_GT(gone, 20) << "the stations had time to delete";
  EXPECT_EQ(Integrity(kList), "ok");
  EXPECT_EQ(Integrity(kChart), "ok");
  // the folder serves the next deletion
  EXPECT_TRUE(Visit_Delete(Input(visits)).failedFiles.isEmpty());
  EXPECT_EQ(Rows(visits), kGone);
}

// The chart's deletion also clears the visit's side-row mark and removes its itemised amounts from the
// plain and the month's amounts file. Killed at random, half the kills while the month file's journal
// stands: a visit is gone with its mark and its amounts, or whole with all of them.
TEST_F(VisitDeleteKill, KilledDeletionsTakeTheSideMarkAndTheAmountsWithTheVisit) {
  Setup_Ary(440) = "YES";
  Setup_Ary(272) = "C:\\QEL\\DB\\clspr";
  const QString sub = "C:\\QEL\\DB\\LISTSUB2026.mdb";
  const QStringList amounts{"C:\\QEL\\DB\\clspr.mdb", "C:\\QEL\\DB\\clspr202612.mdb"};
  Kill_Plan plan;
  plan.kills = 30;
  plan.each = 3;
  plan.journal = root_->Local(kChart) + "-journal";
  plan.seed = 168;
  const int visits = plan.kills * plan.each;
  Visits(visits);
  ASSERT_TRUE(Database::Open(sub, Database::Create));
  ASSERT_TRUE(Schema_Apply(SchemaFamily::ListSub, sub.chopped(4)));
  {
    auto db = Database::Open(sub, Database::ReadWrite);
    ASSERT_TRUE(db && db->Begin());
    for (int k = 1; k <= visits; ++k)
      ASSERT_TRUE(db->Exec("INSERT INTO listsub (Key, Code, Ymd, sw1) VALUES (?, ?, ?, 1)", {kDay + QString::number(k), QString::number(k), kDay}));
    ASSERT_TRUE(db->Commit());
  }
  for (const QString& path : amounts) {
    auto db = Database::Open(path, Database::Create);
    ASSERT_TRUE(db && db->Exec("CREATE TABLE clspr (ChtNo TEXT, wdate TEXT, rowid INTEGER, value1 REAL, value2 REAL, value3 REAL)") &&
                db->Begin());
    for (int k = 1; k <= visits; ++k)
      ASSERT_TRUE(db->Exec("INSERT INTO clspr VALUES (?, ?, 2, 1000, 300, 700)", {QString::number(k), kDay}));
    ASSERT_TRUE(db->Commit());
  }
  // the visit's rows, its side mark, its amounts in the plain and the month's file
  auto state = [&](int k) {
    const QString c = QString::number(k);
    auto s = Database::Open(sub, Database::ReadOnly);
    auto plain = Database::Open(amounts[0], Database::ReadOnly);
    auto month = Database::Open(amounts[1], Database::ReadOnly);
    return std::array<int, 4>{Rows(k) == kGone ? 0 : Rows(k) == kWhole ? 1 : -1,
                              s->Scalar("SELECT sw1 FROM listsub WHERE Key = ?", {kDay + c}).toInt(),
                              plain->Scalar("SELECT count(*) FROM clspr WHERE ChtNo = ? AND wdate = ?", {c, kDay}).toInt(),
                              month->Scalar("SELECT count(*) FROM clspr WHERE ChtNo = ? AND wdate = ?", {c, kDay}).toInt()};
  };
  constexpr std::array<int, 4> allGone{0, 0, 0, 0}, allKept{1, 1, 1, 1};
  Write_Path p;
  p.save = [](Desk_Log& log, int, int k) {
    log.Start(k);
    const VisitDeleteResult r = Visit_Delete(Input(k));
    r.ran && r.failedFiles.isEmpty() ? log.Ok(QString::number(k), k) : log.Refused(k);
  };
  p.check = [&](const QString& key, int, int) { return state(key.toInt()) == allGone ? Held::Whole : Held::Lost; };
  int gone = 0;
  p.half = [&] {
    int apart = 0;
    for (int v = 1; v <= visits; ++v) {
      const auto r = state(v);
      if (r == allGone) ++gone;
      else if (r != allKept) ++apart;
    }
    return apart;
  };
  bool failed = true;
  const Race_Tally t = Kill_Loop(p, plan, root_->Local("C:\\QEL"), &failed);
  std::printf("visit deletions with side marks and amounts under kills, %d visits, %d gone: %s\n", visits, gone,
              qPrintable(t.Text()));
  EXPECT_FALSE(failed);
  EXPECT_GT(t.kills, plan.kills / 3);
  EXPECT_TRUE(t.Clean()) << t.Text().toStdString();
  EXPECT_GT(gone, 5) << "the stations had time to delete";
}

// A lock held past the wait on one file deletes nothing in any file, and says which files stay.
TEST_F(VisitDeleteKill, AFileHeldByAnotherStationDeletesNothing) {
  Visits(1);
  Db_BusyTimeoutMs = 50;
  auto other = Database::Open(kChart, Database::ReadWrite);
  ASSERT_TRUE(other->Begin());
  ASSERT_TRUE(other->Exec("DELETE FROM slip WHERE Key = 'x'"));
  const VisitDeleteInput in = Input(1);
  const VisitDeleteResult r = Visit_Delete(in);
  other->Rollback();
  EXPECT_EQ(r.failedFiles, (QStringList{kList, kChart}));
  EXPECT_EQ(script_->Messages().value(0), "다음 자료를 지우지 못했습니다.\r\n\r\n" + kList + "\r\n" + kChart);
  auto list = Database::Open(kList, Database::ReadOnly);
  EXPECT_EQ((Rows(*list, *other, 1)), kWhole);
  other.reset();
  list.reset();
  EXPECT_TRUE(Visit_Delete(in).failedFiles.isEmpty());
}

// A list.dbf whose header claims a million rows is not read: the visit goes at once, the mirror is
// left untouched and named as not done; a sound mirror loses the visit's row.
TEST_F(VisitDeleteKill, ADamagedMirrorIsNotReadAndSaidSo) {
  Visits(2);
  Setup_Ary(255) = "C:\\QEL\\VISION";
  const QString local = root_->Local("C:\\QEL\\VISION\\list.dbf");
  QDir().mkpath(QFileInfo(local).absolutePath());
  auto make = [&] {
    QFile::remove(local);
    DBFHandle h = DBFCreate(QFile::encodeName(local).constData());
    ASSERT_TRUE(h);
    ASSERT_GE(DBFAddField(h, "Key", FTString, 25, 0), 0);
    ASSERT_TRUE(DBFWriteStringAttribute(h, 0, 0, QString(kDay + "1").toLatin1().constData()));
    ASSERT_TRUE(DBFWriteStringAttribute(h, 1, 0, QString(kDay + "2").toLatin1().constData()));
    DBFClose(h);
  };
  make();
  QFile f(local);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  QByteArray bytes = f.readAll();
  bytes[4] = char(0x40), bytes[5] = char(0x42), bytes[6] = char(0x0f), bytes[7] = 0;
  f.seek(0);
  f.write(bytes);
  f.close();
  ASSERT_FALSE(ListDbf_HeaderFits("C:\\QEL\\VISION\\list.dbf"));

  EXPECT_EQ(Visit_Delete(Input(1)).failedFiles, QStringList{"C:\\QEL\\VISION\\list.dbf"});
  EXPECT_EQ(script_->Messages(), QStringList{"다음 자료를 지우지 못했습니다.\r\n\r\nC:\\QEL\\VISION\\list.dbf"});
  QFile after(local);
  ASSERT_TRUE(after.open(QIODevice::ReadOnly));
  EXPECT_EQ(after.readAll(), bytes);
  {
    auto list = Database::Open(kList, Database::ReadOnly);
    auto chart = Database::Open(kChart, Database::ReadOnly);
    EXPECT_EQ((Rows(*list, *chart, 1)), kGone);
  }

  make();
  EXPECT_TRUE(Visit_Delete(Input(2)).failedFiles.isEmpty());
  DBFHandle h = DBFOpen(QFile::encodeName(local).constData(), "rb");
  ASSERT_TRUE(h);
  EXPECT_FALSE(DBFIsRecordDeleted(h, 0));
  EXPECT_TRUE(DBFIsRecordDeleted(h, 1));
  DBFClose(h);
}

}  // namespace
}  // namespace qel::test
