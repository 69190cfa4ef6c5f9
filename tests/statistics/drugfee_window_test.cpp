// The drug and fee window: its frame and options, the fee master by class, the stock list, the
// registered items, the usage-code conversion (rules and the run in place) and the DUR preparation.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <memory>

#include "core/dur_refs.h"
#include "core/ini_files.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "platform/db/database.h"
#include "platform/print/page_printer.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/vb_keys.h"
#include "platform/win/path_local.h"
#include "statistics/drugfee/dur_prep.h"
#include "statistics/drugfee/frm_tbl2.h"
#include "statistics/drugfee/item_lists.h"
#include "statistics/drugfee/medi_list.h"
#include "statistics/drugfee/slip_convert.h"
#include "statistics/drugfee/stock_list.h"
#include "statistics/drugfee/tbl2_lists.h"
#include "statistics/frame/tbl_margins.h"
#include "statistics/frame/tbl_setup.h"
#include "tests/support/db_rows.h"
#include "tests/support/temp_root.h"

namespace qel::test {
namespace drugfee_window_test {

QString Db(const QString& path) { return path.endsWith(".mdb", Qt::CaseInsensitive) ? path : path + ".mdb"; }

// Shared fixture for both the plain tests and the Conversion tests. Google Test builds a new
// fixture object per test, so root_ exists before SetUp runs and is destroyed only after the test
// is over. The setup is therefore loaded with the temporary root already in place.
class DrugFee : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here keeps the test body from running, so no test works with settings that
    // were not loaded.
    ASSERT_TRUE(Tbl_Setup_Load(0));
  }
  // A fee master of its own, rows given as column maps.
  void Fees(const std::vector<QVariantMap>& rows) {
    // The path is kept without its extension because Db_Medi holds it that way. ".mdb" is added
    // wherever the file itself is named, as in the message that FeeListThatFindsNothingSaysSo
    // expects.
    const QString medi = "c:\\qel\\db\\feelist";
    {
      // The inner block ends the life of db before Insert_Row works on the same file by its path.
      auto db = Database::Open(medi + ".mdb", Database::Create);
      ASSERT_TRUE(db);
      // "collate rtrim" lets comparisons of code ignore trailing blanks. A column that a row map
      // does not name stays null, so the tests can leave out what they do not look at. A failing
      // ASSERT in this helper leaves only the helper; the calling test goes on.
      ASSERT_TRUE(db->Exec("create table medi (code text collate rtrim, jk5 text, nmk5 text, nme5 text, ycode5 text, "
                           "price15 real, price25 real, price35 real, price45 real, price55 real, Unit text, br1 integer, "
                           "br2 integer, br3 integer, br4 integer, br5 integer, tn1 integer, sungbun5 text, "
                           "durage5 integer, duragesw5 integer)"));
    }
    for (const QVariantMap& r : rows) Insert_Row(medi + ".mdb", "medi", r);
    // Set last, once the file is filled. Tests that do not call Fees() work with the master that
    // is in place after SetUp, which is where names such as that of KK010 come from.
    Db_Medi = medi;
  }
  TempRoot root_{true};
};

// ---- the fixed lists ------------------------------------------------------------------------------

TEST_F(DrugFee, ListItemsStandForTheirPositions) {
  // The number in a label is not the value stored: in list 3 value 5 reads "07.협약재료대". The "99"
  // entry is the last position but stands for 0, so its own position has no text. List 0 has 54
  // entries, so "99" sits at 53, value 0 gives its text and value 53 gives an empty one.
  struct Case {
    int list, value;
    const char* text;
  } cases[] = {{0, 12, "12.내복약"}, {0, 0, "99.구분없음"}, {0, 52, "52.자보,산재 기타"}, {0, 53, ""},
               {3, 5, "07.협약재료대"}, {3, 6, "08.일반재료대"}, {3, 7, ""}, {4, 2, "02.습관성약"}, {1, 40, ""}};
  for (const Case& c : cases) EXPECT_EQ(Tbl2_ClassText(c.list, c.value), QString::fromUtf8(c.text)) << c.list << " " << c.value;
  // The way back, from list position to stored value: position 5 is value 5, while the closing
  // "99" position 7 becomes 0.
  EXPECT_EQ(Tbl2_ClassValue(3, 5), 5);
  EXPECT_EQ(Tbl2_ClassValue(3, 7), 0);  // "99.구분없음"
  EXPECT_EQ(Tbl2_ClassList(0).size(), 54);
  EXPECT_EQ(Tbl2_ClassList(1).size(), 41);
  // "55.치과" is 26 counted after "ALL"
  EXPECT_EQ(Tbl2_CodeList(1).indexOf("55.치과") - 1, 26);
  EXPECT_EQ(Tbl2_CodeList(3).size(), 19);
  EXPECT_EQ(Tbl2_CodeList(5).last(), "27.면제입원원외");
  EXPECT_EQ(Tbl2_InsuranceKinds().first(), "All");
  // Each triple is tab, result tab, margin slot. Tab 1 takes a run of slots, one per result tab,
  // so its third result tab gives 12 + 2 = 14 and the tabs after it go on from 15. The window test
  // relies on the same numbering when it finds slot 13 behind tab 1, result tab 1.
  const int margins[][3] = {{0, 0, 11}, {1, 0, 12}, {1, 2, 14}, {2, 0, 15}, {3, 0, 16}, {4, 0, 17}, {5, 1, 18}};
  for (const auto& s : margins) EXPECT_EQ(Tbl2_MarginSlot(s[0], s[1]), s[2]);
}

// ---- fee master by class ------------------------------------------------------------------------------

std::array<std::vector<bool>, 5> AllChecked() {
  // One flag per list entry, with entry 0 meaning "all". With only that flag set a list adds no
  // condition, which is why a query from this state has no where clause.
  std::array<std::vector<bool>, 5> c;
  for (int n = 0; n < 5; ++n) {
    c[size_t(n)].assign(size_t(Tbl2_ClassList(n).size()), false);
    c[size_t(n)][0] = true;
  }
  return c;
}

