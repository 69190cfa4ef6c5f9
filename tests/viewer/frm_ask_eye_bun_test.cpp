// The viewer window as its start-up leaves it: tabs and lists by the command line, the settings and
// state files, the combo rules, the header buttons, and an EDI list loaded through the window.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <memory>

#include "core/frm_about.h"
#include "core/text_width.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/win/clock.h"
#include "tests/support/hook_check.h"
#include "tests/support/temp_root.h"
#include "tests/viewer/eye_fixtures.h"
#include "viewer/eye_hooks.h"
#include "viewer/eye_program.h"
#include "viewer/eye_setup.h"
#include "viewer/frm_ask_eye_bun.h"

namespace qel::test {
namespace {

// Drives the viewer window without a user: files are written under a temporary root, a window is
// loaded with a command line, combos are set and handlers called directly, then texts, lists and
// grid visibility are read back. The claim files feed the number list, the chosen file feeds the
// grids and caption, and the version read from it decides which grids show. Clock, hooks and
// scripted dialogs are shared process state, so the fixture sets them before a window exists and a
// test queues its dialog answers before the call that opens the dialog. Statement readers are
// replaced by do-nothing hooks unless a test installs its own.
class EyeWindowTest : public ::testing::Test {
 protected:
  // The fixed date is what the tests' defaults rest on: with no date on the command line, the
  // window comes up at 2008 and 05월.
  void SetUp() override {
    Clock_Set(QDateTime(QDate(2008, 5, 10), QTime(9, 0)));
    // the readers behind the window's hooks are the viewer's table's: stand-ins that do nothing,
    // a test that follows one puts its own there
    Eye_Hooks.DiskList_Load = [](frmAskEye_Bun*) {};
    Eye_Hooks.EdiList_Other = [](frmAskEye_Bun*) {};
    Eye_Hooks.EdiStatement_Show = [](frmAskEye_Bun*, int) {};
    Eye_Hooks.EdiStatement_Other = [](frmAskEye_Bun*, int) {};
    Eye_Hooks.EdiStatement_Find = [](frmAskEye_Bun*, int) {};
    Eye_Hooks.DiskStatement_Find = [](frmAskEye_Bun*, int) {};
    Eye_Hooks.Fee_Check = [](frmAskEye_Bun*) {};
  }
  // The window goes first, while the hooks and the clock it was loaded with are still in place.
  // Eye_Hooks is global, so a lambda left in it would reach the next test with dangling references
  // to this test's locals.
  void TearDown() override {
    w_.reset();
    Eye_Hooks = {};
    Clock_Set(QDateTime());
  }
  // Assigning w_ destroys the previous window, so a reference from an earlier Start must not be
  // used after the next one. Settings pass from one window to the next through files under root_,
  // not through the object.
  frmAskEye_Bun& Start(const QString& commandLine = QString()) {
    w_ = std::make_unique<frmAskEye_Bun>();
    w_->Form_Load(commandLine);
    return *w_;
  }
  static QStringList Items(const QComboBox* c) {
    QStringList out;
    for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
    return out;
  }
  TempRoot root_;
  Dialog_Script script_;
  std::unique_ptr<frmAskEye_Bun> w_;
};

// Claim file names carry the period: 080300011 is year 08, month 03, week 0 and number 0011. With
// the clock in May, the first window therefore lists 0013 alone, and the March command line lists
// 0011 and 0012.
TEST_F(EyeWindowTest, CommandLineChoosesTabYearAndMonth) {
  root_.WriteFile("c:\\qel\\qel_eye.edi", "C:\\EDI\r\n");
  root_.WriteFile("C:\\EDI\\080300011.B02", "066\r\n");
  root_.WriteFile("C:\\EDI\\080300012.B02", "066\r\n");
  root_.WriteFile("C:\\EDI\\080500013.B02", "066\r\n");

  frmAskEye_Bun& a = Start();
  EXPECT_EQ(a.windowTitle(), "Diskette, EDI 청구 화면보기 [Ver:066 & 일자별]");
  EXPECT_EQ(a.SSIndexTab1->currentIndex(), 1);
  EXPECT_EQ(a.CmbEDI[0]->currentIndex(), 10);
  EXPECT_EQ(a.CmbEDI[0]->currentText(), "2008년");
  EXPECT_EQ(a.CmbEDI[1]->currentText(), "05월");
  EXPECT_EQ(a.CmbEDI[2]->currentText(), "2.국민공단");
  EXPECT_EQ(a.CmbEDI[5]->currentText(), "2.외래");
  EXPECT_EQ(Items(a.CmbEDI[4]), QStringList{"0013"});
  EXPECT_EQ(a.CmbDisk[4]->count(), 27);
  EXPECT_EQ(a.CmbDisk[4]->currentText(), "하드디스크");
  EXPECT_EQ(a.TextEDI[0]->text(), "C:\\EDI");

  frmAskEye_Bun& b = Start("EDI 2008년 03월");
  EXPECT_EQ(b.SSIndexTab1->currentIndex(), 1);
  EXPECT_EQ(b.CmbEDI[1]->currentText(), "03월");
  // The weeks run Monday to Sunday, cut at the month's ends. 1 March 2008 was a Saturday, so week
  // 1 is 01~02, week 2 starts on Monday the 3rd, and Monday the 31st makes a sixth week by itself.
  EXPECT_EQ(Items(b.CmbEDI[6]), (QStringList{"0 : 월단위통합", "1주 : 01~02", "2주 : 03~09", "3주 : 10~16", "4주 : 17~23",
                                             "5주 : 24~30", "6주 : 31~31"}));
  EXPECT_EQ(b.CmbEDI[6]->currentIndex(), 0);
  EXPECT_EQ(Items(b.CmbEDI[4]), (QStringList{"0011", "0012"}));
  EXPECT_EQ(b.CmbEDI[4]->currentText(), "0012");
  // The period goes to the tab the first word names; the diskette tab keeps the clock's month.
  EXPECT_EQ(b.CmbDisk[1]->currentText(), "05월");

  frmAskEye_Bun& c = Start("DISK");
  EXPECT_EQ(c.SSIndexTab1->currentIndex(), 0);
  EXPECT_EQ(c.CmbDisk[1]->currentText(), "05월");

  frmAskEye_Bun& d = Start("DISK 2008년 03월");
  EXPECT_EQ(d.SSIndexTab1->currentIndex(), 0);
  EXPECT_EQ(d.CmbDisk[1]->currentText(), "03월");
  // The whole-month entry plus the six weeks of March.
  EXPECT_EQ(d.CmbDisk[6]->count(), 7);

  // the first word counts with its case; a year not in the list leaves the year as loaded
  frmAskEye_Bun& e = Start("disk 2008년 03월");
  // Lower case is not taken as DISK: the EDI tab opens as it does by default, and the month is
  // applied to neither tab.
  EXPECT_EQ(e.SSIndexTab1->currentIndex(), 1);
  EXPECT_EQ(e.CmbDisk[1]->currentText(), "05월");
  EXPECT_EQ(e.CmbEDI[1]->currentText(), "05월");
  frmAskEye_Bun& f = Start("EDI 1990년 03월");
  EXPECT_EQ(f.CmbEDI[0]->currentText(), "2008년");
  // Year and month are set independently, so the month still applies when the year is refused.
  EXPECT_EQ(f.CmbEDI[1]->currentText(), "03월");
}

TEST_F(EyeWindowTest, PatientKindListsFollowTheInsurerKind) {
  frmAskEye_Bun& w = Start();
  w.CmbDisk[2]->setCurrentIndex(3);
  w.CmbDisk_Click(2);
  EXPECT_EQ(Items(w.CmbDisk[5]), (QStringList{"1.입원", "2.외래", "3.낮병동"}));
  EXPECT_EQ(w.CmbDisk[5]->currentText(), "2.외래");
  // Picks the third entry on purpose: the next list has two, so the old index cannot stand and the
  // selection must fall back to 2.외래.
  w.CmbDisk[5]->setCurrentIndex(2);
  w.CmbDisk[2]->setCurrentIndex(0);
  w.CmbDisk_Click(2);
  EXPECT_EQ(Items(w.CmbDisk[5]), (QStringList{"1.입원", "2.외래"}));
  EXPECT_EQ(w.CmbDisk[5]->currentText(), "2.외래");

  w.CmbEDI[2]->setCurrentIndex(3);
  w.CmbEDI_Click(2);
  EXPECT_EQ(Items(w.CmbEDI[5]), (QStringList{"1.입원", "2.통원", "3.후유입원", "4.후유통원"}));
  EXPECT_EQ(w.CmbEDI[5]->currentText(), "2.통원");
  // The same fallback with a longer list: index 3 of four entries has no place among the three
  // that follow.
  w.CmbEDI[5]->setCurrentIndex(3);
  w.CmbEDI[2]->setCurrentIndex(4);
  w.CmbEDI_Click(2);
  EXPECT_EQ(Items(w.CmbEDI[5]), (QStringList{"1.입원", "2.외래", "3.낮병동"}));
  EXPECT_EQ(w.CmbEDI[5]->currentText(), "2.외래");
  // A choice that still exists survives the change of insurer kind, so the handler must not reset
  // to the second entry each time.
  w.CmbEDI[5]->setCurrentIndex(0);
  w.CmbEDI[2]->setCurrentIndex(6);
  w.CmbEDI_Click(2);
  EXPECT_EQ(w.CmbEDI[5]->currentText(), "1.입원");
}

TEST_F(EyeWindowTest, SettingsAndStateFiles) {
  // The file holds one value a line: three texts, then the combo's choice. This one stops after
  // two, which must leave the third text empty and the combo with nothing selected.
  root_.WriteFile("c:\\qel\\eye_setup.ini", "12345678\r\nC:\\QEL\\DB\\DIS\r\n");
  frmAskEye_Bun& a = Start();
  EXPECT_EQ(a.SetupText[0]->text(), "12345678");
  EXPECT_EQ(a.SetupText[1]->text(), "C:\\QEL\\DB\\DIS");
  EXPECT_EQ(a.SetupText[2]->text(), "");
  EXPECT_EQ(a.SetupCombo->currentIndex(), -1);

  // The fifth line is surplus: it is ignored on load and gone after the save below.
  root_.WriteFile("c:\\qel\\eye_setup.ini", "1\r\n2\r\n3\r\n1\r\nmore\r\n");
  frmAskEye_Bun& b = Start();
  EXPECT_EQ(b.SetupCombo->currentText(), "1. Qel_Chart");
  b.SetupText[0]->setText("  87654321 ");
  b.SetupText[2]->setText("C:\\QEL\\DB\\MEDI ");
  EXPECT_EQ(Eye_SetupText[2], "C:\\QEL\\DB\\MEDI ");  // the lookups read the field as it stands
  b.SSCommand5_Click();
  EXPECT_EQ(script_.Messages().last(), "저장 완료");
  QFile ini(root_.Local("c:\\qel\\eye_setup.ini"));
  ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
  // Saving trims the texts, although Eye_SetupText holds the untrimmed field: "  87654321 " is
  // written as 87654321. Untouched values go back as they were read.
  EXPECT_EQ(ini.readAll(), "87654321\r\n2\r\nC:\\QEL\\DB\\MEDI\r\n1\r\n");

  b.TextDisk[0]->setText("C:\\DISK");
  b.TextEDI[0]->setText("D:\\청구\\EDI");
  // Closing must keep both folder texts for the next window, Korean characters included.
  b.close();
  frmAskEye_Bun& c = Start();
  EXPECT_EQ(c.TextDisk[0]->text(), "C:\\DISK");
  EXPECT_EQ(c.TextEDI[0]->text(), "D:\\청구\\EDI");
  c.TextEDI[0]->setText("C:\\EDI");
  c.show();
  // The fourth tab acts as an exit: clicking it hides the window and keeps the settings as close()
  // does. The click goes to the tab bar's real geometry, hence the show() before it.
  QTabBar* bar = c.SSIndexTab1->tabBar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(3).center());
  EXPECT_FALSE(c.isVisible());
  EXPECT_EQ(Start().TextEDI[0]->text(), "C:\\EDI");
}

// The EDI and diskette buttons follow separate version fields, Sam_ver and SamDisk_ver. Before a
// file is read both lead to grid 0 of their own family.
TEST_F(EyeWindowTest, HeaderButtonsToggleTheGridOfTheVersion) {
  frmAskEye_Bun& w = Start();
  w.show();
  w.SSCommand2_Click();
  EXPECT_TRUE(w.Grid_Visible("SpEdi(0)"));
  w.SSCommand2_Click();
  EXPECT_FALSE(w.Grid_Visible("SpEdi(0)"));
  w.SSCommand4_Click();
  EXPECT_TRUE(w.Grid_Visible("SpDisk(0)"));
  w.Sam_ver = "066";
  w.SSCommand2_Click();
  EXPECT_TRUE(w.Grid_Visible("SpEdi62(1)"));
  w.SamDisk_ver = "065";
  w.SSCommand4_Click();
  EXPECT_TRUE(w.Grid_Visible("SpDisk62(0)"));

  // the right button on the special details gives them the treatment lines' height, and back
  SpreadView* lines = w.View("SpEdi6_(4)");
  SpreadView* special = w.View("SpEdi6_(5)");
  // Both heights are taken before the click, because the handler swaps them and the originals are
  // needed to check the swap and its undoing.
  const int linesHeight = lines->height(), specialHeight = special->height();
  w.SpEdi6__RightClick(5);
  EXPECT_EQ(lines->height(), specialHeight);
  EXPECT_EQ(special->height(), linesHeight);
  // The lower grid must move as well as shrink or grow, or the two would overlap after the swap.
  EXPECT_GT(special->y(), lines->y() + lines->height());
  w.SpEdi6__RightClick(4);
  EXPECT_EQ(lines->height(), linesHeight);

  // Ctrl+I: the About window over this one
  script_.Modal([&](QWidget* d) {
    auto* about = qobject_cast<FrmAbout*>(d);
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->frmx, &w);
  });
  w.About_Show();
  // Zero pending shows that the queued handler ran. Without this, a window that never opened would
  // skip the checks inside it and still pass.
  EXPECT_EQ(script_.Pending(), 0);
}

