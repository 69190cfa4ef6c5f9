// The EDI claim client layer: its program folder, starts only of programs that exist, and the
// simulator's send conversion with the faults it records.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <memory>

#include "platform/outside/edi_client.h"
#include "platform/outside/outside_program.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "tests/support/temp_root.h"

namespace qel {
namespace {

// The two constants differ in letter case on purpose of the checks below: installing from this
// folder must make the programs present under kEdiBin, so the lookup has to treat KTEDI and ktedi
// as one folder.
const QString kEdiSend = QStringLiteral("D:\\KTEDI\\SEND");
const QString kEdiBin = QStringLiteral("D:\\ktedi\\ui\\bin\\");

class EdiClientTest : public ::testing::Test {
 protected:
  // A new simulator for each test, so its started list and log begin empty.
  void SetUp() override { sim_ = std::make_unique<EdiClientSim>(); }
  void Put(const QString& name, const QByteArray& bytes) { root_.WriteFile(kEdiSend + "\\" + name, bytes); }
  // Writes medlog.enc in code page 949 with CR LF after each line, the last one included; the
  // conversion reports a fault for another encoding or a bare LF.
  void Medlog(const QStringList& lines) {
    QByteArray b;
    for (const QString& l : lines) b += Cp949_Encode(l) + "\r\n";
    Put("medlog.enc", b);
  }
  // Starting sndmap.exe runs the conversion before Start returns, so its outcome is already the
  // last log entry; an empty string means nothing was logged.
  QString Convert() {
    sim_->Start(kEdiBin, "sndmap.exe", {});
    return sim_->log.isEmpty() ? QString() : sim_->log.last();
  }

