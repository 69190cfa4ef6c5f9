// The claim window: its start-up end states, tabs and claim period, the list interactions, the usage
// texts and the closing window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <memory>

#include "claim/cho_list.h"
#include "claim/cls_yb.h"
#include "claim/frm_ask_inf.h"
#include "claim/frm_end.h"
#include "core/app_build.h"
#include "core/frm_password.h"
#include "core/record_store.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "fee/calc_state.h"
#include "fee/claim_list.h"
#include "fee/fee_grid.h"
#include "platform/db/database.h"
#include "platform/outside/outside_program.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/vb_keys.h"
#include "platform/win/clock.h"
#include "platform/win/codepage.h"
#include "tests/support/db_rows.h"
#include "tests/claim/claim_clinic.h"
#include "tests/support/temp_root.h"

namespace qel::test {

namespace claim_window_test {

// The clock stands at 14 May 2008, after the last hand-over day of the current build, so Load()
// opens a working window and the default claim month is May. A test that needs another date, build
// or setting changes it after SetUp and before Load(), because the window decides at its start.
class ClaimWindowTest : public ClaimClinic {
 public:
  void SetUp() override {
    OpenClinic(QDateTime(QDate(2008, 5, 14), QTime(10, 0)));
    ends_ = 0;
    // Counts the program's ends instead of leaving the process, so a test can go on after an end,
    // look at the window and load another one.
    App_EndHook = [this] { ++ends_; };
    starts_.clear();
    // Keeps each start as one string, the arguments joined by blanks behind the path. A start
    // without arguments is the bare path, which is the form HandOverByBuildAndDate compares.
    Outside_StartHook = [this](const QString& program, const QStringList& args) {
      starts_ << program + (args.isEmpty() ? QString() : QStringLiteral(" ") + args.join(' '));
      return qint64(77);
    };
  }

  // Writes rows of setting number and value into the settings database under the temporary root.
  // It has to run before Load(), which reads them from there.
  void Settings(const std::vector<std::pair<int, QString>>& rows) { Put_Setup(Setup_MainFile, rows); }
  // Counts modal windows and leaves message boxes out. The count belongs to the current script_,
  // so a test that puts a new script in place starts again from zero.
  int Modals() const {
    int n = 0;
    for (const auto& r : script_->Shown()) n += r.kind == DialogRecord::Modal;
    return n;
  }