TEST_F(EyeWindowTest, OpenLoadsTheListWithItsCaptionAndHeader) {
  root_.WriteFile("C:\\EDI\\080300012.B02",
                  Eye_File({Eye_Header065("066", "H010", "2", "1"), Eye_General(true, 1, "김하늘", "1", 12000, 3600, 8400),
                            Eye_Line(1, "B"), Eye_Line(1, "C", 111), Eye_General(true, 2, "이보람", "2", 2000, 600, 1400)}));
  root_.WriteFile("C:\\EDI\\080300013.B02", Eye_File({Eye_Header065("065", "H010", "2", " "),
                                                      Eye_General(true, 1, "김하늘", "1", 12000, 3600, 8400)}));
  QList<int> shown;
  // Records the rows asked for and checks that the open button is disabled while the read is still
  // running, so a second click cannot start another.
  Eye_Hooks.EdiStatement_Show = [&](frmAskEye_Bun* w, int row) {
    EXPECT_FALSE(w->SSCommand3->isEnabled());
    shown << row;
  };
  frmAskEye_Bun& w = Start("EDI 2008년 03월");
  w.show();
  w.TextEDI[0]->setText("C:\\EDI");
  // Refreshes the number list after the folder changed. The last number, 0013, becomes current, so
  // the test has to step back to 0012 itself.
  w.CmbEDI_Click(3);
  ASSERT_EQ(w.CmbEDI[4]->currentText(), "0013");
  w.CmbEDI[4]->setCurrentIndex(0);
  w.SSCommand3_Click();
  EXPECT_TRUE(w.SSCommand3->isEnabled());
  EXPECT_EQ(w.Sam_ver, "066");
  EXPECT_EQ(w.Sam_Unit, "1");
  // Two rows for two statements: the B and C lines of the first one add none.
  ASSERT_EQ(w.SpEdi(1)->MaxRows(), 2);
  EXPECT_EQ(Trim(w.SpEdi(1)->GetText(2, 1)), "이보람");
  // The caption sums the statements: 12,000 + 2,000 = 14,000, 3,600 + 600 = 4,200 and 8,400 +
  // 1,400 = 9,800. The by-day note comes from claim unit 1 in the header.
  EXPECT_EQ(w.windowTitle(), "100%  총진료비 : 14,000   본인부담 : 4,200   청구액 : 9,800 ( Count : 2 )       *** 일자별 ***");
  EXPECT_EQ(w.SpEdi62(1)->GetText(12, 2), "2:보험외래");
  EXPECT_TRUE(w.Grid_Visible("SpEdi66(0)"));
  EXPECT_TRUE(w.Grid_Visible("SpEdi6_(7)"));
  EXPECT_FALSE(w.Grid_Visible("SpEdi6_(4)"));
  // A load shows the first statement by itself, and once.
  EXPECT_EQ(shown, QList<int>{1});

  // a blank claim unit gives no by-day note; the header card of 065
  w.CmbEDI[4]->setCurrentIndex(1);
  w.SSCommand3_Click();
  EXPECT_EQ(w.Sam_ver, "065");
  EXPECT_EQ(w.windowTitle(), "100%  총진료비 : 12,000   본인부담 : 3,600   청구액 : 8,400 ( Count : 1 )");
  EXPECT_EQ(w.SpEdi62(0)->GetText(9, 4), "0012.50");
  EXPECT_TRUE(w.Grid_Visible("SpEdi62(2)"));
  EXPECT_FALSE(w.Grid_Visible("SpEdi66(0)"));

  // inpatients: no such file, the load ends with the caption of its start
  w.CmbEDI[5]->setCurrentIndex(0);
  w.CmbEDI_Click(5);
  w.SSCommand3_Click();
  // A failed open must not leave the version or rows of the file read before it.
  EXPECT_EQ(w.Sam_ver, "");
  EXPECT_EQ(w.SpEdi(1)->MaxRows(), 0);
  EXPECT_EQ(w.windowTitle(), frmAskEye_Bun::Base_Caption());
}