TEST_F(DrugFee, ClassQueryJoinsEachListsValuesAndTheListsByAnd) {
  auto c = AllChecked();
  // "All" is cleared before single entries are set, the same state the window's lists keep.
  // Entries of one list are joined by "or", the lists by "and", and the second argument adds tn1 =
  // 1. Values are bound in list order: 12 and 13 from list 0, then 1 from list 3.
  c[0][0] = false;
  c[0][12] = c[0][13] = true;
  c[3][0] = false;
  c[3][1] = true;
  MediListQuery q = Medi_List_Query(c, true);
  EXPECT_TRUE(q.run);
  EXPECT_EQ(q.sql, "select * from medi where (br1 = ? or br1 = ?) and (br4 = ?) and tn1 = 1 order by code asc");
  EXPECT_EQ(q.args, (QVariantList{12, 13, 1}));
  // "99.구분없음" stands for 0
  c[3][1] = false;
  c[3][7] = true;
  EXPECT_EQ(Medi_List_Query(c, false).args, (QVariantList{12, 13, 0}));
  // nothing of the first list: no search at all
  auto none = AllChecked();
  // An empty first list differs from one with "all" set: "all" drops the condition, while no flag
  // at all leaves run false, and the caller must check that before using the SQL.
  none[0][0] = false;
  EXPECT_FALSE(Medi_List_Query(none, true).run);
  EXPECT_EQ(Medi_List_Query(AllChecked(), false).sql, "select * from medi order by code asc");
}

TEST_F(DrugFee, FeeGridListsTheMatchingRowsWithTheirClassTexts) {
  // The rows are given out of code order, so A1 in row 1 proves the sorting. A1 has br4 0 and B2
  // has br4 5 to cover both the "99" text and a label whose number differs from its value. C3
  // leaves jk5 and br4 null.
  Fees({{{"code", "B2"}, {"jk5", "20260101"}, {"nmk5", "나약"}, {"price15", 120.5}, {"br1", 12}, {"br4", 5}, {"tn1", 1}},
        {{"code", "A1"}, {"jk5", "20250301"}, {"nmk5", "가약"}, {"br1", 13}, {"br4", 0}, {"tn1", 1}},
        {{"code", "C3"}, {"nmk5", "다수가"}, {"br1", 24}, {"tn1", 0}}});
  Spread g;
  Medi_List_Layout(g);
  auto c = AllChecked();
  ASSERT_TRUE(Medi_List_Fill(g, Medi_List_Query(c, false)));
  ASSERT_EQ(g.MaxRows(), 3);
  EXPECT_EQ(g.GetText(1, 1), "A1");
  EXPECT_EQ(g.GetText(1, 2), "2025-03-01");
  EXPECT_EQ(g.GetText(1, 15), "99.구분없음");
  EXPECT_EQ(g.GetText(2, 6), "120.5");
  EXPECT_EQ(g.GetText(2, 12), "12.내복약");
  EXPECT_EQ(g.GetText(2, 15), "07.협약재료대");
  // the clinic's own codes of the two drug classes
  c[0][0] = false;
  c[0][12] = c[0][13] = true;
  // The same grid is filled again, and its rows are replaced, not added to: A1 (br1 13) and B2
  // (br1 12) remain, and C3 drops out by class and by tn1 0.
  ASSERT_TRUE(Medi_List_Fill(g, Medi_List_Query(c, true)));
  EXPECT_EQ(g.MaxRows(), 2);
  // nothing found: no rows at all
  c[0][13] = false;
  // Now class 30 is the only one left, and no row has it. The fill still returns true: an empty
  // result is a success, and false is kept for a master that cannot be read.
  c[0][30] = true;
  c[0][12] = false;
  ASSERT_TRUE(Medi_List_Fill(g, Medi_List_Query(c, true)));
  EXPECT_EQ(g.MaxRows(), 0);
}

// "열  기" that lists nothing says what it found nothing of ("자기수가", on by default, names the clinic's
// own codes); a master that cannot be read is named instead of an empty list.
TEST_F(DrugFee, FeeListThatFindsNothingSaysSo) {
  // Declared before the window, so it is there for dialogs raised during construction and outlives
  // the window, since locals are destroyed in reverse order.
  Dialog_Script script;
  FrmTbl2 w;
  w.Form_Activate();
  // The master is switched after the window was built and activated, so the search has to take
  // Db_Medi at the moment of the click. The only fee has tn1 0, which the checked "자기수가" box
  // filters out.
  Fees({{{"code", "C3"}, {"nmk5", "다수가"}, {"br1", 24}, {"tn1", 0}}});
  w.TabTbl->setCurrentIndex(0);
  ASSERT_TRUE(w.Check2->isChecked());
  QTest::mouseClick(w.Cmdmain[3], Qt::LeftButton);
  EXPECT_EQ(w.Sptbl[0]->MaxRows(), 0);
  // Exactly one message also proves that building and activating the window told nothing.
  ASSERT_EQ(script.Messages().size(), 1);
  EXPECT_TRUE(script.Messages().last().contains("자기수가")) << script.Messages().last().toStdString();
  // Without the tn1 condition C3 is found, and a search that lists something leaves the message
  // count at 1.
  w.Check2->click();
  QTest::mouseClick(w.Cmdmain[3], Qt::LeftButton);
  EXPECT_EQ(w.Sptbl[0]->MaxRows(), 1);
  EXPECT_EQ(script.Messages().size(), 1);
  // Checking an entry also unchecks "all" through the list's own handler, so the query asks for
  // br1 12 while C3 has 24. Check2 is off by now, hence the text speaks of the class and not of
  // the clinic's own codes.
  w.SList[0]->item(12)->setCheckState(Qt::Checked);  // only "12.내복약"
  QTest::mouseClick(w.Cmdmain[3], Qt::LeftButton);
  EXPECT_EQ(script.Messages().last(), "선택한 분류에 해당하는 약품,수가가 없습니다.");
  // A failed read must not look like an empty result. The class filter from the step before would
  // find nothing anyway, so only the message text tells the two cases apart.
  Db_MakeUnreadable(Db_Medi + ".mdb", true);
  QTest::mouseClick(w.Cmdmain[3], Qt::LeftButton);
  EXPECT_EQ(script.Messages().last(), "수가 자료를 읽을 수 없습니다.\n" + Db_Medi + ".mdb");
}

// ---- stock --------------------------------------------------------------------------------------

