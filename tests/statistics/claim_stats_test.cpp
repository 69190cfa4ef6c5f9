// The claim statistics window: its load and condition bar, the kind grid of tab 0 over a fixture claim
// month, the differential-fee figures, the claim-database choice, the grid prints and the dated rates.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <memory>

#include "core/fee_rates.h"
#include "core/hook_table.h"
#include "core/ini_files.h"
#include "core/records/claim_records.h"
#include "core/schema_base.h"
#include "core/settings.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/print/page_printer.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "platform/win/codepage.h"
#include "statistics/claim/claim_grid_print.h"
#include "statistics/claim/claim_kinds.h"
#include "statistics/claim/claim_rates.h"
#include "statistics/claim/frm_fileselect.h"
#include "statistics/claim/frm_tbl5.h"
#include "statistics/frame/frm_table.h"
#include "statistics/frame/tbl_margins.h"
#include "statistics/frame/tbl_printer.h"
#include "statistics/frame/tbl_program.h"
#include "statistics/frame/tbl_setup.h"
#include "tests/support/db_rows.h"
#include "tests/support/print_fit.h"
#include "tests/support/temp_root.h"

namespace qel::test {
namespace {

// One ask_head row for Add, defaulted to a plain outpatient statement so that a test names just
// the fields it checks. Designated initializers must follow declaration order, so moving a field
// here stops the calls that name it out of turn from compiling.
struct Stmt {
  int bun = 21;      // johap_bun
  int yulyek = 0;
  double tot = 0, cho = 0, bu = 0, jang = 0;
  int tn5 = 1;
  QString tx3 = QStringLiteral(" ");
  int tn2 = 0, tn3 = 0, ju = 0;
  int nae = 1;       // nae_bun
  int he2 = 0, he3 = 0;
  double i2 = 0, i3 = 0;
  // A comma-separated list of day numbers, as in "1,2,3"; the days-open figure of the older months
  // is counted from it.
  QString naewon = QStringLiteral(" ");
};

// The window works from process-wide state: the clock, Setup_Ary, Db_Ask and the Tbl_ globals.
// SetUp therefore gives each of them a known value, and the window itself is left to Window() so
// that a test can change a setting before the load reads it.
class ClaimStats : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fixed day in January makes the expected combo texts and the printed date constant. The
    // claim month most tests choose, 2026-12, is then the month before.
    Clock_Set(QDateTime(QDate(2027, 1, 20), QTime(9, 0)));
    Setup_Ary.Clear();
    root_ = std::make_unique<TempRoot>();
    // Two printers are declared, with Desk as the default. The settings 460 and 463 below name
    // them, which lets the print test tell the printer a job went to (Stats) from the one that
    // must be current again afterwards (Desk).
    root_->WriteFile("c:\\windows\\win.ini",
                     "[windows]\ndevice=Desk,winspool,c:\\qel\\print\\desk.pdf\n[devices]\n"
                     "Desk=winspool,c:\\qel\\print\\desk.pdf\nStats=winspool,c:\\qel\\print\\stats.pdf\n");
    Setup_Ary(13) = QStringLiteral("04.의원(보호1차진료기관)");
    Setup_Ary(28) = QStringLiteral("C:\\QEL\\DB\\LIST");
    Setup_Ary(33) = QStringLiteral("C:\\QEL\\DB\\ASK");
    Setup_Ary(381) = QStringLiteral("20010701");
    Setup_Ary(382) = QStringLiteral("1");
    Setup_Ary(460) = QStringLiteral("Desk");
    Setup_Ary(463) = QStringLiteral("Stats");
    Db_Ask = Setup_Ary(33);
    Tbl_TodayYear = QStringLiteral("2027");
    Tbl_TodayMonth = QStringLiteral("01");
    // The margins are globals that outlive a window, so values left by another test would show up
    // in this one's boxes and prints.
    Tbl_MarginLeft.fill(0);
    Tbl_MarginTop.fill(0);
    script_ = std::make_unique<Dialog_Script>();
  }
  void TearDown() override {
    // The window goes first, while the dialog script and the temporary root it was working with
    // still exist.
    w_.reset();
    script_.reset();
    root_.reset();
    Setup_Ary.Clear();
    Db_Ask.clear();
    Clock_Set(QDateTime());
  }

  // A claim database with the week column the claim run writes.
  QString MakeDb(const QString& path, bool withJu = true) {
    auto db = Database::Open(path, Database::Create);
    // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that returns a
    // value.
    EXPECT_TRUE(db && Schema_CreateTable(*db, 25));
    if (withJu) EXPECT_TRUE(db->Exec(QStringLiteral("ALTER TABLE ask_head ADD COLUMN ju INTEGER DEFAULT 0")));
    return path;
  }
  // Writes one statement through the path. withJu must match the value given to MakeDb for the
  // same file: with true on a table that has no ju column, the insert would name a column that
  // isn't there. The counter n_ runs across all databases of a test, so no key repeats.
  void Add(const QString& path, const Stmt& s, bool withJu = true) {
    QVariantMap row{{"Key", QStringLiteral("K%1").arg(++n_)}, {"Johap_Bun", s.bun}, {"YulYek", s.yulyek},
                    {"Tot", s.tot},  {"Cho", s.cho}, {"bu", s.bu}, {"Jang", s.jang}, {"tn5", s.tn5}, {"tx3", s.tx3},
                    {"tn2", s.tn2},  {"tn3", s.tn3}, {"Nae_Bun", s.nae}, {"he2", s.he2}, {"he3", s.he3},
                    {"i2", s.i2},    {"i3", s.i3}, {"NaeWon", s.naewon}};
    if (withJu) row.insert("ju", s.ju);
    Insert_Row(path, QStringLiteral("ask_head"), row);
  }
  // Can be called repeatedly: the table is created only if absent, and each call adds one row. The
  // key is the claim month, "^", the week number and a name, so "202612^1..." holds the working
  // days of week 1 and "^0" those of the whole month. The days go into gb1.
  void MakeExamList(const QString& key, int days) {
    const QString path = QStringLiteral("C:\\QEL\\DB\\ExamList.mdb");
    auto db = Database::Open(path, Database::Create);
    ASSERT_TRUE(db);
    db->Exec(QStringLiteral("create table if not exists list (\"Key\" text, code text, YMD text, Id text, gb1 integer)"));
    ASSERT_TRUE(db->Exec(QStringLiteral("insert into list (\"Key\", gb1) values (?, ?)"), {key, days}));
  }