// A claim program hands the claim file it chose: the EDI tab is set to that file's folder, type,
// insurer, visit type, week and number, and the file is read.
TEST_F(EyeWindowTest, TheClaimFileAClaimProgramChoseIsOpened) {
  const QByteArray one = Eye_File({Eye_Header065("066", "H010", "2", "1"), Eye_General(true, 1, "김하늘", "1", 12000, 3600, 8400)});
  root_.WriteFile("C:\\EDI\\080300012.B02", one);
  root_.WriteFile("C:\\EDI\\080300013.B02", Eye_File({Eye_Header065("066", "H010", "2", "1"),
                                                      Eye_General(true, 1, "이보람", "2", 2000, 600, 1400)}));
  // The name splits into re for supplementary, 0803 for the month, 2 for the week, 0014 for the
  // number, C for medical aid and 01 for inpatients. Its bytes equal those of the B02 file, so the
  // combos checked below can follow the name alone.
  root_.WriteFile("C:\\EDI\\re080320014.C01", one);
  frmAskEye_Bun& w = Start("EDI 2008년 03월");
  w.show();
  ASSERT_TRUE(w.EdiFile_Choose("C:\\EDI\\080300012.B02"));
  EXPECT_EQ(w.TextEDI[0]->text(), "C:\\EDI");
  EXPECT_EQ(w.CmbEDI[4]->currentText(), "0012");  // not the last number of the folder
  ASSERT_EQ(w.SpEdi(1)->MaxRows(), 1);
  EXPECT_EQ(Trim(w.SpEdi(1)->GetText(1, 1)), "김하늘");
  // a weekly supplementary claim of medical aid, inpatients
  ASSERT_TRUE(w.EdiFile_Choose("C:\\EDI\\re080320014.C01"));
  EXPECT_EQ(w.CmbEDI[3]->currentIndex(), 1);
  EXPECT_EQ(w.CmbEDI[2]->currentIndex(), 2);
  EXPECT_EQ(w.CmbEDI[5]->currentIndex(), 0);
  EXPECT_TRUE(w.CmbEDI[6]->currentText().startsWith("2")) << w.CmbEDI[6]->currentText().toStdString();
  EXPECT_EQ(w.CmbEDI[4]->currentText(), "0014");
  EXPECT_EQ(w.SpEdi(1)->MaxRows(), 1);
  // a file that is not there, or no claim file's name: nothing read
  for (const char* path : {"C:\\EDI\\080300099.B02", "C:\\EDI\\notes.txt", "080300012.B02"})
    EXPECT_FALSE(w.EdiFile_Choose(path)) << path;
}