TEST_F(DrugFee, StockListSumsPerDrugAndSupplier) {
  const QString stock = "c:\\qel\\db\\stock_t";
  {
    auto db = Database::Open(stock + ".mdb", Database::Create);
    ASSERT_TRUE(db->Exec("create table stocklist (mcode text, hcode text, cnt real, hal real, muse real, ause real)"));
    ASSERT_TRUE(db->Exec("create table stockhead (code text collate rtrim, Nm text, ant text, tel text)"));
    ASSERT_TRUE(db->Exec("insert into stockhead values ('S1', '가제약', '김담당', '02-1234')"));
    // Rows are summed per pair of mcode and hcode. For AA154 from S1 the intake is cnt plus hal,
    // 100 + 10 + 5 = 115, the use is muse plus ause, 20 + 1 = 21, and 94 is left. ZZ999 has 1 in
    // and 4 out, giving -3. S9 has no stockhead row; its stock line must still be listed, with the
    // supplier left blank.
    const char* rows[] = {"('AA154', 'S1', 100, 5, 20, 1)", "('AA154', 'S1', 10, 0, 0, 0)", "('AA154', 'S9', 3, 0, 0, 0)",
                          "('ZZ999', 'S1', 1, 0, 4, 0)", "('', 'S1', 50, 0, 0, 0)"};
    for (const char* r : rows) ASSERT_TRUE(db->Exec(QString("insert into stocklist values ") + r));
  }
  Setup_Ary(35) = stock;
  Spread g;
  Stock_List_Layout(g);
  ASSERT_TRUE(Stock_List_Search(g));
  ASSERT_EQ(g.MaxRows(), 3);  // the empty code is left out; two suppliers give two rows
  EXPECT_EQ(g.GetText(1, 1), "AA154");
  EXPECT_EQ(g.GetText(1, 2), "Initial consultation (clinic)");
  EXPECT_EQ(g.GetText(1, 3), "115");
  EXPECT_EQ(g.GetText(1, 4), "21");
  EXPECT_EQ(g.GetText(1, 5), "94");
  EXPECT_EQ(g.GetText(1, 6), "가제약");
  EXPECT_EQ(g.GetText(1, 8), "02-1234");
  EXPECT_EQ(g.GetText(2, 6), "");  // supplier unknown
  EXPECT_EQ(g.GetText(3, 2), "");  // drug unknown
  EXPECT_EQ(g.GetText(3, 5), "-3");
  // a negative stock is marked; the others are not
  EXPECT_EQ(g.Format(3, 5).foreColor, vbRed);
  EXPECT_EQ(g.Format(1, 5).foreColor, vbBlack);
  // A search that fails returns false and also empties the grid, so the three rows of the search
  // before do not stay on show as if they were current.
  Setup_Ary(35) = "";
  EXPECT_FALSE(Stock_List_Search(g));
  EXPECT_EQ(g.MaxRows(), 0);
}

// ---- registered items ---------------------------------------------------------------------------

TEST_F(DrugFee, RoutinesShowTitleDiagnosesSymptomsAndLinesUpToTheFirstEmptyCode) {
  const QString setpre = "c:\\qel\\db\\setpre_t";
  {
    auto db = Database::Open(setpre + ".mdb", Database::Create);
    QStringList cols{"Key text", "defday text"};
    for (int n = 1; n <= 30; ++n)
      for (const char* f : {"code", "nm", "yb"}) cols << QString("%1%2 text").arg(f).arg(n);
    // The table is wide: one row per routine with 30 numbered groups of columns, as in the order
    // pages. Diagnoses and symptoms lie in tables of their own and are tied to the routine by the
    // key.
    for (int n = 1; n <= 30; ++n)
      for (const char* f : {"dos", "day", "sw"}) cols << QString("%1%2 real").arg(f).arg(n);
    ASSERT_TRUE(db->Exec("create table slip (" + cols.join(", ") + ")"));
    ASSERT_TRUE(db->Exec("create table dis (key text, code1 text, nm1 text, code2 text, nm2 text, code3 text, nm3 text, "
                         "code4 text, nm4 text, code5 text, nm5 text, code6 text, nm6 text)"));
    QStringList pre{"key text"};
    for (int n = 1; n <= 30; ++n) pre << QString("pre%1 text").arg(n);
    ASSERT_TRUE(db->Exec("create table present (" + pre.join(", ") + ")"));
  }
  // All 30 codes are filled, so no blank code ends the listing and the reader has to stop at the
  // upper bound of the columns.
  QVariantMap full{{"Key", "A감기"}, {"defday", "3"}};
  for (int n = 1; n <= 30; ++n) full[QString("code%1").arg(n)] = QString("C%1").arg(n), full[QString("dos%1").arg(n)] = 1;
  Insert_Row(setpre + ".mdb", "slip", full);
  // Blank values stand before filled ones on purpose: code3 is a single space and code4 is X4, and
  // in the diagnoses code2 is empty while code3 is K30. X4 and K30 must not be listed, because the
  // first blank ends a list even when later columns hold something.
  Insert_Row(setpre + ".mdb", "slip", {{"Key", "B위염"}, {"code1", "X1"}, {"nm1", "약1"}, {"dos1", 1.5}, {"day1", 3},
                                        {"code2", "X2"}, {"code3", " "}, {"code4", "X4"}});
  Insert_Row(setpre + ".mdb", "dis", {{"key", "B위염"}, {"code1", "K29"}, {"nm1", "위염"}, {"code2", ""}, {"code3", "K30"}});
  Insert_Row(setpre + ".mdb", "present", {{"key", "B위염"}, {"pre1", "속쓰림"}, {"pre2", ""}});
  Db_SetPre = setpre;
  // The list functions take plain pointers; own holds the grids and keeps them alive until the end
  // of the test.
  std::array<std::unique_ptr<Spread>, 5> own;
  std::array<Spread*, 5> grids{};
  for (int i = 0; i < 5; ++i) grids[size_t(i)] = (own[size_t(i)] = std::make_unique<Spread>()).get();
  Item_Lists_Layout(grids);
  Item_Lists_Search(grids);
  // the demo bundle holds past histories only (the group "*" rows are headings)
  EXPECT_GT(grids[0]->MaxRows(), 0);
  for (int i = 0; i < grids[0]->MaxRows(); ++i) EXPECT_FALSE(grids[0]->GetText(i + 1, 1).isEmpty());
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(grids[size_t(i)]->MaxRows(), 1) << i;  // a table without rows: one empty row
  Spread& r = *grids[4];
  // "A감기" gives its title and 30 lines, rows 1 to 31. "B위염" gives its title in row 32, one
  // diagnosis in 33, one symptom in 34 and two lines in 35 and 36. The order within a routine is
  // title, diagnoses, symptoms, lines.
  ASSERT_EQ(r.MaxRows(), 1 + 30 + 1 + 1 + 1 + 2);
  EXPECT_EQ(r.GetText(1, 1), "A감기");
  EXPECT_EQ(r.GetText(1, 2), "3");
  EXPECT_TRUE(r.Format(1, 1).bold);
  EXPECT_EQ(r.GetText(2, 1), "C1");  // no diagnoses, no symptoms: the lines follow the title
  EXPECT_EQ(r.GetText(31, 1), "C30");
  EXPECT_EQ(r.GetText(32, 1), "B위염");
  EXPECT_EQ(r.GetText(33, 1), "K29");  // one diagnosis: the empty second ends them
  // The back color sets diagnosis rows apart, as they share column 1 with the order codes.
  EXPECT_EQ(r.Format(33, 1).backColor, Rgb(255, 240, 255));
  EXPECT_EQ(r.GetText(34, 2), "속쓰림");
  EXPECT_EQ(r.GetText(35, 1), "X1");
  EXPECT_EQ(r.GetText(35, 3), "1.5");
  EXPECT_EQ(r.GetText(36, 1), "X2");  // the blank third code ends the lines
}

