// The document window FrmTbl1: its lists, margins, option at activation, name search, patient grid
// clicks and prints, its hooks, and the chart list handed over by the drug and fee window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include "core/hook_table.h"
#include "core/ini_files.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "platform/db/database.h"
#include "platform/print/page_printer.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "statistics/claim/claim_cover.h"
#include "statistics/document/doc_patients.h"
#include "statistics/document/frm_tbl1.h"
#include "statistics/drugfee/frm_tbl2.h"
#include "statistics/frame/frm_table.h"
#include "statistics/frame/tbl_margins.h"
#include "statistics/frame/tbl_program.h"
#include "statistics/frame/tbl_setup.h"
#include "tests/support/db_rows.h"
#include "tests/support/hook_check.h"
#include "tests/support/temp_root.h"

namespace qel::test {
namespace document_window_test {

// Fixture for the document window tests. The window reads its setup, today's date, margins and
// hooks from program-wide variables, so SetUp gives them known values before a test builds a
// window and TearDown empties the ones set here. The temporary root is a member, so it already
// exists when SetUp loads the setup and writes into it.
class DocWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Tbl_Setup_Load(0));
    Tbl_TodayYear = "2008";
    Tbl_TodayMonth = "03";
    hooks_ = TableProgram_Hooks();
    QFile f(QStringLiteral(QEL_SOURCE_DIR "/data/demo/ss_tab/챠트출력.ss2"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The chart print sheet is copied from the source tree into the temporary root under the name
    // the print form uses; a missing source file stops the test before any window is built.
    root_.WriteFile(FrmPrintForm::kSpread1File, f.readAll());
    // Entries 1 to 3 get different values (left 100, 200, 300 and top 10, 20, 30), so a margin box
    // showing the wrong tab's entry cannot pass by chance. Entry 0 is not written.
    for (int i = 1; i <= 3; ++i) {
      Tbl_MarginLeft[size_t(i)] = float(i * 100);
      Tbl_MarginTop[size_t(i)] = float(i * 10);
    }
  }
  void TearDown() override {
    hooks_.Clear();
    Tbl_MarginLeft = {};
    Tbl_MarginTop = {};
    Tbl_TodayYear.clear();
    Tbl_TodayMonth.clear();
  }
  // A patient row of the grid with its print period.
  static void Row(FrmTbl1& w, const QString& chart, const QString& name, const QString& count) {
    // The add call fills chart number and name and returns the new row's number, which the next
    // lines need for the count (column 3) and the first and last date (columns 4 and 5).
    const int r = Doc_PatientRow_Add(*w.SpTbl0, chart, name);
    w.SpTbl0->SetText(r, 3, count);
    w.SpTbl0->SetText(r, 4, "2008-03-01");
    w.SpTbl0->SetText(r, 5, "2008-03-31");
  }
  // Grid rows count from 1, as row 0 is the header; an empty grid gives an empty list.
  static QStringList Column(const Spread& g, int c) {
    QStringList out;
    for (int r = 1; r <= g.MaxRows(); ++r) out << g.GetText(r, c);
    return out;
  }
  static std::string J(const QStringList& l) { return l.join(",").toStdString(); }
  TempRoot root_{true};
  HookTable hooks_;
};

TEST_F(DocWindow, TheHooksAreInstalledOrPlaceholders) {
  Check_HookTable(hooks_);
  Check_HooksCovered(hooks_, Tbl1_Hooks, "Tbl1_Hooks");
  FrmTable main;
  // Opened through the menu's hook rather than directly, so this also shows that the hook leads to
  // the real window.
  Tbl_MenuHooks.FrmTbl1_Show(&main);
  FrmTbl1* w = FrmTbl1_Get(&main);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowTitle(), "서식출력");
  Tbl_MenuHooks.FrmTbl1_Show(&main);
  EXPECT_EQ(FrmTbl1_Get(&main), w);  // brought forward, not made twice
  w->close();
}