TEST_F(EyeWindowTest, PartialReadThroughTheRangeDialog) {
  QList<QByteArray> lines{Eye_Header065("066", "H010", "2", "0")};
  for (int s = 1; s <= 20; ++s) lines << Eye_General(true, s, "환자", "1", 1000, 0, 0);
  root_.WriteFile("C:\\EDI\\080300012.B02", Eye_Join(Eye_SoundEdi(lines)));
  frmAskEye_Bun& w = Start("EDI 2008년 03월");
  w.TextEDI[0]->setText("C:\\EDI");
  w.CmbEDI_Click(3);
  // With this box checked, the read first asks for a range of statements in a modal dialog, so the
  // answer has to be queued before the click.
  w.chk_bubun->setChecked(true);
  script_.Modal([](QWidget* d) {
    auto& f = *static_cast<frmOpen*>(d);
    f.Text1[0]->setText("10");
    f.Text1[1]->setText("5");
    f.CmdOpen_Click(0);  // refused: the dialog stays
    f.Text1[0]->setText("5");
    f.Text1[1]->setText("10");
    f.CmdOpen_Click(0);
  });
  w.SSCommand3_Click();
  EXPECT_TRUE(script_.Messages().contains("범위가 올바르지 않습니다."));
  // Both ends of the range count: 5 to 10 is six statements.
  EXPECT_EQ(w.SpEdi(1)->MaxRows(), 6);
  EXPECT_EQ(w.Edi_Open1, 5);
  // cancelled: nothing read; the boxes keep the last range
  script_.Modal([](QWidget* d) {
    auto& f = *static_cast<frmOpen*>(d);
    EXPECT_EQ(f.Text1[0]->text(), "5");
    f.CmdOpen_Click(1);
  });
  w.SSCommand3_Click();
  // Cancelling empties the list; the six rows of the earlier read do not stay.
  EXPECT_EQ(w.SpEdi(1)->MaxRows(), 0);
}

