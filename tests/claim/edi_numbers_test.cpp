// EDI claim numbers in edino.mdb: proposals, storing, the store made from the visit-list template,
// the run's number prompt, and two workstations asking at the same time.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QThread>

#include "claim/files/edi_numbers.h"
#include "core/record_store.h"
#include "core/schema_base.h"
#include "core/settings.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/win/path_local.h"
#include "tests/support/temp_root.h"
#include "tests/claim/claim_paths.h"

namespace qel {
namespace {

const QString kStore = QStringLiteral("C:\\QEL\\DB\\edino.mdb");

void Make_Template() {
  auto db = Database::Open(kList + ".mdb", Database::Create);
  ASSERT_TRUE(db);
  ASSERT_TRUE(Schema_CreateTable(*db, 19));
}

class EdiNumbers : public ::testing::Test {
 protected:
  void SetUp() override {
    Setup_Ary(28) = kList;
    Make_Template();
  }
  void TearDown() override { Setup_Ary(28).clear(); }

  void Put(const QString& yymm, const QString& code) { ASSERT_TRUE(WriteEdino(yymm, code)); }
  QStringList Rows() {
    QStringList rows;
    auto db = Database::Open(kStore, Database::ReadOnly);
    if (!db) return rows;
    Query q(*db, "SELECT key, code, YMD FROM list ORDER BY key");
    while (q.Next()) rows << q.Value(0).toString() + "|" + q.Value(1).toString() + "|" + q.Value(2).toString();
    return rows;
  }