  // Created on first use and then kept, so every call in a test returns the same window. Globals
  // that the load reads have to be set before the first call.
  FrmTbl5& Window() {
    if (!w_) w_ = std::make_unique<FrmTbl5>();
    return *w_;
  }
  // The text must be in the list. A missing text fails the test, but ASSERT returns from this
  // helper only, so the caller carries on with the old selection.
  void Pick(QComboBox* c, const QString& text) {
    const int i = c->findText(text);
    ASSERT_GE(i, 0) << text.toStdString();
    c->setCurrentIndex(i);
  }
  // Sets the index and then calls the click handler itself, year first and month second. The year
  // must lie within the listed range, which is why the 2005 test changes Tbl_TodayYear before it
  // creates the window.
  void ChooseMonth(FrmTbl5& w, const QString& year, const QString& month) {
    Pick(w.ComboY[0], year + QStringLiteral("년"));
    w.ComboY_Click();
    Pick(w.ComboM[0], month + QStringLiteral("월"));
    w.ComboM_Click();
  }
  // An empty cell reads as 0 here, so tests that must tell "empty" from "zero" compare GetText
  // instead.
  static double V(const Spread& g, int r, int c) { return Val(g.GetValue(r, c)); }

  std::unique_ptr<TempRoot> root_;
  std::unique_ptr<Dialog_Script> script_;
  std::unique_ptr<FrmTbl5> w_;
  int n_ = 0;
};

// --- load and condition bar --------------------------------------------------------------------

TEST_F(ClaimStats, LoadInJanuaryListsTwentyOneYearsAndThisMonth) {
  FrmTbl5& w = Window();
  EXPECT_EQ(w.windowTitle(), "청구 현황");
  // Ten years either side of 2027, plus 2027 itself: 2017 to 2037.
  ASSERT_EQ(w.ComboY[0]->count(), 21);
  EXPECT_EQ(w.ComboY[0]->itemText(0), "2017년");
  EXPECT_EQ(w.ComboY[0]->itemText(20), "2037년");
  EXPECT_EQ(w.ComboY[0]->currentText(), "2027년");
  EXPECT_EQ(w.ComboM[0]->currentText(), "01월");
  EXPECT_EQ(w.ComboD[0]->currentText(), "20일");
  EXPECT_TRUE(w.ComboD[0]->isHidden());
  EXPECT_EQ(w.Chkselect->text(), "2027년 전체");
  EXPECT_EQ(w.ComboWeek->itemText(0), "0 : 월단위통합");
  EXPECT_GT(w.ComboWeek->count(), 4);  // the weeks are listed whatever the institution kind
  EXPECT_EQ(w.SCombo[0]->count(), 28);
  // The index runs one ahead of the code in the text: index 2 is department 01, and in the room
  // list index 11 is room 10. The filter cases further down depend on this offset.
  EXPECT_EQ(w.SCombo[0]->itemText(2), "01.내과");
  EXPECT_EQ(w.SCombo[1]->itemText(11), "10.제10진료실");
  EXPECT_EQ(w.SCombo1[2]->currentText(), "01.디스켓청구");
  EXPECT_EQ(w.SCombo1[3]->currentText(), "00.비위탁분");
  EXPECT_TRUE(w.Pnltbl[2]->isHidden());

  // the output form shows the insurer groups unticked, and hides them again
  w.ChkPrint1[1]->setChecked(true);
  w.SCombo1[1]->setCurrentIndex(1);
  w.SCombo1_Click(1);
  EXPECT_FALSE(w.ChkPrint1[1]->isHidden());
  EXPECT_FALSE(w.ChkPrint1[2]->isHidden());
  // The box was ticked just before the form was chosen, so this shows that SCombo1_Click clears it
  // and not merely that it started clear.
  EXPECT_FALSE(w.ChkPrint1[1]->isChecked());
  EXPECT_TRUE(w.ChkPrint1[0]->isHidden());
  w.SCombo1[1]->setCurrentIndex(0);
  w.SCombo1_Click(1);
  EXPECT_TRUE(w.ChkPrint1[1]->isHidden());

  // a cover-sheet print with neither group ticked asks for one
  w.SCombo1[1]->setCurrentIndex(1);
  w.SCombo1_Click(1);
  w.Cmdmain_Click(2);
  ASSERT_EQ(script_->Shown().size(), 1u);
  EXPECT_EQ(script_->Shown()[0].text, "( 공단, 보호 ) 를 선택하세요");
  EXPECT_EQ(script_->Shown()[0].title, "출력조건 확인");
}

