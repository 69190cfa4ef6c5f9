// The EDI panel: the month's claim-file list, the hand-over of a claim to the EDI client's send
// folder (copies, medlog.enc, send conversion through the simulator), the client's windows and the
// claim-file viewer.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "claim/files/edi_handover.h"
#include "claim/frm_ask_inf.h"
#include "claim/frm_end.h"
#include "core/app_build.h"
#include "core/paths.h"
#include "core/record_store.h"
#include "core/settings.h"
#include "fee/fee_grid.h"
#include "platform/outside/edi_client.h"
#include "platform/outside/outside_program.h"
#include "platform/ui/dialogs.h"
#include "platform/win/clock.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "tests/support/stand_in.h"
#include "tests/support/temp_root.h"
#include "tests/claim/claim_clinic.h"

namespace qel::test {

namespace edi_handover_test {

const QString kSend = "C:\\KTEDI\\SEND";
const QString kBin = "C:\\ktedi\\ui\\bin\\";
const QString kSpaces(38, ' ');

class EdiHandoverTest : public ClaimClinic {
 public:
  void SetUp() override {
    OpenClinic(QDateTime(QDate(2008, 5, 14), QTime(10, 0)));
    Outside_StartHook = [this](const QString& program, const QStringList& args) {
      starts_ << program + "|" + args.join(',');
      return qint64(1);
    };
    auto sim = std::make_unique<EdiClientSim>();
    sim_ = sim.get();
    Edi_SetClient(std::move(sim));
    Load_Setup();
    Settings();
    ASSERT_TRUE(EdiClient_SimInstall(kSend));
    QDir().mkpath(Path_Local(kEdi));
    stamp_ = QDateTime(QDate(2008, 4, 2), QTime(9, 0));
  }
  void TearDown() override {
    CloseWindow();
    Edi_SetClient(nullptr);
    CloseClinic();
  }

  // A claim file of the EDI folder, each one made a minute after the one before.
  void Claim(const QString& name, const QByteArray& bytes = "line\r\n") {
    root_->WriteFile(kEdi + "\\" + name, bytes);
    QFile f(Path_Local(kEdi + "\\" + name));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    stamp_ = stamp_.addSecs(60);
    f.setFileTime(stamp_, QFileDevice::FileModificationTime);
  }
  QStringList SendFiles() const {
    QStringList names = QDir(Path_Local(kSend)).entryList(QDir::Files, QDir::Name);
    return names;
  }
  QString Send(const QString& name) const {
    QFile f(Path_Local(kSend + "\\" + name));
    return f.open(QIODevice::ReadOnly) ? Cp949_Decode(f.readAll()) : QString("<missing>");
  }
  static void Settings() {
    Setup_Ary(2) = "12345678";
    Setup_Ary(42) = kEdi;
    Setup_Ary(267) = "EDI00267";
    Setup_Ary(268) = kSend;
    Setup_Ary(416) = "SJ000416";
  }
  frmAskInf& Load() {
    ClaimClinic::Load();  // loads the clinic's settings again
    Settings();
    return *w_;
  }
  // Chooses the panel's month, claim type and week (0 whole month), then lists.
  void List(int year, int month, int type, int week = 0) {
    frmAskInf& w = *w_;
    w.ComboEdi[0]->setCurrentIndex(year - 1996);
    w.ComboEdi[1]->setCurrentIndex(month - 1);
    w.ComboEdi_Click(1);
    w.ComboEdi[2]->setCurrentIndex(type);
    w.CmbEdiWeek->setCurrentIndex(week);
    QTest::mouseClick(w.CmdEdi[0], Qt::LeftButton);
  }
  QStringList Entries() const {
    QStringList out;
    for (int i = 0; i < w_->ListEdi->count(); ++i) out << w_->ListEdi->item(i)->text();
    return out;
  }