TEST_F(DocWindow, ListsMarginsAndTheReferenceOption) {
  // Written before the window is shown: "0" is expected to select the first reference button, "-1"
  // the second.
  ChartIni_Put("통계", "참고치출력여부", "0");
  FrmTbl1 w;
  w.show();
  EXPECT_EQ(w.SCombo[0]->count(), 28);
  EXPECT_EQ(w.SCombo[0]->itemText(27), "55.치과");
  EXPECT_EQ(w.SCombo[1]->itemText(11), "10.제10진료실");
  EXPECT_EQ(w.SCombo0[0]->itemText(1), "구분없음");
  EXPECT_EQ(w.SCombo0[1]->count(), 24);
  EXPECT_EQ(w.SCombo0[2]->itemText(28), "27.면제입원원외");
  // The boxes start from the fixture's Tbl_TodayYear and Tbl_TodayMonth, not the computer's clock,
  // so the expected text does not age.
  EXPECT_EQ(w.ComboDate[0]->currentText(), "2008년");
  EXPECT_EQ(w.ComboDate[0]->count(), 21);
  EXPECT_EQ(w.ComboDate[1]->currentText(), "03월");
  EXPECT_EQ(w.TxtDefDay->text(), "4");
  EXPECT_TRUE(w.chkDivide[1]->isChecked());
  EXPECT_TRUE(w.SSOption1[0]->isChecked());
  EXPECT_TRUE(w.chkRef[0]->isChecked());
  EXPECT_FALSE(w.chkRef[1]->isChecked());
  ChartIni_Put("통계", "참고치출력여부", "-1");
  // The window is already open, so the activation handler is called by hand to make it read the
  // changed setting.
  w.Form_Activate();
  EXPECT_FALSE(w.chkRef[0]->isChecked());
  EXPECT_TRUE(w.chkRef[1]->isChecked());
  // margins: tabs 0 to 2 show and store entries 1 to 3; tab 3 keeps what was shown and stores nothing
  EXPECT_EQ(w.txtMargin[0]->text() + "/" + w.txtMargin[1]->text(), "100/10");
  for (int tab : {1, 2}) {
    Dialog_Script script;  // the insurer list of tab 2 is a later window's
    w.TabTbl->setCurrentIndex(tab);
    w.TabTbl_Click();
    EXPECT_EQ(w.txtMargin[0]->text(), QString::number((tab + 1) * 100));
  }
  // Tab 2 is current after the loop and its box holds "300"; the key is added at the end, giving
  // 3005, which must land in entry 3 at once.
  QTest::keyClicks(w.txtMargin[0], "5");
  EXPECT_EQ(Tbl_MarginLeft[3], 3005.f);
  w.TabTbl->setCurrentIndex(3);
  w.TabTbl_Click();
  EXPECT_EQ(w.txtMargin[0]->text(), "3005");
  QTest::keyClicks(w.txtMargin[1], "7");
  EXPECT_EQ(Tbl_MarginTop[3], 30.f);
  EXPECT_EQ(Tbl_MarginTop[1], 10.f);
  // "POS" hides the six record options
  w.TabTbl->setCurrentIndex(0);
  w.SSOption1[1]->click();
  for (QCheckBox* c : w.Check1) EXPECT_FALSE(c->isVisible());
  w.SSOption1[0]->click();
  // isVisible() is true only if the parents are visible too, so this check relies on the earlier
  // show() and on tab 0 being selected again.
  for (QCheckBox* c : w.Check1) EXPECT_TRUE(c->isVisible());
}

TEST_F(DocWindow, SortsMoveColumnsOneToFiveAndMarksStayOneAColumn) {
  FrmTbl1 w;
  Row(w, "9003", "다", "1");
  Row(w, "9001", "가", "3");
  Row(w, "9002", "나", "2");
  Spread& g = *w.SpTbl0;
  // a start mark on row 3; a second start mark takes its place, the end column on its own
  g.SetValue(1, 6, "1");
  // The signal is emitted by hand after the cell is set; its arguments start with column, then
  // row.
  emit g.ButtonClicked(6, 1, 1);
  g.SetValue(3, 6, "1");
  emit g.ButtonClicked(6, 3, 1);
  g.SetValue(2, 7, "1");
  emit g.ButtonClicked(7, 2, 1);
  EXPECT_EQ(J(Column(g, 6)), J({"", "", "1"}));
  EXPECT_EQ(J(Column(g, 7)), J({"", "1", ""}));
  // Row 0 is the header. The charts go from 9003, 9001, 9002 to ascending order and the names move
  // with them, while the marks belong to row positions: row 3 held 9002 when marked and holds 9003
  // now.
  emit g.Click(1, 0);
  EXPECT_EQ(J(Column(g, 1)), J({"9001", "9002", "9003"}));
  EXPECT_EQ(J(Column(g, 2)), J({"가", "나", "다"}));
  EXPECT_EQ(J(Column(g, 6)), J({"", "", "1"}));  // the mark stays on row 3
  // The right button on the count header expects highest first. Counts 3, 2, 1 belong to 9001,
  // 9002, 9003, which is why the chart column reads in that order at the end.
  emit g.RightClick(0, 3, 0, 0, 0);
  EXPECT_EQ(J(Column(g, 3)), J({"3", "2", "1"}));
  EXPECT_EQ(J(Column(g, 7)), J({"", "1", ""}));
  emit g.Click(6, 0);  // the mark headers do not sort
  EXPECT_EQ(J(Column(g, 1)), J({"9001", "9002", "9003"}));
}