TEST_F(ClaimStats, TabSwitchGraphButtonAndMarginSlots) {
  // A tab's margin slot is its number plus 41: tab 2 uses slot 43 here, and tab 3 uses slot 44 in
  // the print test.
  Tbl_MarginLeft[43] = 150;
  Tbl_MarginTop[43] = 90;
  FrmTbl5& w = Window();
  w.show();
  struct Case {
    int tab;
    bool graph;
  } cases[] = {{0, true}, {1, true}, {2, true}, {3, false}, {4, false}, {5, true}};
  for (const Case& c : cases) {
    w.TabTbl->setCurrentIndex(c.tab);
    EXPECT_EQ(w.Cmdmain[3]->isEnabled(), c.graph) << c.tab;
  }
  w.TabTbl->setCurrentIndex(2);
  EXPECT_EQ(w.txtMargin[0]->text(), "150");
  EXPECT_EQ(w.txtMargin[1]->text(), "90");
  // With the old text selected, the typed digits replace "150" instead of being added to it.
  w.txtMargin[0]->selectAll();
  QTest::keyClicks(w.txtMargin[0], "720");
  // All slots are checked, not just 43, because the loop above went through the other tabs:
  // loading their boxes must not write into any slot, and typing must reach only the slot of the
  // tab shown.
  for (int s = 1; s <= Tbl_MarginSlots; ++s) {
    EXPECT_EQ(Tbl_MarginLeft[size_t(s)], s == 43 ? 720.f : 0.f) << s;
    EXPECT_EQ(Tbl_MarginTop[size_t(s)], s == 43 ? 90.f : 0.f) << s;
  }
  // tab 6 keeps tab 2's boxes and its graph button; typing there changes nothing
  w.TabTbl->setCurrentIndex(4);
  // Tab 6 leaves the button and the boxes as the tab before left them. Coming from tab 4 the
  // button is still disabled; coming from tab 0 it is enabled and the top margin reads "0", which
  // is tab 0's value.
  w.TabTbl->setCurrentIndex(6);
  EXPECT_FALSE(w.Cmdmain[3]->isEnabled());
  w.TabTbl->setCurrentIndex(0);
  w.TabTbl->setCurrentIndex(6);
  EXPECT_TRUE(w.Cmdmain[3]->isEnabled());
  EXPECT_EQ(w.txtMargin[1]->text(), "0");
  QTest::keyClicks(w.txtMargin[1], "5");
  for (int s = 1; s <= Tbl_MarginSlots; ++s) EXPECT_EQ(Tbl_MarginTop[size_t(s)], s == 43 ? 90.f : 0.f) << s;
  Tbl_MarginLeft.fill(0);
  Tbl_MarginTop.fill(0);
}

TEST_F(ClaimStats, HeaderClickSortsTheInsurerGridAboveItsTotal) {
  FrmTbl5& w = Window();
  Spread& g = *w.Sptbl[2];
  g.SetMaxRows(4);
  g.SetMaxCols(2);
  // Row -1 addresses the whole column, so the Float type applies to every cell of column 2 and the
  // sort compares numbers. Compared as text, "5" would come before "30".
  g.SetRow(-1);
  g.SetCol(2);
  g.SetCellType(CellType::Float);
  const char* rows[][2] = {{"A", "5"}, {"B", "30"}, {"C", "12"}, {"합계", "47"}};
  for (int r = 1; r <= 4; ++r)
    for (int c = 1; c <= 2; ++c) g.SetText(r, c, rows[r - 1][c - 1]);
  // Click takes the column first and then the row, the reverse of GetText; row 0 is the header.
  // The order expected is descending, 30, 12, 5, and the total of 47 stays last although it is the
  // largest value.
  emit g.Click(2, 0);
  EXPECT_EQ(g.GetText(1, 1), "B");
  EXPECT_EQ(g.GetText(2, 1), "C");
  EXPECT_EQ(g.GetText(3, 1), "A");
  EXPECT_EQ(g.GetText(4, 1), "합계");
  emit g.Click(2, 1);  // a cell, not a header: nothing
  EXPECT_EQ(g.GetText(1, 1), "B");
}

TEST_F(ClaimStats, MenuOpensTheWindowOnceAndClosingUnloadsIt) {
  HookTable t = TableProgram_Hooks();
  QWidget main;
  Tbl_MenuHooks.FrmTbl5_Show(&main);
  QPointer<FrmTbl5> first = main.findChild<FrmTbl5*>();
  ASSERT_TRUE(first);
  Tbl_MenuHooks.FrmTbl5_Show(&main);
  EXPECT_EQ(main.findChildren<FrmTbl5*>().size(), 1);
  EXPECT_EQ(first->mainWindow, &main);
  first->Cmdmain_Click(0);
  // Closing only schedules the deletion. No event loop runs in the test, so the deferred delete
  // has to be delivered by hand before the QPointer can turn null.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(first.isNull());
  Tbl_MenuHooks.FrmTbl5_Show(&main);
  EXPECT_EQ(main.findChildren<FrmTbl5*>().size(), 1);
  t.Clear();
}

// --- tab 0: the kind grid ----------------------------------------------------------------------