  EdiClientSim* sim_ = nullptr;
  QStringList starts_;
  QDateTime stamp_;
};


TEST(EdiHandoverNames, FolderPatternsMatchAsWindowsListsThem) {
  struct Case {
    const char *pattern, *name;
    bool match;
  } cases[] = {
      {"08030?????.???", "080300013.B01", true},   // 13 characters: week 0, claim 0013
      {"08030?????.???", "08030012.S10", true},    // 12 characters: claims 0001 to 0999 with week "0"
      {"08030?????.???", "08031012.S10", false},   // claim 1012 needs week "1" to be found
      {"08030?????.???", "0803000013.B01", true},  // five characters before the dot
      {"08030?????.???", "08030000013.B01", false},
      {"08030?????.???", "08030012.S1", true},     // a run of "?" at the end may match fewer
      {"re08032?????.???", "RE080320013.C02", true},  // letter case does not count
      {"a?c", "ac", false},
      {"*.txt", "medlog.TXT", true},
  };
  for (const Case& c : cases) EXPECT_EQ(Dos_WildMatch(c.pattern, c.name), c.match) << c.pattern << " " << c.name;

  struct Kind {
    const char* name;
    const char* text;
  } kinds[] = {
      {"08030012.S10", "산    재 입원"}, {"08030012.S20", "산    재 통원"}, {"08030012.S30", "산재후유 입원"},
      {"08030012.S40", "산재후유 통원"}, {"08030012.S50", "산재 알수없음"}, {"08030012.S11", ""},
      {"08030012.M10", "보호정액 입원"}, {"08030012.M20", "보호정액 외래"}, {"08030012.M30", "보호정액 낮병동"},
      {"08030012.M13", ""},           {"080300013.B01", "건강보험 입원"}, {"080300013.C02", "의료보호 외래"},
      {"080300013.B00", ""},          {"080300013.S10", ""},             {"08030012.B01", ""},
  };
  for (const Kind& k : kinds) EXPECT_EQ(EdiList_KindText(k.name), QString::fromUtf8(k.text)) << k.name;
  // The file name lies after the 40th character whatever the kind text.
  const QString entry = EdiList_Entry("dr08030012.S10", "dr");
  EXPECT_EQ(entry, QString::fromUtf8("0012:산    재 입원") + kSpaces + "dr08030012.S10");
  EXPECT_EQ(EdiList_FileName(entry), "dr08030012.S10");
}

TEST_F(EdiHandoverTest, TheMonthsClaimsAreListedWithTheLastSelected) {
  for (const char* n : {"08030012.S10", "08030012.S11", "08030012.S12", "08030012.S13", "08030012.S14"}) Claim(n);
  Claim("080300013.B01");
  Claim("08040014.S10");  // another month
  Claim("re080320015.C02");  // a supplementary claim of week 2
  Load();
  List(2008, 3, 0);
  EXPECT_EQ(Entries(), QStringList({QString::fromUtf8("0012:산    재 입원") + kSpaces + "08030012.S10",
                                    QString::fromUtf8("0013:건강보험 입원") + kSpaces + "080300013.B01"}));
  EXPECT_EQ(w_->ListEdi->currentRow(), 1);
  // The weekly supplementary claim is found with its type and week chosen.
  List(2008, 3, 1, 2);
  EXPECT_EQ(Entries(), QStringList({QString::fromUtf8("0015:의료보호 외래") + kSpaces + "re080320015.C02"}));
  List(2008, 3, 1, 0);
  EXPECT_TRUE(Entries().isEmpty());
}

TEST_F(EdiHandoverTest, IndustrialAccidentClaimGoesOverUnderTheClientsNames) {
  for (int d = 0; d <= 4; ++d) Claim(QString("08030012.S2%1").arg(d), QString("S2%1\r\n").arg(d).toLatin1());
  Load();
  w_->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w_.get()));
  w_->SSTab1->setCurrentIndex(3);
  List(2008, 3, 0);
  ASSERT_EQ(w_->ListEdi->count(), 1);
  // the tab's list is laid out before the clerk can click its entry
  ASSERT_TRUE(QTest::qWaitFor(
      [this] {
        return w_->ListEdi->isVisible() &&
               w_->ListEdi->viewport()->rect().contains(w_->ListEdi->visualItemRect(w_->ListEdi->item(0)).center());
      },
      10000));
  QTest::mouseClick(w_->ListEdi->viewport(), Qt::LeftButton, {},
                    w_->ListEdi->visualItemRect(w_->ListEdi->item(0)).center());
  QTest::mouseDClick(w_->ListEdi->viewport(), Qt::LeftButton, {},
                     w_->ListEdi->visualItemRect(w_->ListEdi->item(0)).center());
  EXPECT_EQ(SendFiles(), QStringList({"m010", "m020.1", "m020.2", "m020.3", "m020.4", "medlog.enc"}));
  EXPECT_EQ(Send("m010"), "S20\r\n");
  EXPECT_EQ(Send("m020.3"), "S23\r\n");
  EXPECT_EQ(Send("medlog.enc"), QString::fromUtf8("SJ000416\r\nNULL\r\n2008년03월 산재통원 일반청구명세서\r\n"));
  EXPECT_EQ(sim_->started, QStringList({"sndmap.exe"}));
  EXPECT_EQ(sim_->log, QStringList({"converted m010 m020.1 m020.2 m020.3 m020.4"}));
  EXPECT_TRUE(script_->Messages().isEmpty());
}