// ---- conversion rules ---------------------------------------------------------------------------

ConvPage Page(std::initializer_list<std::tuple<const char*, const char*, double, double, const char*, int>> lines) {
  ConvPage p;
  for (int n = 1; n <= 30; ++n) p.ln[size_t(n)] = {"", "", 0.0, 0.0, "", 0, 0};
  int n = 1;
  for (const auto& [code, nm, dos, day, yb, sw] : lines) p.ln[size_t(n++)] = {code, nm, dos, day, yb, sw, 0};
  return p;
}

void Rule(Spread& g, int r, std::initializer_list<std::pair<int, const char*>> cells) {
  // The grid only grows, and only the named cells are written. A test that reuses a rule row must
  // therefore overwrite or clear what the rule before left there. Columns 1 to 6 hold the criteria
  // code, name, dose, days, yb and sw, columns 7 to 12 the new values in the same order, and
  // column 14 a code that has to be on the page.
  if (g.MaxRows() < r) g.SetMaxRows(r);
  for (const auto& [c, t] : cells) g.SetText(r, c, QString::fromUtf8(t));
}

TEST_F(DrugFee, RuleMatchesEveryCriterionGivenAndTheConditionOnThePage) {
  const ConvPage p = Page({{"a100 ", "Tylenol", 1, 3, "tid", 1}, {"B200", "약", 0.5, 7, "bid", 0}, {"Z9", "", 2, 2, "", 0}});
  Spread g;
  Conv_Grid_Layout(g);
  struct Case {
    std::initializer_list<std::pair<int, const char*>> cells;
    int line;
    bool match;
  };
  const Case cases[] = {
      {{{1, "A100"}}, 1, true},                     // code without case or blanks
      {{{2, "tylenol"}, {4, "3"}}, 1, true},         // name and days together
      {{{3, "0.5"}}, 2, true},
      {{{3, "0.5abc"}}, 2, true},                   // the leading number
      {{{4, "2"}}, 1, false},
      {{{5, "TID"}}, 1, true},
      {{{6, "0"}}, 1, true},                        // any text asks for a set check flag
      {{{6, "x"}}, 2, false},
      {{{12, "1"}}, 1, false},                      // no criterion: never
      {{{1, "A100"}, {14, "z9"}}, 1, true},         // condition held by another line of the page
      {{{1, "A100"}, {14, "Q1"}}, 1, false},
      {{{3, "0"}}, 5, true},                        // a blank line has a dose of 0
      {{{1, ""}, {2, " "}}, 5, false},
  };
  for (const Case& c : cases) {
    g.ClearRange(1, 1, 1, Conv_Cols, true);
    Rule(g, 1, c.cells);
    EXPECT_EQ(Conv_Rule_Match(g, 1, p, c.line), c.match) << c.cells.begin()->second << " line " << c.line;
  }
  // a null field fails its criterion
  ConvPage nulls = p;
  nulls.ln[1].dos = QVariant();
  g.ClearRange(1, 1, 1, Conv_Cols, true);
  Rule(g, 1, {{3, "1"}});
  EXPECT_FALSE(Conv_Rule_Match(g, 1, nulls, 1));
}

// A month's chart database with order pages: (date, chart no, gb4, lines).
class Conversion : public DrugFee {
 protected:
  // Creates the chart database of one month. Months that a test does not create have no database,
  // which is how February 2028 goes missing in the period test.
  void Month(const QString& yymm) { ASSERT_TRUE(Schema_Create(SchemaFamily::Chart, Tbl_DbChartPrefix + yymm)); }
  void PageRow(const QString& yymm, const QString& ymd, const QString& chart, int gb4,
               std::initializer_list<std::pair<const char*, const char*>> codes) {
    // The key is date, chart number and a fixed suffix, so a patient can have one page per day
    // here. Dose 1, 3 days and flag 0 are given to all lines; later checks for "3.0" rely on that
    // to show an untouched line.
    QVariantMap row{{"Key", ymd + chart + "^1"}, {"code", chart}, {"YMD", ymd}, {"gb1", 1}, {"gb4", gb4}};
    int n = 1;
    for (const auto& [code, nm] : codes) {
      row[QString("code%1").arg(n)] = code;
      row[QString("nm%1").arg(n)] = QString::fromUtf8(nm);
      row[QString("dos%1").arg(n)] = 1;
      row[QString("day%1").arg(n)] = 3;
      row[QString("sw%1").arg(n)] = 0;
      ++n;
    }
    Insert_Row(Tbl_DbChartPrefix + yymm + ".mdb", "slip", row);
  }
  QString Line(const QString& yymm, const QString& chart, const QString& ymd, int n, const char* field = "code") {
    // Opens the month's file anew on each call, so the tests compare what was stored and not what
    // the conversion held in memory. trim() turns numbers into text, which is why a real column
    // reads "2.0" while the integer bun reads "16". Column name and number are put into the SQL
    // text; chart number and date are bound.
    auto db = Database::Open(Tbl_DbChartPrefix + yymm + ".mdb", Database::ReadOnly);
    return db->Scalar(QString("select trim(%1%2) from slip where code = ? and YMD = ?").arg(field).arg(n), {chart, ymd})
        .toString();
  }
  static TblPeriod Period(const char* from, const char* to) {
    // Cuts both yyyymmdd texts into year, month and day: "20280120" becomes "2028", "01", "20".
    const QString f = from, t = to;
    return {f.mid(0, 4), f.mid(4, 2), f.mid(6, 2), t.mid(0, 4), t.mid(4, 2), t.mid(6, 2)};
  }
};