TEST_F(ClaimStats, KindGridSumsAveragesAndShares) {
  // The file name is the claim kind's prefix followed by two digits each of year and month: ASK
  // for the general claim, ASKRE and ASKDR for the kinds that other tests choose in SCombo1[0].
  const QString db = MakeDb("C:\\QEL\\DB\\ASK2612.mdb");
  // corporation outpatient: two co-payment classes, one of them 22
  Add(db, {.bun = 21, .yulyek = 0, .tot = 10000, .cho = 7000, .bu = 3000, .jang = 0, .tn5 = 2, .tx3 = "100"});
  Add(db, {.bun = 21, .yulyek = 0, .tot = 20000, .cho = 14000, .bu = 6000, .jang = 500, .tn5 = 3});
  Add(db, {.bun = 22, .yulyek = 22, .tot = 30000, .cho = 30000, .bu = 0, .jang = 0, .tn5 = 1});
  // corporation inpatient, medical aid 31 inpatient and 32 outpatient, federation 11, industrial 80
  Add(db, {.bun = 20, .tot = 100000, .cho = 80000, .bu = 20000, .tn5 = 5});
  Add(db, {.bun = 31, .tot = 50000, .cho = 50000, .tn5 = 4});
  Add(db, {.bun = 32, .tot = 15000, .cho = 14000, .bu = 1000, .tn5 = 1});
  Add(db, {.bun = 11, .tot = 5000, .cho = 3500, .bu = 1500, .tn5 = 1});
  Add(db, {.bun = 80, .tot = 70000, .cho = 70000, .tn5 = 2});
  // another week and an unknown category count nowhere
  Add(db, {.bun = 21, .tot = 99999, .ju = 2});
  Add(db, {.bun = 55, .tot = 88888});

  FrmTbl5& w = Window();
  ChooseMonth(w, "2026", "12");
  w.Cmdmain_Click(4);
  const Spread& g = *w.Sptbl[0];
  // The six digits are padded with two spaces to the eight characters of a full date.
  EXPECT_EQ(Tbl_ClaimMonth, "202612  ");
  EXPECT_EQ(w.Prgtbl->value(), 0);
  EXPECT_EQ(V(g, 3, 3), 3);        // statements
  EXPECT_EQ(V(g, 3, 10), 2);       // class 22 counts as a statement, not as a person
  // Row 3 takes the three statements of categories 21 and 22: 10000 + 20000 + 30000. The other
  // sums of the row come from the same three, for example 2 + 3 + 1 = 6 days in column 11.
  EXPECT_EQ(V(g, 3, 5), 60000);
  EXPECT_EQ(V(g, 3, 6), 51000);
  EXPECT_EQ(V(g, 3, 7), 9000);
  EXPECT_EQ(V(g, 3, 8), 100);
  EXPECT_EQ(V(g, 3, 9), 500);
  EXPECT_EQ(V(g, 3, 11), 6);
  // 60000 over 3 statements. The next two divide the 6 days by 2 persons and by 3 statements, so
  // the two divisors can't be swapped unnoticed.
  EXPECT_EQ(V(g, 3, 4), 20000);    // per statement
  EXPECT_EQ(V(g, 3, 12), 3);       // days per person
  EXPECT_EQ(V(g, 3, 13), 2);
  EXPECT_EQ(V(g, 4, 3), 1);
  EXPECT_EQ(V(g, 6, 5), 50000);    // 31 is inpatient
  EXPECT_EQ(V(g, 5, 5), 15000);    // 32 outpatient
  EXPECT_EQ(V(g, 1, 5), 5000);
  EXPECT_EQ(V(g, 10, 5), 70000);   // 80 inpatient
  // no car insurance: rows 7 and 8 stay empty
  for (int r : {7, 8})
    for (int c : {3, 5, 6, 7, 8, 9, 10, 11}) EXPECT_EQ(g.GetText(r, c), "") << r << "," << c;
  EXPECT_EQ(V(g, 13, 3), 5);       // 11, 21 x3, 32
  EXPECT_EQ(V(g, 14, 3), 3);
  // Outpatient rows 1, 3 and 5 give 5000 + 60000 + 15000; inpatient rows 4, 6 and 10 give 100000 +
  // 50000 + 70000 in the row below.
  EXPECT_EQ(V(g, 13, 5), 80000);
  EXPECT_EQ(V(g, 14, 5), 220000);
  double shares = 0;
  // The sum stops at row 12 because rows 13 and 14 are totals of the rows above. Row 3's share is
  // 60000 of 300000, or 20 percent.
  for (int r = 1; r <= 12; ++r) shares += V(g, r, 17);
  EXPECT_NEAR(shares, 100, 1e-6);
  EXPECT_NEAR(V(g, 3, 17), 20, 1e-6);
  EXPECT_EQ(g.GetText(1, 1), "연합회");
  EXPECT_EQ(g.GetText(14, 2), "입  원");

  // a second Open starts afresh; "01.내과" takes the statements the claim run stored with tn2 1
  w.Cmdmain_Click(4);
  EXPECT_EQ(V(g, 3, 3), 3);
  w.SCombo[0]->setCurrentIndex(2);
  w.Cmdmain_Click(4);
  // Every statement here has the default tn2 of 0, so department 01 matches none of them.
  EXPECT_EQ(V(g, 13, 3) + V(g, 14, 3), 0);
}

TEST_F(ClaimStats, KindGridFiltersDepartmentRoomAndWeek) {
  const QString db = MakeDb("C:\\QEL\\DB\\ASKRE2612.mdb");
  // tn2 and tn3 as the claim run stores them: the department ("01.내과" 1) and room ("02.제2진료실" 2)
  Add(db, {.bun = 21, .tot = 1000, .tn2 = 1, .tn3 = 2, .ju = 0});
  Add(db, {.bun = 21, .tot = 2000, .tn2 = 1, .tn3 = 1, .ju = 0});
  Add(db, {.bun = 21, .tot = 4000, .tn2 = 0, .tn3 = 2, .ju = 0});
  Add(db, {.bun = 21, .tot = 8000, .tn2 = 1, .tn3 = 2, .ju = 1});
  FrmTbl5& w = Window();
  ChooseMonth(w, "2026", "12");
  w.SCombo1[0]->setCurrentIndex(1);  // 01.보완청구
  struct Case {
    int dept, room, week;
    // The first three numbers are combo indexes, not stored values. Index 0 of department or room
    // filters nothing, index 1 takes the stored 0 and index 3 the stored 2. So {0, 3, 0} adds the
    // two week-0 statements with tn3 2: 1000 + 4000 = 5000. Week 0 takes only rows with ju 0,
    // which leaves the 8000 out of the first case.
    double tot;
  } cases[] = {{0, 0, 0, 7000}, {2, 0, 0, 3000}, {1, 0, 0, 4000}, {0, 3, 0, 5000},
               {2, 3, 0, 1000}, {2, 3, 1, 8000}, {0, 0, 2, 0}};
  for (const Case& c : cases) {
    w.SCombo[0]->setCurrentIndex(c.dept);
    w.SCombo[1]->setCurrentIndex(c.room);
    w.ComboWeek->setCurrentIndex(c.week);
    w.Cmdmain_Click(4);
    EXPECT_EQ(V(*w.Sptbl[0], 13, 5), c.tot) << c.dept << " " << c.room << " " << c.week;
  }
}