  // SetUp zeroes it once per test; a test that loads several windows in a loop has to reset it in
  // each turn.
  int ends_ = 0;
  QStringList starts_;
};


TEST_F(ClaimWindowTest, StartsOnTheEdiTabWithTheWholeMonth) {
  frmAskInf& w = Load();
  EXPECT_FALSE(w.Unloaded());
  EXPECT_FALSE(w.HandedOver());
  EXPECT_EQ(w.SSTab1->currentIndex(), 3);
  // The combos are numbered four to a tab: tab 3 has 12 to 15, in the order department, kind,
  // year, month. 14 is therefore the year and 15 the month.
  EXPECT_EQ(w.AskComBo(14), "2008년");
  EXPECT_EQ(w.AskComBo(15), "05월");
  EXPECT_EQ(w.AskComBo(13), "4. 의료보험");
  EXPECT_EQ(w.CmbMaster[3]->currentText(), "1.일반청구");
  EXPECT_EQ(w.CmbWeek[3]->currentText(), "0 : 월단위통합");
  EXPECT_EQ(Ask_PeriodFrom, "20080501");
  EXPECT_EQ(Ask_PeriodTo, "20080531");
  EXPECT_EQ(Ask_PeriodMonth, "200805");
  EXPECT_EQ(Ask_PeriodYymm, "0805");
  // List 7 is the first of the EDI tab's two lists; list 8 beside it takes the chosen statements.
  EXPECT_EQ(w.ChoSpread(7)->MaxCols(), AskList_ClaimCols);
  EXPECT_EQ(w.ChoSpread(7)->GetText(0, 50), "희귀질환지원금");
  EXPECT_EQ(w.ChoSpread(7)->MaxRows(), 0);
  // The month in the title belongs to the build and not to the clock: it says April although today
  // is in May. EarlierBuildHasFiftyColumns shows March with a clock in February.
  EXPECT_TRUE(w.windowTitle().endsWith("(2008년 4월 066 청구서식)"));
  EXPECT_TRUE(QFile::exists(root_->Local("c:\\qel\\hwndask.ini")));
  EXPECT_EQ(Modals(), 0);  // setting 104 empty: no password window
  EXPECT_EQ(ends_, 0);
  EXPECT_TRUE(starts_.isEmpty());
  // Every additional-claim category is chosen.
  EXPECT_EQ(Claim_CatSwitch[0][0], 1);
  EXPECT_EQ(Claim_CatSwitch[8][1], 0);
  EXPECT_EQ(Claim_CatSwitch[9][1], 1);
}

// Without layout files every list column has a title of its own (never the sheet's letters) and is
// wide enough for it; the summary and working-days grids too. A layout file's titles stay.
TEST_F(ClaimWindowTest, ListGridsTitleEveryColumn) {
  frmAskInf& w = Load();
  for (int i = 0; i < 9; ++i) {
    const Spread& g = *w.ChoSpread(i);
    for (int c = 1; c <= g.MaxCols(); ++c) {
      const QString t = Trim(g.GetText(0, c));
      EXPECT_FALSE(t.isEmpty()) << i << " " << c;
      // Width is compared with the title's length in ANSI bytes, where a Hangul character takes
      // two: "챠트번호" needs a width of 8. Columns of width 0 are hidden and need no room, but they
      // still must have a title.
      if (g.ColWidth(c) > 0) EXPECT_GE(g.ColWidth(c), Str_AnsiLenB(t)) << i << " " << c;
    }
  }
  const Spread& list = *w.ChoSpread(3);
  EXPECT_EQ(list.GetText(0, 1), "시작");
  EXPECT_EQ(list.GetText(0, 3), "구분");
  EXPECT_EQ(list.GetText(0, 4), "챠트번호");
  EXPECT_EQ(list.GetText(0, 7), "총진료비");
  EXPECT_EQ(list.GetText(0, 10), "진료일자  ");  // a clinic's title of column 10 stays
  EXPECT_EQ(list.GetText(0, 16), "청구액");
  EXPECT_EQ(list.GetText(0, 51), "일련번호구분");
  const Spread& hap = *w.ChoHapSp(3);
  EXPECT_EQ(hap.GetText(0, 1), "보험총합");
  EXPECT_EQ(hap.GetText(6, 0), "본인부담");
  EXPECT_EQ(hap.GetText(10, 0), "희귀질환지원금");  // the support row of this build is row 10
  EXPECT_EQ(hap.MaxRows(), 10);
  const Spread& cha = *w.SpCha(3);
  EXPECT_EQ(cha.GetText(0, 2), "일수");
  EXPECT_EQ(cha.MaxCols(), 2);

  // Five columns, with only column 4 titled beforehand as a layout file would do it. That title
  // survives and the empty ones are filled. The serial title goes to the last column whatever the
  // count, here 5 and in the full list 51.
  Spread laidOut(3, 5);
  laidOut.SetText(0, 4, "번호");
  ChoList_Headings(laidOut);
  EXPECT_EQ(laidOut.GetText(0, 4), "번호");
  EXPECT_EQ(laidOut.GetText(0, 3), "구분");
  EXPECT_EQ(laidOut.GetText(0, 5), "일련번호구분");
}

// The earlier build has no support column, so its serial number stands in column 50, where the
// current build has "희귀질환지원금" and puts the serial in 51. Code that needs the serial has to go by
// the last column and not by a fixed number. 10 February 2008 lies inside this build's working
// period, so it neither hands over nor ends.
TEST_F(ClaimWindowTest, EarlierBuildHasFiftyColumns) {
  App_Build = AppBuild::Qel_Ask_200803;
  Clock_Set(QDateTime(QDate(2008, 2, 10), QTime(9, 0)));
  frmAskInf& w = Load();
  EXPECT_EQ(w.ChoSpread(5)->MaxCols(), AskList_Claim0803Cols);
  EXPECT_EQ(w.ChoSpread(5)->GetText(0, 50), "일련번호구분");
  EXPECT_TRUE(w.windowTitle().endsWith("(2008년 3월 청구 프로그램 - 065 청구서식)"));
}

TEST_F(ClaimWindowTest, SettingYes1Closes) {
  Settings({{218, "YES1"}});
  // App_EndCode is global, so it is set to a known value first; otherwise the check below could
  // pass or fail on what an earlier end left there.
  App_EndCode = 0;
  frmAskInf& w = Load();
  EXPECT_TRUE(w.Unloaded());
  EXPECT_EQ(ends_, 1);
  EXPECT_EQ(App_EndCode, 0);  // the clinic's choice, not a failure
  EXPECT_FALSE(QFile::exists(root_->Local(kHwndAskFile)));
}

// Without readable settings no claim is made: the program ends with a failed start's code after the
// message naming the file, before the password or the hand-over, and leaves no handle file.
TEST_F(ClaimWindowTest, UnreadSettingsEndTheStart) {
  // A password and a hand-over day are both set up on purpose. Either would show a window or start
  // a program if the load got that far, so their absence proves that the settings check comes
  // first.
  Settings({{104, "claim7"}});
  Clock_Set(QDateTime(QDate(2008, 3, 20), QTime(9, 0)));  // a hand-over day
  ASSERT_TRUE(QFile::exists(root_->Local(Setup_MainFile)));
  // The first turn has no settings file at all, the second a file that exists but is no database.
  // Both must end in the same way, so testing for the file's existence alone would not be enough.
  for (const bool damaged : {false, true}) {
    QFile::remove(root_->Local(Setup_MainFile));
    if (damaged) root_->WriteFile(Setup_MainFile, QByteArray("not a database\r\n").repeated(100));
    script_ = std::make_unique<Dialog_Script>();
    ends_ = 0;
    App_EndCode = 0;
    frmAskInf& w = Load();
    EXPECT_TRUE(w.Unloaded()) << damaged;
    EXPECT_EQ(ends_, 1) << damaged;
    EXPECT_EQ(App_EndCode, 1) << damaged;
    ASSERT_EQ(script_->Shown().size(), 1u) << damaged;  // the message only: no password window
    EXPECT_EQ(script_->Messages()[0], "'C:\\QEL\\SETUP.MDB'를 확인 하세요.");
    EXPECT_TRUE(starts_.isEmpty()) << damaged;
    EXPECT_FALSE(QFile::exists(root_->Local(kHwndAskFile))) << damaged;
  }
  // Put back because the global outlives this test.
  App_EndCode = 0;
}

TEST_F(ClaimWindowTest, PasswordGoesThroughTheStoredHash) {
  Settings({{104, "claim7"}});  // stored clear: the load replaces it by its hash
  script_->Modal([](QWidget* pw) {
    auto* d = static_cast<FrmPassWord*>(pw);
    d->Text1->setText("wrong");
    // Enter is pressed six times on the same wrong text. The test fixes that the program has ended
    // exactly once by then, not at which try it gives up.
    for (int i = 0; i < 6; ++i) d->Text1_KeyPress(vbKeyReturn);
  });
  frmAskInf& w = Load();
  // After the load the setting in memory is already the hash, so the typed text cannot be compared
  // with it directly.
  EXPECT_TRUE(Password_IsHash(Setup_Ary(104)));
  EXPECT_TRUE(w.Unloaded());
  EXPECT_FALSE(w.HandedOver());
  EXPECT_EQ(ends_, 1);

  script_ = std::make_unique<Dialog_Script>();
  script_->Modal([](QWidget* pw) {
    auto* d = static_cast<FrmPassWord*>(pw);
    // Blanks around the password and the case of its letters do not count: " Claim7 " opens what
    // was stored as "claim7".
    d->Text1->setText(" Claim7 ");
    d->Text1_KeyPress(vbKeyReturn);
  });
  frmAskInf& w2 = Load();
  EXPECT_FALSE(w2.Unloaded());
  // The new script has seen only the second load, so one modal window means that the password was
  // asked once and accepted at the first Enter.
  EXPECT_EQ(Modals(), 1);
}

TEST_F(ClaimWindowTest, HandOverByBuildAndDate) {
  struct Case {
    AppBuild build;
    QDate today;
    bool exeThere;
    QString started;   // "" none
    int messages;
    bool handedOver;
  };
  // The rows stand on both sides of each limit. The earlier build hands over up to 30 December
  // 2007 and works from the 31st; the current build hands over up to 31 March 2008 and works from
  // 1 April. When the older program is not there, a message replaces the start, but the window
  // still counts as handed over and still closes.
  const Case cases[] = {
      {AppBuild::Qel_Ask_200803, {2007, 12, 30}, true, kAsk200712Exe, 0, true},
      {AppBuild::Qel_Ask_200803, {2007, 12, 31}, true, "", 0, false},
      {AppBuild::Qel_Ask_200803, {2007, 12, 30}, false, "", 1, true},
      {AppBuild::Qel_Ask, {2008, 3, 31}, true, kAsk200803Exe, 0, true},
      {AppBuild::Qel_Ask, {2008, 4, 1}, true, "", 0, false},
      {AppBuild::Qel_Ask, {2008, 3, 31}, false, "", 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.today.toString().toStdString() + (c.build == AppBuild::Qel_Ask ? " current" : " earlier"));
    App_Build = c.build;
    Clock_Set(QDateTime(c.today, QTime(9, 0)));
    // Both programs are removed first, so that one written for the previous case cannot answer for
    // a case that expects none.
    QFile::remove(root_->Local(kAsk200712Exe));
    QFile::remove(root_->Local(kAsk200803Exe));
    if (c.exeThere) root_->WriteFile(c.build == AppBuild::Qel_Ask ? kAsk200803Exe : kAsk200712Exe, "MZ");
    script_ = std::make_unique<Dialog_Script>();
    starts_.clear();
    ends_ = 0;
    frmAskInf& w = Load();
    EXPECT_EQ(w.HandedOver(), c.handedOver);
    EXPECT_EQ(starts_.join('|'), c.started);
    EXPECT_EQ(script_->Messages().size(), c.messages);
    if (c.messages) {
      EXPECT_TRUE(script_->Messages()[0].startsWith("다음 경로에서 "));
      EXPECT_EQ(script_->Shown()[0].title, "에러..");
      EXPECT_EQ(script_->Shown()[0].buttons, vbCritical);
    }
    // The load returned before the end; the closing window ends it from its timer, unseen.
    EXPECT_EQ(ends_, 0);
    // The end comes from a timer, so the check has to keep the event loop running: QTRY processes
    // events until ends_ is 1 or three seconds have passed. A plain comparison would still see 0.
    if (c.handedOver) {
      ASSERT_NE(FrmEnd_Window(), nullptr);
      EXPECT_EQ(FrmEnd_Window()->Frm.data(), &w);
      QTRY_COMPARE_WITH_TIMEOUT(ends_, 1, 3000);
      EXPECT_FALSE(FrmEnd_Window()->isVisible());
      EXPECT_FALSE(w.isVisible());
    }
  }
}

// The same window is activated on the last permitted day and again on the next one. The date is
// therefore checked at each activation and not just at the load, which catches a window left open
// over midnight.
TEST_F(ClaimWindowTest, EarlierBuildEndsOnActivationAfterItsPeriod) {
  App_Build = AppBuild::Qel_Ask_200803;
  Clock_Set(QDateTime(QDate(2008, 3, 31), QTime(9, 0)));
  frmAskInf& w = Load();
  w.Form_Activate();
  EXPECT_EQ(ends_, 0);
  Clock_Set(QDateTime(QDate(2008, 4, 1), QTime(9, 0)));
  w.Form_Activate();
  EXPECT_EQ(ends_, 1);
  ASSERT_EQ(script_->Messages().size(), 1);
  EXPECT_TRUE(script_->Messages()[0].contains("3월 31일 까지만 한시적으로"));
  EXPECT_TRUE(script_->Messages()[0].contains("\r\n"));
  EXPECT_EQ(script_->Shown()[0].title, "주의하세요..");
}

TEST_F(ClaimWindowTest, DiskDriveSetting) {
  struct Case {
    const char* value;
    bool labelShown;
    const char* label;
    bool option2;
  };
  // A drive letter other than the b case is shown as a fixed label, "d" becoming "D:", and both
  // option buttons disappear. With "b" the second option is chosen, with an empty setting the
  // first, and the label stays hidden and empty.
  for (const Case& c : {Case{"d", true, "D:", false}, Case{"b", false, "", true}, Case{"", false, "", false}}) {
    SCOPED_TRACE(c.value);
    Settings({{76, c.value}});
    frmAskInf& w = Load();
    EXPECT_EQ(!w.lbOption->isHidden(), c.labelShown);
    EXPECT_EQ(w.lbOption->text(), c.label);
    if (c.labelShown) {
      EXPECT_TRUE(w.Option1->isHidden());
      EXPECT_TRUE(w.Option2->isHidden());
    } else {
      EXPECT_EQ(w.Option2->isChecked(), c.option2);
      EXPECT_EQ(w.Option1->isChecked(), !c.option2);
    }
  }
}

TEST_F(ClaimWindowTest, TabsSetTheIndexGlobals) {
  frmAskInf& w = Load();
  // One row per tab, in the order of got[] below. The four combos are 4 * tab + 0 to 3, so tab 2
  // has 8 to 11. The lists do not follow that step: tab 0 has 0 and 1, the later tabs 2 * tab + 1
  // and 2 * tab + 2, so tab 2 has 5 and 6. The sum grid has the number of the tab's first list;
  // master, week and working-days controls have the tab's own.
  const int expect[4][10] = {{0, 1, 2, 3, 0, 0, 0, 1, 0, 0},
                             {4, 5, 6, 7, 1, 1, 3, 4, 3, 1},
                             {8, 9, 10, 11, 2, 2, 5, 6, 5, 2},
                             {12, 13, 14, 15, 3, 3, 7, 8, 7, 3}};
  for (int t = 0; t < 4; ++t) {
    w.SSTab1->setCurrentIndex(t);
    w.SSTab1_Click(t);
    const int got[10] = {AskIdx_Dept, AskIdx_Kind, AskIdx_Year, AskIdx_Month, AskIdx_Week,
                         AskIdx_Master, AskIdx_List, AskIdx_List2, AskIdx_Hap, AskIdx_Cha};
    EXPECT_EQ(AskIdx_Tab, t);
    for (int k = 0; k < 10; ++k) EXPECT_EQ(got[k], expect[t][k]) << "tab " << t << " item " << k;
  }
  // Tab 5 stops a run and leaves the other globals at the last working tab's.
  w.SSTab1->setCurrentIndex(2);
  w.SSTab1_Click(2);
  // Set by hand to stand for a run in progress, which the change to tab 5 has to stop.
  w.Ask_Running = true;
  w.SSTab1->setCurrentIndex(5);
  w.SSTab1_Click(5);
  EXPECT_FALSE(w.Ask_Running);
  EXPECT_EQ(AskIdx_Tab, 5);
  EXPECT_EQ(AskIdx_List, 5);
  EXPECT_EQ(AskIdx_Year, 10);
  // Tab 4 ends the program without a question.
  w.SSTab1->setCurrentIndex(4);
  w.SSTab1_Click(4);
  EXPECT_EQ(ends_, 1);
  EXPECT_TRUE(script_->Messages().isEmpty());
  // The handle file is written by the load and must be gone after the end.
  EXPECT_FALSE(QFile::exists(root_->Local("c:\\qel\\hwndask.ini")));
}

TEST_F(ClaimWindowTest, ClaimPeriodOfMonthAndWeek) {
  frmAskInf& w = Load();
  w.SSTab1->setCurrentIndex(2);
  w.SSTab1_Click(2);
  // The year combo begins with 1996, so 2008 is entry 12. Combos 10 and 11 are year and month of
  // tab 2, and entry 1 of the month combo is February.
  w.AskComBo_[10]->setCurrentIndex(2008 - 1996);
  w.AskComBo_Click(10);
  w.AskComBo_[11]->setCurrentIndex(1);
  w.AskComBo_Click(11);
  EXPECT_EQ(Ask_PeriodFrom, "20080201");
  EXPECT_EQ(Ask_PeriodTo, "20080231");  // day 31 for every month
  // 1 February 2008 is a Friday, so the first week is short and the second runs from Monday the
  // 4th to Sunday the 10th. Entry 0 is the whole month, which is why the position found must be
  // above 0.
  const int second = w.CmbWeek[2]->findText("2주 : 04~10");
  ASSERT_GT(second, 0);
  w.CmbWeek[2]->setCurrentIndex(second);
  // AskPeriod_Set takes the chosen week into the globals: the week's digit into Ask_Week and its
  // first and last day into the period.
  w.AskPeriod_Set();
  EXPECT_EQ(Ask_Week, "2");
  EXPECT_EQ(Ask_PeriodFrom, "20080204");
  EXPECT_EQ(Ask_PeriodTo, "20080210");
}

TEST_F(ClaimWindowTest, ClaimTypeAndAdditionalClaimCombos) {
  frmAskInf& w = Load();
  // The claim type is the entry's position: 0 general, 1 supplementary, 2 additional. It also
  // names the tab's run button, MastCom[18] on tab 3 and MastCom[12] on tab 2, and only the
  // additional claim opens the CmbAppend combo.
  w.CmbMaster[3]->setCurrentIndex(2);
  w.CmbMaster_Click(3);
  EXPECT_TRUE(w.CmbAppend[3]->isEnabled());
  EXPECT_EQ(w.MastCom[18]->text(), "추가청구");
  // Entry 1 filters by part and leaves the selection button off. Entry 2 filters by chosen
  // categories and is the one that enables the button.
  w.CmbAppend[3]->setCurrentIndex(1);
  w.CmbAppend_Click(3);
  EXPECT_TRUE(Append_Filter);
  EXPECT_FALSE(w.CmdAppend[3]->isEnabled());
  w.AskPeriod_Set();
  EXPECT_EQ(Ask_ClaimType, 2);
  EXPECT_TRUE(Append_Filter && Append_Partial && !Append_Select);
  // 전체추가: AskPeriod_Set leaves the filter as it was; the combo's choice clears it.
  w.CmbAppend[3]->setCurrentIndex(0);
  w.AskPeriod_Set();
  EXPECT_TRUE(Append_Filter);
  w.CmbAppend_Click(3);
  EXPECT_FALSE(Append_Filter);
  w.CmbAppend[3]->setCurrentIndex(2);
  w.CmbAppend_Click(3);
  EXPECT_TRUE(w.CmdAppend[3]->isEnabled());
  EXPECT_TRUE(Append_Select);

  w.CmbMaster[2]->setCurrentIndex(1);
  w.CmbMaster_Click(2);
  EXPECT_FALSE(w.CmbAppend[2]->isEnabled());
  EXPECT_EQ(w.MastCom[12]->text(), "보완청구");
  w.CmbMaster[2]->setCurrentIndex(0);
  w.CmbMaster_Click(2);
  EXPECT_EQ(w.MastCom[12]->text(), "일반청구");
  w.CmbMaster[1]->setCurrentIndex(3);
  w.CmbMaster_Click(1);
  EXPECT_TRUE(w.chkGongje_->isHidden());

  // The box was hidden by the choice above, but its handler still goes by its tick: ticked, it
  // locks AskCom 1 to 14, and unticked it frees them again.
  w.chkGongje_->setChecked(true);
  w.chkGongje_Click();
  for (int i = 1; i <= 14; ++i) EXPECT_FALSE(w.AskCom[i]->isEnabled()) << i;
  w.chkGongje_->setChecked(false);
  w.chkGongje_Click();
  for (int i = 1; i <= 14; ++i) EXPECT_TRUE(w.AskCom[i]->isEnabled()) << i;
}

// --- list interactions ------------------------------------------------------------------------

void Row(Spread& g, int r, const QString& cat, const QString& chart, const QString& name, const QString& kind,
         const QString& days, const QString& header, const QString& serial = QString()) {
  // Grows the grid to hold row r but never shrinks it, so rows can be filled in any order.
  if (g.MaxRows() < r) g.SetMaxRows(r);
  g.SetText(r, 0, header);
  g.SetText(r, 3, cat);
  g.SetText(r, 4, chart);
  g.SetText(r, 5, name);
  g.SetText(r, 6, kind);
  g.SetText(r, 11, days);
  // The serial goes into the last column, so the grid needs its final column count before the
  // call. Without a serial the cell stays as it was.
  if (!serial.isEmpty()) g.SetText(r, g.MaxCols(), serial);
}

// Uses the window model, which needs no clinic or form and keeps every caption it was given, so
// the progress texts can be checked afterwards.
TEST(ClaimListMoves, MoveKeepsOneRowPerStatement) {
  ClaimListModelWindow win(FeeWin_Claim);
  Spread& from = *win.ChoSpread(5);
  Spread& to = *win.ChoSpread(6);
  from.SetMaxCols(51);
  to.SetMaxCols(51);
  to.SetMaxRows(0);
  Row(from, 1, "21공단", "100", "김하나", "0", "3", "1");
  Row(from, 2, "21공단", "100", "김하나", "1", "3", "2");  // differs only in the co-payment type
  Row(from, 3, "", "101", "이둘", "0", "1", "3");           // no category: never moved
  Row(from, 4, "21공단", "102", "박셋", "0", "2", "12");
  from.SetText(4, 20, "extra");
  win.SetCaption("claim");
  from.SetSelection(1, 1, 4, 51);
  ChoList_MoveSel(win, 5, 6);
  // Rows 1, 2 and 4 arrive. Row 2 is a statement of its own although just the co-payment type
  // differs from row 1, and row 3 is left out for its missing category.
  ASSERT_EQ(to.MaxRows(), 3);
  EXPECT_EQ(to.GetText(2, 6), "1");
  EXPECT_EQ(to.GetText(3, 4), "102");
  EXPECT_EQ(to.GetText(3, 20), "extra");
  // Column 44 of the moved row takes the source row's header, filled to five digits: "12" becomes
  // "00012".
  EXPECT_EQ(to.GetText(3, 44), "00012");
  EXPECT_EQ(win.Caption(), "claim");
  // Three of the four selected rows counted: the progress stops at 75 %.
  EXPECT_TRUE(win.Captions().contains("선택 List 넘기기...... 75%"));
  EXPECT_FALSE(win.Captions().contains("선택 List 넘기기...... 100%"));
  // The same selection once more adds nothing, since each of its statements is already in the
  // target.
  ChoList_MoveSel(win, 5, 6);
  EXPECT_EQ(to.MaxRows(), 3);
  // An empty list moves nothing.
  win.ChoSpread(3)->SetMaxRows(0);
  win.ChoSpread(7)->SetMaxRows(0);
  ChoList_MoveSel(win, 3, 7);
  EXPECT_EQ(win.ChoSpread(7)->MaxRows(), 0);
}

TEST(ClaimListMoves, RenumberMarksAndNameSearch) {
  // Each serial is a prefix, "^" and a five-digit number. The headers all start as "9", so the
  // numbers checked below can only come from the renumbering.
  Spread g(0, 51);
  Row(g, 1, "21", "1", "가", "0", "1", "9", "02^00001");
  Row(g, 2, "21", "2", "나", "0", "1", "9", "01^00002");
  Row(g, 3, "21", "3", "다", "0", "1", "9", "01^00001");
  Row(g, 4, "21", "4", "라", "0", "1", "9", "01^00003");
  // Rows are sorted by serial, giving 다, 나, 라, 가, and the headers count anew for each prefix: 1,
  // 2, 3 for "01" and 1 again for "02".
  ChoList_Renumber(g);
  EXPECT_EQ(g.GetText(1, 51), "01^00001");
  QStringList headers;
  for (int r = 1; r <= 4; ++r) headers << g.GetText(r, 0);
  EXPECT_EQ(headers.join(','), "1,2,3,1");

  // One tick per mark column.
  g.SetText(2, 1, "1");
  g.SetText(3, 2, "1");
  g.SetText(4, 1, "1");
  // Keeps the tick of row 4 in column 1 and takes away that of row 2. The tick in column 2 belongs
  // to another mark and stays.
  ChoList_MarkOnly(g, 1, 4);
  EXPECT_EQ(g.GetText(2, 1), "");
  EXPECT_EQ(g.GetText(4, 1), "1");
  EXPECT_EQ(g.GetText(3, 2), "1");

  // The search wraps round to the active row.
  EXPECT_EQ(g.GetText(1, 5), "다");
  EXPECT_EQ(ChoList_FindName(g, " 다 ", 1), 1);
  EXPECT_EQ(ChoList_FindName(g, "라", 3), 3);
  const int ga = ChoList_FindName(g, "가", 0);
  EXPECT_EQ(ChoList_FindName(g, "가", ga), ga);  // only on the active row: found again
  // 0 means not found, which no statement row can have, since row 0 is the header.
  EXPECT_EQ(ChoList_FindName(g, "없음", 2), 0);

  ChoList_Clear(g);
  // Clearing empties the cells but keeps the row count and the row headers, unlike MCheck_Click,
  // which takes the rows away.
  EXPECT_EQ(g.MaxRows(), 4);
  EXPECT_EQ(g.GetText(1, 5), "");
  EXPECT_EQ(g.GetText(1, 0), "1");
}

TEST_F(ClaimWindowTest, GridClicksOfTheWindow) {
  frmAskInf& w = Load();
  Spread& list = *w.ChoSpread(5);
  Row(list, 1, "21공단", "100", "김하나", "0", "3", "1");
  Row(list, 2, "21공단", "200", "이둘", "0", "2", "2");
  list.ClearSelection();
  // The grid events give column before row, the reverse of GetText and SetText: here column 3, row
  // 2. With nothing selected, the double click moves its own row.
  w.ChoSpread_DblClick(5, 3, 2);
  ASSERT_EQ(w.ChoSpread(6)->MaxRows(), 1);
  EXPECT_EQ(w.ChoSpread(6)->GetText(1, 4), "200");
  EXPECT_EQ(w.ChoSpread(6)->ActiveRow(), 1);
  w.ChoSpread_DblClick(5, 3, 0);  // header: nothing
  EXPECT_EQ(w.ChoSpread(6)->MaxRows(), 1);

  // The renumbering question only on the diskette and EDI statement grids that hold rows.
  script_->Answer(vbNo);
  // Three header clicks and one question: list 6 holds a row, list 8 is empty, and list 4 belongs
  // to neither the diskette nor the EDI tab.
  w.ChoSpread_Click(6, 1, 0);
  w.ChoSpread_Click(4, 1, 0);
  w.ChoSpread_Click(8, 1, 0);
  ASSERT_EQ(script_->Messages().size(), 1);
  EXPECT_EQ(script_->Messages()[0], "일련번호를 재작성 하시겠습니까?");
  EXPECT_EQ(script_->Shown()[0].buttons, vbYesNo + vbDefaultButton2 + vbQuestion);
  EXPECT_EQ(w.ChoSpread(6)->MaxRows(), 1);  // a header click deletes nothing
  // In the second list a double click on a row removes it, where in the first list it adds one to
  // the other.
  w.ChoSpread_DblClick(6, 3, 1);
  EXPECT_EQ(w.ChoSpread(6)->MaxRows(), 0);

  // The printing list's header switches its mode.
  const int mode = w.ChoSpread(3)->OperationMode();
  w.ChoSpread_Click(3, 1, 0);
  EXPECT_NE(w.ChoSpread(3)->OperationMode(), mode);

  // Right click opens the search; Enter finds the name and hides the panel.
  w.show();
  w.ChoSpread_RightClick(5, 1);
  EXPECT_EQ(w.Search_Grid, 5);
  EXPECT_FALSE(w.PerSer_Panel->isHidden());
  w.Text1->setText("이둘");
  w.Text1_KeyDown(vbKeyReturn);
  // Row 2 is still in list 5 after its move, because moving copies a statement and leaves the
  // source list alone.
  EXPECT_EQ(list.ActiveRow(), 2);
  EXPECT_TRUE(w.PerSer_Panel->isHidden());
  w.ChoSpread_RightClick(5, 1);
  w.Text1->setText("없음");
  w.Text1_KeyDown(vbKeyReturn);
  // A name not found leaves the panel open, so that the text can be corrected; Escape closes it.
  EXPECT_FALSE(w.PerSer_Panel->isHidden());
  w.Text1_KeyDown(vbKeyEscape);
  EXPECT_TRUE(w.PerSer_Panel->isHidden());

  // MCheck empties the printing list.
  Row(*w.ChoSpread(3), 1, "21", "1", "가", "0", "1", "1");
  w.MCheck_Click();
  EXPECT_EQ(w.ChoSpread(3)->MaxRows(), 0);
}

// --- usage texts --------------------------------------------------------------------------------

TEST(UsageTexts, CodeListsByBytePosition) {
  TempRoot root;
  // Fills or cuts to a width in CP949 bytes, not characters, because the file's fields are found
  // by byte position. The texts used here fit their fields, so no Hangul is cut in half.
  auto pad = [](const QString& s, int bytes) {
    QByteArray b = Cp949_Encode(s);
    while (b.size() < bytes) b += ' ';
    return b.left(bytes);
  };
  // A line is 68 bytes: four pairs of code and text, 1 + 3 for the count, 2 + 40 for the usage, 1
  // + 10 for the relation to meals and 1 + 10 for the time of day.
  auto line = [&](const QString& cnt, const QString& cntText, const QString& u, const QString& uText,
                  const QString& d, const QString& dText, const QString& t, const QString& tText) {
    return pad(cnt, 1) + pad(cntText, 3) + pad(u, 2) + pad(uText, 40) + pad(d, 1) + pad(dText, 10) + pad(t, 1) +
           pad(tText, 10);
  };
  QByteArray file;
  file += line("0", "영", "00", "기본용법", "0", "기본복용", "0", "기본시간") + "\r\n";
  file += line("1", "1회", "TI", "하루세번", "A", "식후30분", "M", "아침") + "\r\n";
  file += line("2", "2회", "BI", QString(20, QChar(0xAC00)), "B", "식전", "N", "") + "\r\n";
  file += line("3", "3회", "QD", "하루한번복용하십시오", "C", "취침전", "E", "저녁");  // last line, no line end
  root.WriteFile("C:\\Qel\\slipyb.ini", file);

  Cls_Yb yb;
  yb.YbText_Out("1TIAM", 0);
  EXPECT_EQ(yb.Dev, "");  // nothing loaded yet
  yb.Def_Load();
  struct Case {
    const char* code;
    int index;
    const char* dev;
    const char* usage;
    const char* bokyong;
    const char* sigan;
  };
  // Character 1 of a code is the count, 2 and 3 the usage, 4 the relation to meals, 5 the time.
  // "1TIAM" splits into 1, TI, A and M. Index 0 reads all of them and index 4 just the fourth
  // character. A short code leaves the missing parts empty, an unknown one such as ZZ gives no
  // text, and count "0" reads 1회 in spite of the file's own 영.
  const Case cases[] = {
      {"1TIAM", 0, "1회", "하루세번", "식후30분", "아침"},
      {"3qdce", 0, "3회", "하루한번복용하십시오", "취침전", "저녁"},  // lower case, last line
      {"x00", 0, "1회", "", "", ""},                                 // letter count; "00" default wins
      {" TI", 0, "1회", "하루세번", "", ""},                         // blank count; three characters
      {"2ZZBN", 0, "2회", "", "식전", ""},                           // time without text: no entry
      {"1TIAM", 4, "", "", "식후30분", ""},
      {"0", 0, "1회", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    yb.YbText_Out(c.code, c.index);
    EXPECT_EQ(yb.Dev, c.dev);
    EXPECT_EQ(yb.Usage, c.usage);
    EXPECT_EQ(yb.Bokyong, c.bokyong);
    EXPECT_EQ(yb.Sigan, c.sigan);
  }
  // Forty bytes of Hangul fill the usage field; the joined text is cut to 60 bytes.
  yb.YbText_Out("2BIB", 0);
  EXPECT_EQ(yb.Usage, QString(20, QChar(0xAC00)));
  yb.YbText_Out("1TIAM", 0);
  EXPECT_EQ(yb.Usage_full.trimmed(), "하루세번 식후30분 아침");
  ASSERT_GE(yb.List(2).size(), 2u);
  EXPECT_EQ(yb.List(2)[0].code, "00");
  EXPECT_EQ(yb.List(2)[1].code, "00");  // the file's own "00" entry comes after the default
}

TEST(UsageTexts, FullTextCutToSixtyBytes) {
  TempRoot root;
  // Built by hand with every text except the count filling its field, so no padding is needed and
  // the joined text becomes as long as it can.
  QByteArray l = "1" + Cp949_Encode(QStringLiteral("1회")) + "TI";
  QByteArray usage = Cp949_Encode(QString(20, QChar(0xB098)));  // 40 bytes
  l += usage;
  l += "A";
  l += Cp949_Encode(QString(5, QChar(0xB2E4)));  // 10 bytes
  l += "M";
  l += Cp949_Encode(QString(5, QChar(0xB77C)));
  root.WriteFile("C:\\Qel\\slipyb.ini", l);
  Cls_Yb yb;
  yb.Def_Load();
  yb.YbText_Out("1TIAM", 0);
  EXPECT_EQ(yb.Usage.size(), 20);
  // The three texts joined by blanks would be 40 + 1 + 10 + 1 + 10 = 62 bytes. The cut therefore
  // falls in the last one, while usage and meal text, 51 bytes together, must remain whole.
  EXPECT_LE(Cp949_Encode(yb.Usage_full).size(), 60);
  EXPECT_TRUE(yb.Usage_full.startsWith(yb.Usage + " " + yb.Bokyong));
}

}  // namespace claim_window_test
}  // namespace qel::test
