// The patient's default classes (gb1, gb3 in the patient file, gb6 in its side file) set by a desk
// killed again and again: the two files always hold the classes of one save. The last visit date
// raised at two desks at once: no later date is ever moved back.
#include <QFile>
#include <QFileInfo>

#include "core/patient_helpers.h"
#include "core/records/person_records.h"
#include "platform/ui/spread.h"
#include "tests/core/records_fixture.h"
#include "tests/support/write_race.h"

namespace qel::test {
namespace {

class PersonClassesKill : public RecordsTest {
 public:
  void SetUp() override {
    RecordsTest::SetUp();
    Db_Person = "c:\\qel\\db\\person";
    MakeDb(Person_Path(), {17});
    MakeDb(Person_SidePath(Person_Path()), {18});
    auto db = Open(Person_Path());
    ASSERT_TRUE(db->Exec("INSERT INTO person (code, Nm, gb1, gb3, LastYMD) VALUES ('123', '홍길동', 0, 0, '20080101')"));
  }
  static QString Person_Path() { return Db_Person + ".mdb"; }
  // gb1, gb3 and gb6 as stored now ("gb1/gb3/gb6").
  QString Classes() {
    const QString side = Scalar(Person_SidePath(Person_Path()), "SELECT gb6 FROM personsub WHERE code = '123'").toString();
    return Scalar(Person_Path(), "SELECT gb1 || '/' || gb3 FROM person WHERE code = '123'").toString() + "/" +
           (side.isEmpty() ? "0" : side);
  }
};

// Save k of desk 1 sets every class to k; a kill between the two files would leave gb6 behind.
TEST_F(PersonClassesKill, TheClassesOfBothFilesAreOneSaveAfterAnyKill) {
  int mixed = 0;
  Write_Path p;
  p.save = [](Desk_Log& log, int, int k) {
    log.Start(k);
    Person_SetGb("123", int16_t(k), int16_t(k), int16_t(k));
    log.Ok(QString::number(k), k);  // failures are passed over: told as done
  };
  p.check = [&](const QString&, int, int k) {
    return Classes().section('/', 0, 0).toInt() >= k ? Held::Whole : Held::Lost;
  };
  Kill_Plan plan;
  plan.kills = 30;
  plan.each = 4;
  // half the kills while the side file is being written
  plan.journal = root_->Local(Person_SidePath(Person_Path())) + "-journal";
  plan.seed = 168;
  plan.after_each = [&](int) {
    const QStringList c = Classes().split('/');
    if (c.size() != 3 || c[0] != c[1] || c[0] != c[2]) ++mixed, ADD_FAILURE() << "classes " << qPrintable(c.join('/'));
    Data_CloseAll();
  };
  p.half = [&] { return mixed; };
  bool failed = true;
  const Race_Tally t = Kill_Loop(p, plan, root_->Local("C:\\QEL"), &failed);
  std::printf("default classes under kills: %s\n", qPrintable(t.Text()));
  EXPECT_FALSE(failed);
  EXPECT_GT(t.kills, 0);
  EXPECT_TRUE(t.Clean()) << t.Text().toStdString();
  EXPECT_EQ(Integrity(Person_Path()), "ok");
  EXPECT_EQ(Integrity(Person_SidePath(Person_Path())), "ok");
}

// Both desks raise the date at once, save k of desk 2 one day past desk 1's; a desk that compared
// against a date read before the other's write would move it back (a trigger counts every such move).
TEST_F(PersonClassesKill, TwoDesksRaisingTheLastVisitNeverMoveItBack) {
  {
    auto db = Open(Person_Path());
    ASSERT_TRUE(db->ExecScript("CREATE TABLE moved_back (was TEXT, now TEXT);"
                               "CREATE TRIGGER person_back AFTER UPDATE OF LastYMD ON person "
                               "WHEN new.LastYMD < old.LastYMD BEGIN INSERT INTO moved_back VALUES (old.LastYMD, new.LastYMD); END;"));
  }
  const QString dir = root_->Local("C:\\QEL");
  auto date = [](int desk, int k) { return QString::number(20080000 + 2 * k + desk); };
  Write_Path p;
  p.save = [&](Desk_Log& log, int desk, int k) {
    // both desks begin save k together
    QFile(dir + QStringLiteral("/go%1_%2").arg(desk).arg(k)).open(QIODevice::WriteOnly);
    while (!QFileInfo::exists(dir + QStringLiteral("/go%1_%2").arg(3 - desk).arg(k))) usleep(20);
    log.Start(k);
    Person_FieldTest("123", "lastymd", date(desk, k), ">");
    log.Ok(QString::number(desk) + ":" + QString::number(k), k);
  };
  p.check = [&](const QString&, int desk, int k) {
    return Scalar(Person_Path(), "SELECT LastYMD FROM person WHERE code = '123'").toString() >= date(desk, k)
               ? Held::Whole
               : Held::Overwritten;
  };
  bool failed = true;
  const Race_Tally t = Two_Desks(p, 100, dir, &failed);
  const int back = Scalar(Person_Path(), "SELECT count(*) FROM moved_back").toInt();
  std::printf("last visit raised at two desks: %s; moved back %d\n", qPrintable(t.Text()), back);
  EXPECT_FALSE(failed);
  EXPECT_TRUE(t.Clean()) << t.Text().toStdString();
  EXPECT_EQ(back, 0);
}

// The itemised amounts of one visit stored again and again by a desk killed in the middle: save k
// stores k in every cell of 50 rows; the visit's stored rows are always those of one save.
TEST_F(PersonClassesKill, AVisitsItemisedAmountsAreOneSaveAfterAnyKill) {
  Setup_Ary(272) = "c:\\qel\\db\\clspr";
  const QString month = "c:\\qel\\db\\clspr200805.mdb";
  {
    auto db = Database::Open(month, Database::Create);
    ASSERT_TRUE(db->ExecScript("CREATE TABLE clspr (ChtNo TEXT COLLATE RTRIM, wdate TEXT COLLATE RTRIM, rowid INTEGER, "
                               "value1 REAL, value2 REAL, value3 REAL); "
                               "CREATE UNIQUE INDEX \"key\" ON clspr (ChtNo, wdate, rowid);"));
  }
  auto stored = [&] {
    return Scalar(month, "SELECT count(*) || ':' || count(DISTINCT value1) || ':' || coalesce(CAST(max(value1) AS INTEGER), 0) "
                         "FROM clspr WHERE ChtNo = '123'")
        .toString();
  };
  int mixed = 0;
  Write_Path p;
  p.save = [](Desk_Log& log, int, int k) {
    Spread grid(260, 5);
    for (int r = 2; r <= 51; ++r)
      for (int c = 3; c <= 5; ++c) grid.SetText(r, c, QString::number(k));
    log.Start(k);
    Clspr_Write(grid, "123", "20080501") ? log.Ok(QString::number(k), k) : log.Refused(k);
  };
  p.check = [&](const QString&, int, int k) { return stored().section(':', 2).toInt() >= k ? Held::Whole : Held::Lost; };
  Kill_Plan plan;
  plan.kills = 30;
  plan.each = 3;
  plan.journal = root_->Local(month) + "-journal";
  plan.seed = 272;
  plan.after_each = [&](int) {
    const QStringList s = stored().split(':');
    if (s.value(0) != "0" && (s.value(0) != "50" || s.value(1) != "1")) ++mixed, ADD_FAILURE() << qPrintable(s.join(':'));
    Data_CloseAll();
  };
  p.half = [&] { return mixed; };
  bool failed = true;
  const Race_Tally t = Kill_Loop(p, plan, root_->Local("C:\\QEL"), &failed);
  std::printf("itemised amounts under kills: %s\n", qPrintable(t.Text()));
  EXPECT_FALSE(failed);
  EXPECT_GT(t.kills, 0);
  EXPECT_TRUE(t.Clean()) << t.Text().toStdString();
  EXPECT_EQ(Integrity(month), "ok");
}

}  // namespace
}  // namespace qel::test
