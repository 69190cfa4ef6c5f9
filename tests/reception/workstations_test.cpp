// Several workstations on one data folder: desks that register at once without a pause, desks killed
// in the middle of a registration, and what a damaged mirror or a taken reply port gives.
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QSet>
#include <QUdpSocket>
#include <csignal>
#include <random>
#include <shapefil.h>

#include "core/paths.h"
#include "core/vb_convert.h"
#include "platform/win/path_local.h"
#include "reception/person_store.h"
#include "reception/relay_reply.h"
#include "reception/visit_register.h"
#include "tests/reception/visit_fixture.h"

namespace qel::test {
namespace {

const QString kDay = QStringLiteral("20240305");
const QString kPerson = QStringLiteral("C:\\QEL\\DB\\PERSON.mdb");
const QString kSide = QStringLiteral("C:\\QEL\\DB\\PERSONsub.mdb");
const QString kList = QStringLiteral("C:\\QEL\\DB\\LIST2024.mdb");
const QString kLog = QStringLiteral("C:\\QEL\\DB\\ListLog2024.mdb");

class WorkstationsTest : public VisitTest {
 public:
  void SetUp() override {
    VisitTest::SetUp();
    Db_BusyTimeoutMs = kBusyDefault;  // the real wait: these desks do meet each other's locks
    Setup_Ary(71) = "YES";
    Setup_Ary(584) = "1.사용";
    MakePerson();
    MakeList("2024");
    MakeListLog("2024");
    Data_CloseAll();
  }
  void TearDown() override {
    Db_BusyTimeoutMs = kBusyInTests;
    VisitTest::TearDown();
  }

  // One desk: registers new patients (the next serial number, then the day's visit with its audit
  // row) as the reception's "접수" does, `count` times, or until it is killed when count < 0. Each
  // registration that did not go through is counted. out: "name\tchart number" per registration.
  static int Desk_Run(int desk, int count, QFile* out) {
    Com_Name = QStringLiteral("DESK%1").arg(desk);
    int refused = 0;
    for (int i = 0; count < 0 || i < count; ++i) {
      Dialog_Script script;
      FakeForm form;
      const QString name = QStringLiteral("D%1-%2").arg(desk).arg(i);
      QString last = LastChartNo_Read();
      if (last.isEmpty()) {
        // a desk killed in a write left its journal: a writer's open rolls it back first
        Find_Data(17, QStringLiteral("0"), kPerson, 1);
        last = LastChartNo_Read();
      }
      form.status = QStringLiteral("신환");
      form.changed = true;
      form.mask[0] = QString::number(qlonglong(Val(last)) + 1);
      form.mask[1] = kDay;
      form.mask[2] = QStringLiteral("8001011234560");
      form.text[0] = name;
      form.combo[0] = 0;  // general: the insurance rows raise no question
      Visit_Registration(form);
      bool ok = true;
      for (const QString& m : script.Messages())
        if (!m.endsWith(QStringLiteral("번으로 저장합니다."))) {
          ok = false;
          fprintf(stderr, "desk %d: %s\n", desk, qPrintable(m));
        }
      if (!ok) ++refused;
      if (ok && out) {
        out->write((name + '\t' + Trim(form.mask[0]) + '\n').toUtf8());
        out->flush();
      }
    }
    return refused;
  }

  // Starts a desk in a process of its own. The parent keeps no connection the child could share.
  static pid_t Desk_Start(int desk, int count, const QString& outFile) {
    Data_CloseAll();
    fflush(nullptr);
    const pid_t pid = fork();
    if (pid != 0) return pid;
    QFile out(outFile);
    const bool opened = outFile.isEmpty() || out.open(QIODevice::WriteOnly | QIODevice::Truncate);
    const int refused = opened ? Desk_Run(desk, count, outFile.isEmpty() ? nullptr : &out) : 1;
    out.close();
    _exit(refused == 0 ? 0 : 1);
  }

  static QSet<QString> Column(const QString& path, const QString& sql) {
    QSet<QString> out;
    auto db = Database::Open(path, Database::ReadWrite);  // read-write: rolls back a killed desk's journal
    EXPECT_TRUE(db) << path.toStdString();
    if (!db) return out;
    Query q(*db, sql);
    while (q.Next()) out.insert(Trim(q.Value(0).toString()));
    EXPECT_FALSE(q.Error().Failed()) << q.Error().text.toStdString();
    return out;
  }
  static void Expect_Intact(const QString& path) {
    auto db = Database::Open(path, Database::ReadWrite);
    ASSERT_TRUE(db) << path.toStdString();
    EXPECT_EQ(db->Scalar("PRAGMA integrity_check").toString(), "ok") << path.toStdString();
  }