TEST_F(Conversion, NewCodeTakesNameAndClassOfTheMasterWithOrWithoutItsMarker) {
  Month("2601");
  PageRow("2601", "20260105", "1001", 1, {{"OLD1", "옛약"}, {"OLD2", "둘"}, {"OLD3", "셋"}});
  Spread g;
  Conv_Grid_Layout(g);
  // The new code is stored in capitals with its marker, but name and bun are looked up under
  // KK010, so the line becomes "KK010+" with that code's name and 16.
  Rule(g, 1, {{1, "old1"}, {7, "kk010+"}});           // the master holds KK010 without the marker
  Rule(g, 2, {{1, "OLD2"}, {7, "NOPE1"}});            // unknown: name stays, class 0
  // AA154 is in the master, yet a name given in column 8 goes before the master's name. The blanks
  // around "bid" are cut before it is stored.
  Rule(g, 3, {{1, "OLD3"}, {7, "AA154"}, {8, "새 이름"}, {9, "2"}, {11, " bid "}, {12, "1"}});
  const ConvResult res = Slip_Convert(g, Period("20260101", "20260131"), {});
  EXPECT_TRUE(res.ran);
  EXPECT_TRUE(res.failedMonths.isEmpty());
  EXPECT_EQ(Line("2601", "1001", "20260105", 1), "KK010+");
  EXPECT_EQ(Line("2601", "1001", "20260105", 1, "nm"), "피하,근육내주사");
  EXPECT_EQ(Line("2601", "1001", "20260105", 1, "bun"), "16");
  EXPECT_EQ(Line("2601", "1001", "20260105", 2), "NOPE1");
  EXPECT_EQ(Line("2601", "1001", "20260105", 2, "nm"), "둘");
  EXPECT_EQ(Line("2601", "1001", "20260105", 2, "bun"), "0");
  EXPECT_EQ(Line("2601", "1001", "20260105", 3, "nm"), "새 이름");
  EXPECT_EQ(Line("2601", "1001", "20260105", 3, "dos"), "2.0");
  EXPECT_EQ(Line("2601", "1001", "20260105", 3, "yb"), "bid");
  EXPECT_EQ(Line("2601", "1001", "20260105", 3, "sw"), "1");
  for (int r = 1; r <= 3; ++r) EXPECT_EQ(g.GetText(r, Conv_ColCount), "1") << r;
}

TEST_F(Conversion, RulesChainInGridOrderAndCountEachMatch) {
  Month("2601");
  PageRow("2601", "20260105", "1001", 1, {{"A", "a"}});
  PageRow("2601", "20260106", "1002", 1, {{"A", "a"}});
  Spread g;
  Conv_Grid_Layout(g);
  // A later rule sees the line as the earlier one left it: A becomes B by rule 1 and C by rule 2
  // within one run, and rule 3 then finds C. With two pages each rule counts 2.
  Rule(g, 1, {{1, "A"}, {7, "B"}});
  Rule(g, 2, {{1, "B"}, {7, "C"}});
  Rule(g, 3, {{1, "C"}});  // criteria only: changes nothing, counts
  Slip_Convert(g, Period("20260101", "20260131"), {});
  EXPECT_EQ(Line("2601", "1001", "20260105", 1), "C");
  EXPECT_EQ(g.GetText(1, Conv_ColCount), "2");
  EXPECT_EQ(g.GetText(3, Conv_ColCount), "2");
  // the other order: A becomes B only
  Spread h;
  Conv_Grid_Layout(h);
  // The lines hold C after the first run. Rule 1 looks for D and finds none, then rule 2 turns C
  // into D. Rule 1 is not tried again on the line, so the result stays D and not E, and a rule
  // without a match shows a blank count instead of "0".
  Rule(h, 1, {{1, "D"}, {7, "E"}});
  Rule(h, 2, {{1, "C"}, {7, "D"}});
  Slip_Convert(h, Period("20260101", "20260131"), {});
  EXPECT_EQ(Line("2601", "1002", "20260106", 1), "D");
  EXPECT_EQ(h.GetText(1, Conv_ColCount), "");
}

TEST_F(Conversion, PeriodDaysFiltersAndAMonthWithoutDatabase) {
  Month("2801");
  Month("2803");  // February has no database
  // The pages lie on both sides of each limit: the 19th and 20th of January, the 10th and 11th of
  // March. Both end days belong to the period.
  PageRow("2801", "20280119", "1001", 1, {{"A", ""}});
  PageRow("2801", "20280120", "1001", 1, {{"A", ""}});
  PageRow("2801", "20280131", "1002", 26, {{"A", ""}});
  PageRow("2803", "20280310", "1001", 26, {{"A", ""}});
  PageRow("2803", "20280311", "1001", 1, {{"A", ""}});
  const TblPeriod p = Period("20280120", "20280310");
  // The list comes from the period alone, so February is named although it has no database. Only
  // the first month takes the start day and only the last takes the end day; a month between runs
  // to "31" even when it is shorter, which as an upper limit still covers all its days.
  EXPECT_EQ(Conv_Months(p, nullptr), (QStringList{"202801", "202802", "202803"}));
  EXPECT_EQ(Conv_Month_Days(p, "202801").first, "20");
  EXPECT_EQ(Conv_Month_Days(p, "202802").last, "31");
  EXPECT_EQ(Conv_Month_Days(p, "202803").last, "10");
  Spread g;
  Conv_Grid_Layout(g);
  Rule(g, 1, {{1, "A"}, {7, "B"}});
  ConvResult res = Slip_Convert(g, p, {});
  // A month without a database is passed over and is not a failed month; the failed list is for
  // months whose run could not be completed.
  EXPECT_TRUE(res.failedMonths.isEmpty());
  EXPECT_EQ(Line("2801", "1001", "20280119", 1), "A");
  EXPECT_EQ(Line("2801", "1001", "20280120", 1), "B");
  EXPECT_EQ(Line("2803", "1001", "20280310", 1), "B");
  EXPECT_EQ(Line("2803", "1001", "20280311", 1), "A");
  // Three pages were changed: January 20th, January 31st and March 10th.
  EXPECT_EQ(g.GetText(1, Conv_ColCount), "3");
  // chart number and department: "55.치과" filters gb4 = 26
  Rule(g, 1, {{1, "B"}, {7, "C"}});
  ConvFilter f;
  // The fourth entry of gb filters gb4. Of the three lines now holding B, the two on pages with
  // gb4 26 become C, and the page of January 20th with gb4 1 keeps B.
  f.gb[3] = 26;
  Slip_Convert(g, p, f);
  EXPECT_EQ(Line("2801", "1002", "20280131", 1), "C");
  EXPECT_EQ(Line("2801", "1001", "20280120", 1), "B");
  f.chartNo = "1001";
  Rule(g, 1, {{1, "C"}, {7, "D"}});
  Slip_Convert(g, p, f);
  EXPECT_EQ(g.GetText(1, Conv_ColCount), "1");  // 1001's page of gb4 26 in March; 1002 is another patient
  EXPECT_EQ(Line("2803", "1001", "20280310", 1), "D");
  EXPECT_EQ(Line("2801", "1002", "20280131", 1), "C");
  // reversed periods: nothing runs
  bool err = false;
  // The flag tells a reversed period from one that simply gives no months; a caller that does not
  // need it may pass null, as above.
  EXPECT_TRUE(Conv_Months(Period("20280310", "20280120"), &err).isEmpty());
  EXPECT_TRUE(err);
  EXPECT_FALSE(Slip_Convert(g, Period("20290101", "20281231"), {}).ran);
  // the claim folder's copies are not touched
  EXPECT_FALSE(QFile::exists(Path_Local(Trim(Setup_Ary(43)) + "\\ch2801.mdb")));
}

