// The DRG programs' start-up: qel_rer3.ini, the settings the program reads itself, the password,
// the databases it needs, the hand-over between the claim periods and the main window's start values.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>

#include "claim/frm_end.h"
#include "core/app_build.h"
#include "core/frm_password.h"
#include "core/hook_table.h"
#include "core/settings.h"
#include "drg/drg_grids.h"
#include "drg/drg_layout.h"
#include "drg/drg_master.h"
#include "drg/drg_setup.h"
#include "drg/frm_drg.h"
#include "platform/db/database.h"
#include "platform/outside/outside_program.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/vb_keys.h"
#include "platform/win/clock.h"
#include "reception/relay_reply.h"
#include "tests/support/db_rows.h"
#include "tests/support/hook_check.h"
#include "tests/support/temp_root.h"

namespace qel::test {
namespace {

// Runs the DRG program's start inside the test process, against a temporary file root, a fixed
// clock, scripted dialogs, and hooks that record an exit or a program start instead of carrying it
// out. A test first arranges the build, date, files and settings rows, then either calls a reading
// function directly or calls Load(), which builds the window and runs Form_Load. What the start
// did is then read from the window, the dialog script and the two recorders. The build, the clock,
// the settings array and the hooks are process-wide, so a case must set what it depends on before
// Load().
class DrgStart : public ::testing::Test {
 protected:
  // 14 May 2026 lies after both hand-over periods, so under these defaults Load() opens the window
  // itself. Tests of the older dates set the clock again before loading. Setup_Ary is emptied so
  // that values an earlier test read cannot stand in for rows missing here.
  void SetUp() override {
    App_Build = AppBuild::Qel_RER3;
    Setup_Ary.Clear();
    Hosp_Kind = false;
    Clock_Set(QDateTime(QDate(2026, 5, 14), QTime(10, 0)));
    root_ = std::make_unique<TempRoot>(true);
    script_ = std::make_unique<Dialog_Script>();
    // Without this hook an exit would not be countable. Both hooks capture the fixture, so
    // TearDown has to clear them before the object goes away.
    App_EndHook = [this] { ++ends_; };
    Outside_StartHook = [this](const QString& program, const QStringList& args) {
      starts_ << program + (args.isEmpty() ? QString() : QStringLiteral(" ") + args.join(' '));
      return qint64(77);
    };
  }
  // The window goes first, while the hooks, the dialog script and the files it may still use are
  // in place; the script and the file root go last.
  void TearDown() override {
    w_.reset();
    // a hand-over's closing window would otherwise end a later test's program from its timer
    if (FrmEnd* end = FrmEnd_Window()) {
      end->Timer1->stop();
      end->hide();
    }
    App_EndHook = nullptr;
    Outside_StartHook = nullptr;
    Setup_Ary.Clear();
    Hosp_Kind = false;
    App_Build = AppBuild::Qel;
    script_.reset();
    root_.reset();
  }
  // Each call replaces w_, so a reference returned by an earlier Load() is dead afterwards. The
  // new window is constructed before the old one is destroyed, because the assignment happens
  // last. Form_Load is called by hand and the window is not shown here.
  FrmDRG& Load() {
    w_ = std::make_unique<FrmDRG>();
    w_->Form_Load();
    return *w_;
  }
  // Writes to the settings database and not to Setup_Ary, so the rows count only once a start or a
  // reading function has run.
  void Settings(const std::vector<std::pair<int, QString>>& rows) { Put_Setup(Setup_MainFile, rows); }
  // Shown() also holds message boxes, so the modal windows are picked out by kind; each comparison
  // adds 0 or 1.
  int Modals() const {
    int n = 0;
    for (const auto& r : script_->Shown()) n += r.kind == DialogRecord::Modal;
    return n;
  }