TEST_F(EdiHandoverTest, GeneralClaimsAreDescribedByTypeWeekInsuranceAndKind) {
  struct Case {
    const char* file;
    int type, week;
    const char *sendName, *line3;
  } cases[] = {
      {"re080320013.C02", 1, 2, "12345678.C00", "2008년03월2주 보호외래 보완청구"},
      {"dr080300014.B01", 3, 0, "12345678.B00", "2008년03월 보험입원 일반청구"},
      {"ad080300016.B02", 2, 0, "12345678.B00", "2008년03월 보험외래 추가청구"},
  };
  for (const Case& c : cases) Claim(c.file);
  Load();
  for (const Case& c : cases) {
    sim_->log.clear();
    List(2008, 3, c.type, c.week);
    ASSERT_EQ(w_->ListEdi->count(), 1) << c.file;
    w_->CmdEdi_Click(1);
    EXPECT_EQ(SendFiles(), QStringList({QString(c.sendName), "medlog.enc"})) << c.file;
    EXPECT_EQ(Send("medlog.enc"), "EDI00267\r\nNULL\r\n" + QString::fromUtf8(c.line3) + "\r\n");
    EXPECT_EQ(sim_->log, QStringList({QString("converted ") + c.sendName}));
  }
}

TEST_F(EdiHandoverTest, HandOverTouchesOnlyItsOwnNamesAndRefusesWhatItCannotDo) {
  Claim("080300013.B01");
  root_->WriteFile(kSend + "\\client.dat", "kept");
  root_->WriteFile(kSend + "\\m010", "old");
  Load();

  // "변환" with an empty list touches nothing and starts nothing.
  w_->CmdEdi_Click(1);
  EXPECT_EQ(SendFiles(), QStringList({"client.dat", "m010"}));
  EXPECT_TRUE(sim_->started.isEmpty());

  // A listed file gone since the list was made: said, nothing touched.
  List(2008, 3, 0);
  ASSERT_EQ(w_->ListEdi->count(), 1);
  QFile::remove(Path_Local(kEdi + "\\080300013.B01"));
  w_->CmdEdi_Click(1);
  ASSERT_EQ(script_->Messages().size(), 1);
  EXPECT_TRUE(script_->Messages()[0].startsWith(QString::fromUtf8("선택한 청구 파일이 없습니다.")));
  EXPECT_EQ(SendFiles(), QStringList({"client.dat", "m010"}));
  EXPECT_TRUE(sim_->started.isEmpty());

  // An empty setting or a drive root is never emptied.
  Claim("080300013.B01");
  for (const char* s : {"", "C:\\", "d:"}) {
    Setup_Ary(268) = s;
    w_->CmdEdi_Click(1);
    EXPECT_TRUE(script_->Messages().last().contains(QString::fromUtf8("설정 268"))) << s;
  }
  EXPECT_EQ(SendFiles(), QStringList({"client.dat", "m010"}));
  EXPECT_TRUE(sim_->started.isEmpty());

  // The hand-over removes the earlier hand-over's names only.
  Setup_Ary(268) = kSend + "\\";
  w_->CmdEdi_Click(1);
  EXPECT_EQ(SendFiles(), QStringList({"12345678.B00", "client.dat", "medlog.enc"}));
  EXPECT_EQ(sim_->started, QStringList({"sndmap.exe"}));
}

// The telecom's sndmap.exe installed in the client folder is what "변환" starts, after the claim and
// medlog.enc are in the send folder; the simulator answers only for the demo's mark; none there is told.
TEST_F(EdiHandoverTest, InstalledSendConversionIsRunAndMissingOneIsTold) {
  Outside_StartHook = nullptr;
  Edi_SetClient(nullptr);
  sim_ = nullptr;
  const QString sndmap = kBin + "sndmap.exe";
  ASSERT_TRUE(QFile::remove(Path_Local(sndmap)));
  // it keeps the send folder as it found it
  ASSERT_TRUE(StandIn_Install(sndmap, "ls '" + QFile::encodeName(Path_Local(kSend)) + "' > seen.txt\n"));
  Claim("080300013.B01");
  Load();
  w_->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w_.get()));
  w_->SSTab1->setCurrentIndex(3);
  List(2008, 3, 0);
  ASSERT_EQ(w_->ListEdi->count(), 1);
  QTest::mouseClick(w_->CmdEdi[1], Qt::LeftButton);
  ASSERT_TRUE(StandIn_WaitRuns(sndmap, 1));
  EXPECT_EQ(StandIn_Runs(sndmap), QStringList{"ran "});
  ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo(Path_Local(kBin + "seen.txt")).size() > 0; }, 10000));
  QFile seen(Path_Local(kBin + "seen.txt"));
  ASSERT_TRUE(seen.open(QIODevice::ReadOnly));
  EXPECT_EQ(seen.readAll(), "12345678.B00\nmedlog.enc\n");
  EXPECT_TRUE(script_->Messages().isEmpty()) << script_->Messages().join('|').toStdString();

  // the demo's mark: the simulator converts, the stand-in is not run
  ASSERT_TRUE(QFile::remove(Path_Local(sndmap)));
  ASSERT_TRUE(EdiClient_SimInstall(kSend));
  const qsizetype before = Edi_Simulator().log.size();
  QTest::mouseClick(w_->CmdEdi[1], Qt::LeftButton);
  ASSERT_EQ(Edi_Simulator().log.size(), before + 1);
  EXPECT_EQ(Edi_Simulator().log.last(), "converted 12345678.B00");
  EXPECT_EQ(StandIn_Runs(sndmap).size(), 1);

  // none there: told with its path, nothing converts in its place
  ASSERT_TRUE(QFile::remove(Path_Local(sndmap)));
  QTest::mouseClick(w_->CmdEdi[1], Qt::LeftButton);
  ASSERT_EQ(script_->Messages().size(), 1);
  EXPECT_TRUE(script_->Messages()[0].startsWith("EDI 변환 프로그램이 없습니다.")) << script_->Messages()[0].toStdString();
  EXPECT_TRUE(script_->Messages()[0].contains(sndmap)) << script_->Messages()[0].toStdString();
  EXPECT_EQ(Edi_Simulator().log.size(), before + 1);
}