TEST_F(Conversion, ALineThatDoesNotFitRollsBackAloneAndALockedMonthStaysWhole) {
  Month("2601");
  Month("2602");
  PageRow("2601", "20260105", "1001", 1, {{"A", "가"}, {"Q", "나"}});
  PageRow("2602", "20260205", "1001", 1, {{"A", "가"}});
  Spread g;
  Conv_Grid_Layout(g);
  Rule(g, 1, {{1, "A"}, {8, "아주아주아주아주아주아주아주긴이름"}});  // 34 bytes, no new code: not cut
  Rule(g, 2, {{1, "Q"}, {7, "CODE_LONGER_THAN_TEN"}});
  // Aims at the same line as rule 1. It can match only if the failed change of rule 1 was taken
  // back completely and the line still holds code A.
  Rule(g, 3, {{1, "A"}, {10, "9"}});
  {
    // holder keeps February blocked for as long as it lives. The inner block has to end before the
    // checks below, because Line() opens that same file to prove it was left unchanged.
    auto holder = Db_MakeUnreadable(Tbl_DbChartPrefix + "2602.mdb", false);
    const ConvResult res = Slip_Convert(g, Period("20260101", "20260228"), {});
    // Failed months are named in the four-digit form of the database name, unlike the six-digit
    // months that Conv_Months returns.
    EXPECT_EQ(res.failedMonths, QStringList{"2602"});
  }
  EXPECT_EQ(Line("2601", "1001", "20260105", 1, "nm"), "가");
  EXPECT_EQ(Line("2601", "1001", "20260105", 2), "Q");
  EXPECT_EQ(Line("2601", "1001", "20260105", 1, "day"), "9.0");  // the next rule still runs on the line
  EXPECT_EQ(Line("2602", "1001", "20260205", 1, "day"), "3.0");
  EXPECT_EQ(g.GetText(1, Conv_ColCount), "");  // only written lines count
  EXPECT_EQ(g.GetText(2, Conv_ColCount), "");
  EXPECT_EQ(g.GetText(3, Conv_ColCount), "1");  // February's count was taken back with it
}

// ---- DUR preparation ------------------------------------------------------------------------------

TEST_F(DrugFee, DurListsAndTrees) {
  // The reference files must go first, since creating a table that already exists would fail.
  QFile::remove(Path_Local(Dur_RefDb));
  QFile::remove(Path_Local(Sungbun_Db));
  {
    auto db = Database::Open(Dur_RefDb, Database::Create);
    ASSERT_TRUE(db->Exec("create table dur (\"금기주성분_1\" text, \"금기주성분명_1\" text, \"금기주성분_2\" text, \"금기주성분명_2\" text)"));
    // The data covers three rules for the ingredient list: 1A01 occurs twice and is listed once,
    // 2B11 is stored first but sorted second, and the row marked as unlisted is left out. Two
    // entries remain.
    ASSERT_TRUE(db->Exec("insert into dur values ('2B11', '나성분', '1A01', 'x'), ('1A01', '가성분', '2B11', 'y'), "
                         "('1A01', '가성분', '3C01', 'z'), ('미등재의약품', '', '', '')"));
    auto s = Database::Open(Sungbun_Db, Database::Create);
    ASSERT_TRUE(s->Exec("create table sungbun (code text, nm text)"));
    // Two codes begin with 1A01, and the name expected for the short code is that of the entry
    // stored first, with the blanks around it cut.
    ASSERT_TRUE(s->Exec("insert into sungbun values ('1A01ATB', ' 가성분정 '), ('1A0199', '다른것'), ('2B11', '나성분')"));
  }
  // An age code is duragesw5 followed by durage5, where the leading digit is the unit: 3 and 12
  // give "312", under 12 years; 2 and 6 give "26", under 6 months; a leading 1 means weeks. D1 and
  // D3 share one code, and D4 with zeros has no age limit, so two ages are found. Drugs are tied
  // to ingredients by the first four characters of sungbun5.
  Fees({{{"code", "D1"}, {"sungbun5", "1A01ATB"}, {"durage5", 12}, {"duragesw5", 3}},
        {{"code", "D2"}, {"sungbun5", "2B11XX"}, {"durage5", 6}, {"duragesw5", 2}},
        {{"code", "D3"}, {"sungbun5", "2B11YY"}, {"durage5", 12}, {"duragesw5", 3}},
        {{"code", "D4"}, {"sungbun5", "9Z99"}, {"durage5", 0}, {"duragesw5", 0}}});
  EXPECT_EQ(Sungbun_Name("1A01"), "가성분정");
  EXPECT_EQ(Sungbun_Name("1A0%"), "");  // a wildcard is a character like any other
  Spread ing, ages, byAge;
  ASSERT_TRUE(Dur_Ingredients_Load(ing));
  ASSERT_EQ(ing.MaxRows(), 2);
  EXPECT_EQ(ing.GetText(1, 1), "1A01");
  const auto tree = Dur_IngredientTree(ing);
  ASSERT_EQ(tree.size(), 3u);
  EXPECT_EQ(tree[0].key, "dursw0");
  EXPECT_EQ(tree[1].text, "1A01  (가성분)");
  ASSERT_TRUE(Dur_Ages_Load(ages));
  ASSERT_EQ(ages.MaxRows(), 2);
  EXPECT_EQ(ages.GetText(1, 1), "26");  // months before years
  EXPECT_EQ(ages.GetText(2, 1), "312");
  // Takes the loaded ages as its input, so Dur_Ages_Load has to run first. The rows follow the
  // order of the ages: 26 with 2B11, then 312 with 1A01 and 2B11.
  ASSERT_TRUE(Dur_AgeIngredients_Load(byAge, ages));
  ASSERT_EQ(byAge.MaxRows(), 3);
  EXPECT_EQ(byAge.GetText(1, 2), "2B11");
  EXPECT_EQ(byAge.GetText(2, 2), "1A01");
  EXPECT_EQ(byAge.GetText(2, 3), "가성분정");
  const auto ageTree = Dur_AgeTree(byAge);
  // A root, then each age followed by its ingredients: root, 26, one child, 312, two children make
  // six nodes. A parent stands before its children, and a child's key holds the number of its
  // group and its place in it, so the last one is "duragechild2_2" under "durage2".
  ASSERT_EQ(ageTree.size(), 6u);
  EXPECT_EQ(ageTree[1].text, "6개월미만");
  EXPECT_EQ(ageTree[3].text, "12세미만");
  EXPECT_EQ(ageTree[5].key, "duragechild2_2");
  EXPECT_EQ(ageTree[5].parent, "durage2");
  EXPECT_EQ(ageTree[5].selectedImage, 2);
  EXPECT_EQ(Dur_AgeText("14"), "4주미만");
}