TEST_F(ClaimStats, KindGridOfADatabaseWithoutWeekColumnIsTheWholeMonth) {
  const QString db = MakeDb("C:\\QEL\\DB\\ASK2612.mdb", false);
  Add(db, {.bun = 21, .tot = 1000, .he2 = 30}, false);
  MakeExamList("202612^0김의사", 20);
  MakeExamList("202612^1김의사", 5);
  // Working days exist for the whole month and for week 1, so the zero consultations expected for
  // week 1 come from the statements and not from missing days.
  FrmTbl5& w = Window();
  ChooseMonth(w, "2026", "12");
  w.Cmdmain_Click(4);
  EXPECT_EQ(V(*w.Sptbl[0], 3, 5), 1000);
  EXPECT_EQ(w.SpCha[0]->GetText(4, 2), "30");  // the consultations of the differential fee likewise
  w.ComboWeek->setCurrentIndex(1);
  w.Cmdmain_Click(4);
  EXPECT_EQ(V(*w.Sptbl[0], 3, 5), 0);
  EXPECT_EQ(w.SpCha[0]->GetText(4, 2), "0");
}

TEST_F(ClaimStats, WholeYearOpenSumsTheChosenFilesAndCancelReadsNone) {
  for (const char* m : {"01", "02", "03", "04"}) {
    const QString db = MakeDb(QStringLiteral("C:\\QEL\\DB\\ASK26%1.mdb").arg(m));
    // Each month has its own amount, 1000 to 4000, so the total shows which files were read.
    Add(db, {.bun = 21, .tot = 1000.0 * Val(m)});
  }
  // A file of another claim kind in the same year; the list offered for the general claim must
  // leave it out.
  MakeDb("C:\\QEL\\DB\\ASKRE2601.mdb");
  FrmTbl5& w = Window();
  ChooseMonth(w, "2026", "03");
  w.Chkselect->setChecked(true);
  QStringList listed;
  // The handler has to be registered before the click on Open, because that call does not return
  // until the dialog is closed. The listed names are collected inside and compared afterwards.
  script_->Modal([&](QWidget* d) {
    auto* fs = qobject_cast<FrmFileselect*>(d);
    ASSERT_TRUE(fs);
    EXPECT_EQ(fs->windowTitle(), "청구마스터파일 선택");
    for (int i = 0; i < fs->FileAsk->count(); ++i) listed << fs->FileAsk->item(i)->text();
    // Month 03, the one chosen in the condition bar, is deliberately not selected: the dialog's
    // choice decides, not the bar.
    for (int i : {0, 1, 3}) fs->FileAsk->item(i)->setSelected(true);
    fs->Cmdfs_Click(0);
  });
  w.Cmdmain_Click(4);
  EXPECT_EQ(listed, (QStringList{"ASK2601.mdb", "ASK2602.mdb", "ASK2603.mdb", "ASK2604.mdb"}));
  EXPECT_EQ(V(*w.Sptbl[0], 3, 5), 7000);  // months 1, 2 and 4
  EXPECT_EQ(V(*w.Sptbl[0], 3, 3), 3);

  script_->Modal([](QWidget* d) {
    auto* fs = qobject_cast<FrmFileselect*>(d);
    // A file is selected before cancelling, so the empty grid is due to the cancel and not to an
    // empty selection.
    fs->FileAsk->item(0)->setSelected(true);
    fs->Cmdfs_Click(1);
  });
  w.Cmdmain_Click(4);
  EXPECT_EQ(w.Sptbl[0]->GetText(3, 5), "");
}

// --- differential-fee figures ---------------------------------------------------------------------

