// The chart window: its start-up on the demo clinic, its layout by the settings, its keys and its exit.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLockFile>
#include <QNetworkDatagram>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QUdpSocket>

#include "core/db_upgrade.h"
#include "core/frm_password.h"
#include "core/startup_tables.h"
#include "core/text_width.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/win/path_local.h"
#include "reception/frm_send.h"
#include "reception/command_bar.h"
#include "reception/mask_edit.h"
#include "reception/month_calendar.h"
#include "reception/reception_searches.h"
#include "tests/chart/chart_fixture.h"
#include "tests/support/db_rows.h"

namespace qel::test {
namespace {

class FrmChartTest : public ChartTest {};

TEST_F(FrmChartTest, StartsThroughItsWholeOrder) {
  DurInstalled(true);
  Settings({{102, "7788"}, {474, "20261217"}, {479, "10.0.0.9"}, {583, "1"}, {119, "YES"}});
  root_->WriteFile("c:\\qel\\notice.exe", "x");
  root_->WriteFile(DurSync_Program, "x");
  root_->WriteFile("c:\\qel\\sunapcheck.ini", "1\r\n");
  int tries = 0;
  script_->Modal([&](QWidget* w) {
    auto* pw = qobject_cast<FrmPassWord*>(w);
    ASSERT_TRUE(pw);
    for (const char* typed : {"1234", "7788"}) {
      ++tries;
      pw->Text1->selectAll();
      QTest::keyClicks(pw->Text1, QString::fromLatin1(typed));
      QTest::keyClick(pw->Text1, Qt::Key_Return);
    }
  });
  frmchart& w = Open("<^1200^20261216^>");
  ASSERT_FALSE(w.Unloaded());
  EXPECT_EQ(ended_, 0);
  EXPECT_EQ(tries, 2);
  EXPECT_TRUE(script_->Messages().contains("Password가 정확하지 않습니다"));

  // roles, caption and the workstation's files
  EXPECT_EQ(Run_Part, "진료");
  EXPECT_TRUE(Exit_ByChart && MainForm_Open && Visits_ShowAll);
  EXPECT_EQ(Chart_Loaded, 9);
  EXPECT_EQ(Host_Chart, 9);
  EXPECT_EQ(Host_Setup, 9);
  EXPECT_EQ(w.windowTitle(), "Qel_Chart (큐엘내과의원)");
  EXPECT_TRUE(Exists(Chart_HwndFile));
  EXPECT_FALSE(Chart_Relayout);
  EXPECT_GT(Holiday_Cnt, 0);
  EXPECT_EQ(Upgrade_LevelGet(), Upgrade_CurLevel);
  EXPECT_TRUE(w.Check2->isChecked());
  EXPECT_EQ(w.DisLayout_Kind, "day");

  // the command line fills the two boxes; nothing is opened, the chart box has the focus
  EXPECT_EQ(w.ChtMask[0]->Text(), "1200");
  EXPECT_EQ(w.ChtMask[1]->Text(), "20261216");
  EXPECT_EQ(Focus(), "ChtMask_0");

  // controls and their initial contents
  EXPECT_EQ(w.ChtComBo[0]->count(), 18);
  EXPECT_EQ(w.ChtComBo[1]->count(), 23);
  EXPECT_EQ(w.ChtComBo[2]->count(), 28);
  EXPECT_EQ(w.ChtComBo[3]->currentText(), "01.내과");
  EXPECT_EQ(w.ChtComBo[5]->count(), 4);
  EXPECT_EQ(w.DeGiComBo[1]->currentIndex(), 1);  // setting 15 "YES": the workstation's department
  EXPECT_EQ(w.DeGiComBo[2]->currentIndex(), 1);  // setting 16 "YES": its room
  EXPECT_EQ(w.AskComBo[2]->currentText(), "2026년");
  EXPECT_EQ(w.AskComBo[2]->itemText(0), "1996년");
  EXPECT_EQ(w.AskComBo[1]->currentIndex(), 4);
  EXPECT_EQ(w.List1->count(), 4);
  EXPECT_EQ(w.SlipComBo[0]->count(), 7);
  EXPECT_EQ(w.ChtSp[3]->MaxCols(), 35);
  EXPECT_EQ(w.ChtSp[3]->GetText(0, 23), "가산율");
  EXPECT_EQ(w.ChtSp[3]->GetText(0, 35), "성분코드");
  EXPECT_EQ(w.ChtSp[3]->GetText(0, 9), "청구코드");
  EXPECT_EQ(w.ChtDeGi->MaxCols(), 13);
  EXPECT_EQ(w.ChoSpread[0]->GetText(0, 10), "진료일자  ");
  EXPECT_EQ(w.SumPriceSpread->GetText(89, 1), "희귀질환지원금");
  w.ChtComSpread->SetRow(1);
  w.ChtComSpread->SetCol(3);
  // the demo takes part in the hypertension and diabetes programme: its cost command is listed
  EXPECT_EQ(w.ChtComSpread->TypeComboBoxList().split('\t').size(), 10);
  EXPECT_EQ(w.ChtComSpread->TypeComboBoxList().split('\t').last(), "고/당비용신청");
  EXPECT_EQ(w.ChtComSpread->GetText(1, 3), "Charting");
  EXPECT_EQ(w.ChtColor_Set.size(), 41);
  EXPECT_TRUE(w.Timer1->isActive());
  EXPECT_EQ(w.Winsock1->state(), QAbstractSocket::BoundState);  // on the fixture's free port

  // the programs beside the chart: the relay (setting 474 today, 479 set), the notice program and
  // the drug-review synchronisation, each recorded day written
  EXPECT_TRUE(CardPanel_On);
  ASSERT_EQ(starts_.size(), 3u);
  EXPECT_EQ(starts_[0].program, Relay_Program);
  EXPECT_EQ(Relay_TaskId, 4242);
  EXPECT_EQ(starts_[1].program, Notice_Program);
  EXPECT_EQ(starts_[1].args, QStringList{"qel"});
  EXPECT_EQ(starts_[2].program, DurSync_Program);
  EXPECT_EQ(starts_[2].args, (QStringList{"qel", "12345678", "1"}));
  EXPECT_EQ(Ini_Get("dur.ini", "LastSync", "ymd", ""), "20261217");
  EXPECT_EQ(Ini_Get("psprint.ini", "ldate", "ymd", ""), "20261217");
  EXPECT_FALSE(Eps_On);
}

TEST_F(FrmChartTest, WithoutPasswordTheCaptionComesAtOnce) {
  DurInstalled(true);
  Settings({{577, "등록시스템 사용"}, {120, "앞"}, {122, "뒤"}});
  frmchart& w = Open();
  w.ChtComSpread->SetRow(1);
  w.ChtComSpread->SetCol(3);
  const QStringList tools = w.ChtComSpread->TypeComboBoxList().split('\t');
  EXPECT_EQ(tools.size(), 10);
  EXPECT_EQ(tools.last(), "고/당비용신청");
  ASSERT_EQ(w.List1->count(), 6);
  EXPECT_EQ(w.List1->item(4)->text(), "(앞)");
  EXPECT_EQ(w.List1->item(5)->text(), "(뒤)");
  EXPECT_EQ(w.windowTitle(), "Qel_Chart (큐엘내과의원)");
  ASSERT_NE(FrmSend, nullptr);  // the workstation's messaging window is made by the chart's load
  for (const DialogRecord& r : script_->Shown()) EXPECT_NE(r.kind, DialogRecord::Modal) << r.text.toStdString();
  EXPECT_EQ(w.ChtMask[0]->Text(), "");
  // the first focus of the chart box clears the window for a patient: the date box shows today
  EXPECT_EQ(w.ChtMask[1]->Text(), "20261217");
  // setting 474 empty: no relay server, no cash receipts; the synchronisation program is not installed
  EXPECT_FALSE(CardPanel_On);
  EXPECT_TRUE(starts_.empty());
  EXPECT_EQ(Ini_Get("dur.ini", "LastSync", "ymd", ""), "");
}

// A window shown without being made active (a window manager that gives the focus to the pointer)
// gets no focus event: its first paint still clears it for a patient and reads today's waiting list.
TEST_F(FrmChartTest, FirstPaintOfAnInactiveWindowShowsTodaysWaitingList) {
  DurInstalled(true);
  w_ = std::make_unique<frmchart>();
  frmchart& w = *w_;
  w.Form_Load(QString());
  ASSERT_FALSE(w.Unloaded());
  EXPECT_EQ(w.ChtMask[1]->Text(), "");
  Insert_Row("C:\\QEL\\DB\\LIST2026.mdb", "list",
             {{"Key", "202612171001"}, {"code", "1001"}, {"YMD", "20261217"}, {"Nm", "대기환자"},
              {"Id", "7501011234567"}, {"sw1", 1}, {"gb2", 1}, {"gb5", 1}, {"Tme", "09:10:00"}});
  w.Form_Paint();
  EXPECT_EQ(w.ChtMask[1]->Text(), "20261217");
  EXPECT_EQ(Trim(w.ChtDeGi->GetText(1, 7)), "1001");
  EXPECT_TRUE(w.ChtDeGi->GetText(1, 1).startsWith("대기환자"));
  // the clear runs once: a later paint does not clear again
  w.ChtMask[0]->SetText("1001");
  w.Form_Paint();
  EXPECT_EQ(w.ChtMask[0]->Text(), "1001");
}

TEST_F(FrmChartTest, RefusedPasswordEndsThroughTheExit) {
  DurInstalled(true);
  Settings({{102, "7788"}});
  QUdpSocket eligibility;
  ASSERT_TRUE(eligibility.bind(QHostAddress::AnyIPv4, 0));
  Eligibility_Port = eligibility.localPort();
  script_->Modal([](QWidget* w) { qobject_cast<FrmPassWord*>(w)->Command1->click(); });
  frmchart& w = Open();
  EXPECT_TRUE(w.Unloaded());
  EXPECT_EQ(ended_, 1);
  EXPECT_FALSE(Exists(Chart_HwndFile));
  EXPECT_TRUE(Exists(Chart_SunapFile));
  EXPECT_TRUE(QTest::qWaitFor([&] { return eligibility.hasPendingDatagrams(); }, 30000));
  EXPECT_EQ(eligibility.receiveDatagram().data(), "EXIST");
  EXPECT_NE(Host_Chart, 9);  // nothing further of the load ran
}

TEST_F(FrmChartTest, RegisteringTheDrugReviewClientEndsTheChartQuietly) {
  DurInstalled(false);
  frmchart& w = Open();
  EXPECT_TRUE(w.Unloaded());
  EXPECT_EQ(ended_, 1);
  EXPECT_TRUE(Quiet_Exit);
  EXPECT_TRUE(Exists(Chart_HwndFile));  // the quiet exit skips its steps
  EXPECT_TRUE(script_->Messages().last().startsWith("의약품 처방조제 시스템 설치를 완료했습니다."));
  QString date;
  Reg_Read(HKEY_LOCAL_MACHINE, "Software\\Tarvo\\Install", "dur", &date);
  EXPECT_EQ(date, "20261217");
}

TEST_F(FrmChartTest, SecondCopyIsRefused) {
  QLockFile other(Path_Local(Chart_LockFile));
  ASSERT_TRUE(other.tryLock(0));
  EXPECT_FALSE(frmchart::Form_Initialize());
  EXPECT_EQ(script_->Messages().last(), "지금 실행중인 챠트가 있습니다.");
  other.unlock();
  EXPECT_TRUE(frmchart::Form_Initialize());
  frmchart::Instance_Release();
}

// --- layout ----------------------------------------------------------------------------------

TEST_F(FrmChartTest, LayoutFollowsTheSettings) {
  DurInstalled(true);
  frmchart& w = Open();
  auto relayout = [&](const std::vector<std::pair<int, QString>>& rows) {
    for (int code : {145, 146, 147, 148, 191, 206, 208, 209, 210, 211, 212, 213, 217, 218, 241, 423}) Setup_Ary(code).clear();
    for (const auto& [code, value] : rows) Setup_Ary(code) = value;
    Chart_Relayout = true;
    w.Form_Activate();
    EXPECT_FALSE(Chart_Relayout);
  };
  auto width = [&](int panel) { return w.Twips(w.ChtPan[size_t(panel)]).width(); };
  auto left = [&](QWidget* x) { return w.Twips(x).x(); };
  auto top = [&](QWidget* x) { return w.Twips(x).y(); };
  auto height = [&](QWidget* x) { return w.Twips(x).height(); };

  relayout({});
  EXPECT_EQ(width(0), 1500);
  EXPECT_EQ(left(w.ChtPan[1]), 1500);
  EXPECT_EQ(left(w.ChtPan[15]), 11970);  // the columns follow each other from 0
  EXPECT_EQ(top(w.ChtPan[4]), 2220);
  EXPECT_EQ(top(w.ChtSpView[3]), 4140);
  EXPECT_EQ(height(w.ChtSpView[3]), 4215);
  EXPECT_EQ(top(w.ChtDeGiView), 660);
  EXPECT_EQ(height(w.ChtDeGiView), 7395);
  EXPECT_TRUE(w.LabEtcSpView->isHidden());

  // header panels hidden by settings give their width to the others of their row
  relayout({{210, "YES"}, {211, "YES"}, {212, "YES"}, {213, "YES"}, {218, "YES1"}, {217, "YES"}});
  EXPECT_EQ(width(0), 5985);
  EXPECT_EQ(width(1) + width(2) + width(3), 0);
  EXPECT_FALSE(w.ChtPan[1]->isVisible());
  EXPECT_EQ(width(4), 1197 + 299);  // 1197 / 4 more each
  EXPECT_EQ(width(5), 0);
  EXPECT_EQ(left(w.ChtPan[6]), 1496);
  EXPECT_EQ(width(9), 5985);
  EXPECT_EQ(width(15), 3315);
  // allowed again: back from the design widths
  relayout({});
  EXPECT_EQ(width(1), 1500);
  EXPECT_TRUE(w.ChtPan[1]->isVisible());

  // diagnosis lines: 5 lines give 1760 twips and the order grid follows
  relayout({{423, "5"}});
  EXPECT_EQ(height(w.ChtSpView[2]), 1760);
  EXPECT_EQ(top(w.ChtSpView[3]), 2160 + 1760 + 1);
  EXPECT_EQ(w.OrderGrid_Top, 3921);
  EXPECT_EQ(w.OrderGrid_Height, 10665 - 3921 - 2200);
  relayout({{423, "0"}, {208, "YES"}});
  EXPECT_EQ(height(w.ChtSpView[1]), 945);
  EXPECT_EQ(top(w.ChtSpView[2]), 1260);
  EXPECT_EQ(top(w.ChtSpView[3]), 3240);
  EXPECT_EQ(height(w.ChtSpView[3]), 5155);
  EXPECT_EQ(w.OrderGrid_Top, 4140);

  // the three columns: "3" puts the calendar column left, then the header column, then the month one
  relayout({{148, "3"}});
  EXPECT_EQ(left(w.SSMonth1), 0);
  EXPECT_EQ(left(w.ChtTab[4]), 0);
  EXPECT_EQ(left(w.ChtTab[0]), 3315);
  EXPECT_EQ(left(w.ChtTab[1]), 3315);
  EXPECT_EQ(left(w.MonthPanel), 3315 + 5985);
  EXPECT_EQ(left(w.ChtPan[15]), 0);
  EXPECT_EQ(left(w.ChtPan[9]), 9300);
  relayout({{145, "1"}, {147, "1"}});
  EXPECT_EQ(top(w.ChtTab[0]), 8415);
  EXPECT_EQ(top(w.ChtTab[1]), 0);
  EXPECT_EQ(top(w.SSMonth1), 8145);
  EXPECT_EQ(top(w.ChtPan[0]), 8415);
  EXPECT_EQ(left(w.ChtTab[0]), 0);

  // routine list, waiting list, captions and the small test grid
  relayout({{241, "YES"}, {209, "YES"}, {191, "시력"}, {206, "1"}});
  EXPECT_EQ(height(w.ChtSpView[8]), 7815);
  EXPECT_EQ(top(w.ChtSpView[9]), 8130);
  EXPECT_EQ(top(w.ChtDeGiView), 5670);
  EXPECT_EQ(height(w.ChtDeGiView), 2415);
  EXPECT_EQ(w.ChtPan[3]->text(), "시력");
  EXPECT_FALSE(w.LabEtcSpView->isHidden());
  EXPECT_EQ(w.LabEtcSp->GetText(0, 2), "좌우");
  EXPECT_EQ(w.LabEtcSp->GetText(0, 3), "SPH");  // the demo's first eye value
  EXPECT_EQ(w.LabEtcSp->GetText(0, 9), ".");    // a value the demo leaves unnamed
}

// --- keys ------------------------------------------------------------------------------------

TEST_F(FrmChartTest, FunctionKeysPressTheCommandBar) {
  // without the sketch pad: the waiting list makes room for the keypad; without the pregnancy
  // records (setting 271) F4 and F9 press their buttons; without the registry (setting 451) F8 opens
  // the vaccination list
  Settings({{209, "NO"}, {271, ""}, {451, "NO"}});
  DurInstalled(true);
  frmchart& w = Open();
  QWidget* box = w.ChtMask[0];
  // the keys open the windows of other parts that the program installs (stand-ins here): the
  // ledger on its waiting, reservation and tally tabs, the vaccination list, the laboratory room
  // and the ward window
  QStringList opened;
  FrmList_Show = [&](QWidget*) { opened << QStringLiteral("List %1").arg(List_Tab); };
  Frmvac_Show = [&] { opened << QStringLiteral("Vac"); };
  RoomWindow_Show = [&](const QString& room, QWidget*) { opened << QStringLiteral("Room ") + room; };
  Frmipinf_Show = [&] { opened << QStringLiteral("IpInf"); };
  struct KeyOpens {
    Qt::Key key;
    const char* window;
  };
  const KeyOpens keys[] = {
      {Qt::Key_F2, "List 0"}, {Qt::Key_F3, "List 2"}, {Qt::Key_F4, "List 1"},
      {Qt::Key_F8, "Vac"},    {Qt::Key_F9, "Room 검사"}, {Qt::Key_F11, "IpInf"},
  };
  for (const KeyOpens& k : keys) {
    QTest::keyClick(box, k.key);
    ASSERT_FALSE(opened.isEmpty()) << k.window;
    EXPECT_EQ(opened.last(), QString::fromUtf8(k.window));
  }
  EXPECT_EQ(opened.size(), int(std::size(keys)));
  // while the messaging window's start banner shows, the chart leaves the keys alone
  FrmSend_BannerSw = [] { return true; };
  QTest::keyClick(box, Qt::Key_F2);
  EXPECT_EQ(opened.size(), int(std::size(keys)));
  FrmSend_BannerSw = nullptr;
  EXPECT_FALSE(w.Key_Guard);
  // F1 opens the name search, F6 starts the picture program, F12 without a patient does nothing
  QString modal;
  script_->Modal([&](QWidget* win) { modal = win->objectName(); });
  FrmPerList_Show = [](QWidget* parent) { PerList_Show(parent); };  // as the program installs it
  QTest::keyClick(box, Qt::Key_F1);
  FrmPerList_Show = nullptr;
  EXPECT_EQ(modal, "frmPerList");
  const size_t started = starts_.size();
  QTest::keyClick(box, Qt::Key_F6);
  ASSERT_EQ(starts_.size(), started + 1);
  EXPECT_TRUE(starts_.back().program.endsWith("qelpic.exe", Qt::CaseInsensitive));
  const size_t shown = script_->Shown().size();
  QTest::keyClick(box, Qt::Key_F12);
  EXPECT_EQ(script_->Shown().size(), shown);
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  box->setFocus();
  QCoreApplication::processEvents();

  // F5 while button 10 is "대기F2": the past-chart filter flips between entries 0 and 2
  EXPECT_EQ(w.SlipComBo[2]->currentIndex(), 0);
  QTest::keyClick(box, Qt::Key_F5);
  EXPECT_EQ(w.SlipComBo[2]->currentIndex(), 2);
  w.SlipComBo[2]->setCurrentIndex(3);
  QTest::keyClick(box, Qt::Key_F5);
  EXPECT_EQ(w.SlipComBo[2]->currentIndex(), 0);

  // F7 "숫자판F7" shows the keypad over the waiting list and hides it again
  EXPECT_EQ(w.Button_Text(12), "숫자판F7");
  QTest::keyClick(box, Qt::Key_F7);
  EXPECT_FALSE(w.chtnum->isHidden());
  EXPECT_EQ(w.Twips(w.ChtDeGiView).y(), 3180);
  EXPECT_EQ(w.Twips(w.ChtDeGiView).height(), 4905);
  EXPECT_EQ(w.Twips(w.chtnum).y(), 690);
  QTest::keyClick(box, Qt::Key_F7);
  EXPECT_TRUE(w.chtnum->isHidden());
  EXPECT_EQ(w.Twips(w.ChtDeGiView).y(), 660);
  EXPECT_EQ(w.Twips(w.ChtDeGiView).height(), 7395);

  // Insert and F10 save (an insured visit without a consultation kind asks first; No ends it);
  // Ctrl+S saves only with setting 343 "YES", and then Insert does nothing
  const QString ask = "진찰료 산정이 안되었습니다. 저장할까요 ?";
  w.Text1->setText("홍길동");
  w.ChtMask[0]->SetText("1");
  w.ChtComBo[0]->setCurrentIndex(1);
  w.ChtComBo[1]->setCurrentIndex(0);
  auto asked = [&] { return int(script_->Messages().count(ask)); };
  script_->Answer(vbNo).Answer(vbNo).Answer(vbNo);
  QTest::keyClick(box, Qt::Key_Insert);
  EXPECT_EQ(asked(), 1);
  QTest::keyClick(box, Qt::Key_F10);
  EXPECT_EQ(asked(), 2);
  QTest::keyClick(box, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(asked(), 2);
  Setup_Ary(343) = "YES";
  QTest::keyClick(box, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(asked(), 3);
  QTest::keyClick(box, Qt::Key_Insert);
  EXPECT_EQ(asked(), 3);
  w.Text1->clear();

  // Alt switches the tabs
  QTest::keyClick(box, Qt::Key_T, Qt::AltModifier);
  EXPECT_EQ(w.ChtTab[3]->currentIndex(), 5);
  // the routine page hands the focus to the order grid; the keys go on from there
  EXPECT_EQ(Focus(), "ChtSp_3");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::AltModifier);
  EXPECT_EQ(w.ChtTab[1]->currentIndex(), 4);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::AltModifier);
  EXPECT_EQ(w.ChtTab[0]->currentIndex(), 1);
  QTest::keyClick(w.ChtSpView[10], Qt::Key_Q, Qt::AltModifier);
  EXPECT_EQ(w.ChtTab[0]->currentIndex(), 0);
  QTest::keyClick(box, Qt::Key_Home, Qt::AltModifier);
  EXPECT_EQ(Focus(), "ChtMask_0");

  // setting 237 names the F7 button at the next activation
  Setup_Ary(237) = "6";
  w.Form_Activate();
  EXPECT_EQ(w.Button_Text(12), "처방전F7");
  // the prescription program of the installation is not there: it is named, nothing starts
  const size_t before7 = starts_.size();
  QTest::keyClick(box, Qt::Key_F7);
  EXPECT_EQ(script_->Messages().last(), "'c:\\qel\\qelps.exe' 가 존재하지 않습니다.");
  EXPECT_EQ(starts_.size(), before7);

  // Ctrl+I shows the About window
  QTest::keyClick(box, Qt::Key_I, Qt::ControlModifier);
  EXPECT_EQ(script_->Shown().back().kind, DialogRecord::Modal);
  EXPECT_EQ(script_->Shown().back().text, "FrmAbout");
}

TEST_F(FrmChartTest, EscapeExitsWithFilesRemovedAndExistSent) {
  DurInstalled(true);
  Settings({{47, ""}, {72, ""}});  // no end-of-day backup question

  QUdpSocket eligibility;
  ASSERT_TRUE(eligibility.bind(QHostAddress::AnyIPv4, 0));
  Eligibility_Port = eligibility.localPort();
  frmchart& w = Open();
  const QString roomFlag = "C:\\QEL\\DB\\LIST01.ini";
  root_->WriteFile(roomFlag, "1200\r\n");
  w.Check2->setChecked(true);

  // Cancel keeps the chart
  script_->Answer(vbCancel);
  QTest::keyClick(w.ChtMask[0], Qt::Key_Escape);
  EXPECT_FALSE(w.Unloaded());
  EXPECT_EQ(script_->Shown().back().text, "종료합니다.");
  EXPECT_EQ(script_->Shown().back().title, "작업 종료");

  script_->Answer(vbOK);
  QTest::keyClick(w.ChtMask[0], Qt::Key_Escape);
  EXPECT_TRUE(w.Unloaded());
  EXPECT_EQ(ended_, 1);
  EXPECT_FALSE(Exists(Chart_HwndFile));
  EXPECT_FALSE(Exists(roomFlag));
  QFile sunap(root_->Local(Chart_SunapFile));
  ASSERT_TRUE(sunap.open(QIODevice::ReadOnly));
  EXPECT_EQ(sunap.readAll().trimmed(), "1");
  EXPECT_TRUE(QTest::qWaitFor([&] { return eligibility.hasPendingDatagrams(); }, 30000));
  EXPECT_EQ(eligibility.receiveDatagram().data(), "EXIST");
  // no backup folder configured: no backup question
  EXPECT_FALSE(script_->Messages().contains("Backup을 할까요?"));
  // the claim on the workstation is given up: a new copy may start
  EXPECT_TRUE(frmchart::Form_Initialize());
}

}  // namespace
}  // namespace qel::test
