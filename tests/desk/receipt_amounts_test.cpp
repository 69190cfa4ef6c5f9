// The itemised amounts of a patient into the receipt sheet over fixture clspr month files and visit
// lists, and the totals of the ledger's and of the inpatient receipt.
#include "desk/print/receipt_amounts.h"
#include "platform/ui/spread.h"
#include "tests/desk/ledger_fixture.h"

namespace qel::test {

class ReceiptAmountsTest : public LedgerTest {
 public:
  void SetUp() override {
    LedgerTest::SetUp();
    Setup_Ary(272) = "C:\\QEL\\DB\\CLSPR";
  }
  // Itemised rows of one visit in the month file of its date.
  void Items(const QString& date, const QString& code, const std::vector<std::array<double, 3>>& rows) {
    const QString path = Setup_Ary(272) + date.left(6) + ".mdb";
    auto db = Database::Open(path, Database::Create);
    db->Exec("CREATE TABLE IF NOT EXISTS clspr (ChtNo TEXT, wdate TEXT, \"rowid\" INTEGER, value1 REAL, value2 REAL, value3 REAL)");
    for (const auto& r : rows)
      db->Exec("INSERT INTO clspr (ChtNo, wdate, \"rowid\", value2, value3) VALUES (?, ?, ?, ?, ?)", {code, date, int(r[0]), r[1], r[2]});
  }
  static QString At(const Spread& s, int row, int col) { return s.GetText(row, col); }
};

TEST_F(ReceiptAmountsTest, GeneralAndInsuredVisitsAndTheSurcharge) {
  Visit("20261210", "100", {{"gb1", 0}, {"SPrice", 1}});
  Visit("20261211", "100", {{"gb1", 1}, {"SPrice", 1}});
  Visit("20261212", "100", {{"gb1", 7}, {"SPrice", 1}});
  Items("20261210", "100", {{2, 1000, 0}, {25, 50, 200}, {38, 0, 9000}, {39, 0, 3000}, {42, 0, 6000}, {231, 700, 0}});
  Items("20261211", "100", {{2, 2000, 0}, {14, 500, 1000}, {37, 10, 0}, {38, 0, 12345}, {39, 0, 3456}, {42, 0, 8890},
                            {233, 100, 20}, {43, 300, 0}});
  Items("20261212", "100", {{2, 99999, 0}, {14, 5, 5}});  // an inpatient class: nothing
  Spread s(40, 8);
  PrintSpread22(s, "100", "20261201", "20261231");
  EXPECT_EQ(At(s, 11, 6), "1700");  // the general visit: all into column 6 (with its row 231)
  EXPECT_EQ(At(s, 17, 6), "220");   // the file's surcharge row holds for every row read from it
  EXPECT_EQ(At(s, 20, 6), "50");
  EXPECT_EQ(At(s, 11, 5), "2000");
  EXPECT_EQ(At(s, 14, 5), "1600");  // 1000 x 1.1 + 500
  EXPECT_EQ(At(s, 13, 6), "120");
  EXPECT_EQ(At(s, 21, 6), "300");
  EXPECT_EQ(At(s, 34, 5), "3450");       // only the insured visit's share
  EXPECT_EQ(At(s, 35, 5), "8890");       // 12340 - 3450
  // one date alone: no surcharge row in the range, factor 1
  Spread t(40, 8);
  PrintSpread22(t, "100", "20261210", "20261210");
  EXPECT_EQ(At(t, 11, 6), "1700");
  EXPECT_EQ(At(t, 17, 6), "200");
}

TEST_F(ReceiptAmountsTest, ARangeOverTheYearEndAndNoSurchargeRow) {
  Visit("20251231", "100", {{"gb1", 1}, {"SPrice", 1}});
  Visit("20260102", "100", {{"gb1", 2}, {"SPrice", 1}});
  Items("20251231", "100", {{14, 100, 1000}});
  Items("20260102", "100", {{14, 100, 1000}, {17, 0, 333.5}});
  Spread s(40, 8);
  PrintSpread22(s, "100", "20251201", "20260131");
  EXPECT_EQ(At(s, 14, 5), "2200");
  EXPECT_EQ(At(s, 15, 5), "334");  // whole won, half up
}

TEST_F(ReceiptAmountsTest, LedgerTotalsEmptyZeroCellsAndAdjustToTheSimplifiedReceipt) {
  Spread s(40, 8), simple(20, 6);
  s.SetText(11, 5, "1000");
  s.SetText(12, 5, "0");
  s.SetText(11, 6, "2003");
  s.SetText(15, 8, "0");
  s.SetText(17, 8, "1000");
  simple.SetText(8, 5, "1000");
  simple.SetText(10, 5, "4000");
  simple.SetText(14, 5, "3007");  // 7 won more than 1000 + 2003 cut to tens
  PrintSpread22_soge_list(s, 1, simple);
  EXPECT_EQ(At(s, 12, 5), "");
  EXPECT_EQ(At(s, 33, 5), "1000");
  EXPECT_EQ(At(s, 32, 6), "7");
  EXPECT_EQ(At(s, 33, 6), "2010");
  EXPECT_EQ(At(s, 34, 5), "1000");
  EXPECT_EQ(At(s, 35, 5), "4000");
  EXPECT_EQ(At(s, 11, 8), "7010");
  EXPECT_EQ(At(s, 13, 8), "3007");
  EXPECT_EQ(At(s, 19, 8), "2007");
  EXPECT_EQ(At(s, 20, 8), "3007");

  // without the adjustment nothing goes into (32, 6); the full patient payment moves to column 5
  Spread u(40, 8);
  u.SetText(11, 6, "500");
  u.SetText(21, 6, "300");
  PrintSpread22_soge_list(u, 0, simple);
  EXPECT_EQ(At(u, 32, 6), "");
  EXPECT_EQ(At(u, 21, 5), "300");
  EXPECT_EQ(At(u, 21, 6), "");
  EXPECT_EQ(At(u, 33, 5), "300");
  EXPECT_EQ(At(u, 33, 6), "500");
  EXPECT_EQ(At(u, 34, 5), "1300");
}

TEST_F(ReceiptAmountsTest, InpatientTotalsBySetting406) {
  struct Case {
    int code;
    int64_t e, w;
  } const cases[] = {{1, 12310, 12300}, {2, 12310, 12400}, {2, 12300, 12300}, {3, 12350, 12400}, {3, 12250, 12200},
                     {4, 12315, 12310}, {5, 12311, 12320}, {6, 12315, 12320}, {6, 12325, 12320}, {7, 12310, 12000},
                     {8, 12310, 12500}, {9, 12250, 12000}, {11, 12310, 12300}, {12, 12310, 12350}, {13, 12375, 12400},
                     {0, 12310, 12310}, {10, 12310, 12310}};
  for (const Case& c : cases) EXPECT_EQ(Inpatient_Round(c.e, c.code), c.w) << c.code << " " << c.e;
  Setup_Ary(406) = "02.올림";
  Spread s(40, 8);
  s.SetText(11, 5, "20000");
  s.SetText(11, 6, "2310");
  s.SetText(34, 5, "10000");
  s.SetText(35, 5, "10000");
  PrintSpread22_soge(s);
  EXPECT_EQ(At(s, 32, 6), "90");
  EXPECT_EQ(At(s, 33, 6), "2400");
  EXPECT_EQ(At(s, 13, 8), "12400");
  EXPECT_EQ(At(s, 11, 8), "22400");
  EXPECT_EQ(At(s, 20, 8), "12400");
}

}  // namespace qel::test
