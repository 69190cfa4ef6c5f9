// The visit ledger over fixture yearly files: the period, the two amount modes with their rounding
// and cutting, the filters, the interim payments, the sorts, the list password and the receipt
// columns of a one-patient list.
#include <QFile>

#include "core/frm_password.h"
#include "desk/ledger/cash_receipt_sums.h"
#include "desk/ledger/visit_ledger.h"
#include "platform/ui/spread.h"
#include "platform/win/path_local.h"
#include "tests/desk/ledger_fixture.h"

namespace qel::test {
namespace {

// Fills a ledger grid from rows inserted by each test and compares its cells with amounts worked
// out by hand. A test adds visits, builds a query with Period, runs it through Fill and reads the
// result: rows 1 and 2 hold the totals and the visits start at row 3. The query's fields and the
// global Setup_Ary decide which visits are listed and how amounts are derived, so a test changes
// them and fills again over the same rows. The later tests call the heading clicks, the list
// password and the two receipt sums directly, without a query.
LedgerQuery Period(const QString& from, const QString& to) {
  LedgerQuery q;
  q.from = from;
  q.to = to;
  q.deptItems = {"00.All", "01.내과", "02.신경과"};
  q.roomItems = {"0.ALL", "1.제1진료실", "2.제2진료실"};
  return q;
}

// Keeps the returned count beside the grid, so both can be checked: 3 visits give count 3 and 5
// grid rows, the two totals rows included.
struct Listed {
  Spread grid;
  int count = 0;
};

// Builds a new grid on each call, designed and cleared before it is filled, so a second Fill in
// one test shows the current rows and settings and nothing of the earlier list.
std::unique_ptr<Listed> Fill(const LedgerQuery& q) {
  auto l = std::make_unique<Listed>();
  Ledger_Design(l->grid);
  Ledger_Clear(l->grid);
  l->count = Ledger_Fill(l->grid, q);
  return l;
}

// Amounts are compared as bare digits, such as "9000"; dates, names and numbers shown as text are
// read with GetText instead.
QString At(const Listed& l, int row, int col) { return l.grid.GetValue(row, col); }

}  // namespace

TEST_F(LedgerTest, PeriodAcrossYearsIsSortedTogetherAndTheGlobalsStay) {
  // Inserted ahead of the older 2025 visit, so neither insertion order nor reading one year after
  // the other by chance can pass for a sort by date.
  Visit("20260101", "200", {{"SPrice", 3000}, {"TotPrice", 3000}, {"Tme", "09:00:00"}});
  Visit("20251231", "100", {{"SPrice", 5000}, {"TotPrice", 5000}, {"Tme", "10:00:00"}});
  Visit("20260102", "300", {{"SPrice", 1000}, {"TotPrice", 1000}, {"Tme", "11:00:00"}});
  Visit("20260103", "400", {{"SPrice", 0}, {"TotPrice", 0}});  // nothing paid: not listed
  auto l = Fill(Period("20251201", "20260131"));
  ASSERT_EQ(l->count, 3);
  EXPECT_EQ(l->grid.MaxRows(), 5);
  EXPECT_EQ(l->grid.GetText(3, LedCol::Date), "2025-12-31");
  EXPECT_EQ(l->grid.GetText(4, LedCol::Date), "2026-01-01");
  EXPECT_EQ(l->grid.GetText(5, LedCol::ChartNo), "300");
  // In the first totals row the name column carries the number of visits, next to its label in the
  // chart number column.
  EXPECT_EQ(l->grid.GetText(1, LedCol::Name), "3");
  // 5000 + 3000 + 1000, summed over both years.
  EXPECT_EQ(At(*l, 1, LedCol::Received), "9000");
  // The fill read visits of 2025 and 2026, yet both globals still name other files. Code that
  // opens a database through them would land in the wrong one if the ledger left its own paths
  // behind.
  EXPECT_EQ(Db_List, "C:\\QEL\\DB\\LIST2020");
  EXPECT_EQ(Db_Chart, "C:\\QEL\\DB\\CH2001");

  // newest first with the date descending, and a missing year gives an empty ledger with its totals
  LedgerQuery q = Period("20251201", "20260131");
  q.sortDateDesc = 1;
  EXPECT_EQ(Fill(q)->grid.GetText(3, LedCol::Date), "2026-01-02");
  auto none = Fill(Period("20200101", "20201231"));
  EXPECT_EQ(none->count, 0);
  EXPECT_EQ(none->grid.GetText(1, LedCol::ChartNo), "총인원수 :");
  EXPECT_EQ(none->grid.GetText(1, LedCol::Name), "0");
  EXPECT_EQ(At(*none, 2, LedCol::Received), "0");
}

TEST_F(LedgerTest, EstimateModeTakesTheSmallerAmountAndRoundsBySetting338) {
  // With gb1 0 the limit is TotPrice: the smaller of 12345 and 10000 is 10000.
  Visit("20261217", "1", {{"gb1", 0}, {"SPrice", 12345}, {"TotPrice", 10000}, {"BPrice", 4000}, {"Tme", "09:20"}});
  // With gb1 1 the limit is BPrice. SPrice 0 gives 0 received, but the visit is still listed
  // because its other amounts are not zero.
  Visit("20261217", "2", {{"gb1", 1}, {"SPrice", 0}, {"TotPrice", 9000}, {"BPrice", 3000}, {"Tme", "09:10"}});
  Visit("20261217", "3", {{"gb1", 1}, {"SPrice", 5000}, {"TotPrice", 9000}, {"BPrice", 1241}, {"Tme", "09:00"}});
  auto l = Fill(Period("20261217", "20261217"));
  ASSERT_EQ(l->count, 3);
  EXPECT_EQ(At(*l, 3, LedCol::Received), "10000");
  EXPECT_EQ(At(*l, 3, LedCol::Cash), "10000");
  EXPECT_EQ(At(*l, 3, LedCol::Card), "0");
  EXPECT_EQ(At(*l, 4, LedCol::Received), "0");
  EXPECT_EQ(At(*l, 5, LedCol::Received), "1240");  // cut to tens on the grid
  // 10000 + 0 + 1241. Adding up the cells shown would give 11240, so the totals can't be rebuilt
  // from the grid.
  EXPECT_EQ(At(*l, 1, LedCol::Received), "11241");  // the sum keeps the amounts as read
  // TotPrice 10000 less BPrice 4000.
  EXPECT_EQ(At(*l, 3, LedCol::Claim), "6000");

  // Under "3" the 1241 goes up to 1300, which the cut to tens then leaves alone.
  Setup_Ary(338) = "3";
  EXPECT_EQ(At(*Fill(Period("20261217", "20261217")), 5, LedCol::Received), "1300");
  // BiPrice is added after the smaller amount is taken: min(2000, 1500) + 700 = 2200. Adding it to
  // BPrice first would stop at SPrice, 2000. Setting 338 is still "3" and doesn't change 2200.
  Setup_Ary(418) = "YES";
  Visit("20261217", "4", {{"gb1", 1}, {"SPrice", 2000}, {"BPrice", 1500}, {"BiPrice", 700}, {"Tme", "08:50"}});
  EXPECT_EQ(At(*Fill(Period("20261217", "20261217")), 6, LedCol::Received), "2200");
}

// A card payment taken after the settlement: the estimate's split is the card part the visit row
// holds (never more than the row shows received) and the rest in cash, in the rows and the totals.
TEST_F(LedgerTest, EstimateModeShowsTheVisitRowsCardPart) {
  Visit("20261217", "1", {{"gb1", 1}, {"SPrice", 6600}, {"TotPrice", 22000}, {"BPrice", 6600}, {"SHPrice", 6600},
                          {"SHPrice_CD", 6600}, {"SHPrice_CH", 0}, {"Tme", "09:20"}});
  // Received is min(9000, 6000) = 6000, so the card part of 8000 is held to 6000 and nothing is
  // left for cash, although SHPrice_CH says 1000.
  Visit("20261217", "2", {{"gb1", 1}, {"SPrice", 9000}, {"TotPrice", 20000}, {"BPrice", 6000}, {"SHPrice", 9000},
                          {"SHPrice_CD", 8000}, {"SHPrice_CH", 1000}, {"Tme", "09:10"}});
  // Without a card part the whole 5000 counts as cash.
  Visit("20261217", "3", {{"gb1", 1}, {"SPrice", 5000}, {"TotPrice", 9000}, {"BPrice", 5000}, {"Tme", "09:00"}});
  auto l = Fill(Period("20261217", "20261217"));
  ASSERT_EQ(l->count, 3);
  struct Row {
    const char *received, *cash, *card;
  } const want[] = {{"6600", "0", "6600"}, {"6000", "0", "6000"}, {"5000", "5000", "0"}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(At(*l, 3 + i, LedCol::Received), want[i].received);
    EXPECT_EQ(At(*l, 3 + i, LedCol::Cash), want[i].cash);
    EXPECT_EQ(At(*l, 3 + i, LedCol::Card), want[i].card);
  }
  EXPECT_EQ(At(*l, 1, LedCol::Cash), "5000");
  // 6600 + 6000 + 0. The total adds the limited card parts, not the 14600 the visit rows hold.
  EXPECT_EQ(At(*l, 1, LedCol::Card), "12600");
}

// The pairs sit on both sides of each step. "1" goes up and "2" down to hundreds, "4" up and "5"
// down to tens, and "6" rounds tens at the half. "3" is not half rounding: 1240 still falls to
// 1200 while 1241 rises to 1300. An empty or unlisted setting leaves the amount as it is, and
// "3YES" works like "3".
TEST_F(LedgerTest, EstimateRoundingTable) {
  struct Case {
    const char* s338;
    int64_t x, want;
  } const cases[] = {{"3", 1240, 1200}, {"3", 1241, 1300}, {"6", 1234, 1230}, {"6", 1235, 1240}, {"1", 1201, 1300},
                     {"1", 1200, 1200}, {"2", 1299, 1200}, {"4", 1231, 1240}, {"4", 1230, 1230}, {"5", 1239, 1230},
                     {"", 1234, 1234},  {"9", 1234, 1234}, {"3YES", 1250, 1300}};
  for (const Case& c : cases) EXPECT_EQ(Estimate_Round(c.x, c.s338), c.want) << c.s338 << " " << c.x;
}

TEST_F(LedgerTest, ReceiptAmountModeCutsOnlyColumn6) {
  Visit("20261217", "1", {{"gb1", 1}, {"SPrice", 12345}, {"SHPrice_CH", 12345}, {"SHPrice_CD", 0}, {"IPrice", 3005},
                          {"IPrice_CH", 1005}, {"IPrice_CD", 2000}, {"MPrice", 100}, {"HPrice", 50}, {"tn4", 1},
                          {"SHPrice", 12345}});
  LedgerQuery q = Period("20261217", "20261217");
  EXPECT_EQ(Fill(q)->count, 0);  // tn4 1 is left out of the estimate
  // The same row is listed now, since tn4 doesn't exclude a visit when the receipt amounts are
  // asked for.
  q.amountActual = true;
  auto l = Fill(q);
  ASSERT_EQ(l->count, 1);
  EXPECT_EQ(At(*l, 3, LedCol::Received), "12340");
  EXPECT_EQ(At(*l, 3, LedCol::Cash), "12345");
  EXPECT_EQ(At(*l, 3, LedCol::PaidInCash), "1005");
  EXPECT_EQ(At(*l, 3, LedCol::RcptTotal), "12345");
  // The totals and the cash column keep 12345; just the received cell of the visit loses its last
  // digit.
  EXPECT_EQ(At(*l, 1, LedCol::Received), "12345");
  EXPECT_EQ(At(*l, 1, LedCol::Cash), "12345");
  // income: received - receivable - refund + paid in; cash income with the cash part paid in
  EXPECT_EQ(At(*l, 2, LedCol::Received), QString::number(12345 - 100 - 50 + 3005));
  EXPECT_EQ(At(*l, 2, LedCol::Cash), QString::number(12345 - 100 - 50 + 1005));
}

TEST_F(LedgerTest, VisitsOnHoldAndSetting197) {
  Visit("20261217", "1", {{"gb1", 1}, {"SPrice", 1000}, {"sw1", 2}});
  Visit("20261217", "2", {{"gb1", 0}, {"SPrice", 1000}, {"TotPrice", 1000}});
  Visit("20261217", "3", {{"gb1", 1}, {"sw1", 9}});  // no amount
  const LedgerQuery q = Period("20261217", "20261217");
  // Visit 2 alone passes: visit 1 is on hold with sw1 2 and visit 3 has no amount.
  EXPECT_EQ(Fill(q)->count, 1);
  // Brings in the visit on hold. It stays YES to the end of the test, and the counts below depend
  // on that.
  Setup_Ary(305) = "YES";
  EXPECT_EQ(Fill(q)->count, 2);
  // Drops visit 2, the one with gb1 0, and leaves visit 1.
  Setup_Ary(197) = "YES";  // general visits left out
  EXPECT_EQ(Fill(q)->count, 1);
  // "NO" is a third state, not the same as leaving the setting alone: the count was 2 before 197
  // was set and is 3 now, with visit 3 included.
  Setup_Ary(197) = "NO";  // done visits without an amount too
  EXPECT_EQ(Fill(q)->count, 3);
}

TEST_F(LedgerTest, FiltersAreBoundValues) {
  // The quotes in the chart number and the name would end a string literal if the filter were
  // pasted into the SQL text.
  Visit("20261217", "12'3", {{"Nm", "O'Neil"}, {"SPrice", 1000}, {"TotPrice", 1000}, {"gb2", 2}, {"gb5", 1}});
  Visit("20261217", "999", {{"Nm", "김"}, {"SPrice", 1000}, {"TotPrice", 1000}, {"gb2", 1}});
  LedgerQuery q = Period("20261217", "20261217");
  q.chartNo = "12'3";
  auto l = Fill(q);
  ASSERT_EQ(l->count, 1);
  EXPECT_EQ(l->grid.GetText(3, LedCol::Name), "O'Neil");
  // gb2 and gb5 are positions in the query's item lists, where 0 is the "all" entry: gb2 2 picks
  // "02.신경과" and gb5 1 picks "1.제1진료실".
  EXPECT_EQ(l->grid.GetText(3, LedCol::Dept), "02.신경과");
  EXPECT_EQ(l->grid.GetText(3, LedCol::Room), "1.제1진료실");
  q.chartNo.clear();
  q.name = "O'Neil";
  EXPECT_EQ(Fill(q)->count, 1);
  // Taken as a name that no patient has. As SQL text it would match both visits.
  q.name = "' OR 1=1 --";
  EXPECT_EQ(Fill(q)->count, 0);
  q.name.clear();
  // Counts like gb2, so 1 finds chart 999. The name was cleared first because filters left set
  // would narrow the list together.
  q.dept = 1;
  EXPECT_EQ(Fill(q)->grid.GetText(3, LedCol::ChartNo), "999");
}

TEST_F(LedgerTest, OutpatientsOnlyAddsTheInterimPayments) {
  Visit("20261217", "1", {{"gb1", 1}, {"SPrice", 1000}});
  Visit("20261217", "2", {{"gb1", 7}, {"SPrice", 50000}});
  Insert_Row(MisuFile(), "misu", {{"Key", "20261217777"}, {"code", "777"}, {"YMD", "20261217"}, {"tt1", "입원환자"},
                                  {"SPrice", 300000}, {"SHPrice_CH", 100000}, {"Dc", 5000}, {"HPrice", 0}, {"tn1", 3}});
  LedgerQuery q = Period("20261217", "20261217");
  q.amountActual = true;
  auto all = Fill(q);
  // The interim payment is in the period but stays out without outpatientOnly: 1000 + 50000 =
  // 51000.
  EXPECT_EQ(all->count, 2);
  EXPECT_EQ(At(*all, 1, LedCol::Received), "51000");
  q.outpatientOnly = true;
  auto out = Fill(q);
  // Still two rows, but not the same two: the gb1 7 visit is gone and the interim payment has come
  // in, so the received total is 1000 + 300000.
  ASSERT_EQ(out->count, 2);
  // Neither row is promised to come first, so the payment is looked up by its chart number.
  int misuRow = out->grid.GetText(3, LedCol::ChartNo) == "777" ? 3 : 4;
  EXPECT_EQ(out->grid.GetText(misuRow, LedCol::Dept), "입원");
  EXPECT_EQ(out->grid.GetText(misuRow, LedCol::Room), "중간수납");
  EXPECT_EQ(out->grid.GetText(misuRow, LedCol::OrderNo).trimmed(), "IP");
  EXPECT_EQ(out->grid.GetText(misuRow, LedCol::Name), "입원환자");
  EXPECT_EQ(At(*out, 1, LedCol::Received), "301000");
  EXPECT_EQ(At(*out, 1, LedCol::Dc), "5000");
  // the name filter reaches the receivables by their name column
  q.name = "없는이름";
  // A filter applied to the visits alone would leave the interim payment and give 1.
  EXPECT_EQ(Fill(q)->count, 0);
}

TEST_F(LedgerTest, SortOptions) {
  Visit("20261217", "1", {{"SPrice", 10}, {"TotPrice", 10}, {"Tme", "09:00:00"}, {"tn3", 3}});
  Visit("20261217", "2", {{"SPrice", 10}, {"TotPrice", 10}, {"Tme", "10:00:00"}, {"tn3", 1}});
  // tn3 12 tells numbers from text: compared as text, 12 would come before 3 and chart 1 would end
  // order 3 instead of chart 3.
  Visit("20261217", "3", {{"SPrice", 10}, {"TotPrice", 10}, {"Tme", "11:00:00"}, {"tn3", 12}});
  struct Case {
    int16_t order;
    const char* first;
    const char* last;
  } const cases[] = {{1, "1", "3"}, {2, "3", "1"}, {3, "2", "3"}, {4, "3", "2"}};
  for (const Case& c : cases) {
    LedgerQuery q = Period("20261217", "20261217");
    q.sortOrder = c.order;
    auto l = Fill(q);
    EXPECT_EQ(l->grid.GetText(3, LedCol::ChartNo), c.first) << c.order;
    EXPECT_EQ(l->grid.GetText(5, LedCol::ChartNo), c.last) << c.order;
    EXPECT_EQ(l->grid.GetText(3, 0), "1");  // the running number stays in place
  }
  // heading clicks
  int16_t order = 0, desc = 0;
  // The first click on a column picks a fixed direction, 2 for the time and 3 for the order
  // number; further clicks on it switch between its two orders.
  EXPECT_TRUE(Ledger_HeaderClick(LedCol::Time, order, desc));
  EXPECT_EQ(order, 2);
  Ledger_HeaderClick(LedCol::Time, order, desc);
  EXPECT_EQ(order, 1);
  Ledger_HeaderClick(LedCol::OrderNo, order, desc);
  EXPECT_EQ(order, 3);
  Ledger_HeaderClick(LedCol::OrderNo, order, desc);
  EXPECT_EQ(order, 4);
  Ledger_HeaderClick(LedCol::OrderNo, order, desc);
  EXPECT_EQ(order, 3);
  Ledger_HeaderClick(LedCol::Date, order, desc);
  EXPECT_EQ(desc, 1);
  // A heading without a sort returns false, so the caller can tell that nothing needs refilling.
  EXPECT_FALSE(Ledger_HeaderClick(LedCol::Name, order, desc));
  SortOrder_Write(4, 1);
  int16_t o = 0, d = 0;
  SortOrder_Read(o, d);
  EXPECT_EQ(o, 4);
  EXPECT_EQ(d, 1);
}

TEST_F(LedgerTest, ListPasswordIsCheckedAgainstItsHash) {
  // Hashed with blanks and in lower case, then matched below by " Secret ": outer blanks and case
  // don't count.
  Setup_Ary(419) = Password_Hash("  secret ");
  bool lock = true;
  script_->Input("wrong");
  // Returns whether the list is still locked, so true means refused.
  EXPECT_TRUE(List_Unlock(lock));
  EXPECT_EQ(script_->Messages(), QStringList{"Password가 정확하지 않습니다"});
  // An empty answer keeps the lock without a second message.
  script_->Input("");
  EXPECT_TRUE(List_Unlock(lock));
  EXPECT_EQ(script_->Messages().size(), 1);
  script_->Input(" Secret ");
  EXPECT_FALSE(List_Unlock(lock));
  EXPECT_FALSE(lock);
  EXPECT_FALSE(List_Unlock(lock));  // unlocked for good: no more question
  // Four calls but three questions: the wrong, the empty and the right answer.
  int inputs = 0;
  for (const DialogRecord& r : script_->Shown()) {
    if (r.kind != DialogRecord::Input) continue;
    ++inputs;
    EXPECT_EQ(r.title, "암호");
    EXPECT_FALSE(r.input.contains("ecret", Qt::CaseInsensitive));  // never logged in the clear
  }
  EXPECT_EQ(inputs, 3);
}

TEST_F(LedgerTest, ReceiptColumnsOfAOnePatientList) {
  const QString rc = ReceiptFile();
  // A receipt is a head and its items, joined by date and the receipt's count within that day.
  auto head = [&](const QString& date, int count, const QString& period) {
    Insert_Row(rc, "Incmnh", {{"HDate", date}, {"HCount", count}, {"hpno", "100"}, {"hseday", period}});
  };
  auto item = [&](const QString& date, int count, int bno, int val) {
    Insert_Row(rc, "Incmnb", {{"bDate", date}, {"bcount", count}, {"bno", bno}, {"bval", val}});
  };
  head("2026-12-15", 1, "2026-12-15~2026-12-15");
  item("2026-12-15", 1, 314, 1000);
  item("2026-12-15", 1, 331, 1000);
  head("2026-12-15", 2, "2026-12-15~2026-12-15");  // the second receipt of the day counts
  // The later receipt replaces the first one: the row shows 2000, not 1000 or the sum of 3000, and
  // the card cell stays 0.
  item("2026-12-15", 2, 314, 2000);
  item("2026-12-15", 2, 333, 2000);
  head("2026-12-16", 1, "2026-12-01~2026-12-16");  // several days: never matched
  item("2026-12-16", 1, 314, 9000);
  Spread g;
  Ledger_Design(g);
  // Rows 1 and 2 are the totals, so the visit dates start at row 3. They are written with hyphens,
  // like the dates of the receipts.
  g.SetMaxRows(5);
  g.SetText(3, LedCol::Date, "2026-12-15");
  g.SetText(4, LedCol::Date, "2026-12-16");
  g.SetText(5, LedCol::Date, "2026-12-15");
  g.SetText(5, LedCol::RcptTotal, "777");  // an amount already there stays
  YS_To_SuNapList(g, "100");
  EXPECT_EQ(g.GetValue(3, LedCol::RcptTotal), "2000");
  EXPECT_EQ(g.GetValue(3, LedCol::RcptCash), "2000");
  EXPECT_EQ(g.GetValue(3, LedCol::RcptCard), "0");
  EXPECT_EQ(g.GetValue(4, LedCol::RcptTotal), "0");
  EXPECT_EQ(g.GetValue(5, LedCol::RcptTotal), "777");
  // Each cell is judged by itself: the total of 777 is kept while the empty cash cell of the same
  // row is filled.
  EXPECT_EQ(g.GetValue(5, LedCol::RcptCash), "2000");
}

TEST_F(LedgerTest, SumPaymentCountsApprovedCashReceiptsOnly) {
  const QString pay = PaymentFile();
  auto row = [&](const QString& ymd, const QString& sk, const QString& tk, int price) {
    Insert_Row(pay, "payment", {{"Key", ymd + "100" + sk + tk}, {"code", "100"}, {"YMD", ymd}, {"SentenceKind", sk},
                                {"TradeKind", tk}, {"TradePrice", price}});
  };
  // The rows at 20261201 and 20261210 lie exactly on the ends of the periods asked for below,
  // which shows that both ends count.
  row("20261201", "0200", "900", 1000);
  row("20261210", "0200", "900", 2000);
  row("20261211", "0420", "900", 4000);  // cancelled
  row("20261212", "0200", "100", 8000);  // another trade
  EXPECT_EQ(SumPayment_L("100", "20261201", "20261231"), 3000);
  EXPECT_EQ(SumPayment_L("100", "20261202", "20261210"), 2000);
  // This period holds just the cancelled row and the other trade.
  EXPECT_EQ(SumPayment_L("100", "20261211", "20261231"), 0);
  EXPECT_EQ(SumPayment_L("999", "20261201", "20261231"), 0);
  // With the file gone the sum is 0, the same as for a patient without receipts. Only the DbError
  // tells the two apart.
  QFile::remove(Path_Local(pay));
  DbError e;
  EXPECT_EQ(SumPayment_L("100", "20261201", "20261231", &e), 0);
  EXPECT_TRUE(e.Failed());
}

}  // namespace qel::test