// ---- the window ---------------------------------------------------------------------------------------

TEST_F(DrugFee, WindowOptionsDefaultsAndClosing) {
  // Without the stored options the window has to show its built-in defaults, which the first half
  // of the test checks.
  QFile::remove(Path_Local("c:\\qel\\db\\ini\\QelChart.ini"));
  {
    Dialog_Script quiet;
    FrmTbl2 w;
    for (int i = 1; i <= 2; ++i) EXPECT_TRUE(w.chkOpen[size_t(i)]->isChecked());
    for (QCheckBox* c : w.Check3) EXPECT_TRUE(c->isChecked());
    for (QCheckBox* c : w.Check4) EXPECT_TRUE(c->isChecked());
    EXPECT_FALSE(w.Chk5[0]->isChecked());
    EXPECT_FALSE(w.Chk5[1]->isChecked());
    EXPECT_EQ(w.pos(), QPoint(0, 0));
    EXPECT_EQ(w.SCombo0[3]->count(), 28);
    EXPECT_EQ(w.Sptbl4->GetText(1, 12), "0");
    // One option is switched off and one on, both against their default, so neither can pass by
    // being left at its default after the reopening.
    w.Check3[2]->setChecked(false);
    w.Chk5[1]->setChecked(true);
    // The options must be in the ini file once the window has been closed and destroyed; the
    // second window below can get them only from there.
    w.close();
  }
  EXPECT_EQ(ChartIni_Get("통계", "약품수가검색조건1_2", "?"), "0");
  EXPECT_EQ(ChartIni_Get("통계", "DUR_자기코드", "?"), "1");
  EXPECT_EQ(ChartIni_Get("통계", "약품수가Open1", "?"), "1");
  Dialog_Script quiet;
  FrmTbl2 again;
  EXPECT_FALSE(again.Check3[2]->isChecked());
  EXPECT_TRUE(again.Chk5[1]->isChecked());
}

TEST_F(DrugFee, ClassListsMarginsButtonsAndGridKeys) {
  Dialog_Script script;
  FrmTbl2 w;
  w.Form_Activate();
  for (QListWidget* l : w.SList) EXPECT_EQ(l->item(0)->checkState(), Qt::Checked);
  // an item unchecks "all"; "all" unchecks the items
  w.SList[0]->item(12)->setCheckState(Qt::Checked);
  // No handler is called here: setCheckState alone has to trigger the change of the other entries,
  // as a click by the user would.
  EXPECT_EQ(w.SList[0]->item(0)->checkState(), Qt::Unchecked);
  w.SList[0]->item(0)->setCheckState(Qt::Checked);
  EXPECT_EQ(w.SList[0]->item(12)->checkState(), Qt::Unchecked);
  w.SList[1]->item(3)->setCheckState(Qt::Checked);
  w.Form_Activate();  // re-activation checks "all" again
  EXPECT_EQ(w.SList[1]->item(3)->checkState(), Qt::Unchecked);
  EXPECT_EQ(w.SList[1]->item(0)->checkState(), Qt::Checked);

  // margins of the tab's print kind, and of the shown result tab
  Tbl_MarginLeft[11] = 100;
  Tbl_MarginLeft[13] = 300;
  w.TabTbl->setCurrentIndex(0);
  w.TabTbl_Click();
  EXPECT_EQ(w.txtMargin[0]->text(), "100");
  w.TabTbl->setCurrentIndex(1);
  w.TabSub->setCurrentIndex(1);
  w.TabTbl_Click();
  EXPECT_EQ(w.txtMargin[0]->text(), "300");
  w.txtMargin[1]->setText("55");
  // The margin goes into the slot of the tab pair shown at that moment, 13. Slot 12 is checked
  // too, to show that the result tab was taken into account.
  w.txtMargin_Change(1);
  EXPECT_EQ(Tbl_MarginTop[13], 55.f);
  EXPECT_EQ(Tbl_MarginTop[12], 0.f);

  // "Clear All" and the fee grid's marks
  w.TabTbl->setCurrentIndex(0);
  w.Check2->setChecked(false);
  w.Cmdmain_Click(3);
  const int rows = w.Sptbl[0]->MaxRows();
  EXPECT_GT(rows, 10);  // every fee of the demo: all classes, not only the clinic's own codes
  w.Sptbl[0]->SetValue(2, MediList_ColStart, "1");
  // A mark column holds one mark at most: marking row 5 resets row 2. The value is set first and
  // the handler called after, because the handler works from the grid's state at the click.
  w.Sptbl_ButtonClicked(MediList_ColStart, 2);
  w.Sptbl[0]->SetValue(5, MediList_ColStart, "1");
  w.Sptbl_ButtonClicked(MediList_ColStart, 5);
  EXPECT_EQ(w.Sptbl[0]->GetValue(2, MediList_ColStart), "0");
  EXPECT_EQ(w.Sptbl[0]->GetValue(5, MediList_ColStart), "1");
  // Row 0 is the header. A click there on the mark column switches between selecting single rows
  // and the normal mode, so a second click restores the first state.
  w.Sptbl_Click(MediList_ColEnd, 0);
  EXPECT_EQ(w.Sptbl[0]->OperationMode(), Spread::OperationModeSingle);
  w.Sptbl_Click(MediList_ColEnd, 0);
  EXPECT_EQ(w.Sptbl[0]->OperationMode(), Spread::OperationModeNormal);
  // Clearing leaves one blank row, unlike a search that finds nothing, which leaves no rows.
  w.SCmd_Click();
  EXPECT_EQ(w.Sptbl[0]->MaxRows(), 1);
  EXPECT_EQ(w.Sptbl[0]->GetText(1, 1), "");

  // tab 4: print does nothing, Cancel converts nothing and says nothing more
  w.TabTbl->setCurrentIndex(4);
  {
    Print_Recorder rec;
    const size_t asked = script.Shown().size();
    w.Cmdmain_Click(2);
    EXPECT_TRUE(rec.Jobs().empty());
    EXPECT_EQ(script.Shown().size(), asked);
  }
  // The answer has to be set before the click, since the question is shown and answered within the
  // call. Just one more dialog after Cancel proves that no closing message follows.
  script.Answer(vbCancel);
  const size_t before = script.Shown().size();
  w.Cmdmain_Click(3);
  ASSERT_EQ(script.Shown().size(), before + 1);
  EXPECT_EQ(script.Shown().back().text, "사용약품 또는 수가를 변환합니다.");
  EXPECT_EQ(script.Shown().back().title, "변환확인");
  // OK: the run, then the closing message
  script.Answer(vbOK);
  // The rule grid is still blank here. A rule without criteria matches no line, so this run goes
  // through to its closing message without changing any page.
  w.Cmdmain_Click(3);
  EXPECT_EQ(script.Shown().back().text, "변환완료. 청구전에 `심사-다시계산` 을 해야 정확한 금액이 산출됨.");
  EXPECT_EQ(script.Shown().back().buttons, vbOKOnly + vbInformation);

  // the rule grid: Enter on column 12 adds a row when the last is used; on an empty column 1 removes it
  Spread& g = *w.Sptbl4;
  g.SetText(1, 1, "A");
  g.SetActiveCell(1, 12);
  int key = vbKeyReturn;
  w.Sptbl4_KeyDown(key);
  // Row 1 holds "A" and counts as used, so Enter in its last input column opens row 2. Row 2 is
  // blank, so the next Enter adds nothing.
  EXPECT_EQ(g.MaxRows(), 2);
  w.Sptbl4_KeyDown(key);
  EXPECT_EQ(g.MaxRows(), 2);  // the last row is still empty
  g.SetActiveCell(2, 1);
  w.Sptbl4_KeyDown(key);
  EXPECT_EQ(g.MaxRows(), 1);
  g.SetText(1, 1, "");
  g.SetActiveCell(1, 1);
  w.Sptbl4_KeyDown(key);
  EXPECT_EQ(g.MaxRows(), 1);  // one row always stays
  // Clearing the rules keeps one blank row as well, so there is a row left to type the next rule
  // in.
  w.Command1_Click();
  EXPECT_EQ(g.MaxRows(), 1);

  // print check boxes
  w.Check1[2]->setChecked(false);
  // The label and its color follow the box only through this handler, so the test calls it after
  // each change of the check.
  w.Check1_Click(2);
  EXPECT_EQ(w.Check1[2]->text(), "Disease");
  EXPECT_EQ(w.Check1[2]->palette().color(QPalette::WindowText), QColor(202, 225, 208));
  w.Check1[2]->setChecked(true);
  w.Check1_Click(2);
  EXPECT_EQ(w.Check1[2]->text(), "Print Disease");
}

