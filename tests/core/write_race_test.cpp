// The write-path harness itself, on small made-up paths over one database file: the faults it is there
// to find (a number read before the write that takes it, a record in two commits, an upsert over another
// desk's row, a failure not told) are found, and the sound form of each path passes under the same runs.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>

#include "platform/db/database.h"
#include "tests/support/temp_root.h"
#include "tests/support/write_race.h"

namespace qel::test {
namespace write_race {

const QString kRace = QStringLiteral("c:\\qel\\db\\RACE.mdb");
constexpr int kLines = 8;  // lines a record has

enum class Form {
  ReadThenInsert,   // number read, then the record inserted in its own commit
  ReadThenReplace,  // number read, then the row of that number replaced (a unique key upserted)
  InOneWrite,       // number taken inside the write that stores the record
  TwoCommits,       // record's head and its lines each in their own commit
  Untold,           // every third save fails and says nothing
};

class WriteRace : public ::testing::Test {
 protected:
  void SetUp() override { Fresh(); }
  // A new root with an empty store: each case of a table starts from it.
  void Fresh() {
    Data_CloseAll();
    root_.reset();
    root_ = std::make_unique<TempRoot>();
    DbError e;
    auto db = Database::Open(kRace, Database::Create, &e);
    ASSERT_TRUE(db) << e.text.toStdString();
    ASSERT_TRUE(db->ExecScript(QStringLiteral("CREATE TABLE head (no INTEGER, desk INTEGER, k INTEGER);"
                                              "CREATE TABLE line (no INTEGER, n INTEGER);"
                                              "CREATE TABLE slot (no INTEGER PRIMARY KEY, desk INTEGER, k INTEGER);"),
                               &e))
        << e.text.toStdString();
    dir_ = root_->Local(QStringLiteral("c:\\qel"));
  }
  void TearDown() override {
    Data_CloseAll();
    root_.reset();
  }

  // Both desks have read the number of save k before either writes it (the unsafe forms' window,
  // opened wide on purpose): each marks its read and waits for the other's.
  void Meet(int desk, int k) const {
    QFile(dir_ + QStringLiteral("/read%1_%2").arg(desk).arg(k)).open(QIODevice::WriteOnly);
    while (!QFileInfo::exists(dir_ + QStringLiteral("/read%1_%2").arg(3 - desk).arg(k))) usleep(50);
  }

  Write_Path Path(Form form, bool meet) {
    Write_Path p;
    p.save = [this, form, meet](Desk_Log& log, int desk, int k) {
      log.Start(k);
      auto db = Database::Open(kRace, Database::ReadWrite);
      if (!db) return log.Refused(k);
      if (form == Form::Untold && k % 3 == 0) return;  // failed, nothing said
      bool ok = true;
      int no = 0;
      DbError e;
      switch (form) {
        case Form::ReadThenInsert:
        case Form::ReadThenReplace: {
          no = db->Scalar(QStringLiteral("SELECT coalesce(max(no), 0) + 1 FROM head")).toInt();
          if (meet) Meet(desk, k);
          // the insert keeps no unique key; the replace upserts the number's slot
          ok = db->Begin(&e) &&
               (form == Form::ReadThenInsert ||
                db->Exec(QStringLiteral("REPLACE INTO slot (no, desk, k) VALUES (?, ?, ?)"), {no, desk, k}, &e)) &&
               db->Exec(QStringLiteral("INSERT INTO head (no, desk, k) VALUES (?, ?, ?)"), {no, desk, k}, &e) && db->Commit(&e);
          break;
        }
        case Form::InOneWrite:
        case Form::Untold:
          if (meet) Meet(desk, k);
          ok = db->Begin(&e);
          no = db->Scalar(QStringLiteral("SELECT coalesce(max(no), 0) + 1 FROM head")).toInt();
          ok = ok && db->Exec(QStringLiteral("INSERT INTO slot (no, desk, k) VALUES (?, ?, ?)"), {no, desk, k}, &e) &&
               db->Exec(QStringLiteral("INSERT INTO head (no, desk, k) VALUES (?, ?, ?)"), {no, desk, k}, &e);
          for (int n = 1; ok && n <= kLines; ++n)
            ok = db->Exec(QStringLiteral("INSERT INTO line (no, n) VALUES (?, ?)"), {no, n}, &e);
          ok = ok && db->Commit(&e);
          break;
        case Form::TwoCommits:
          no = desk * 10000 + k;
          ok = db->Exec(QStringLiteral("INSERT INTO head (no, desk, k) VALUES (?, ?, ?)"), {no, desk, k}, &e);
          for (int n = 1; ok && n <= kLines; ++n)
            ok = db->Exec(QStringLiteral("INSERT INTO line (no, n) VALUES (?, ?)"), {no, n}, &e);
          break;
      }
      if (!ok) {
        if (db->InTransaction()) db->Rollback();
        return log.Refused(k);
      }
      log.Ok(QString::number(no), k);
    };
    p.check = [](const QString& key, int desk, int k) {
      auto db = Database::Open(kRace, Database::ReadOnly);
      const int mine = db->Scalar(QStringLiteral("SELECT count(*) FROM head WHERE no = ? AND desk = ? AND k = ?"),
                                  {key.toInt(), desk, k}).toInt();
      const int slot = db->Scalar(QStringLiteral("SELECT count(*) FROM slot WHERE no = ? AND desk = ? AND k = ?"),
                                  {key.toInt(), desk, k}).toInt();
      const int any = db->Scalar(QStringLiteral("SELECT count(*) FROM slot WHERE no = ?"), {key.toInt()}).toInt();
      if (mine == 0) return Held::Lost;
      return slot == 0 && any > 0 ? Held::Overwritten : Held::Whole;
    };
    p.doubled = [] {
      auto db = Database::Open(kRace, Database::ReadOnly);
      return db->Scalar(QStringLiteral("SELECT count(*) FROM (SELECT no FROM head GROUP BY no HAVING count(*) > 1)"))
          .toInt();
    };
    p.half = [] {
      auto db = Database::Open(kRace, Database::ReadOnly);
      return db->Scalar(QStringLiteral("SELECT count(*) FROM head h WHERE (SELECT count(*) FROM line l "
                                       "WHERE l.no = h.no) <> ?"),
                        {kLines}).toInt();
    };
    return p;
  }

