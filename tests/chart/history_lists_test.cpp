// The history lists on fixture history tables: past-history lines with their dates and marker
// colours, the reading list and memo grid, the numbered blank rows and the scroll; the opinion letter
// on the recording printer; the family list's chart numbers and its double-click in the window.
#include <QLabel>
#include <QLineEdit>

#include "chart/frmchart.h"
#include "chart/history_lists.h"
#include "chart/order_grid.h"
#include "chart/pick_lists.h"
#include "chart/pick_save.h"
#include "core/record_store.h"
#include "core/records/person_records.h"
#include "core/text_width.h"
#include "platform/print/page_printer.h"
#include "platform/ui/vb_keys.h"
#include "platform/ui/spread.h"
#include "reception/mask_edit.h"
#include "tests/chart/chart_fixture.h"

namespace qel::test {
namespace {

// Fills history tables with known entries and compares what the list functions put into the grids:
// text, date, number, marker colour and scroll position. HistoryListsTest owns the temporary root
// and both tables, and OpinionPrintTest builds on it with a patient, two grids, scripted answers
// and a recording printer. The window tests then take the same functions through signals and key
// events, and check that the last number given out reaches the window's save counters. The
// database paths and Setup_Ary are globals, so they are set before a fill and cleared afterwards.
const VbColor kStar = Rgb(0xFF, 0x80, 0x80);

class HistoryListsTest : public ::testing::Test {
 public:
  void SetUp() override {
    root_ = std::make_unique<TempRoot>();
    Setup_Ary.Clear();
    // The paths carry no extension; whoever opens the files adds .mdb.
    Db_Past = "c:\\qel\\db\\PAST";
    Db_Diagnose = "c:\\qel\\db\\DIAG";
    for (const QString& db : {Db_Past, Db_Diagnose}) {
      auto c = Database::Open(db + ".mdb", Database::Create);
      ASSERT_TRUE(c);
      // RTRIM collation ignores trailing blanks when keys and chart numbers are compared.
      ASSERT_TRUE(c->Exec("CREATE TABLE history (Key TEXT COLLATE RTRIM, code TEXT COLLATE RTRIM, YMD TEXT, No TEXT, "
                          "Nae TEXT, tn1 INTEGER DEFAULT 0, tn2 INTEGER DEFAULT 0, Tt1 TEXT, Tt2 TEXT)"));
    }
  }
  void TearDown() override {
    Setup_Ary.Clear();
    Db_Past.clear();
    Db_Diagnose.clear();
    root_.reset();
  }
  // The key starts with the date and ends with the number, so for one chart the key order is also
  // the order of date and entry. A tn1 of 1 takes an entry off the reading list and the memo grid.
  void Add(const QString& db, const QString& code, const QString& ymd, const QString& no, const QString& nae, int tn1 = 0) {
    Insert_Row(db + ".mdb", "history",
               {{"Key", ymd + code + "^" + no}, {"code", code}, {"YMD", ymd}, {"No", no}, {"Nae", nae}, {"tn1", tn1}});
  }
  // The marker colour is looked up in the first column, where the text stands.
  static VbColor Back(const Spread& g, int row) { return g.Format(row, 1).backColor; }