  std::unique_ptr<TempRoot> root_;
  std::unique_ptr<Dialog_Script> script_;
  std::unique_ptr<FrmDRG> w_;
  // Counts exits asked for, since the hook lets the process run on. A test with several starts has
  // to set it back to 0 between them.
  int ends_ = 0;
  QStringList starts_;
};

TEST_F(DrgStart, IniFileLines) {
  const QString ini = "c:\\qel\\qel_rer3.ini";
  DrgIni_Read();  // missing: the defaults
  EXPECT_EQ(DrgIni_Folder, "c:\\drg2002");
  EXPECT_EQ(DrgIni_Program, "drg2002.exe");
  EXPECT_EQ(DrgIni_InFile, "drg2002.in");
  EXPECT_EQ(DrgIni_OutFile, "drg2002.out");
  EXPECT_EQ(DrgIni_FeeDb, "c:\\qel\\drg.mdb");
  EXPECT_EQ(DrgIni_SortOrder, "0");
  EXPECT_EQ(DrgIni_UseCopy, 0);
  EXPECT_FALSE(QFile::exists(root_->Local(ini)));  // not created

  // The file is read by position: folder, program, input file, output file, fee database, sort
  // order, copy flag. Here the sixth and seventh lines are absent, which gives an empty sort order
  // and a flag of 0, and the blanks around in.txt are dropped.
  root_->WriteFile(ini, "d:\\grp\r\ng.exe\r\n in.txt \r\nout.txt\r\nd:\\fee.mdb\r\n");  // five lines
  DrgIni_Read();
  EXPECT_EQ(DrgIni_Folder, "d:\\grp");
  EXPECT_EQ(DrgIni_InFile, "in.txt");
  EXPECT_EQ(DrgIni_FeeDb, "d:\\fee.mdb");
  EXPECT_EQ(DrgIni_SortOrder, "");  // empty, not the default
  EXPECT_EQ(DrgIni_UseCopy, 0);

  // Bare line feeds work like CR LF, " 1 " still counts as 1, and the lines after the seventh
  // change nothing.
  root_->WriteFile(ini, "a\nb\nc\nd\ne\n1\n 1 \n9\nextra\n");
  DrgIni_Read();
  EXPECT_EQ(DrgIni_SortOrder, "1");
  EXPECT_EQ(DrgIni_UseCopy, 1);
  // A copy flag that is not a number reads as 0, and replaces the 1 left by the previous read.
  root_->WriteFile(ini, "a\nb\nc\nd\ne\n1\nx\n");
  DrgIni_Read();
  EXPECT_EQ(DrgIni_UseCopy, 0);
}

TEST_F(DrgStart, SettingsReadByTheProgram) {
  // The stored values differ from the expected ones on purpose: the program overrides 442, 485 and
  // 558 whatever the row says, turns an empty 409 into "*", and only changes the case of 100.
  Settings({{409, ""}, {442, "NO"}, {485, "no"}, {558, "065"}, {100, "yes"}, {13, "31"}});
  ASSERT_TRUE(Drg_ReadSetup());
  EXPECT_EQ(Setup_Ary(409), "*");
  EXPECT_EQ(Setup_Ary(442), "YES");
  EXPECT_EQ(Setup_Ary(485), "YES");
  EXPECT_EQ(Setup_Ary(558), "064");
  EXPECT_EQ(Setup_Ary(100), "YES");
  EXPECT_EQ(Setup_Ary(6), "큐엘내과의원");
  EXPECT_FALSE(Hosp_Kind);
  EXPECT_EQ(Approval_No.size(), 30);

  struct Kind {
    const char* s13;
    bool hospital;
  };
  // The results fit a leading number of exactly 3 or 6: "03" and "3A" both give 3, while "31" and
  // "61" are other numbers, although they begin with the same digits.
  for (const Kind& k : {Kind{"31", false}, Kind{"03", true}, Kind{"6", true}, Kind{"61", false}, Kind{"3A", true}}) {
    // Set back so that a true left by the previous case cannot pass for this one's result.
    Hosp_Kind = false;
    Settings({{13, k.s13}});
    Drg_ReadSetup();
    EXPECT_EQ(Hosp_Kind, k.hospital) << k.s13;
  }

  struct Cash {
    const char* s474;
    bool on;
  };
  // Setting 474 acts as a first day, compared with the clock's 14 May 2026: that day itself is on,
  // the next day is still off, and an empty value means off.
  for (const Cash& c : {Cash{"20260514", true}, Cash{"20260515", false}, Cash{"", false}, Cash{"20080101", true}}) {
    Settings({{474, c.s474}});
    Drg_Startup();
    EXPECT_EQ(CashReceipt_On, c.on) << c.s474;
  }
}

TEST_F(DrgStart, WindowStartValues) {
  FrmDRG& w = Load();
  ASSERT_FALSE(w.Unloaded());
  EXPECT_FALSE(w.HandedOver());
  EXPECT_TRUE(script_->Shown().empty());
  EXPECT_EQ(w.CmbFind[0]->count(), 21);
  // The list begins ten years before the clock's year: 2026 - 10 = 2016 here, and 1998 in the test
  // that runs in 2008.
  EXPECT_EQ(w.CmbFind[0]->itemText(0), "2016년");
  EXPECT_EQ(w.CmbFind[0]->currentText(), "2026년");
  EXPECT_EQ(w.CmbFind[1]->count(), 12);
  EXPECT_EQ(w.CmbFind[1]->currentText(), "05월");
  EXPECT_EQ(w.CmbFind[2]->currentText(), "0.일반청구");
  EXPECT_EQ(w.CmbFind[3]->currentText(), "1.EDI청구");
  EXPECT_EQ(w.CmbFind[4]->currentText(), "0.건강보험");
  EXPECT_EQ(w.ClaimYear(), "2026");
  EXPECT_EQ(w.ClaimMonth(), "05");
  EXPECT_EQ(w.ClaimKind(), "0");
  EXPECT_EQ(w.FileKind(), 1);
  EXPECT_EQ(w.Insurer(), 0);
  EXPECT_EQ(w.ChkFind->text(), "기존파일");
  EXPECT_EQ(w.CmdTool[6]->toolTip(), "청구화면보기");
  EXPECT_TRUE(w.CmdTool[6]->isHidden());
  EXPECT_FALSE(w.CmdTool[3]->isEnabled());  // no EDI client
  EXPECT_TRUE(w.Label_Pergb->text().isEmpty());
  EXPECT_EQ(w.SpList->MaxRows(), 0);
  EXPECT_EQ(w.SpList->MaxCols(), 200);
  EXPECT_EQ(w.SpBody[0]->MaxRows(), 23);
  // GetText takes the row first, then the column; row 23 is this grid's last, and row 0 further
  // down is the heading.
  EXPECT_EQ(w.SpBody[0]->GetText(23, 1), "참조");
  EXPECT_EQ(w.SpBody[1]->GetText(6, 1), "지원금");
  EXPECT_EQ(w.SpSelect[4]->GetText(0, 2), "질병군세부분류");
  EXPECT_EQ(w.SpBody[2]->GetText(1, 1), "DRG점수당단가");
  EXPECT_EQ(w.SpBody[2]->GetText(2, 1), "");
  EXPECT_FALSE(w.PnlBorder[0]->isHidden());
  EXPECT_TRUE(w.PnlBorder[1]->isHidden());
  EXPECT_EQ(w.Winsock1_LocalPort, 9110);
  EXPECT_EQ(w.size(), QSize(1018, 702));
  EXPECT_EQ(Drg_LayoutWidth(DrgLay_H010), 2024);  // the build's claim form loaded
  // the page selectors switch the pages
  w.PnlSelect[1]->click();
  EXPECT_TRUE(w.PnlBorder[0]->isHidden());
  EXPECT_FALSE(w.PnlBorder[1]->isHidden());
  // the EDI button needs the client's folder and its trui.exe
  root_->WriteFile("c:\\ktedi\\ui\\bin\\sendui.exe", "MZ");
  // One of the two programs is not enough. The button's state is taken during the load, so each
  // check needs a fresh window, and w must not be used from here on.
  EXPECT_FALSE(Load().CmdTool[3]->isEnabled());
  root_->WriteFile("c:\\ktedi\\ui\\bin\\trui.exe", "MZ");
  EXPECT_TRUE(Load().CmdTool[3]->isEnabled());
}

TEST_F(DrgStart, EarlierBuildWindow) {
  App_Build = AppBuild::Qel_RER3_200803;
  // 10 February 2008 is inside the earlier build's own period, after its hand-over days and before
  // 1 April, so it neither hands over nor ends.
  Clock_Set(QDateTime(QDate(2008, 2, 10), QTime(9, 0)));
  FrmDRG& w = Load();
  EXPECT_FALSE(w.HandedOver());
  // These controls do not exist in the earlier build and their pointers stay null, so code shared
  // by both builds must test them before use.
  EXPECT_EQ(w.Label_Pergb, nullptr);
  EXPECT_EQ(w.SpPrint066, nullptr);
  EXPECT_EQ(w.SpBody[0]->MaxRows(), 26);
  EXPECT_EQ(w.SpBody[1]->GetText(7, 1), "보훈청구액");
  EXPECT_EQ(Drg_LayoutWidth(DrgLay_H010), 2012);
  EXPECT_EQ(w.CmbFind[0]->itemText(0), "1998년");
}

TEST_F(DrgStart, PointValuesOfClaimYearsBefore2003) {
  // The year list then starts at 1998 and so contains 2002, which the list for 2026 does not.
  Clock_Set(QDateTime(QDate(2008, 5, 14), QTime(9, 0)));  // 2008 is after the earlier build's period
  FrmDRG& w = Load();
  ASSERT_FALSE(w.HandedOver());
  w.CmbFind[0]->setCurrentText("2002년");
  w.CmbFind[1]->setCurrentText("05월");
  struct Case {
    QVariantList values;  // jk1, price11, jk2, price12, jk3, price13
    const char* now;
    const char* last;
  };
  // The claim month is May 2002. The current value is the price of the latest slot started by
  // then, the other value the price of the slot before it. In the first case slot 2 gives 50 and
  // slot 1 holds 0, so 50 is repeated; in the second, slot 3 gives 60 and slot 2 gives 50; in the
  // third there is no earlier slot, so 40 stands twice.
  const Case cases[] = {
      {{"20000101", 0, "20020101", 50, "20030101", 70}, "50", "50"},  // slot 2 latest, slot-1 price 0
      {{"20000101", 40, "20010101", 50, "20020301", 60}, "60", "50"},
      {{"20020101", 40, "20030101", 50, "20040101", 60}, "40", "40"},  // only slot 1 started
  };
  for (const Case& c : cases) {
    {
      // Setup_Ary(23) is filled by the load above. The inner block drops this handle before
      // ReadSetup reads the row, and the update blanks jk4 and jk5 so that no later slot takes
      // part.
      auto db = Database::Open(Setup_Ary(23) + ".mdb", Database::ReadWrite);
      ASSERT_TRUE(db);
      QVariantList args = c.values;
      ASSERT_TRUE(db->Exec("update medi set jk1 = ?, price11 = ?, jk2 = ?, price12 = ?, jk3 = ?, price13 = ?, "
                           "jk4 = '', jk5 = '' where code = 'ZX30'",
                           args));
    }
    EXPECT_TRUE(w.ReadSetup());
    EXPECT_EQ(w.SpBody[2]->GetText(1, 2), c.now);
    EXPECT_EQ(w.SpBody[2]->GetText(2, 2), c.last);
  }
  // a claim year from 2003 empties the values
  w.CmbFind[0]->setCurrentText("2003년");
  w.ReadSetup();
  EXPECT_EQ(w.SpBody[2]->GetText(1, 2), "");
  EXPECT_EQ(w.SpBody[2]->GetText(2, 2), "");
}

TEST_F(DrgStart, HandOverByBuildAndDate) {
  struct Case {
    AppBuild build;
    QDate today;
    bool exeThere;
    QString started;  // "" none
    bool handedOver;
  };
  // The pairs mark the last hand-over day and the first day a build opens itself: 30 and 31
  // December 2007 for the earlier build, 31 March and 1 April 2008 for the current one. On 15
  // December 2007 the current build still starts the March 2008 program, not the December one. A
  // missing program counts as handed over too, but with a message and nothing started.
  const Case cases[] = {
      {AppBuild::Qel_RER3_200803, {2007, 12, 30}, true, kDrg200712Exe, true},
      {AppBuild::Qel_RER3_200803, {2007, 12, 31}, true, "", false},
      {AppBuild::Qel_RER3_200803, {2007, 12, 30}, false, "", true},
      {AppBuild::Qel_RER3, {2008, 3, 31}, true, kDrg200803Exe, true},
      {AppBuild::Qel_RER3, {2007, 12, 15}, true, kDrg200803Exe, true},
      {AppBuild::Qel_RER3, {2008, 4, 1}, true, "", false},
      {AppBuild::Qel_RER3, {2008, 3, 20}, false, "", true},
  };
  for (const Case& c : cases) {
    const bool current = c.build == AppBuild::Qel_RER3;
    SCOPED_TRACE(c.today.toString().toStdString() + (current ? " current" : " earlier"));
    App_Build = c.build;
    Clock_Set(QDateTime(c.today, QTime(9, 0)));
    // Both programs are removed, so one written for an earlier case cannot satisfy a case that
    // needs it missing.
    QFile::remove(root_->Local(kDrg200712Exe));
    QFile::remove(root_->Local(kDrg200803Exe));
    if (c.exeThere) root_->WriteFile(current ? kDrg200803Exe : kDrg200712Exe, "MZ");
    script_ = std::make_unique<Dialog_Script>();
    starts_.clear();
    ends_ = 0;
    FrmDRG& w = Load();
    // Shown only where the window is to stay, so the visibility checks below tell a window kept
    // open from one given up.
    if (!c.handedOver) w.show();
    EXPECT_EQ(w.HandedOver(), c.handedOver);
    EXPECT_EQ(starts_.join('|'), c.started);
    const bool message = c.handedOver && !c.exeThere;
    ASSERT_EQ(script_->Messages().size(), message ? 1 : 0);
    if (message) {
      const QString exe = current ? kDrg200803Exe : kDrg200712Exe;
      const QString month = current ? "2008년 3월" : "2007년 12월";
      EXPECT_EQ(script_->Messages()[0], "다음 경로에서 " + month + " DRG 프로그램을 확인하지 못했습니다.\r\n\r\n\r\n경로 : " +
                                            exe + "\r\n\r\n프로그램을 종료합니다.");
      EXPECT_EQ(script_->Shown()[0].title, "에러..");
      EXPECT_EQ(script_->Shown()[0].buttons, vbCritical);
    }
    EXPECT_EQ(ends_, 0);  // the load returned; the closing window ends the program
    if (c.handedOver) {
      ASSERT_NE(FrmEnd_Window(), nullptr);
      EXPECT_EQ(FrmEnd_Window()->Frm.data(), &w);
      // The wait runs the event loop, without which the closing window's timer could not fire;
      // 5000 ms is the limit, not a fixed delay.
      QTRY_COMPARE_WITH_TIMEOUT(ends_, 1, 5000);
      EXPECT_FALSE(w.isVisible());
    } else {
      EXPECT_TRUE(w.isVisible());
      w.hide();
    }
  }
}

// An activation on 31 March does not use up the check: the same window, left open overnight, still
// ends when it is activated on 1 April.
TEST_F(DrgStart, EarlierBuildEndsOnActivationAfterItsPeriod) {
  App_Build = AppBuild::Qel_RER3_200803;
  Clock_Set(QDateTime(QDate(2008, 3, 31), QTime(9, 0)));
  FrmDRG& w = Load();
  w.Form_Activate();
  EXPECT_EQ(ends_, 0);
  Clock_Set(QDateTime(QDate(2008, 4, 1), QTime(9, 0)));
  w.Form_Activate();
  w.Form_Activate();  // the first activation only
  EXPECT_EQ(ends_, 1);
  ASSERT_EQ(script_->Messages().size(), 1);
  EXPECT_TRUE(script_->Messages()[0].contains("현재의 DRG 프로그램을 사용하세요."));
  EXPECT_TRUE(script_->Messages()[0].contains("\r\n"));
  EXPECT_EQ(script_->Shown()[0].title, "주의하세요..");
}

TEST_F(DrgStart, PasswordComesFirst) {
  // blank: the window opens at once
  EXPECT_FALSE(Load().Unloaded());
  EXPECT_EQ(Modals(), 0);

  // refused on a hand-over day: nothing started, no layout loaded, the program ends
  Settings({{104, "drg7"}});
  Clock_Set(QDateTime(QDate(2008, 3, 20), QTime(9, 0)));
  root_->WriteFile(kDrg200803Exe, "MZ");
  // The Load() above has already filled the layouts. Emptying them makes the later count of 0
  // fields prove that the refused start stopped before loading any.
  for (auto& row : Drg_Layout) row.fill(QString());
  script_->Modal([](QWidget* pw) {
    auto* d = static_cast<FrmPassWord*>(pw);
    d->Text1->setText("wrong");
    for (int i = 0; i < 6; ++i) d->Text1_KeyPress(vbKeyReturn);
  });
  FrmDRG& w = Load();
  EXPECT_TRUE(w.Unloaded());
  EXPECT_FALSE(w.HandedOver());
  EXPECT_EQ(ends_, 1);
  EXPECT_EQ(App_EndCode, 0);  // the user's refusal, not a failed start
  EXPECT_TRUE(starts_.isEmpty());
  EXPECT_EQ(Drg_LayoutFields(DrgLay_H010), 0);

  // the right password: the start goes on to the hand-over
  script_ = std::make_unique<Dialog_Script>();
  script_->Modal([](QWidget* pw) {
    auto* d = static_cast<FrmPassWord*>(pw);
    // Blanks around the password and its letter case are ignored: " Drg7 " matches the stored
    // "drg7".
    d->Text1->setText(" Drg7 ");
    d->Text1_KeyPress(vbKeyReturn);
  });
  FrmDRG& w2 = Load();
  EXPECT_FALSE(w2.Unloaded());
  EXPECT_TRUE(w2.HandedOver());
  EXPECT_EQ(starts_.join('|'), kDrg200803Exe);
  EXPECT_EQ(Modals(), 1);
}

TEST_F(DrgStart, MissingDatabaseEndsBeforeTheWindow) {
  // Read straight from the settings file, because Setup_Ary is still empty before the first load.
  QFile::remove(root_->Local(Setup_ReadMain(23) + ".mdb"));
  App_EndCode = 0;
  FrmDRG& w = Load();
  EXPECT_TRUE(w.Unloaded());
  EXPECT_EQ(ends_, 1);
  EXPECT_EQ(App_EndCode, 1);  // a failed start says so to whatever started the program
  ASSERT_EQ(script_->Messages().size(), 1);
  EXPECT_TRUE(script_->Messages()[0].contains("경로 : C:\\QEL\\DB\\MEDI.mdb")) << script_->Messages()[0].toStdString();
  EXPECT_EQ(script_->Shown()[0].title, "에러..");

  // the settings missing, or not a database
  for (const bool damaged : {false, true}) {
    script_ = std::make_unique<Dialog_Script>();
    ends_ = 0;
    App_EndCode = 0;
    QFile::remove(root_->Local(Setup_MainFile));
    // 1,600 bytes of plain text: the file exists and is not empty, so checking for its presence
    // alone would let this start go on.
    if (damaged) root_->WriteFile(Setup_MainFile, QByteArray("not a database\r\n").repeated(100));
    EXPECT_TRUE(Load().Unloaded()) << damaged;
    EXPECT_EQ(ends_, 1) << damaged;
    EXPECT_EQ(App_EndCode, 1) << damaged;
    ASSERT_EQ(script_->Messages().size(), 1) << damaged;
    // The MEDI database is still gone from the first part, so a single message naming setup.mdb
    // shows that the settings are checked first.
    EXPECT_TRUE(script_->Messages()[0].contains("c:\\qel\\setup.mdb"));
    EXPECT_TRUE(script_->Messages()[0].contains("프로그램을 종료합니다."));
  }
  // The fixture does not restore this global, so the 1 would otherwise carry over into later
  // tests.
  App_EndCode = 0;
}

TEST_F(DrgStart, CommandsReachTheirWindows) {
  HookTable t = DrgProgram_Hooks();
  Check_HookTable(t);
  Check_HooksCovered(t, Drg_Hooks, "Drg_Hooks");
  // the master files' dialog is a test's seam the table names
  EXPECT_EQ(t.CountWithin(&DrgMaster_FileDialog, sizeof DrgMaster_FileDialog), 1);
  FrmDRG& w = Load();
  // the cash-receipt form's relay requests go through the window's socket
  ASSERT_TRUE(Relay_Endpoint);
  EXPECT_EQ(Relay_Endpoint().socket, w.Winsock1);
  // The endpoint holds the address of a member of the window, so it is valid only as long as that
  // window lives.
  EXPECT_EQ(Relay_Endpoint().holder, &w.SockR_text);
  // the receipt command opens the bill window
  w.CmdTool[4]->click();
  ASSERT_FALSE(script_->Shown().empty());
  EXPECT_EQ(script_->Shown().back().text, "FrmMoney");
  const auto shown = script_->Messages().size();
  // the classification is built: completing without a chosen stay does nothing
  w.CmdComplete->click();
  EXPECT_EQ(script_->Messages().size(), shown);
  // the save command checks the claim folder first
  w.CmdTool[1]->click();
  EXPECT_EQ(script_->Messages().last(), QStringLiteral("설정 '310' 확인하세요 !"));
  // the open command is built: it checks the claim folder first
  w.CmdTool[0]->click();
  EXPECT_EQ(script_->Messages().last(), QStringLiteral("DRG 청구 디렉토리를 확인하세요 - 설정310"));
  w.mFileExit->trigger();
  EXPECT_EQ(ends_, 1);
  t.Clear();
}

}  // namespace
}  // namespace qel::test