TEST_F(DrugFee, DurTabIsPreparedOncePerOpening) {
  QFile::remove(Path_Local(Dur_RefDb));
  {
    auto db = Database::Open(Dur_RefDb, Database::Create);
    // Only the first ingredient's two columns exist. Filling the trees must work without the
    // partner columns.
    ASSERT_TRUE(db->Exec("create table dur (\"금기주성분_1\" text, \"금기주성분명_1\" text)"));
    ASSERT_TRUE(db->Exec("insert into dur values ('1A01', '가성분')"));
  }
  Fees({{{"code", "D1"}, {"sungbun5", "1A01ATB"}, {"durage5", 12}, {"duragesw5", 3}}});
  Dialog_Script quiet;
  {
    FrmTbl2 w;
    w.TabTbl->setCurrentIndex(5);
    w.TabTbl_Click();
    // The counter belongs to the window object. Leaving the tab and coming back keeps it at 1,
    // while a newly opened window starts over and prepares once more.
    EXPECT_EQ(w.durPreparations, 1);
    // Both trees have two top nodes, the "all" node and one entry; in the age tree the ingredient
    // hangs below its age and is not counted here.
    EXPECT_EQ(w.TreeView5[0]->topLevelItemCount(), 2);
    EXPECT_EQ(w.TreeView5[1]->topLevelItemCount(), 2);
    // isHidden() is asked because this window is not shown: isVisible() would be false for any of
    // its children and prove nothing.
    EXPECT_TRUE(w.pnlStatusInfo->isHidden());
    w.TabTbl->setCurrentIndex(0);
    w.TabTbl_Click();
    w.TabTbl->setCurrentIndex(5);
    w.TabTbl_Click();
    EXPECT_EQ(w.durPreparations, 1);
  }
  FrmTbl2 reopened;
  reopened.TabTbl->setCurrentIndex(5);
  reopened.TabTbl_Click();
  EXPECT_EQ(reopened.durPreparations, 1);
  EXPECT_EQ(reopened.SpFind5[0]->MaxRows(), 1);
}

// The demo clinic's stock database and drug review references fill the stock and DUR tabs.
TEST_F(DrugFee, DemoClinicStockAndDurTabs) {
  Dialog_Script quiet;
  FrmTbl2 w;
  w.TabTbl->setCurrentIndex(2);
  w.Cmdmain_Click(3);
  ASSERT_EQ(w.Sptbl2->MaxRows(), 5);
  // The message list is checked here and again at the end, where its size of 1 shows that neither
  // this search nor the DUR tab reported anything and the single message comes from the last
  // click.
  EXPECT_TRUE(quiet.Messages().isEmpty());
  EXPECT_EQ(w.Sptbl2->GetText(1, 1), "640001");
  EXPECT_EQ(w.Sptbl2->GetText(1, 5), "1500");  // the deliveries; the demo's month adds its use
  EXPECT_EQ(w.Sptbl2->GetText(1, 6), "한빛제약");
  EXPECT_EQ(w.Sptbl2->GetText(5, 5), "50");
  w.TabTbl->setCurrentIndex(5);
  w.TabTbl_Click();
  EXPECT_EQ(w.SpFind5[0]->MaxRows(), 2);
  EXPECT_EQ(w.SpAge->GetText(1, 1), "312");
  EXPECT_EQ(w.SpFind5[1]->GetText(1, 3), "DUR 시험 연령성분");
  // without a stock database the tab says so
  Setup_Ary(35) = "";
  w.TabTbl->setCurrentIndex(2);
  w.Cmdmain_Click(3);
  // The five rows of the first search must be gone as well, so old stock figures do not stand
  // beside the message.
  EXPECT_EQ(w.Sptbl2->MaxRows(), 0);
  EXPECT_EQ(quiet.Messages().size(), 1);
}

}  // namespace drugfee_window_test
}  // namespace qel::test