TEST_F(ClaimStats, DifferentialFiguresOfAMonth) {
  const QString general = MakeDb("C:\\QEL\\DB\\ASK2612.mdb");
  // 2,000 consultations over 20 working days: 100 a day, index 0.975
  Add(general, {.bun = 21, .cho = 10000, .nae = 1, .he2 = 1500, .he3 = 0, .i2 = 10000, .i3 = 0});
  // Here cho (5000) differs from i2 + i3 (4000), which separates the two bases. The reduction is
  // 2.5 percent of i2 + i3, 100, and it is taken off cho, leaving 4900. The consultations are he2
  // + he3, so this row adds 500 to the 1500 above.
  Add(general, {.bun = 21, .cho = 5000, .nae = 16, .he2 = 400, .he3 = 100, .i2 = 3000, .i3 = 1000});
  // Inpatient: its large figures would show in every row of the grid if it were counted.
  Add(general, {.bun = 20, .cho = 90000, .nae = 2, .he2 = 999, .i2 = 99999});
  // a statement claimed in week 1: not the whole month's
  Add(general, {.bun = 21, .cho = 2000, .ju = 1, .nae = 1, .he2 = 500, .i2 = 2000});
  MakeExamList("202612^0김의사", 20);
  MakeExamList("202612^1김의사", 5);
  FrmTbl5& w = Window();
  ChooseMonth(w, "2026", "12");
  Spread& cha = *w.SpCha[0];
  w.Cmdmain_Click(4);
  EXPECT_EQ(cha.GetText(1, 2), "20");
  EXPECT_EQ(cha.GetText(3, 2), "20");
  EXPECT_EQ(cha.GetText(4, 2), "2000");
  EXPECT_EQ(cha.GetText(5, 2), "100");
  EXPECT_EQ(cha.GetText(6, 2), "0.975");
  EXPECT_EQ(cha.GetText(7, 2), "");
  EXPECT_EQ(cha.GetText(8, 2), "14000");
  EXPECT_EQ(cha.GetText(9, 2), "350");     // 250 + 100
  EXPECT_EQ(cha.GetText(10, 2), "14650");  // 9750 + 4900
  EXPECT_EQ(cha.GetText(1, 1), "1개월간 총근무일수");

  // week 1 reads the working days whose key continues "^1" and the statements of that week only
  w.ComboWeek->setCurrentIndex(1);
  w.Cmdmain_Click(4);
  // 500 consultations over 5 days are again 100 a day, so the index stays 0.975; 2.5 percent of
  // 2000 is 50, which leaves 1950.
  const struct {
    int row;
    const char* text;
  } week1[] = {{1, "5"}, {3, "5"}, {4, "500"}, {5, "100"}, {6, "0.975"}, {8, "2000"}, {9, "50"}, {10, "1950"}};
  for (const auto& c : week1) EXPECT_EQ(cha.GetText(c.row, 2), c.text) << "row " << c.row;

  // the checks that stop: every row is emptied, the reduction of the earlier Open too
  struct Stop {
    // The first four cases stop on the institution kind in setting 13 with a valid date. The last
    // two keep the kind and stop on setting 381, once empty and once a day after the claim month
    // begins.
    const char* s13;
    const char* s381;
  } stops[] = {{"01.종합병원", "20010701"}, {"02.병원", "20010701"}, {"03.요양병원", "20010701"},
               {"06.치과병원", "20010701"}, {"04.의원", ""},        {"04.의원", "20261202"}};
  w.ComboWeek->setCurrentIndex(0);
  for (const Stop& s : stops) {
    // Each round first opens with good settings and checks that 14650 is there. Without that, the
    // empty rows could be left from the round before and would prove nothing about the clearing.
    w.Cmdmain_Click(4);
    ASSERT_EQ(cha.GetText(10, 2), "14650");
    Setup_Ary(13) = s.s13;
    Setup_Ary(381) = s.s381;
    w.Cmdmain_Click(4);
    for (int r = 1; r <= 10; ++r) EXPECT_EQ(cha.GetText(r, 2), "") << s.s13 << " " << s.s381 << " row " << r;
    Setup_Ary(13) = QStringLiteral("04.의원");
    Setup_Ary(381) = QStringLiteral("20010701");
  }
  EXPECT_TRUE(script_->Messages().isEmpty());
}

TEST_F(ClaimStats, OmittedClaimCountsBothAndReducesOverItsOwn) {
  const QString general = MakeDb("C:\\QEL\\DB\\ASK2612.mdb");
  const QString omitted = MakeDb("C:\\QEL\\DB\\ASKDR2612.mdb");
  // The consultations of both files make the daily count, 1900 + 100 = 2000 over 20 days, hence
  // 0.975. The amounts come from the omitted claim alone: 2.5 percent of 10000 is 250.
  Add(general, {.cho = 100000, .nae = 1, .he2 = 1900, .i2 = 100000});
  Add(omitted, {.cho = 10000, .nae = 1, .he2 = 100, .i2 = 10000});
  MakeExamList("202612^0김의사", 20);
  FrmTbl5& w = Window();
  ChooseMonth(w, "2026", "12");
  w.SCombo1[0]->setCurrentIndex(3);
  w.Cmdmain_Click(4);
  const Spread& cha = *w.SpCha[0];
  EXPECT_EQ(cha.GetText(4, 2), "2000");
  EXPECT_EQ(cha.GetText(6, 2), "0.975");
  EXPECT_EQ(cha.GetText(8, 2), "10000");
  EXPECT_EQ(cha.GetText(9, 2), "250");
  EXPECT_EQ(cha.GetText(10, 2), "9750");

  // the kind's database or the general one missing: the message, no figures
  w.SCombo1[0]->setCurrentIndex(2);
  w.Cmdmain_Click(4);
  EXPECT_EQ(script_->Messages(), QStringList{"해당 년월의 청구파일이 없습니다."});
  EXPECT_EQ(cha.GetText(10, 2), "");
  // The omitted claim's own database still exists, so the second message can only be about the
  // general one.
  QFile::remove(root_->Local("C:\\QEL\\DB\\ASK2612.mdb"));
  w.SCombo1[0]->setCurrentIndex(3);
  w.Cmdmain_Click(4);
  EXPECT_EQ(script_->Messages().back(), "해당 년월의 원청구파일이 없습니다.");
}