  std::unique_ptr<TempRoot> root_;
  QString dir_;
};

// A number read before the write that takes it: two desks are both told the same number, and the
// record is either doubled or, where a unique key is upserted, the earlier desk's row is replaced. The
// number taken inside the write passes the same meeting of the desks.
TEST_F(WriteRace, TwoDesksCatchTheNumberReadBeforeItsWrite) {
  constexpr int kEach = 12;
  struct Case {
    Form form;
    bool clean;
  } cases[] = {{Form::ReadThenInsert, false}, {Form::ReadThenReplace, false}, {Form::InOneWrite, true}};
  for (const Case& c : cases) {
    Fresh();
    bool failed = true;
    Write_Path p = Path(c.form, true);
    if (c.form != Form::InOneWrite) p.half = nullptr;  // these forms write no lines
    const Race_Tally t = Two_Desks(p, kEach, dir_, &failed);
    std::printf("form %d: %s\n", int(c.form), qPrintable(t.Text()));
    EXPECT_FALSE(failed);
    EXPECT_EQ(t.Clean(), c.clean) << t.Text().toStdString();
    if (c.form == Form::ReadThenInsert) {
      EXPECT_EQ(t.claimed_twice, kEach);
      EXPECT_EQ(t.doubled, kEach);
      EXPECT_EQ(t.acknowledged, 2 * kEach);
    }
    if (c.form == Form::ReadThenReplace) {
      EXPECT_EQ(t.claimed_twice, kEach);
      EXPECT_EQ(t.overwritten, kEach) << "one of each pair lost its row to the other desk";
    }
    if (c.form == Form::InOneWrite) EXPECT_EQ(t.acknowledged, 2 * kEach);
  }
}

// Without the meeting the desks run as they come; the sound path still holds every record.
TEST_F(WriteRace, TwoDesksAtTheirOwnPaceHoldTheSoundPath) {
  bool failed = true;
  const Race_Tally t = Two_Desks(Path(Form::InOneWrite, false), 40, dir_, &failed);
  EXPECT_FALSE(failed);
  EXPECT_TRUE(t.Clean()) << t.Text().toStdString();
  EXPECT_EQ(t.acknowledged, 80);
}

// A save that fails without a word is counted, not taken for a kill.
TEST_F(WriteRace, TwoDesksCountASaveThatSaysNothing) {
  const Race_Tally t = Two_Desks(Path(Form::Untold, false), 9, dir_);
  EXPECT_EQ(t.untold, 6) << t.Text().toStdString();
  EXPECT_FALSE(t.Clean());
}

// A record in two commits: kills spread over the save leave heads without their lines; one commit
// leaves every record whole or absent, with a second desk saving beside the kills.
TEST_F(WriteRace, KillLoopCatchesARecordInTwoCommits) {
  struct Case {
    Form form;
    bool clean;
  } cases[] = {{Form::TwoCommits, false}, {Form::InOneWrite, true}};
  for (const Case& c : cases) {
    Fresh();
    Kill_Plan plan;
    plan.kills = 30;
    plan.each = 3;
    plan.steady = c.form == Form::InOneWrite ? 30 : 0;
    plan.journal = root_->Local(kRace) + QStringLiteral("-journal");
    plan.seed = 7;
    bool failed = true;
    const Race_Tally t = Kill_Loop(Path(c.form, false), plan, dir_, &failed);
    std::printf("form %d: %s\n", int(c.form), qPrintable(t.Text()));
    EXPECT_FALSE(failed);
    EXPECT_GT(t.kills, plan.kills / 2) << "the kills fell inside the saves";
    EXPECT_EQ(t.Clean(), c.clean) << t.Text().toStdString();
    if (!c.clean) EXPECT_GT(t.half, 0);
    EXPECT_EQ(Integrity(kRace), QStringLiteral("ok"));
  }
}

}  // namespace write_race
}  // namespace qel::test