TEST_F(EdiHandoverTest, ClientWindowsAndViewerStartByPathWithArguments) {
  Load();
  w_->SSTab1->setCurrentIndex(3);
  w_->SSTab1_Click(3);
  w_->AskComBo_[14]->setCurrentIndex(2008 - 1996);
  w_->AskComBo_[15]->setCurrentIndex(2);
  w_->ComboEdi[0]->setCurrentIndex(2007 - 1996);  // the viewer takes the run's month, not the panel's

  QTest::mouseClick(w_->CmdEdi[3], Qt::LeftButton);
  EXPECT_TRUE(starts_.isEmpty());  // no viewer installed: said, with its path
  ASSERT_EQ(script_->Messages().size(), 1);
  EXPECT_TRUE(script_->Messages()[0].contains("c:\\qel\\tarv_eye.exe")) << script_->Messages()[0].toStdString();
  root_->WriteFile(kTarvEyeExe, "viewer");
  QTest::mouseClick(w_->CmdEdi[3], Qt::LeftButton);
  EXPECT_EQ(starts_, QStringList({QString::fromUtf8("c:\\qel\\tarv_eye.exe|EDI,2008년,03월")}));
  // a listed claim chosen by a click: the viewer opens that file, of the panel's month
  Claim("080200013.B02");
  Claim("080200014.C02");
  List(2008, 2, 0);
  ASSERT_EQ(w_->ListEdi->count(), 2);
  QTest::mouseClick(w_->ListEdi->viewport(), Qt::LeftButton, {}, w_->ListEdi->visualItemRect(w_->ListEdi->item(0)).center());
  QTest::mouseClick(w_->CmdEdi[3], Qt::LeftButton);
  ASSERT_EQ(starts_.size(), 2);
  EXPECT_EQ(starts_[1], QString::fromUtf8("c:\\qel\\tarv_eye.exe|EDI,2008년,02월,") + kEdi + "\\080200013.B02");
  starts_.clear();

  QTest::mouseClick(w_->CmdEdi[2], Qt::LeftButton);
  QTest::mouseClick(w_->CmdEdi[4], Qt::LeftButton);
  QTest::mouseClick(w_->CmdEdi[5], Qt::LeftButton);
  QFile::remove(Path_Local(kBin + "KTWEBEDI.exe"));
  QTest::mouseClick(w_->CmdEdi[2], Qt::LeftButton);  // the older send window with "1"
  QFile::remove(Path_Local(kBin + "sendui.exe"));
  QFile::remove(Path_Local(kBin + "trui.exe"));
  QTest::mouseClick(w_->CmdEdi[2], Qt::LeftButton);
  QTest::mouseClick(w_->CmdEdi[4], Qt::LeftButton);
  EXPECT_EQ(sim_->started, QStringList({"KTWEBEDI.exe", "trui.exe", "config.exe", "sendui.exe 1"}));
  // with the programs gone, each button says which is missing instead of doing nothing
  ASSERT_EQ(script_->Messages().size(), 3) << script_->Messages().join('|').toStdString();
  EXPECT_TRUE(script_->Messages()[1].startsWith("EDI 전송 프로그램이 없습니다.")) << script_->Messages()[1].toStdString();
  EXPECT_TRUE(script_->Messages()[1].contains("sendui.exe")) << script_->Messages()[1].toStdString();
  EXPECT_TRUE(script_->Messages()[2].contains("trui.exe' 가 존재하지 않습니다.")) << script_->Messages()[2].toStdString();
}

}  // namespace edi_handover_test
}  // namespace qel::test