  static constexpr int kBusyInTests = 20;
  static constexpr int kBusyDefault = 5000;
};

// Six desks register without a pause: every save waits for the others instead of failing, every
// patient has one number of its own, a side row, a visit and that visit's one audit row.
TEST_F(WorkstationsTest, DesksRegisteringAtOnceLoseNothing) {
  constexpr int kDesks = 6, kEach = 25;
  std::vector<pid_t> pids;
  for (int d = 0; d < kDesks; ++d)
    pids.push_back(Desk_Start(d, kEach, root_->Local(QStringLiteral("C:\\QEL\\desk%1.txt").arg(d))));
  for (pid_t pid : pids) {
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a desk had a registration refused";
  }

  QMap<QString, QString> chartOf;  // name -> chart number
  for (int d = 0; d < kDesks; ++d) {
    QFile f(root_->Local(QStringLiteral("C:\\QEL\\desk%1.txt").arg(d)));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    for (const QByteArray& line : f.readAll().split('\n')) {
      const QStringList p = QString::fromUtf8(line).split('\t');
      if (p.size() == 2) chartOf.insert(p[0], p[1]);
    }
  }
  ASSERT_EQ(chartOf.size(), kDesks * kEach);
  const QSet<QString> charts(chartOf.begin(), chartOf.end());
  EXPECT_EQ(charts.size(), kDesks * kEach) << "a chart number was given twice";

  auto db = Database::Open(kPerson, Database::ReadOnly);
  for (auto it = chartOf.begin(); it != chartOf.end(); ++it)
    EXPECT_EQ(Trim(db->Scalar("SELECT nm FROM person WHERE code = ?", {it.value()}).toString()), it.key());
  EXPECT_EQ(db->Scalar("SELECT count(*) FROM person").toInt(), kDesks * kEach);
  EXPECT_EQ(Column(kSide, "SELECT code FROM personsub"), charts);
  EXPECT_EQ(Column(kList, "SELECT code FROM list WHERE YMD = '" + kDay + "'"), charts);
  EXPECT_EQ(Column(kLog, "SELECT ChartNo FROM ListLog WHERE job = 'A' AND iu = 'I'"), charts);
  EXPECT_EQ(Count(kLog, "SELECT count(*) FROM ListLog"), kDesks * kEach);
  for (const QString& f : {kPerson, kSide, kList, kLog}) Expect_Intact(f);
}

// Desks killed at random points of their registrations leave every registration whole or absent:
// no patient without its side row, no visit without its audit row or audit row without its visit,
// and every file intact. The folder then serves the next registration.
TEST_F(WorkstationsTest, KilledDesksLeaveNoHalfRegistration) {
  constexpr int kKills = 100;
  std::mt19937 random(14);
  std::uniform_int_distribution<int> pause(5, 90);
  for (int k = 0; k < kKills; ++k) {
    // two desks at a time, so that a kill can also fall while a desk waits for the other's lock
    const pid_t a = Desk_Start(2 * k, -1, QString());
    const pid_t b = Desk_Start(2 * k + 1, -1, QString());
    usleep(useconds_t(pause(random)) * 1000);
    kill(a, SIGKILL);
    usleep(useconds_t(pause(random)) * 300);
    kill(b, SIGKILL);
    waitpid(a, nullptr, 0);
    waitpid(b, nullptr, 0);
  }

  const QSet<QString> patients = Column(kPerson, "SELECT code FROM person");
  const QSet<QString> visits = Column(kList, "SELECT code FROM list");
  EXPECT_GT(patients.size(), 20) << "the desks had time to register";
  fprintf(stderr, "patients %d visits %d\n", int(patients.size()), int(visits.size()));
  EXPECT_EQ(Column(kSide, "SELECT code FROM personsub"), patients);
  EXPECT_EQ(Column(kLog, "SELECT ChartNo FROM ListLog"), visits);
  EXPECT_EQ(Count(kLog, "SELECT count(*) FROM ListLog"), visits.size());
  EXPECT_TRUE(patients.contains(visits)) << "a visit of no patient";
  for (const QString& f : {kPerson, kSide, kList, kLog}) Expect_Intact(f);

  EXPECT_EQ(Desk_Run(999, 1, nullptr), 0);
  EXPECT_EQ(Column(kPerson, "SELECT code FROM person").size(), patients.size() + 1);
}

}  // namespace
}  // namespace qel::test