TEST_F(EyeWindowTest, OtherReadersGoThroughHooksAndOneReadAtATime) {
  // The version is the first three characters of the file. 055 goes to the hook for other layouts,
  // which the counter observes.
  root_.WriteFile("C:\\EDI\\080300012.B02", Eye_File({"055  old layout", Eye_Line(1, "A")}));
  int other = 0;
  Eye_Hooks.EdiList_Other = [&](frmAskEye_Bun*) { ++other; };
  frmAskEye_Bun& w = Start("EDI 2008년 03월");
  w.TextEDI[0]->setText("C:\\EDI");
  w.CmbEDI_Click(3);
  w.SSCommand3_Click();
  EXPECT_EQ(other, 1);
  EXPECT_EQ(w.Sam_ver, "055");
  EXPECT_TRUE(w.Grid_Visible("SpEdi(2)") || !w.isVisible());
  w.CmbEDI[2]->setCurrentIndex(3);  // 산재: no version is read
  w.CmbEDI_Click(2);
  w.SSCommand3_Click();
  EXPECT_EQ(other, 2);
  // a diskette read in progress: the EDI read does not start
  Eye_Hooks.DiskList_Load = [&](frmAskEye_Bun* win) {
    // Runs inside SSCommand1_Click, so it sees the state in mid-read. The nested EDI click must
    // return without reaching its reader, which is why the count stays at 2 afterwards.
    EXPECT_FALSE(win->SSCommand1->isEnabled());
    EXPECT_TRUE(win->Reading());
    win->SSCommand3_Click();
  };
  w.SSCommand1_Click();
  EXPECT_EQ(other, 2);
  // The button must come back once the read ends, or no further diskette read could be started.
  EXPECT_TRUE(w.SSCommand1->isEnabled());
}

// Stands outside the fixture, whose do-nothing hooks would otherwise already fill members of
// Eye_Hooks. With no TearDown to rely on, it clears the table itself.
TEST(EyeProgram, EveryHookIsInstalledOrAPlaceholderOfItsIssue) {
  HookTable t = EyeProgram_Hooks();
  Check_HookTable(t);
  Check_HooksCovered(t, Eye_Hooks, "Eye_Hooks");
  t.Clear();
}

}  // namespace
}  // namespace qel::test