  std::unique_ptr<TempRoot> root_;
};

TEST_F(HistoryListsTest, PastHistoryLinesDatesMarkersAndBlankRows) {
  // Entries go in with 0002 ahead of 0001 and with another patient's line, so the order and the
  // choice of rows must come from the fill itself.
  Add(Db_Past, "1001", "20080315", "0001", "*asthma");
  Add(Db_Past, "1001", "20240305", "0002", "knee pain");
  Add(Db_Past, "1001", "20240305", "0001", "+allergy");
  Add(Db_Past, "1002", "20240305", "0007", "other patient");

  Spread g(10, 3);
  int top = -1;
  Setup_Ary(233) = " YES ";
  ChtSp_Clear(g, ChtGrid::History);
  // The return value is the last number given out. Three entries and ten blank rows make 13 rows,
  // and the blanks run from 0003 to 0012, hence 12. The chart number is trimmed before the lookup.
  EXPECT_EQ(History_Chart_Fill(g, " 1001 ", "20240305", &top), 12);
  // With setting 233 the marker moves in front of the date: *asthma becomes the star, the date, a
  // colon and the word.
  EXPECT_EQ(g.GetText(1, 1), "*2008-03-15:asthma");
  EXPECT_EQ(Back(g, 1), kStar);
  EXPECT_EQ(g.GetText(1, 2), "20080315");
  EXPECT_EQ(g.GetText(1, 3), "0001");
  EXPECT_EQ(g.GetText(2, 1), "+2024-03-05:allergy");
  EXPECT_EQ(Back(g, 2), Rgb(0xC0, 0xC0, 0xFF));
  EXPECT_EQ(g.GetText(3, 1), "2024-03-05:knee pain");
  // entries 1 and 2 of the visit date: the blank rows go on from 0003 to the grid's end
  EXPECT_EQ(g.MaxRows(), 13);
  EXPECT_EQ(g.GetText(4, 1), "");
  EXPECT_EQ(g.GetText(4, 2), "20240305");
  EXPECT_EQ(g.GetText(4, 3), "0003");
  EXPECT_EQ(g.GetText(13, 3), "0012");
  // No scroll setting is filled, so the top row stays 0; the starting value -1 shows that the fill
  // really wrote it.
  EXPECT_EQ(top, 0);

  // without setting 233 the stored text, same colour; a date without entries starts at 0001
  Setup_Ary(233) = "";
  ChtSp_Clear(g, ChtGrid::History);
  History_Chart_Fill(g, "1001", "20240306", &top);
  EXPECT_EQ(g.GetText(1, 1), "*asthma");
  EXPECT_EQ(Back(g, 1), kStar);
  EXPECT_EQ(g.GetText(4, 2), "20240306");
  EXPECT_EQ(g.GetText(4, 3), "0001");

  // no entry at all: the cleared grid's rows numbered from 0001
  Spread empty(10, 3);
  ChtSp_Clear(empty, ChtGrid::History);
  EXPECT_EQ(History_Chart_Fill(empty, "9999", "20240305", &top), 10);
  EXPECT_EQ(empty.GetText(1, 3), "0001");
}

TEST_F(HistoryListsTest, RecentHistoryScrollsByTheSettings) {
  // With 344 alone the list scrolls so that three entries remain: five entries give 2, four give
  // 1, three give 0. With 208 at YES five entries give 5; with YES1 eight entries give 2 and five
  // give 0. Without 344 nothing scrolls.
  struct Case {
    int rows;
    const char* s344;
    const char* s208;
    int top;
  } cases[] = {{5, "YES", "", 2}, {3, "YES", "", 0},   {4, "YES", "", 1},   {5, "", "", 0},
               {5, "YES", "YES", 5}, {8, "YES", "YES1", 2}, {5, "YES", "YES1", 0}};
  for (const Case& c : cases) {
    Spread g(10, 3);
    ChtSp_Clear(g, ChtGrid::History);
    Setup_Ary(344) = c.s344;
    Setup_Ary(208) = c.s208;
    const QString code = "R" + QString::number(c.rows);
    auto db = Database::Open(Db_Past + ".mdb", Database::ReadWrite);
    // Several cases share the chart R5, so its rows are removed before the new ones are added.
    db->Exec("DELETE FROM history WHERE code = ?", {code});
    // The day is a single digit behind a fixed zero, so a case may have at most nine rows.
    for (int i = 1; i <= c.rows; ++i) Add(Db_Past, code, "2024020" + QString::number(i), "0001", "line");
    int top = -1;
    History_Chart_Fill(g, code, "20240301", &top);
    EXPECT_EQ(top, c.top) << c.rows << c.s344 << c.s208;
  }
}

TEST_F(HistoryListsTest, ReadingListAndMemoGrid) {
  Add(Db_Diagnose, "1001", "20240305", "0002", "second");
  Add(Db_Diagnose, "1001", "20240305", "0001", "*first");
  Add(Db_Diagnose, "1001", "20240110", "0001", "older");
  Add(Db_Diagnose, "1001", "20240305", "0003", "withdrawn", 1);
  // The only entry of its date, so the whole date has to be missing from the reading list.
  Add(Db_Diagnose, "1001", "20231201", "0001", "hidden", 1);

  Spread memo(10, 3), list(30, 5);
  // Left over from an earlier patient, as it were: the fill must shrink the list from 30 rows to 3
  // and not keep old text.
  list.SetText(25, 2, "stale");
  // Two entries on the visit date and 50 blank rows end at number 52.
  EXPECT_EQ(History_List_Fill(memo, list, "1001", "20240305"), 52);
  // every date, newest first, the date on the first row of each
  ASSERT_EQ(list.MaxRows(), 3);
  EXPECT_EQ(list.GetText(1, 1), "20240305");
  EXPECT_EQ(list.GetText(1, 2), "*first");
  EXPECT_EQ(list.GetText(2, 1), "");
  EXPECT_EQ(list.GetText(2, 2), "second");
  // Column 4 repeats the date on every row, so a row whose first column is blank still knows its
  // date.
  EXPECT_EQ(list.GetText(2, 4), "20240305");
  EXPECT_EQ(list.GetText(3, 1), "20240110");
  // the visit date's entries with their colours, then blank rows from 0003
  EXPECT_EQ(memo.MaxRows(), 52);
  EXPECT_EQ(memo.GetText(1, 1), "*first");
  EXPECT_EQ(Back(memo, 1), kStar);
  EXPECT_EQ(memo.GetText(2, 3), "0002");
  EXPECT_EQ(memo.GetText(3, 1), "");
  EXPECT_EQ(memo.GetText(3, 2), "20240305");
  EXPECT_EQ(memo.GetText(3, 3), "0003");
  EXPECT_EQ(memo.GetText(52, 3), "0052");
  // a date without readings: 50 blank rows from 0001
  EXPECT_EQ(History_List_Fill(memo, list, "1001", "20240306"), 50);
  EXPECT_EQ(memo.GetText(1, 1), "");
  EXPECT_EQ(memo.GetText(1, 3), "0001");
  // The same grid is filled again, so the colour of the earlier marker line has to be cleared as
  // well.
  EXPECT_NE(Back(memo, 1), kStar);
}

class OpinionPrintTest : public HistoryListsTest {
 public:
  // The memo grid leaves row 2 empty between its two texts, and the listing holds a single line,
  // so the prints show how gaps and short lists are handled.
  void SetUp() override {
    HistoryListsTest::SetUp();
    patient_.chartNo = "1001";
    patient_.name = "홍길동";
    patient_.visitDate = "20240305";
    patient_.status = "44.3 ♂";
    patient_.age = "44.3";
    patient_.regNo = "8001011234567";
    patient_.addr1 = "서울시 중구";
    patient_.addr2 = "1-2";
    memo_.SetText(1, 1, "*first");
    memo_.SetText(3, 1, "second");
    list_.SetText(1, 1, "20240305");
    list_.SetText(1, 2, "*first");
  }
  OpinionPatient patient_;
  Spread memo_{10, 3}, list_{5, 5};
  Dialog_Script script_;
  Print_Recorder printer_;
};

TEST_F(OpinionPrintTest, TemplateAndListingPrints) {
  // declined: nothing
  script_.Answer(vbCancel);
  EXPECT_FALSE(Opinion_Print(memo_, list_, patient_));
  EXPECT_EQ(script_.Messages().last(), "소견서를 출력할까요?");
  EXPECT_TRUE(printer_.Jobs().empty());

  // without the template: the listing prints once it passes six rows
  script_.Answer(vbOK);
  EXPECT_TRUE(Opinion_Print(memo_, list_, patient_));
  ASSERT_EQ(printer_.Jobs().size(), 1u);
  QStringList texts;
  // All printed pieces are joined into one string, since the listing's lines are searched for as
  // parts.
  for (const PrintStep& s : printer_.Jobs()[0].doc.Texts()) texts << s.text;
  const QString all = texts.join("|");
  EXPECT_TRUE(all.contains("  소견일자 : 2024-03-05")) << all.toStdString();
  EXPECT_TRUE(all.contains("  챠트번호 : 1001")) << all.toStdString();
  EXPECT_TRUE(all.contains("  주    소 : 서울시 중구 1-2")) << all.toStdString();
  // a listing of six rows or fewer prints nothing
  Spread none(5, 5);
  script_.Answer(vbOK);
  EXPECT_FALSE(Opinion_Print(memo_, none, patient_));
  EXPECT_EQ(printer_.Jobs().size(), 1u);

  // with the template: its cells filled from the memo grid
  Spread tpl(40, 8);
  tpl.SetText(1, 2, "소 견 서");
  tpl.SetText(8, 2, "template text");
  // The presence of this file alone switches from the listing to the template; the later print
  // succeeds even with the empty list.
  ASSERT_TRUE(tpl.SaveToFile("c:\\qel\\pdprint.ss2"));
  script_.Answer(vbOK);
  EXPECT_TRUE(Opinion_Print(memo_, none, patient_));
  ASSERT_EQ(printer_.Jobs().size(), 2u);
  texts.clear();
  // Trimmed, because the checks below compare whole pieces and not parts.
  for (const PrintStep& s : printer_.Jobs()[1].doc.Texts()) texts << s.text.trimmed();
  EXPECT_FALSE(texts.contains("소 견 서"));  // rows 1 to 32 emptied first
  // Values are reshaped for the template: age 44.3 prints as 44 with its unit, the resident number
  // gets its dash, and the date is written with dots.
  for (const char* t : {"1001", "홍길동", "남", "44세", "800101-1234567", "판독일자 2024.03.05", "*first", "second"})
    EXPECT_TRUE(texts.contains(QString(t))) << t << " in " << texts.join("|").toStdString();
}

// The chart number is taken from column 3 without dash and outer blanks; an empty cell gives an
// empty string, which the double-click treats as nothing to open.
TEST(FamilyList, RowChartNumbers) {
  Spread g(5, 8);
  g.SetText(1, 3, "123456-7890");
  g.SetText(2, 3, " 12345 ");
  g.SetText(3, 3, "");
  EXPECT_EQ(Family_RowChartNo(g, 1), "1234567890");
  EXPECT_EQ(Family_RowChartNo(g, 2), "12345");
  EXPECT_EQ(Family_RowChartNo(g, 3), "");
}

// In the chart window: the family list's double-click opens the relative; the reading list's header
// right-click asks for the letter, a data row does not; the visit's past history fills ChtSp(1).
class HistoryWindowTest : public ChartTest {};

TEST_F(HistoryWindowTest, FamilyDoubleClickAndReadingRightClick) {
  DurInstalled(true);
  frmchart& w = Open();
  ASSERT_FALSE(w.Unloaded());
  Spread& family = *w.ChtLabSp[0];
  family.SetMaxRows(3);
  family.SetText(1, 3, "123456-7890");
  family.SetText(2, 3, "");
  // Remembers how many dialogs the opening has shown, so the later loop looks only at new ones.
  const int shown = int(script_->Shown().size());
  // Click positions name the column before the row, the reverse of SetText: 3, 2 is the cell in
  // row 2 that was left empty.
  ChtLabSp_DblClick(w, 0, 3, 2);  // an empty row does nothing
  EXPECT_EQ(Trim(w.ChtMask[0]->Text()), "");
  // Sent as a signal, so it also proves that the grid is connected to its handler.
  emit family.DblClick(3, 1);
  EXPECT_EQ(Trim(w.ChtMask[0]->Text()), "1234567890");

  w.ChtMask[0]->SetText("1001");
  w.Text1->setText("홍길동");
  Print_Recorder printer;
  emit w.BangListSpread->RightClick(0, 1, 1, 0, 0);
  for (size_t i = size_t(shown); i < script_->Shown().size(); ++i)
    EXPECT_NE(script_->Shown()[i].text, "소견서를 출력할까요?");
  script_->Answer(vbCancel);
  // Row 0 is the header; the same click on row 1 above must not have asked.
  emit w.BangListSpread->RightClick(0, 1, 0, 0, 0);
  EXPECT_EQ(script_->Shown().back().text, "소견서를 출력할까요?");
  EXPECT_TRUE(printer.Jobs().empty());
}

TEST_F(HistoryWindowTest, AnOpenedVisitShowsItsHistoryAndHandsOnTheCounters) {
  DurInstalled(true);
  Settings({{233, "YES"}});
  frmchart& w = Open();
  ASSERT_FALSE(w.Unloaded());
  Clear_Person();
  Rec_Person.code = "100";
  Rec_Person.Nm = "홍길동";
  Rec_Person.Id = "1801013234567";
  Rec_Person.gb[1] = 1;
  ASSERT_EQ(Save_Data(17, "100", "C:\\QEL\\DB\\PERSON.mdb", 1), 0);
  for (const QString& db : {Db_Past, Db_Diagnose}) {
    auto c = Database::Open(db + ".mdb", Database::Create);
    ASSERT_TRUE(c);
    // The table is created only where it is missing, as the window is already open at this point.
    if (!c->TableExists("history"))
      ASSERT_TRUE(c->Exec("CREATE TABLE history (Key TEXT, code TEXT, YMD TEXT, No TEXT, Nae TEXT, tn1 INTEGER DEFAULT 0)"));
    ASSERT_TRUE(c->Exec("INSERT INTO history (Key, code, YMD, No, Nae) VALUES ('k1', '100', '20080315', '0001', '*천식')"));
    ASSERT_TRUE(c->Exec("INSERT INTO history (Key, code, YMD, No, Nae) VALUES ('k2', '100', '20261217', '0001', '두통')"));
  }
  // The order is that of a user at the desk: focus, chart number, visit date, then Return in the
  // chart field, which loads the visit.
  w.ChtMask_GotFocus(0);
  w.ChtMask[0]->SetText("100");
  w.ChtMask[1]->SetText("20261217");
  w.ChtMask_KeyDown(0, vbKeyReturn);
  // A wrong name means that the visit did not open, and the grid checks below would have no
  // meaning.
  ASSERT_EQ(Trim(w.Text1->text()), "홍길동");
  const Spread& past = *w.ChtSp[ChtGrid::History];
  EXPECT_EQ(past.GetText(1, 1), "*2008-03-15:천식");
  EXPECT_EQ(past.Format(1, 1).backColor, kStar);
  EXPECT_EQ(past.GetText(2, 1), "2026-12-17:두통");
  EXPECT_EQ(past.GetText(3, 3), "0002");
  // One entry on the visit date and ten blank rows end at 0011, and the fill's return value is
  // handed to the save object.
  EXPECT_EQ(w.Save->SymptomNo_Next, 11);

  History_List_Load(w);
  EXPECT_EQ(w.BangListSpread->GetText(1, 1), "20261217");
  EXPECT_EQ(w.ChtSp[ChtGrid::Notes]->GetText(1, 1), "두통");
  EXPECT_EQ(w.ChtSp[ChtGrid::Notes]->GetText(2, 3), "0002");
  // One note on the date and 50 blank rows end at 51, by the same rule as for the past history.
  EXPECT_EQ(w.Save->NoteNo_Next, 51);
}

}  // namespace
}  // namespace qel::test
