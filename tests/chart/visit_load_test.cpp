// Loading the day's stored visit into the order grid: symptom lines, every order page that exists,
// lines priced by the slot in effect, the stored classification, and a failed load that leaves
// nothing behind; the two header counters.
#include <gtest/gtest.h>

#include "chart/order_grid.h"
#include "chart/pick_lists.h"
#include "chart/visit_load.h"
#include "core/text_width.h"
#include "platform/ui/spread.h"
#include "tests/chart/visit_fixture.h"
#include "tests/support/db_rows.h"

namespace qel::test {
namespace {

// Stores symptom records and order pages in a month's chart database, reads the day back with
// DayVisit_Read and checks the grid's cells, colours and the returned state. The fixture's helpers
// fill the global records Rec_Present and Rec_Slip and save them, and the tests make the month's
// database before writing to it. One grid serves all reads of a test, which relies on a read
// emptying it first. The other tests check ChtSp_Clear on grids of their own and the two header
// counters.
class DayVisit : public VisitDbTest {
 protected:
  void SetUp() override {
    VisitDbTest::SetUp();
    MakeChart("2612");
    Medi("M1", 12);
    Medi("M2", 30);
    order_.SetMaxRows(100);
    order_.SetMaxCols(35);
  }
  // Characters 3 to 6 of the date pick the chart database, so "20261216" goes to "2612". The first
  // symptom lands in pre[1]. A failed ASSERT leaves only this helper, not the test that called it.
  void Present(const QString& date, const QString& code, const QStringList& lines, int16_t tn2 = 0) {
    Clear_Present();
    Rec_Present.Key = date + code;
    Rec_Present.code = code;
    Rec_Present.YMD = date;
    for (int n = 0; n < lines.size(); ++n) Rec_Present.pre[n + 1] = lines[n];
    Rec_Present.tn[2] = tn2;
    ASSERT_EQ(Save_Data(37, Rec_Present.Key, ChartPath(date.mid(2, 4)), 1), 0);
  }
  struct Line {
    const char* code;
    const char* nm;
    float dos, day;
    const char* yb;
    int16_t sw;
  };
  // Page 3 of code 100 on 20261216 gets the key "20261216100^03". The gb argument counts from 0
  // and the record from 1, so the default stores gb[5] = 2 and gb[6] = 3.
  void Page(const QString& date, const QString& code, int page, const std::vector<Line>& lines,
            std::array<int16_t, 6> gb = {1, 4, 0, 1, 2, 3}, const QString& defDay = QString()) {
    Clear_Slip();
    Rec_Slip.Key = date + code + "^" + QString("%1").arg(page, 2, 10, QChar('0'));
    Rec_Slip.code = code;
    Rec_Slip.YMD = date;
    Rec_Slip.DefDay = defDay;
    for (int i = 0; i < 6; ++i) Rec_Slip.gb[i + 1] = gb[size_t(i)];
    for (size_t n = 0; n < lines.size(); ++n) {
      SlipLine& l = Rec_Slip.Ln[int(n) + 1];
      l.code = lines[n].code;
      l.nm = lines[n].nm;
      l.dos = lines[n].dos;
      l.day = lines[n].day;
      l.yb = lines[n].yb;
      l.sw = lines[n].sw;
    }
    ASSERT_EQ(Save_Data(35, Rec_Slip.Key, ChartPath(date.mid(2, 4)), 1), 0);
  }
  QStringList Row(int r, int lastCol = 6) const {
    QStringList t;
    for (int c = 1; c <= lastCol; ++c) t << order_.GetText(r, c);
    return t;
  }
  Spread order_;
};

// Row 1 takes the day text, the two non-blank symptoms rows 2 and 3, and the orders start at row
// 4. Blank entries take no row, so page 1 fills rows 4 to 6 and page 3 goes on at row 7.
TEST_F(DayVisit, StoredVisitLoadsBackExactly) {
  Present("20261216", "100", {"두통", "", "발열"});
  Page("20261216", "100", 1,
       {{"M1", "약일", 1.5f, 3, "TID", 0}, {"", "", 0, 0, "", 0}, {"M2+", "비급여", 1, 1, "", 1}, {"ZZ9", "없는코드", 2, 5, "BID", 0}},
       {1, 4, 0, 1, 2, 3}, "2026-12-16(공휴)");
  // no page 02: the pages after it still load
  Page("20261216", "100", 3, {{"M1*", "특수", 1, 1, "", 0}});
  const DayVisitState st = DayVisit_Read(order_, "100", "20261216", "홍길동", 0);
  EXPECT_FALSE(st.failed);
  EXPECT_TRUE(st.visitSaved);
  EXPECT_TRUE(st.orderPageFound);
  // Counts the pages found, 01 and 03, and is not the highest page number.
  EXPECT_EQ(st.orderPageCount, 2);
  EXPECT_EQ(st.gb, (std::array<int16_t, 4>{1, 4, 0, 1}));
  EXPECT_EQ(st.gb5, 2);
  EXPECT_EQ(st.gb6, 3);
  EXPECT_EQ(order_.GetText(1, 2), "2026-12-16(공휴)");
  EXPECT_EQ(Row(2), QStringList({"", "두통", "", "", "", ""}));
  EXPECT_EQ(Row(3), QStringList({"", "발열", "", "", "", ""}));
  EXPECT_EQ(Row(4), QStringList({"M1", "약일", "1.5", "3", "TID", "0"}));
  EXPECT_EQ(Row(5), QStringList({"M2+", "비급여", "1", "1", "", "1"}));
  EXPECT_EQ(Row(6), QStringList({"ZZ9", "없는코드", "2", "5", "BID", "0"}));
  EXPECT_EQ(Row(7), QStringList({"M1*", "특수", "1", "1", "", "0"}));
  EXPECT_EQ(Row(8), QStringList(6, ""));
  // priced from slot 4, the slot in effect on the visit date
  EXPECT_EQ(order_.GetText(4, 7), "T");
  EXPECT_EQ(order_.GetText(4, 9), "Y4M1");
  EXPECT_EQ(order_.GetText(4, 10), "12");
  EXPECT_EQ(order_.GetText(4, 13), "1");
  EXPECT_EQ(order_.GetText(4, 14), "100");
  EXPECT_EQ(order_.GetText(4, 15), "40");
  EXPECT_EQ(order_.GetText(4, 19), "A");
  EXPECT_EQ(order_.GetText(4, 22), "7");
  EXPECT_EQ(order_.GetText(4, 24), "1234");
  EXPECT_EQ(order_.GetText(4, 35), "123456789");
  EXPECT_EQ(order_.GetText(5, 9), "Y4M2");  // the "+" is not part of the lookup
  EXPECT_EQ(order_.GetText(7, 9), "Y4M1");  // nor the special-order marker
  // a code missing from the fee schedule keeps its line, without prices
  for (int c = 7; c <= 35; ++c) EXPECT_EQ(order_.GetText(6, c), "") << c;
}

TEST_F(DayVisit, NoPriceWhenEverySlotStartsLaterAndGb6BeforeApril2008) {
  Medi("M3", 12);
  // Moves the start of all five slots past the visit date. Rec_Medi still holds M3 from the call
  // above, so saving it again changes only the dates.
  for (int s = 1; s <= 5; ++s) Rec_Medi.jk[s] = "20270101";
  ASSERT_EQ(Save_Data(15, "M3", "C:\\QEL\\DB\\MEDI.mdb", 1), 0);
  Page("20261216", "100", 1, {{"M3", "약", 1, 1, "", 0}});
  DayVisit_Read(order_, "100", "20261216", "홍길동", 0);
  // as a typed line: the newest slot's texts, no price, marked
  EXPECT_EQ(order_.GetText(2, 9), "Y5M3");
  for (int c = 14; c <= 18; ++c) EXPECT_EQ(order_.GetText(2, c), "0") << c;
  EXPECT_EQ(order_.Format(2, 1).foreColor, kAttentionColor);

  MakeChart("0803");
  // The last class is stored as 2, yet a visit of March 2008 must come back with gb6 = 0.
  Page("20080320", "100", 1, {{"M1", "약", 1, 1, "", 0}}, {1, 4, 0, 1, 0, 2});
  const DayVisitState st = DayVisit_Read(order_, "100", "20080320", "홍길동", 0);
  EXPECT_TRUE(st.classFound);
  EXPECT_EQ(st.gb6, 0);
}

TEST_F(DayVisit, NoStoredVisitAndNothingWithoutDateOrName) {
  order_.SetText(5, 1, "OLD");
  DayVisitState st = DayVisit_Read(order_, "100", "20261216", "홍길동", 0);
  EXPECT_FALSE(st.visitSaved);
  EXPECT_FALSE(st.failed);
  EXPECT_EQ(order_.GetText(5, 1), "");  // the grid is emptied first
  Present("20261216", "100", {"두통"});
  // The symptom record is stored by now, so only the seven-digit date here, and the blank name in
  // the next read, can keep visitSaved false.
  st = DayVisit_Read(order_, "100", "2026121", "홍길동", 0);
  EXPECT_FALSE(st.visitSaved);
  st = DayVisit_Read(order_, "100", "20261216", " ", 0);
  EXPECT_FALSE(st.visitSaved);
  // a month without a chart database holds nothing and is no failure
  st = DayVisit_Read(order_, "100", "20270105", "홍길동", 0);
  EXPECT_FALSE(st.visitSaved);
  EXPECT_FALSE(st.failed);
  // in a batch run the symptom text is not read
  st = DayVisit_Read(order_, "100", "20261216", "홍길동", 1);
  EXPECT_FALSE(st.visitSaved);
  EXPECT_EQ(order_.GetText(2, 2), "");
}

// The symptom record stays readable while the slip table is gone, so the load can break with
// symptoms already found. None of them may remain in the grid, and the error has to name the
// database.
TEST_F(DayVisit, FailedLoadLeavesNothingHalfFilled) {
  Present("20261216", "100", {"두통", "발열"}, 1);
  Data_CloseAll();
  {
    auto db = Database::Open(ChartPath("2612"), Database::ReadWrite);
    ASSERT_TRUE(db && db->Exec("DROP TABLE slip"));
  }
  const DayVisitState st = DayVisit_Read(order_, "100", "20261216", "홍길동", 0);
  EXPECT_TRUE(st.failed);
  EXPECT_TRUE(st.error.contains(ChartPath("2612")));
  for (int r = 1; r <= order_.MaxRows(); ++r) EXPECT_EQ(order_.GetText(r, 2), "") << r;
}

TEST_F(DayVisit, RowColourBySetting376) {
  Setup_Ary(376) = "YES";
  Color_Tab(5) = "255";  // classes 12 to 15
  Page("20261216", "100", 1, {{"M1", "약", 1, 1, "", 0}, {"M1*", "특수", 1, 1, "", 0}, {"ZZ9", "x", 1, 1, "", 0}});
  DayVisit_Read(order_, "100", "20261216", "홍길동", 0);
  // M1 has class 12, and its colour must reach column 30, not just the code. The special-order
  // line takes the fixed 0x8000 although it shares M1's fee record, and ZZ9, which has none, stays
  // black.
  EXPECT_EQ(order_.Format(2, 1).foreColor, VbColor(Br1_Color(12)));
  EXPECT_EQ(order_.Format(2, 30).foreColor, VbColor(Br1_Color(12)));
  EXPECT_EQ(order_.Format(3, 1).foreColor, VbColor(0x8000));
  EXPECT_EQ(order_.Format(4, 1).foreColor, VbColor(0));
}

TEST(ChtSpClear, RowsColoursAndCursorByGrid) {
  // Settings are global and this test has no fixture, so they are cleared here and again at the
  // end, which keeps setting 112 from reaching later tests.
  Setup_Ary.Clear();
  // Each case gives the grid number, the rows after the clear and the active row and column. From
  // 40 rows, grids 1 and 2 shrink to 10 and 12, while 3 and 10 grow to 100 and 500.
  const std::vector<std::tuple<int, int, int, int>> cases = {{1, 10, 1, 1}, {2, 12, 1, 1}, {3, 100, 2, 1}, {10, 500, 1, 1}};
  for (const auto& [p, rows, row, col] : cases) {
    SCOPED_TRACE(p);
    Spread g(40, 12);
    g.SetText(3, 1, "x");
    g.SetRow(3);
    g.SetCol(1);
    g.SetForeColor(255);
    ChtSp_Clear(g, p);
    EXPECT_EQ(g.MaxRows(), rows);
    EXPECT_EQ(g.GetText(3, 1), "");
    EXPECT_EQ(g.Format(3, 1).foreColor, VbColor(0));
    EXPECT_EQ(g.ActiveRow(), row);
    EXPECT_EQ(g.ActiveCol(), col);
  }
  // the patient grid keeps its row titles
  Spread header(8, 2);
  header.SetText(1, 1, "주소");
  header.SetText(1, 2, "서울");
  ChtSp_Clear(header, 0);
  EXPECT_EQ(header.GetText(1, 1), "주소");
  EXPECT_EQ(header.GetText(1, 2), "");
  EXPECT_EQ(header.MaxRows(), 8);
  Setup_Ary(112) = "5";
  Spread order(10, 35);
  ChtSp_Clear(order, 3);
  EXPECT_EQ(order.ActiveCol(), 2);
  Setup_Ary.Clear();
}

TEST_F(DayVisit, HeaderCounters) {
  EXPECT_EQ(Pt_CountText("20261216"), "내  용");
  Setup_Ary(232) = "YES";
  Page("20261216", "100", 1, {{"M1", "약", 1, 1, "", 0}});
  Page("20261216", "200", 1, {{"M1", "약", 1, 1, "", 0}});
  // Differs from the two pages above in its first class, 7 for 1, and its last, 0 for 3. The
  // update below gives all three tt2 = '1', yet the expected count is 2, so this page is left out.
  Page("20261216", "300", 1, {{"M1", "약", 1, 1, "", 0}}, {7, 4, 0, 1, 2, 0});
  Data_CloseAll();
  {
    auto db = Database::Open(ChartPath("2612"), Database::ReadWrite);
    ASSERT_TRUE(db && db->Exec("UPDATE slip SET tt2 = '1'"));
  }
  EXPECT_EQ(Pt_CountText("20261216"), "내  용 PT:2");
  // a date that tries to change the statement counts nothing
  EXPECT_EQ(Pt_CountText("20261216' OR '1'='1"), "내  용 PT:0");

  // chronic-care count of the side database
  EXPECT_EQ(Ah_CountText("내  용", "100", "20261216"), "내  용");
  {
    auto db = Database::Open("C:\\QEL\\DB\\LISTSUB2026.mdb", Database::Create);
    ASSERT_TRUE(db && db->Exec("CREATE TABLE ListSub (code TEXT, ymd TEXT, sw1 INTEGER)"));
    // Three of the four rows have sw1 = 1, and two of those fall in December, the visit's month,
    // which agrees with the expected 3/2.
    for (const auto& [ymd, sw] : std::vector<std::pair<QString, int>>{
             {"20260105", 1}, {"20261201", 1}, {"20261210", 1}, {"20261211", 0}})
      ASSERT_TRUE(db->Exec("INSERT INTO ListSub VALUES ('100', ?, ?)", {ymd, sw}));
  }
  EXPECT_EQ(Ah_CountText("내  용", "100", "20261216"), "내  용 AH:3/2");
  // After an earlier count the new one is joined with a comma; after the bare heading only a space
  // is added.
  EXPECT_EQ(Ah_CountText("내  용 PT:2", "100", "20261216"), "내  용 PT:2, AH:3/2");
}

}  // namespace
}  // namespace qel::test