TEST_F(DocWindow, NameSearchFollowsTheGridFocus) {
  FrmTbl1 w;
  Row(w, "9001", "가", "1");
  Row(w, "9002", "나", "1");
  auto search = [&w](const QString& code) {
    Dialog_Script script;
    // Stands in for the user's choice in the modal search window: the script runs while that
    // window is open and leaves the code in Tbl_SelCode, where the caller picks it up. An empty
    // code acts as leaving without a choice.
    script.Modal([code](QWidget*) { Tbl_SelCode = code; });
    w.Cmdmain[1]->click();
  };
  Tbl_GridFocus = true;
  search("9002");
  EXPECT_EQ(w.SMask0->text(), "9002");
  EXPECT_EQ(w.SpTbl0->ActiveRow(), 2);
  Tbl_GridFocus = false;
  w.SpTbl0->SetActiveCell(1, 1);
  search("9001");
  EXPECT_EQ(w.SMask0->text(), "9001");
  EXPECT_EQ(w.SpTbl0->ActiveRow(), 1);
  search("");  // nothing chosen: nothing changes
  EXPECT_EQ(w.SMask0->text(), "9001");
  w.TabTbl->setCurrentIndex(1);
  w.TabTbl_Click();
  search("9009");
  EXPECT_EQ(w.SMask1->text(), "9009");
  w.TabTbl->setCurrentIndex(3);
  w.TabTbl_Click();
  Tbl_GridFocus = true;
  search("9009");
  EXPECT_EQ(w.SMask3->text(), "");  // grid focus: a row to move to, none holds it
}

TEST_F(DocWindow, RightButtonPrintsTheFullRecordAndTheRowButtonKeepsIt) {
  ASSERT_TRUE(Schema_Create(SchemaFamily::Chart, Tbl_DbChartPrefix + "0803"));
  Insert_Row(Db_Person + ".mdb", "person", {{"code", "9001"}, {"Nm", "홍길동"}, {"Id", "5001011234567"}});
  Insert_Row(Tbl_DbChartPrefix + "0803.mdb", "slip",
             {{"Key", "1"}, {"code", "9001"}, {"YMD", "20080305"}, {"No", "1"}, {"gb1", 1}, {"code1", "AA157"},
              {"code2", "B1010+"}, {"nm2", "가산"}});
  FrmTbl1 w;
  w.SDate0[0]->setDate(QDate(2008, 3, 1));
  w.SDate0[1]->setDate(QDate(2008, 3, 31));
  // No Open search runs in this test, so the period it would store is set by hand to match the
  // pickers.
  Tbl_Period = {"2008", "03", "01", "2008", "03", "31"};
  Row(w, "9001", "홍길동", "1");
  Print_Recorder rec;
  // Looks for the slip's second code, B1010+, in the latest job; it is expected on the full record
  // and absent from the ordinary print, so it tells the two apart.
  auto printedPlus = [&rec] {
    bool plus = false;
    for (const auto& t : rec.Jobs().back().doc.Texts()) plus = plus || t.text == "B1010+";
    return plus;
  };
  // click() acts as the left button, so a right press has to be sent to the button as an event.
  QMouseEvent right(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::RightButton, Qt::RightButton, Qt::NoModifier);
  QApplication::sendEvent(w.Cmdmain[2], &right);
  ASSERT_EQ(rec.Jobs().size(), 1u);
  EXPECT_TRUE(w.GenSw);
  EXPECT_TRUE(printedPlus());
  emit w.SpTbl0->ButtonClicked(8, 1, 0);  // "출  력" of the row: the last print's switch
  ASSERT_EQ(rec.Jobs().size(), 2u);
  EXPECT_TRUE(printedPlus());
  w.Cmdmain[2]->click();  // the ordinary print
  ASSERT_EQ(rec.Jobs().size(), 3u);
  EXPECT_FALSE(w.GenSw);
  EXPECT_FALSE(printedPlus());
  // This is the fourth job. It repeats the ordinary print because the left click cleared GenSw,
  // and it counts towards the five expected below.
  emit w.SpTbl0->ButtonClicked(8, 1, 0);
  EXPECT_FALSE(printedPlus());
  // "POS" sends the visit's record to the receipt printer's port
  w.SSOption1[1]->click();
  Dialog_Script script;
  w.Cmdmain[2]->click();
  ASSERT_EQ(rec.Jobs().size(), 5u);
  EXPECT_TRUE(rec.Jobs().back().raw);
  EXPECT_TRUE(script.Messages().isEmpty());
}