TEST_F(ClaimStats, MonthsBeforeNovember2005ReadTheTextFileAndTheOlderRule) {
  // the month's file: the doctors' working days, the days open, a line that is no number
  root_->WriteFile("C:\\QEL\\DB\\ASK0510.txt", Cp949_Encode("40\r\n20\r\n열\r\n"));
  // This file holds usable numbers that must be ignored: from 2005-11 the days come from ExamList,
  // so reading it would show 40 instead of 20.
  root_->WriteFile("C:\\QEL\\DB\\ASK0511.txt", Cp949_Encode("40\r\n20\r\n"));
  Setup_Ary(382) = QStringLiteral("2");
  for (const char* m : {"0510", "0511"}) {
    const QString general = MakeDb(QStringLiteral("C:\\QEL\\DB\\ASK%1.mdb").arg(m));
    Add(general, {.cho = 10000, .nae = 1, .he2 = 2000, .i2 = 10000, .naewon = "1,2,3,4,5,6,7,8,9,10"});
    // Day 10 is in both lists and this one ends with a comma. Neither may count, so the days open
    // are 20 and not 21 or 22.
    Add(general, {.cho = 0, .nae = 1, .he2 = 0, .naewon = "10,11,12,13,14,15,16,17,18,19,20,"});
  }
  MakeExamList("200511^0김의사", 20);
  Tbl_TodayYear = "2005";
  FrmTbl5& w = Window();
  ChooseMonth(w, "2005", "10");
  w.Cmdmain_Click(4);
  const Spread& cha = *w.SpCha[0];
  EXPECT_EQ(cha.GetText(1, 2), "40");
  EXPECT_EQ(cha.GetText(2, 2), "20");
  EXPECT_EQ(cha.GetText(3, 2), "20");   // days 1 to 20
  EXPECT_EQ(cha.GetText(4, 2), "2000");
  EXPECT_EQ(cha.GetText(7, 2), "2");    // 40 working days over 20 days open
  // 2000 consultations over 20 days open, divided by the 2 doctors of row 7. At 50 a day the index
  // is 1, so nothing is reduced and row 10 equals cho.
  EXPECT_EQ(cha.GetText(5, 2), "50");
  EXPECT_EQ(cha.GetText(6, 2), "1");
  EXPECT_EQ(cha.GetText(10, 2), "10000");
  // the third line is no number: named in a message and not read
  ASSERT_EQ(script_->Messages().size(), 1u);
  EXPECT_TRUE(script_->Messages()[0].contains("3번째 줄")) << script_->Messages()[0].toStdString();

  ChooseMonth(w, "2005", "11");
  w.Cmdmain_Click(4);
  EXPECT_EQ(cha.GetText(1, 2), "20");   // from ExamList, not from the text file
  EXPECT_EQ(cha.GetText(2, 2), "");
  EXPECT_EQ(script_->Messages().size(), 1u);
}

// --- prints ---------------------------------------------------------------------------------------

TEST_F(ClaimStats, GridPrintsOnlyWhatTheTabHoldsAndRestoresThePrinter) {
  FrmTbl5& w = Window();
  ChooseMonth(w, "2026", "12");
  // Collects the print jobs so that their texts, fonts and positions can be examined.
  Print_Recorder rec;
  auto printer = [] { return Tbl_PrintPrinter().name; };

  // tab 0 after an Open that found nothing
  w.Cmdmain_Click(4);
  EXPECT_FALSE(ClaimGrid_Print(w, 0));
  EXPECT_TRUE(rec.Jobs().empty());
  EXPECT_EQ(printer(), "Desk");

  // tab 3: three rows nothing, four all rows
  Spread& g3 = *w.Sptbl[3];
  g3.SetMaxCols(3);
  g3.SetMaxRows(3);
  for (int r = 1; r <= 4; ++r) g3.SetText(r, 1, QStringLiteral("row%1").arg(r));
  w.TabTbl->setCurrentIndex(3);
  w.Cmdmain_Click(2);
  EXPECT_TRUE(rec.Jobs().empty());
  g3.SetMaxRows(4);
  // Written again once the grid has its fourth row, so the test doesn't depend on what a write
  // beyond the last row does.
  g3.SetText(4, 1, "row4");
  Tbl_MarginLeft[44] = 600;
  Tbl_MarginTop[44] = 300;
  w.Cmdmain_Click(2);
  ASSERT_EQ(rec.Jobs().size(), 1u);
  EXPECT_EQ(rec.Jobs()[0].printer.name, "Stats");
  EXPECT_EQ(printer(), "Desk");
  QStringList texts;
  // The start values lie outside the page: the heading must really be found to pass the check
  // above 600, and the first cell found always replaces 1e9.
  double headX = -1, cellX = 1e9, cellY = 1e9;
  for (const PrintStep& s : rec.Jobs()[0].doc.Texts()) {
    texts << s.text;
    if (s.text.startsWith("보호청구 : ")) {
      headX = s.x;
      EXPECT_TRUE(s.font.bold && s.font.underline && !s.font.italic && !s.font.strikeOut);
      EXPECT_EQ(s.font.size, 14);
    }
    if (s.text.startsWith("row")) {
      cellX = std::min(cellX, s.x);
      cellY = std::min(cellY, s.y);
    }
  }
  EXPECT_TRUE(texts.contains("보호청구 : 2026년 12월 (출력일:2027-01-20)")) << texts.join("|").toStdString();
  for (int r = 1; r <= 4; ++r) EXPECT_TRUE(texts.contains(QStringLiteral("row%1").arg(r)));
  EXPECT_TRUE(texts.contains("1"));  // the page number
  EXPECT_GT(headX, 600);             // centred
  EXPECT_GE(cellX, 600);
  EXPECT_GT(cellY, 300);

  // tab 1 prints exactly four rows, with their row headings
  Spread& g1 = *w.Sptbl[1];
  g1.SetMaxRows(6);
  g1.SetMaxCols(10);
  // Column 0 holds the row headings. All six rows get one, so the absence of label5 and label6
  // shows that the print stops at row 4.
  for (int r = 0; r <= 6; ++r) g1.SetText(r, 0, QStringLiteral("label%1").arg(r));
  g1.SetText(3, 10, "5");
  rec.Clear();
  w.TabTbl->setCurrentIndex(1);
  w.Cmdmain_Click(2);
  ASSERT_EQ(rec.Jobs().size(), 1u);
  texts.clear();
  for (const PrintStep& s : rec.Jobs()[0].doc.Texts()) texts << s.text;
  for (int r = 1; r <= 4; ++r) EXPECT_TRUE(texts.contains(QStringLiteral("label%1").arg(r)));
  EXPECT_FALSE(texts.contains("label5"));
  EXPECT_FALSE(texts.contains("label6"));
  EXPECT_EQ(printer(), "Desk");

  // tab 6 prints nothing from here; neither does an unknown tab, which still restores the printer
  rec.Clear();
  w.TabTbl->setCurrentIndex(6);
  w.Cmdmain_Click(2);
  EXPECT_FALSE(ClaimGrid_Print(w, 9));
  EXPECT_TRUE(rec.Jobs().empty());
  EXPECT_EQ(printer(), "Desk");
  Tbl_MarginLeft.fill(0);
  Tbl_MarginTop.fill(0);
}