  test::TempRoot root_;
  std::unique_ptr<EdiClientSim> sim_;
};

TEST_F(EdiClientTest, ProgramsStartOnlyWhenTheyExist) {
  // The blanks around the path are dropped and its last folder gives way to ui\bin with a closing
  // backslash; an empty setting stays empty instead of turning into a relative path.
  EXPECT_EQ(EdiClient_BinFolder(" d:\\ktedi\\send "), "d:\\ktedi\\ui\\bin\\");
  EXPECT_EQ(EdiClient_BinFolder(""), "");
  EXPECT_FALSE(sim_->Present(kEdiBin, "trui.exe"));
  EXPECT_EQ(sim_->Start(kEdiBin, "trui.exe", {}), 0);
  EXPECT_TRUE(sim_->started.isEmpty());

  ASSERT_TRUE(EdiClient_SimInstall(kEdiSend));
  EXPECT_TRUE(QDir(Path_Local(kEdiSend)).exists());
  for (const char* p : {"sndmap.exe", "KTWEBEDI.exe", "sendui.exe", "trui.exe", "config.exe"})
    EXPECT_TRUE(sim_->Present(kEdiBin, p)) << p;
  EXPECT_GT(sim_->Start(kEdiBin, "sendui.exe", {"1"}), 0);
  EXPECT_EQ(sim_->started, QStringList({"sendui.exe 1"}));

  // The real client starts the program file by path with its argument list.
  QStringList recorded;
  // The hook holds recorded by reference, so it must be cleared before this test returns. Its 7
  // stands for a process id and has to come back from Start unchanged.
  Outside_StartHook = [&](const QString& program, const QStringList& args) {
    recorded << program + "|" + args.join(',');
    return qint64(7);
  };
  // the telecom's own program in place of the simulator's mark
  {
    // Truncating removes the simulator's mark, and the end of the block closes the file, so the
    // new content is on disk before the real client looks at it.
    QFile f(Path_Local(kEdiBin + "config.exe"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("telecom program\n");
  }
  EdiClient real;
  EXPECT_EQ(real.Start(kEdiBin, "config.exe", {}), 7);
  EXPECT_EQ(real.Start(kEdiBin, "nothere.exe", {}), 0);
  // a program file that is the demo's mark is answered by the simulator, never started
  const qsizetype before = Edi_Simulator().started.size();
  EXPECT_GT(real.Start(kEdiBin, "trui.exe", {}), 0);
  Outside_StartHook = nullptr;
  EXPECT_EQ(recorded, QStringList({kEdiBin + "config.exe|"}));
  // Edi_Simulator() is shared and separate from sim_, so the check counts from its earlier size
  // and not from zero.
  ASSERT_EQ(Edi_Simulator().started.size(), before + 1);
  EXPECT_EQ(Edi_Simulator().started.last(), "trui.exe");
}

TEST_F(EdiClientTest, SendConversionChecksTheSendFolder) {
  ASSERT_TRUE(EdiClient_SimInstall(kEdiSend));
  // An industrial-accident claim with its statement files.
  Put("m010", "head\r\n");
  Put("m020.1", "x\r\n");
  Medlog({"12345678", "NULL", QString::fromUtf8("2008년03월 산재통원 일반청구명세서")});
  EXPECT_EQ(Convert(), "converted m010 m020.1");
  // The log the tests read holds the same line.
  QFile log(Path_Local(EdiClient_SimLogPath(kEdiBin)));
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  EXPECT_EQ(log.readAll(), "converted m010 m020.1\n");

  QDir(Path_Local(kEdiSend)).removeRecursively();
  QDir().mkpath(Path_Local(kEdiSend));
  struct Case {
    QByteArray medlog;
    QStringList files;
    QString result;
  } cases[] = {
      {Cp949_Encode(QString::fromUtf8("1\r\nNULL\r\n2008년03월 보험입원 일반청구\r\n")), {"12345678.B00"}, "converted 12345678.B00"},
      {Cp949_Encode(QString::fromUtf8("1\r\nNULL\r\n2008년03월 보험입원 일반청구\r\n")), {"12345678.C00"},
       "fault 12345678.C00 does not match line 3"},
      {Cp949_Encode(QString::fromUtf8("1\r\nNULL\r\n2008년03월2주 보호외래 보완청구\r\n")), {}, "fault 0 general claim files"},
      {Cp949_Encode(QString::fromUtf8("1\nNULL\n2008년03월 보험입원 일반청구\n")), {"12345678.B00"},
       "fault medlog.enc lines not ended by CR LF"},
      {QString::fromUtf8("1\r\nNULL\r\n2008년03월 보험입원 일반청구\r\n").toUtf8(), {"12345678.B00"},
       "fault medlog.enc is not code page 949"},
      {Cp949_Encode(QString::fromUtf8("1\r\nNULL\r\n")), {"12345678.B00"}, "fault medlog.enc has 2 lines"},
      {Cp949_Encode(QString::fromUtf8("\r\nNULL\r\n2008년03월 보험입원 일반청구\r\n")), {"12345678.B00"}, "fault no sender in line 1"},
      {Cp949_Encode(QString::fromUtf8("1\r\nnull\r\n2008년03월 보험입원 일반청구\r\n")), {"12345678.B00"}, "fault line 2 is not NULL"},
      {Cp949_Encode(QString::fromUtf8("1\r\nNULL\r\n2008년03월 보호정액외래 일반청구명세서\r\n")), {"h040.1"}, "fault no h010"},
      {QByteArray(), {"12345678.B00"}, "fault no medlog.enc"},
  };
  for (const Case& c : cases) {
    // Emptying the folder keeps one case's files from satisfying the next; the installed programs
    // lie in ui\bin beside it and survive.
    QDir(Path_Local(kEdiSend)).removeRecursively();
    QDir().mkpath(Path_Local(kEdiSend));
    // A null array means no medlog.enc at all, which is a different case from an empty file.
    if (!c.medlog.isNull()) Put("medlog.enc", c.medlog);
    for (const QString& f : c.files) Put(f, "x\r\n");
    EXPECT_EQ(Convert(), c.result) << c.result.toStdString();
  }
}

}  // namespace
}  // namespace qel