TEST_F(DocWindow, OpenSearchesWithThePickersAndTheLists) {
  ASSERT_TRUE(Schema_Create(SchemaFamily::List, Tbl_DbListPrefix + "2008"));
  Insert_Row(Tbl_DbListPrefix + "2008.mdb", "list",
             {{"ymd", "20080305"}, {"code", "9001"}, {"nm", "가"}, {"totprice", 100}, {"gb2", 26}});
  Insert_Row(Tbl_DbListPrefix + "2008.mdb", "list",
             {{"ymd", "20080306"}, {"code", "9002"}, {"nm", "나"}, {"totprice", 100}, {"gb2", 1}});
  FrmTbl1 w;
  w.SDate0[0]->setDate(QDate(2008, 3, 1));
  w.SDate0[1]->setDate(QDate(2008, 3, 31));
  // The first visit stores 26 in gb2 although the list entry is labelled 55, so the number in the
  // label is not the value searched for.
  w.SCombo[0]->setCurrentIndex(w.SCombo[0]->findText("55.치과"));
  w.Cmdmain[0]->click();
  EXPECT_EQ(J(Column(*w.SpTbl0, 1)), J({"9001"}));
  // The joined text is the start date 20080301 followed by the end day 31, showing that Open
  // stored the pickers' dates in Tbl_Period.
  EXPECT_EQ(Tbl_Period.FromYear + Tbl_Period.FromMonth + Tbl_Period.FromDay + Tbl_Period.ToDay, "2008030131");
  w.SCombo[0]->setCurrentIndex(0);
  w.SCombo0[0]->setCurrentIndex(1);  // "구분없음": class -1, which no visit holds
  // One script stays in place to the end of the test and gathers messages from every later search;
  // the final count of 2 therefore also proves that the last, successful search showed none.
  Dialog_Script script;
  w.Cmdmain[0]->click();
  EXPECT_EQ(w.SpTbl0->MaxRows(), 0);
  EXPECT_EQ(script.Messages(), QStringList{"검색기간에 해당하는 진료내역이 없습니다."});
  // a chart number typed into its box that finds nobody is named
  w.SCombo0[0]->setCurrentIndex(0);
  QTest::keyClicks(w.SMask0, "9999");
  w.Cmdmain[0]->click();
  EXPECT_EQ(w.SpTbl0->MaxRows(), 0);
  EXPECT_EQ(script.Messages().last(), "챠트번호 9999의 검색기간 진료내역이 없습니다.");
  w.SMask0->clear();
  w.Cmdmain[0]->click();
  EXPECT_EQ(w.SpTbl0->MaxRows(), 2);
  EXPECT_EQ(script.Messages().size(), 2);
}

TEST_F(DocWindow, ChartListFromTheDrugAndFeeWindow) {
  ASSERT_TRUE(Schema_Create(SchemaFamily::List, Tbl_DbListPrefix + "2008"));
  Insert_Row(Tbl_DbListPrefix + "2008.mdb", "list", {{"ymd", "20080305"}, {"code", "9001"}, {"nm", "가"}});
  Insert_Row(Tbl_DbListPrefix + "2008.mdb", "list", {{"ymd", "20080320"}, {"code", "9001"}, {"nm", "가"}});
  FrmTable main;
  FrmTbl2& u = *Tbl_ShowWindow<FrmTbl2>(&main);
  u.SDate[0]->setDate(QDate(2008, 3, 1));
  u.SDate[1]->setDate(QDate(2008, 3, 31));
  Spread& p = *u.Sptbl1[2];
  // The same chart is listed twice, and the window must merge it into one row with count 2. These
  // cells hold no dates, so the expected 2008-03-05 and 2008-03-20 have to come from the two
  // visits in the list table.
  p.SetMaxRows(2);
  p.SetText(1, 1, "9001");
  p.SetText(1, 2, "가");
  p.SetText(2, 1, "9001");
  p.SetText(2, 2, "가");
  u.CmdChart->click();
  FrmTbl1* w = FrmTbl1_Get(u.parentWidget());
  ASSERT_TRUE(w->isVisible());
  EXPECT_EQ(w->SpTbl0->MaxRows(), 1);
  EXPECT_EQ(w->SpTbl0->GetText(1, 3) + " " + w->SpTbl0->GetText(1, 4) + " " + w->SpTbl0->GetText(1, 5),
            "2 2008-03-05 2008-03-20");
  // The pickers and Tbl_Period take over the sending window's whole period, March 1 to 31, while
  // the patient row keeps the narrower span of the actual visits.
  EXPECT_EQ(w->SDate0[0]->date(), QDate(2008, 3, 1));
  EXPECT_EQ(Tbl_Period.ToYear + Tbl_Period.ToMonth + Tbl_Period.ToDay, "20080331");
  w->close();
}

}  // namespace document_window_test
}  // namespace qel::test
