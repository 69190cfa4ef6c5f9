// Several workstations on one data folder: desks that register at once without a pause, desks killed
// in the middle of a registration, and what a damaged mirror or a taken reply port gives.
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QUdpSocket>
#include <csignal>
#include <random>
#include <shapefil.h>

#include "core/paths.h"
#include "core/text_width.h"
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

QStringList Sorted(const QSet<QString>& set) {
  QStringList out(set.begin(), set.end());
  out.sort();
  return out;
}

// One column of every row, read as a desk's lists read.
QSet<QString> Column(const QString& path, const QString& sql) {
  QSet<QString> out;
  auto db = Database::Open(path, Database::ReadOnly);
  EXPECT_TRUE(db) << path.toStdString();
  if (!db) return out;
  Query q(*db, sql);
  while (q.Next()) out.insert(Trim(q.Value(0).toString()));
  EXPECT_FALSE(q.Error().Failed()) << q.Error().text.toStdString();
  return out;
}

void Expect_Intact(const QString& path) {
  auto db = Database::Open(path, Database::ReadOnly);
  ASSERT_TRUE(db) << path.toStdString();
  EXPECT_EQ(db->Scalar("PRAGMA integrity_check").toString(), "ok") << path.toStdString();
}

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
  // progress (a pipe, when >= 0) gets one byte as each registration gets under way.
  static int Desk_Run(int desk, int count, QFile* out, int progress = -1) {
    Com_Name = QStringLiteral("DESK%1").arg(desk);
    int refused = 0;
    for (int i = 0; count < 0 || i < count; ++i) {
      Dialog_Script script;
      FakeForm form;
      const QString name = QStringLiteral("D%1-%2").arg(desk).arg(i);
      const QString last = LastChartNo_Read();  // read-only, also after a desk died in a write
      form.status = QStringLiteral("신환");
      form.changed = true;
      form.mask[0] = QString::number(qlonglong(Val(last)) + 1);
      form.mask[1] = kDay;
      form.mask[2] = QStringLiteral("8001011234560");
      form.text[0] = name;
      form.combo[0] = 0;  // general: the insurance rows raise no question
      if (progress >= 0 && write(progress, "r", 1) != 1) _exit(2);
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
  // progress: when not null, gets the read end of a pipe that has a byte per registration begun.
  static pid_t Desk_Start(int desk, int count, const QString& outFile, int* progress = nullptr) {
    Data_CloseAll();
    fflush(nullptr);
    int fds[2] = {-1, -1};
    if (progress && pipe(fds) != 0) return -1;
    const pid_t pid = fork();
    if (pid != 0) {
      if (progress) {
        close(fds[1]);
        *progress = fds[0];
      }
      return pid;
    }
    if (progress) close(fds[0]);
    QFile out(outFile);
    const bool opened = outFile.isEmpty() || out.open(QIODevice::WriteOnly | QIODevice::Truncate);
    const int refused = opened ? Desk_Run(desk, count, outFile.isEmpty() ? nullptr : &out, fds[1]) : 1;
    out.close();
    _exit(refused == 0 ? 0 : 1);
  }

  // Waits until the desk has begun its n-th registration (1 the first); false when the desk ended
  // first. The bound only keeps a hung desk from hanging the suite.
  static bool Desk_Began(int progress, int n) {
    for (int seen = 0; seen < n;) {
      pollfd p{progress, POLLIN, 0};
      if (poll(&p, 1, 120000) <= 0) return false;
      char c = 0;
      if (read(progress, &c, 1) != 1) return false;
      ++seen;
    }
    return true;
  }

  static constexpr int kBusyInTests = 20;
  static constexpr int kBusyDefault = 5000;
};

// Six desks register without a pause: every save waits for the others instead of failing, every
// patient has one number of its own, a side row, a visit and that visit's one audit row.
TEST_F(WorkstationsTest, DesksRegisteringAtOnceLoseNothing) {
  constexpr int kDesks = 6, kEach = 20;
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
  EXPECT_EQ(Sorted(Column(kSide, "SELECT code FROM personsub")), Sorted(charts));
  EXPECT_EQ(Sorted(Column(kList, "SELECT code FROM list WHERE YMD = '" + kDay + "'")), Sorted(charts));
  EXPECT_EQ(Sorted(Column(kLog, "SELECT ChartNo FROM ListLog WHERE job = 'A' AND iu = 'I'")), Sorted(charts));
  EXPECT_EQ(Count(kLog, "SELECT count(*) FROM ListLog"), kDesks * kEach);
  for (const QString& f : {kPerson, kSide, kList, kLog}) Expect_Intact(f);
}

// Desks killed at random points of their registrations leave every registration whole or absent:
// no patient without its side row, no visit without its audit row or audit row without its visit,
// and every file intact. The folder then serves the next registration.
// Each kill waits for its desk to be in a registration (its first or its second, so that some have
// gone through), then falls at a random point of it, however busy the machine is.
TEST_F(WorkstationsTest, KilledDesksLeaveNoHalfRegistration) {
  constexpr int kKills = 100;
  std::mt19937 random(14);
  std::uniform_int_distribution<int> pause(0, 40), which(1, 2);
  int begun = 0;
  for (int k = 0; k < kKills; ++k) {
    // two desks at a time, so that a kill can also fall while a desk waits for the other's lock
    int pa = -1, pb = -1;
    const pid_t a = Desk_Start(2 * k, -1, QString(), &pa);
    const pid_t b = Desk_Start(2 * k + 1, -1, QString(), &pb);
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    const int na = which(random), nb = which(random);
    const bool aBegan = Desk_Began(pa, na);
    usleep(useconds_t(pause(random)) * 1000);
    kill(a, SIGKILL);
    const bool bBegan = Desk_Began(pb, nb);
    usleep(useconds_t(pause(random)) * 300);
    kill(b, SIGKILL);
    waitpid(a, nullptr, 0);
    waitpid(b, nullptr, 0);
    close(pa);
    close(pb);
    EXPECT_TRUE(aBegan && bBegan) << "a desk ended before its registration " << k;
    begun += (na - 1) + (nb - 1);  // registrations that went through before the one killed
  }

  const QSet<QString> patients = Column(kPerson, "SELECT code FROM person");
  const QSet<QString> visits = Column(kList, "SELECT code FROM list");
  EXPECT_GT(begun, 20);
  EXPECT_GT(patients.size(), 20) << "the desks had time to register";
  EXPECT_EQ(Sorted(Column(kSide, "SELECT code FROM personsub")), Sorted(patients));
  EXPECT_EQ(Sorted(Column(kLog, "SELECT ChartNo FROM ListLog")), Sorted(visits));
  EXPECT_EQ(Count(kLog, "SELECT count(*) FROM ListLog"), visits.size());
  EXPECT_TRUE(patients.contains(visits)) << "a visit of no patient";
  for (const QString& f : {kPerson, kSide, kList, kLog}) Expect_Intact(f);

  EXPECT_EQ(Desk_Run(999, 1, nullptr), 0);
  EXPECT_EQ(Column(kPerson, "SELECT code FROM person").size(), patients.size() + 1);
}

// ---- one desk among others: the audit row and the patient's side row go with their rows ----------

class JointWriteTest : public VisitTest {
 public:
  void SetUp() override {
    VisitTest::SetUp();
    Setup_Ary(584) = "1";
    MakePerson();
    MakeList("2024");
    MakeListLog("2024");
    form.mask[2] = "8001011234560";
    form.text[0] = "홍길동";
  }
  FakeForm form;
};

// An audit row that cannot be written fails its visit: neither row is written and both files are
// named; once the log is free again both rows are written together.
TEST_F(JointWriteTest, AVisitAndItsAuditRowAreWrittenTogetherOrNotAtAll) {
  {
    auto other = Database::Open(kLog, Database::ReadWrite);
    ASSERT_TRUE(other->Begin());  // another desk writes the log past the bound
    EXPECT_GT(Visit_Write(form, 0, kDay, "1001", QString(), "A"), 0);
    other->Rollback();
  }
  ASSERT_EQ(Messages().size(), 2);
  EXPECT_TRUE(Messages()[0].startsWith("데이타베이스 : " + kLog)) << Messages()[0].toStdString();
  EXPECT_EQ(Messages()[1], kList + " 데이타베이스 확인");
  EXPECT_EQ(Count(kList, "SELECT count(*) FROM list"), 0);
  EXPECT_EQ(Count(kLog, "SELECT count(*) FROM ListLog"), 0);

  ASSERT_EQ(Visit_Write(form, 0, kDay, "1001", QString(), "A"), 0);
  ASSERT_EQ(Visit_Write(form, 0, kDay, "1001", QString(), "A"), 0);
  EXPECT_EQ(Count(kList, "SELECT count(*) FROM list"), 1);
  EXPECT_EQ(Count(kLog, "SELECT count(*) FROM ListLog WHERE ChartNo = '1001' AND job = 'A' AND iu = 'I'"), 1);
  EXPECT_EQ(Count(kLog, "SELECT count(*) FROM ListLog WHERE ChartNo = '1001' AND job = 'A' AND iu = 'U'"), 1);
  // a log that is no database registers nothing, and says so
  root_->WriteFile("C:\\QEL\\DB\\ListLog2025.mdb", "not a database at all");
  MakeList("2025");
  EXPECT_GT(Visit_Write(form, 0, "20250102", "1001", QString(), "A"), 0);
  EXPECT_EQ(Count(ListPath("2025"), "SELECT count(*) FROM list"), 0);
  EXPECT_TRUE(Messages().value(2).startsWith("데이타베이스 : C:\\QEL\\DB\\ListLog2025.mdb")) << Messages().value(2).toStdString();
}

// A known patient's row and side row are saved together: a side file that stays locked keeps both
// as they were.
TEST_F(JointWriteTest, APatientAndItsSideRowAreSavedTogetherOrNotAtAll) {
  Clear_Person();
  Rec_Person.code = "1001";
  Rec_Person.Nm = "처음이름";
  ASSERT_EQ(Person_SaveWithSide("1001"), 0);
  Data_CloseAll();
  Rec_Person.Nm = "바뀐이름";
  {
    auto other = Database::Open(kSide, Database::ReadWrite);
    ASSERT_TRUE(other->Begin());
    EXPECT_EQ(Person_SaveWithSide("1001"), 9);
    other->Rollback();
  }
  EXPECT_TRUE(Messages().value(0).contains("오류번호 : 5")) << Messages().value(0).toStdString();
  auto name = [&](const QString& path, const QString& table) {
    return Trim(Column(path, "SELECT nm FROM " + table + " WHERE code = '1001'").values().value(0));
  };
  EXPECT_EQ(name(kPerson, "person"), "처음이름");
  EXPECT_EQ(name(kSide, "personsub"), "처음이름");
  Rec_Person.Nm = "바뀐이름";
  ASSERT_EQ(Person_SaveWithSide("1001"), 0);
  Data_CloseAll();
  EXPECT_EQ(name(kPerson, "person"), "바뀐이름");
  EXPECT_EQ(name(kSide, "personsub"), "바뀐이름");
}

// ---- inputs another program can spoil -----------------------------------------------------------

// A list.dbf whose header claims rows the file does not hold is refused with a message, untouched;
// the visit is saved all the same.
TEST_F(JointWriteTest, ADamagedMirrorHeaderIsRefusedAndTheVisitStaysSaved) {
  Setup_Ary(255) = "C:\\QEL\\MIRROR";
  Create_Folders("C:\\QEL\\MIRROR");
  const QString local = root_->Local("C:\\QEL\\MIRROR\\list.dbf");
  auto make = [&] {
    QFile::remove(local);
    DBFHandle h = DBFCreate(QFile::encodeName(local).constData());
    ASSERT_TRUE(h);
    ASSERT_GE(DBFAddField(h, "Key", FTString, 25, 0), 0);
    ASSERT_TRUE(DBFWriteStringAttribute(h, 0, 0, "202403059999"));
    DBFClose(h);
  };
  // the header's record count (bytes 4 to 7), its header length (8, 9), a file cut short
  const std::vector<std::pair<const char*, std::function<void(QByteArray&)>>> damages = {
      {"a million rows", [](QByteArray& b) { b[4] = char(0x40), b[5] = char(0x42), b[6] = char(0x0f), b[7] = 0; }},
      {"no header length", [](QByteArray& b) { b[8] = 0, b[9] = 0; }},
      {"cut in its last row", [](QByteArray& b) { b.chop(12); }},
  };
  int n = 0;
  for (const auto& [what, damage] : damages) {
    make();
    QFile f(local);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray bytes = f.readAll();
    damage(bytes);
    f.resize(0);
    f.seek(0);
    f.write(bytes);
    f.close();
    const QString code = QString::number(2001 + n++);
    EXPECT_EQ(Visit_Write(form, 0, kDay, code, QString(), "A"), 0) << what;
    EXPECT_EQ(Messages().value(n - 1),
              "C:\\QEL\\MIRROR\\list.dbf 파일이 손상되어 기록하지 않았습니다.\r\n접수는 저장되었습니다.")
        << what;
    EXPECT_EQ(QFileInfo(local).size(), bytes.size()) << what;
    EXPECT_EQ(VisitCol(kDay, code, "code").toString().trimmed(), code) << what;
  }
  make();  // a sound mirror takes the row without a word
  ASSERT_EQ(Visit_Write(form, 0, kDay, "3001", QString(), "A"), 0);
  EXPECT_EQ(Messages().size(), n);
  DBFHandle h = DBFOpen(QFile::encodeName(local).constData(), "rb");
  ASSERT_TRUE(h);
  EXPECT_EQ(DBFGetRecordCount(h), 2);
  DBFClose(h);
}

// The reply port is the reception's alone: another program's socket on it is told, and a bound
// reception shares it with no one.
TEST(RelayReplyPort, TakenPortIsToldAndOursIsNotShared) {
  Dialog_Script script;
  {
    QUdpSocket probe;  // a free port for the test, as a reception may hold 9090 on this machine
    ASSERT_TRUE(probe.bind(QHostAddress::AnyIPv4, 0));
    Relay_ReplyPort = probe.localPort();
  }
  {
    QUdpSocket other;
    ASSERT_TRUE(other.bind(QHostAddress::AnyIPv4, Relay_ReplyPort, QUdpSocket::ShareAddress));
    QUdpSocket ours;
    EXPECT_FALSE(Relay_ReplyBind(ours));
    ASSERT_EQ(script.Messages().size(), 1u);
    EXPECT_EQ(script.Messages()[0], QString("응답 포트 %1번을 다른 프로그램이 사용하고 있습니다.\r\n"
                                            "현금영수증 중계 서버의 응답을 받을 수 없습니다. 다른 프로그램을 닫고 다시 시작하세요.")
                                        .arg(Relay_ReplyPort));
  }
  QUdpSocket ours;
  ASSERT_TRUE(Relay_ReplyBind(ours));
  for (auto mode : {QUdpSocket::ShareAddress, QUdpSocket::ReuseAddressHint, QUdpSocket::DefaultForPlatform}) {
    QUdpSocket other;
    EXPECT_FALSE(other.bind(QHostAddress::AnyIPv4, Relay_ReplyPort, mode)) << int(mode);
  }
  EXPECT_EQ(script.Messages().size(), 1u);
  Relay_ReplyPort = 9090;
}

}  // namespace
}  // namespace qel::test