// Every tab's grid, full of the month's figures, prints whole on its paper: every column on the
// page, headings over their own columns, nothing under 7 points.
TEST_F(ClaimStats, GridPrintsFitTheirPaper) {
  FrmTbl5& w = Window();
  ChooseMonth(w, "2026", "12");
  Print_Recorder rec;
  for (int tab = 0; tab <= 5; ++tab) {
    SCOPED_TRACE("tab " + std::to_string(tab));
    Spread& g = *w.Sptbl[size_t(tab)];
    if (g.MaxRows() < 14) g.SetMaxRows(14);
    // Only blank cells are filled, so texts the window put there stay. The long name and the
    // eight-digit amounts make the columns as wide as real figures would.
    for (int r = 1; r <= g.MaxRows(); ++r)
      for (int c = 1; c <= g.MaxCols(); ++c)
        if (g.GetText(r, c).trimmed().isEmpty())
          g.SetText(r, c, c == 2                                    ? QStringLiteral("국민건강보험공단")
                          : tab == 0 && (c == 12 || c == 13 || c == 17) ? QStringLiteral("1.25")  // days and shares
                                                                     : QStringLiteral("12,345,678"));
    g.SetText(13, 3, "1");
    g.SetText(3, 10, "5");
    rec.Clear();
    ASSERT_TRUE(ClaimGrid_Print(w, tab));
    ASSERT_EQ(rec.Jobs().size(), 1u);
    const PageDocument& doc = rec.Jobs()[0].doc;
    // The helper returns a list of faults; comparing the first four as one text puts them into the
    // failure message, and an empty text means none were found.
    EXPECT_EQ(Print_FitFaults(doc, 7).mid(0, 4).join("\n").toStdString(), "");
    // every heading of the grid is printed
    for (int c = 1; c <= g.MaxCols(); ++c) {
      const QString head = g.GetText(0, c).trimmed();
      if (head.isEmpty() || g.ColHidden(c)) continue;
      bool found = false;
      // A heading may be printed in several pieces, so one piece contained in it is enough. Blank
      // steps are skipped, because every string contains the empty one.
      for (const PrintStep& st : doc.Texts()) found = found || (!st.text.trimmed().isEmpty() && head.contains(st.text.trimmed()));
      EXPECT_TRUE(found) << head.toStdString();
    }
  }
}

// --- dated rates ------------------------------------------------------------------------------------

TEST_F(ClaimStats, DatedRatesTakeTheLatestSlotBegun) {
  // The rate tables are global, so they are cleared before filling and again at the end to keep
  // these rows from other tests.
  Zx_TablesClear();
  // row 25: slots 3 to 5 dated; row 45: slot 5 without a date
  const int32_t dates[] = {0, 0, 20200101, 20230101, 20260101};
  for (int s = 1; s <= 5; ++s) {
    // The values encode slot and table: slot 4 is 40, 400 or 4000, so a result shows which slot of
    // which table was read.
    Zx_TabJk(25, s) = dates[s - 1];
    Zx_Tab2(25, s) = float(s * 10);
    Zx_Tab3(25, s) = float(s * 100);
    Zx_Tab4(25, s) = float(s * 1000);
    // Slots 1 to 4 begin on 20100102 to 20100105, while slot 5 has date 0 and so counts as begun
    // on any day. As the highest slot begun wins, slot 5 is expected for all three dates, even the
    // one that falls among the others.
    Zx_TabJk(45, s) = s == 5 ? 0 : 20100101 + s;
    Zx_Tab2(45, s) = float(s);
    Zx_Tab3(45, s) = float(s);
    Zx_Tab4(45, s) = float(s);
  }
  EXPECT_EQ(Tbl_ZxPrice2_At(25, "20261231"), 50);
  EXPECT_EQ(Tbl_ZxPrice3_At(25, "20251231"), 400);
  // The first day of a slot already belongs to it: 20200101 gives slot 3, and the day before falls
  // back to slot 2, the higher of the two undated ones.
  EXPECT_EQ(Tbl_ZxPrice4_At(25, "20200101"), 3000);
  EXPECT_EQ(Tbl_ZxPrice2_At(25, "20191231"), 20);  // slots 1 and 2 carry no date: in force from the start
  EXPECT_EQ(Tbl_ZxPrice2_At(121, "20261231"), 0);
  for (const char* d : {"19000101", "20100103", "20261231"}) {
    EXPECT_EQ(Tbl_ZxPrice2_At(45, d), 5) << d;
    EXPECT_EQ(Tbl_ZxPrice3_At(45, d), 5) << d;
    EXPECT_EQ(Tbl_ZxPrice4_At(45, d), 5) << d;
  }
  Zx_TablesClear();
}

}  // namespace
}  // namespace qel::test