  test::TempRoot root_;
};

TEST_F(EdiNumbers, TheProposalIsOneMoreThanTheMonthsHighest) {
  EXPECT_FALSE(QFileInfo::exists(Path_Local(kStore)));
  EdiNoStatus st = EdiNoStatus::Failed;
  EXPECT_EQ(LastEdiNo("0803", &st), "0001");  // the missing store is made from the template
  EXPECT_EQ(st, EdiNoStatus::Ok);
  EXPECT_EQ(Err_Proc, "LastEdiNo");
  EXPECT_TRUE(QFileInfo::exists(Path_Local(kStore)));
  EXPECT_EQ(Rows(), QStringList({"08030001|0001|0803"}));  // the proposal is taken at once

  for (const char* c : {"0002", "0010"}) Put("0803", c);
  Put("0804", "0020");
  EXPECT_EQ(LastEdiNo("0803"), "0011");
  EXPECT_EQ(LastEdiNo("0803"), "0012");  // the next asker gets the next number
  EXPECT_EQ(LastEdiNo("0805"), "0001");  // a month without rows
  Put("0806", "0012");
  EXPECT_EQ(LastEdiNo("0806"), "0013");
  EXPECT_EQ(LastEdiNo("0807", &st, 3), "0001");  // a run of three file groups takes three numbers
  EXPECT_EQ(LastEdiNo("0807"), "0004");
}

TEST_F(EdiNumbers, AfterTheLastNumberNothingIsProposed) {
  Put("0803", "9999");
  EdiNoStatus st = EdiNoStatus::Ok;
  EXPECT_EQ(LastEdiNo("0803", &st), "");
  EXPECT_EQ(st, EdiNoStatus::UsedUp);
  Put("0804", "9998");
  EXPECT_EQ(LastEdiNo("0804", &st, 2), "");
  EXPECT_EQ(st, EdiNoStatus::UsedUp);
  EXPECT_EQ(LastEdiNo("0804", &st), "9999");
  EXPECT_EQ(Rows().size(), 3);  // nothing reserved by the refused proposals
}

TEST_F(EdiNumbers, StoringANumberTwiceLeavesOneRow) {
  EXPECT_TRUE(WriteEdino("0803", "0011"));
  EXPECT_EQ(Err_Proc, "WriteEdino");
  EXPECT_TRUE(WriteEdino("0803", "0011"));
  EXPECT_EQ(Rows(), QStringList({"08030011|0011|0803"}));
  EXPECT_EQ(EdiNo_Stored("0803", "0010", 3), QStringList({"0011"}));
}

TEST_F(EdiNumbers, FailuresReachTheCaller) {
  // no template: the store cannot be made
  Setup_Ary(28) = "C:\\QEL\\NONE\\LIST";
  DbError err;
  EdiNoStatus st = EdiNoStatus::Ok;
  EXPECT_EQ(LastEdiNo("0803", &st, 1, &err), "");
  EXPECT_EQ(st, EdiNoStatus::Failed);
  EXPECT_TRUE(err.Failed());
  EXPECT_FALSE(WriteEdino("0803", "0001", &err));
  EXPECT_TRUE(err.Failed());

  // a store that refuses new rows (a full disk, a damaged file)
  Setup_Ary(28) = kList;
  Put("0803", "0001");
  {
    auto db = Database::Open(kStore, Database::ReadWrite);
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->Exec("CREATE TRIGGER refuse BEFORE INSERT ON list BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
  }
  EXPECT_FALSE(WriteEdino("0803", "0002", &err));
  EXPECT_TRUE(err.text.contains("disk full"));
  EXPECT_EQ(LastEdiNo("0803", &st, 1, &err), "");
  EXPECT_EQ(st, EdiNoStatus::Failed);
  bool failed = false;
  Dialog_Script script;
  EXPECT_EQ(EdiNo_Ask("0803", 1, &failed, &err), "");
  EXPECT_TRUE(failed);
  EXPECT_TRUE(script.Shown().empty());  // the claim window shows its own error message
  EXPECT_EQ(Rows(), QStringList({"08030001|0001|0803"}));

  // a file that is no database
  QFile::remove(Path_Local(kStore));
  root_.WriteFile(kStore, "not a database");
  EXPECT_FALSE(WriteEdino("0803", "0002", &err));
  EXPECT_TRUE(err.Failed());
}

TEST_F(EdiNumbers, TheRunAsksForItsFirstNumber) {
  Put("0803", "0011");
  // answers in order, a cancel after them; the number the run gets and how many answers were refused
  struct Case {
    QStringList answers;
    QString number;
    int refused;
  } cases[] = {
      {{}, "", 0},                          // cancelled: the proposal 0012 is given back
      {{"0"}, "", 1},                       // no claim number, told, then cancelled
      {{"ab", "1a", "12.5", " 12 "}, "0012", 3},  // letters refused until digits come
      {{"12345", "14"}, "0014", 1},         // past 9999 (cut to 2345 it named another claim)
      {{"0013"}, "0013", 0},                // a free number below the proposal 0015
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answers.join('|').toStdString());
    Dialog_Script script;
    for (const QString& a : c.answers) script.Input(a);
    script.Cancel();
    QStringList reserved;
    EXPECT_EQ(EdiNo_Ask("0803", 1, nullptr, nullptr, &reserved), c.number);
    EXPECT_EQ(script.Shown()[0].text, QString::fromUtf8("EDI 청구번호를 입력하세요..."));
    EXPECT_EQ(script.Shown()[0].title, QString::fromUtf8("EDI 청구번호입력"));
    const QStringList told = script.Messages();
    ASSERT_EQ(told.size(), c.refused);
    for (const QString& m : told) EXPECT_TRUE(m.contains("1부터 9999까지")) << m.toStdString();
    if (c.refused && !c.answers[0].at(0).isDigit()) EXPECT_TRUE(told[0].contains("숫자만")) << told[0].toStdString();
    // what the run holds is what the store reserves for it; nothing when no run starts
    EXPECT_EQ(reserved, c.number.isEmpty() ? QStringList() : QStringList({c.number}));
    if (c.number.isEmpty()) EXPECT_EQ(Rows(), QStringList({"08030011|0011|0803"}));
  }
  // 0012 the proposal; 0014 and 0013 typed over the proposals 0013 and 0015, which were given back
  EXPECT_EQ(EdiNo_Stored("0803", "0011", 5), QStringList({"0011", "0012", "0013", "0014"}));
  // numbers under which no file was written are given back
  EXPECT_TRUE(EdiNo_Release("0803", {"0013", "0014"}));
  EXPECT_EQ(LastEdiNo("0803"), "0013");
}

TEST_F(EdiNumbers, ReusingAStoredNumberIsAskedFirst) {
  Put("0803", "0003");
  {
    Dialog_Script script;
    script.Input("3");
    script.Answer(vbNo);
    EXPECT_EQ(EdiNo_Ask("0803"), "");
    ASSERT_EQ(script.Shown().size(), 2);
    EXPECT_TRUE(script.Shown()[1].text.contains("0003"));
  }
  {
    Dialog_Script script;
    script.Input("2");  // 0002 and 0003 for a run of two groups
    script.Answer(vbYes);
    QStringList reserved;
    EXPECT_EQ(EdiNo_Ask("0803", 2, nullptr, nullptr, &reserved), "0002");
    ASSERT_EQ(script.Shown().size(), 2);
    EXPECT_TRUE(script.Shown()[1].text.contains("0003"));
    EXPECT_EQ(reserved, QStringList({"0002"}));  // 0003 was the earlier claim's: never given back
  }
  // the proposals typed over were given back
  EXPECT_EQ(EdiNo_Stored("0803", "0001", 9), QStringList({"0002", "0003"}));

  Put("0803", "9999");
  Dialog_Script used;
  EXPECT_EQ(EdiNo_Ask("0803"), "");
  ASSERT_EQ(used.Shown().size(), 2);
  EXPECT_TRUE(used.Shown()[0].text.contains(QString::fromUtf8("모두 사용")));
  EXPECT_EQ(used.Shown()[1].input, "");
}

// Child of the test below: waits for the start file, then asks for numbers and prints them.
TEST(EdiNumbersChild, DISABLED_Ask) {
  const QString root = qEnvironmentVariable("QEL_EDINO_ROOT");
  if (root.isEmpty()) GTEST_SKIP();
  // a workstation waits as long as the program does, not the short wait of the other tests
  Db_BusyTimeoutMs = 5000;
  Qel_SetRoot(root);
  Setup_Ary(28) = kList;
  const QString go = root + "/go";
  QElapsedTimer t;
  t.start();
  while (!QFileInfo::exists(go) && t.elapsed() < 20000) QThread::usleep(200);
  for (int i = 0; i < 10; ++i) {
    DbError err;
    const QString no = LastEdiNo("0803", nullptr, 1, &err);
    printf("NO:%s:%s\n", qPrintable(no), qPrintable(err.text));
  }
  fflush(stdout);
}

TEST_F(EdiNumbers, WorkstationsAskingAtOnceGetDifferentNumbers) {
  Put("0803", "0001");
  std::vector<std::unique_ptr<QProcess>> children;
  for (int i = 0; i < 4; ++i) {
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QEL_EDINO_ROOT", root_.Root());
    p->setProcessEnvironment(env);
    p->start(QCoreApplication::applicationFilePath(),
             {"--gtest_filter=EdiNumbersChild.DISABLED_Ask", "--gtest_also_run_disabled_tests"});
    ASSERT_TRUE(p->waitForStarted());
    children.push_back(std::move(p));
  }
  QFile go(root_.Root() + "/go");
  ASSERT_TRUE(go.open(QIODevice::WriteOnly));
  go.close();
  QStringList numbers;
  for (auto& p : children) {
    ASSERT_TRUE(p->waitForFinished(30000));
    for (const QString& line : QString::fromUtf8(p->readAllStandardOutput()).split('\n'))
      if (line.startsWith("NO:")) numbers << line.section(':', 1, 1) + (line.section(':', 2).isEmpty() ? "" : " " + line.section(':', 2));
  }
  ASSERT_EQ(numbers.size(), 40);
  const QSet<QString> distinct(numbers.begin(), numbers.end());
  EXPECT_EQ(distinct.size(), 40) << numbers.join(",").toStdString();
  for (int n = 2; n <= 41; ++n) EXPECT_TRUE(distinct.contains(QString::number(n).rightJustified(4, '0'))) << n;
}

}  // namespace
}  // namespace qel
