// Statement totals and the open visit's totals over a model fee grid: item rows of the fee lines,
// the totals block, the deduction of row 41, the episode totals into ipinf and the visit hand-over.
#include <gtest/gtest.h>

#include <memory>

#include "tests/fee/print_qstring.h"

#include "core/app_build.h"
#include "core/fee_rates.h"
#include "core/record_store.h"
#include "core/schema_base.h"
#include "core/settings.h"
#include "fee/calc_state.h"
#include "fee/claim_list.h"
#include "fee/copay.h"
#include "fee/fee_grid.h"
#include "fee/fee_window.h"
#include "fee/hang_table.h"
#include "fee/stmt_header.h"
#include "fee/stmt_totals.h"
#include "platform/db/database.h"
#include "platform/ui/spread.h"
#include "tests/support/temp_root.h"

namespace qel {
namespace {

// Enters a rate in slot 5 with a start date of 1990-01-01, which lies before every statement date
// used here, so the rate is in force in each test. The two values go to the two parallel tables;
// set2 stays 0 unless a test gives it.
void Rate(int item, float set1, float set2 = 0) {
  Zx_TabJk(item, 5) = 19900101;
  Zx_Tab1(item, 5) = set1;
  Zx_Tab2(item, 5) = set2;
}

// Line types fee lines into the totals grid, AskSumPrice_Hap adds them up and writes the item rows
// and totals back into that same grid and into the Sum_ globals, and Cell reads them. The open
// visit is fed through the HangAmt arrays instead. Rates, settings and counters are globals, so
// they are cleared on both sides of a test.
class StmtTotals : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = std::make_unique<test::TempRoot>();
    Zx_TablesClear();
    Setup_Ary.Clear();
    Setup_Ary(13) = QStringLiteral("04.의원");
    Setup_Ary(572) = QStringLiteral("20070101");
    // Rate 43 is the outpatient's share in percent. Rate 41 is the limit in won under which the
    // elderly pay the fixed amount of rate 50.
    Rate(41, 15000);
    Rate(43, 30);
    Reset();
    // The window is made once settings, rates and globals stand, and Calc_Reset needs it to exist.
    win_ = std::make_unique<FeeModelWindow>(FeeWin_Claim);
    Calc_Reset(*win_);
    // Ask_HeadLoad does not run in this fixture, so the header cells the totals may need are typed
    // in by their offset from the insurer row.
    Grid().SetText(SumRow_Johap + 10, 2, QStringLiteral("1"));
    Grid().SetText(SumRow_Johap + 7, 2, QStringLiteral("800101-1234567"));
  }
  void TearDown() override {
    Data_CloseAll();
    Zx_TablesClear();
    Setup_Ary.Clear();
    Reset();
    root_.reset();
  }
  // Touches globals only, not the window, which is why it can run before the window is made and
  // again in TearDown.
  static void Reset() {
    Visit_Gb3 = Visit_Gb6 = 0;
    Hang_Force1 = Hang_Force2 = false;
    Stmt_DateList.clear();
    Ask_ClaimType = 0;
    IpPay_Percent = 0;
    Meal_Extra = Meal_Basic = Currency();
    HangCnt.fill(0);
    HangCntSum.fill(0);
    HangAmt1.fill(Currency());
    HangAmt2.fill(Currency());
    Cap_Reset();
  }
  Spread& Grid() { return *win_->SumPriceSpread(); }
  // The flag picks the column of the sum: 1 adds to column 4, 2 to column 5. Hang and mok together
  // choose the item row. The grid holds text, so numbers go in as strings.
  void Line(int row, const char* hang, const char* mok, int flag, int amount, int kind = 0) {
    Grid().SetText(row, SumCol_Hang, hang);
    Grid().SetText(row, SumCol_Mok, mok);
    Grid().SetText(row, SumCol_Kind, QString::number(kind));
    Grid().SetText(row, SumCol_Flag, QString::number(flag));
    Grid().SetText(row, SumCol_Amount, QString::number(amount));
  }
  // An empty or non-numeric cell also reads as 0, so where the difference matters the tests
  // compare GetText.
  double Cell(int row, int col) { return Grid().GetText(row, col).toDouble(); }
  std::unique_ptr<test::TempRoot> root_;
  std::unique_ptr<FeeModelWindow> win_;
};

TEST_F(StmtTotals, LinesIntoItemRowsAndTotals) {
  Line(2, "01", "01", 1, 10000);  // row 2
  Line(3, "J.", "03", 1, 380);    // row 44
  Line(4, "09", "2", 2, 2000);    // row 30
  // A line with amount 0 is allowed and leaves row 30 at 2000.
  Line(5, "09", "2", 2, 0);
  QString date = QStringLiteral("20080501");
  ASSERT_TRUE(AskSumPrice_Hap(*win_, date, 1, 1, QStringLiteral("100")));
  EXPECT_DOUBLE_EQ(Cell(2, 4), 10000);
  EXPECT_DOUBLE_EQ(Cell(44, 4), 380);
  EXPECT_DOUBLE_EQ(Cell(30, 5), 2000);
  // Flag 1 gives 10000 + 380 = 10380 and flag 2 gives 2000, together 12380.
  EXPECT_DOUBLE_EQ(Cell(SumRow_FlagSums, 4), 10380);
  EXPECT_DOUBLE_EQ(Cell(SumRow_FlagSums, 5), 2000);
  EXPECT_DOUBLE_EQ(Cell(SumRow_Total, 5), 12380);
  // 30 percent of 12380 is 3714, cut to full hundreds: 3700. The insurer bears the rest, 12380 -
  // 3700 = 8680.
  EXPECT_DOUBLE_EQ(Cell(SumRow_Copay, 5), 3700);
  EXPECT_DOUBLE_EQ(Cell(SumRow_Insurer, 5), 8680);
  EXPECT_EQ(Sum_Tot, 12380);
  EXPECT_EQ(Sum_Bonin, 3700);
  EXPECT_EQ(Sum_Chung, 8680);
  EXPECT_EQ(Grid().GetText(SumRow_RareSupport, 1), QStringLiteral("희귀질환지원금"));
}

TEST_F(StmtTotals, EmptyStatementAndOwnPrescription) {
  QString date = QStringLiteral("20080501");
  // A grid without lines is no failure: the call succeeds with a total of 0.
  ASSERT_TRUE(AskSumPrice_Hap(*win_, date, 1, 1, QStringLiteral("100")));
  EXPECT_DOUBLE_EQ(Cell(SumRow_Total, 5), 0);
  // A flag-2 line of the doctor's own prescription counts 0 and reads "0".
  Calc_Reset(*win_);
  Visit_Gb3 = 23;
  Line(2, "04", "1", 2, 5000);
  ASSERT_TRUE(AskSumPrice_Hap(*win_, date, 1, 1, QStringLiteral("100")));
  // Compared as text, because Cell would give 0 for an emptied cell too.
  EXPECT_EQ(Grid().GetText(2, SumCol_Amount), QStringLiteral("0"));
  EXPECT_DOUBLE_EQ(Cell(SumRow_FlagSums, 5), 0);
}

TEST_F(StmtTotals, IndustrialAccidentRowOpenedInTheChart) {
  Hang_Force1 = true;
  Line(2, "05", "1", 1, 100);
  Line(3, "05", "1", 2, 100);
  QString date = QStringLiteral("20080501");
  // The codes are rewritten in the line itself: for class 14 with Hang_Force1 set, 05/1 becomes
  // 03/03 under flag 1 and 04/06 under flag 2.
  ASSERT_TRUE(AskSumPrice_Hap(*win_, date, 1, 14, QStringLiteral("100")));
  EXPECT_EQ(Grid().GetText(2, SumCol_Hang), QStringLiteral("03"));
  EXPECT_EQ(Grid().GetText(2, SumCol_Mok), QStringLiteral("03"));
  EXPECT_EQ(Grid().GetText(3, SumCol_Hang), QStringLiteral("04"));
  EXPECT_EQ(Grid().GetText(3, SumCol_Mok), QStringLiteral("06"));
}

TEST_F(StmtTotals, TargetRowsOfTheTables) {
  // The same codes can lead to different rows: 08/2 goes to row 26 for class 12 and row 27 for
  // class 1, and 02/10 goes to row 35 for class 1 but row 13 for class 14 with the f2 flag. A code
  // the tables do not know, such as ZZ, lands in row 36.
  struct { const char* hang; const char* mok; int gb1; bool f2; int row; } cases[] = {
      {"J.", "03", 1, false, 44}, {"09", "2", 1, false, 30}, {"02", "10", 1, false, 35}, {"02", "10", 14, true, 13},
      {"08", "2", 12, false, 26}, {"08", "2", 1, false, 27}, {"07", "12", 14, false, 45}, {"23", "1", 14, false, 49},
      {"ZZ", "1", 1, false, 36}};
  for (const auto& c : cases)
    EXPECT_EQ(StmtRow_ForLine(c.hang, c.mok, 1, 0, c.gb1, false, c.f2, 0, nullptr), c.row) << c.hang << c.mok;
}

TEST_F(StmtTotals, MedicalAidType2InpatientDeduction) {
  Rate(49, 12);
  Line(2, "03", "1", 1, 250000);
  // A value already in the row must be replaced, not added to: the result below is 30000, not
  // 30100.
  Grid().SetText(SumRow_Deduction, 5, QStringLiteral("100"));
  QString date = QStringLiteral("20080501");
  ASSERT_TRUE(AskSumPrice_Hap(*win_, date, 1, 9, QStringLiteral("100")));
  EXPECT_DOUBLE_EQ(Cell(SumRow_Copay, 5), 0);
  // Rate 49 is a percentage: 12 percent of 250000 is 30000. It is shown as the deduction only, so
  // the copay is 0 and the insurer's amount stays the full 250000.
  EXPECT_DOUBLE_EQ(Cell(SumRow_Deduction, 5), 30000);
  EXPECT_DOUBLE_EQ(Cell(SumRow_Insurer, 5), 250000);
}

TEST_F(StmtTotals, ApprovalLookupBindsEachDate) {
  Db_Folder = QStringLiteral("C:\\QEL\\DB");
  {
    // The database handle ends with this block, before the lookup opens the file for itself.
    auto db = Database::Open(Db_Folder + "\\M3Approval.mdb", Database::Create);
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->Exec("CREATE TABLE M3Approval (code TEXT, ymd TEXT, TJCode TEXT)"));
    ASSERT_TRUE(db->Exec("INSERT INTO M3Approval VALUES ('100', '20080403', 'M001')"));
  }
  bool found = false;
  // The return value says whether the lookup ran; the answer comes back in found. Only the second
  // date of the list has an approval, so the search must go past the first.
  ASSERT_TRUE(Copay_ApprovalM("100", Stmt_DateListDates("'20080401','20080403'"), &found));
  EXPECT_TRUE(found);
  // What stands between the quotes is only ever compared as a date, so this list matches no
  // approval.
  ASSERT_TRUE(Copay_ApprovalM("100", Stmt_DateListDates("'20080401') OR ('1'='1"), &found));
  EXPECT_FALSE(found);
  // Through the statement: medical aid type 1 with the approval pays nothing.
  Rate(122, 1000, 1000);
  Line(2, "03", "1", 1, 20000);
  // The approval is of 3 April and the statement is dated 1 May, so the exemption can come only
  // from this list, which is kept as quoted dates.
  Stmt_DateList = QStringLiteral("'20080403'");
  QString date = QStringLiteral("20080501");
  ASSERT_TRUE(AskSumPrice_Hap(*win_, date, 1, 2, QStringLiteral("100")));
  EXPECT_DOUBLE_EQ(Cell(SumRow_Copay, 5), 0);
  EXPECT_DOUBLE_EQ(Cell(SumRow_Insurer, 5), 20000);
}

TEST_F(StmtTotals, EpisodeTotalsWrittenOrTheFailureReported) {
  // Setting 383 must be "YES" for the statement to store its totals in ipinf.
  Setup_Ary(383) = QStringLiteral("YES");
  Db_IpInf = QStringLiteral("C:\\QEL\\DB\\IPINF");
  Ask_YYMM = QStringLiteral("0805");
  IpInf_Inil = QStringLiteral("20080420");
  Stmt_StartDate = QStringLiteral("20080501");
  {
    auto db = Database::Open(Db_IpInf + ".mdb", Database::Create);
    ASSERT_TRUE(db && Schema_CreateTable(*db, 61));
    // The row agrees with the patient code, Ask_YYMM, IpInf_Inil and Stmt_StartDate set above; the
    // totals are written into this existing row.
    ASSERT_TRUE(db->Exec("INSERT INTO ipinf (code, bun, ascode, inil, chostartil) VALUES ('100', 1, '0805', '20080420', '20080501')"));
  }
  Rate(46, 20);
  Line(2, "03", "1", 1, 100000);
  QString date = QStringLiteral("20080501");
  ASSERT_TRUE(AskSumPrice_Hap(*win_, date, 1, 7, QStringLiteral("100")));
  {
    // Read through a handle of its own, so the figures come from the file and not from the grid.
    // Rate 46 makes the inpatient's share 20 percent of 100000, which is 20000.
    auto db = Database::Open(Db_IpInf + ".mdb", Database::ReadOnly);
    EXPECT_EQ(db->Scalar("SELECT SHTot FROM ipinf").toDouble(), 100000);
    EXPECT_EQ(db->Scalar("SELECT SHBonin FROM ipinf").toDouble(), 20000);
    EXPECT_EQ(db->Scalar("SELECT SHBonginSil FROM ipinf").toDouble(), 20000);
  }
  // A missing episode database is reported, not passed over; the grid keeps its totals.
  Db_IpInf = QStringLiteral("C:\\QEL\\DB\\NONE");
  DbError err;
  Calc_Reset(*win_);
  Line(2, "03", "1", 1, 100000);
  Setup_Ary(383) = QStringLiteral("");
  ASSERT_TRUE(AskSumPrice_Hap(*win_, date, 1, 7, QStringLiteral("100")));
  Setup_Ary(383) = QStringLiteral("YES");
  Calc_Reset(*win_);
  Line(2, "03", "1", 1, 12380);
  // The admission date is still set, so the write is tried and fails. The totals are in the grid
  // by then, which is why 12380 and 3700 can be checked after a false result.
  EXPECT_FALSE(AskSumPrice_Hap(*win_, date, 1, 1, QStringLiteral("100"), &err));
  EXPECT_TRUE(err.Failed());
  EXPECT_DOUBLE_EQ(Cell(SumRow_Total, 5), 12380);
  EXPECT_DOUBLE_EQ(Cell(SumRow_Copay, 5), 3700);
  // Cleared so that the check below speaks for the direct call alone and not for the failure
  // before it.
  err.Clear();
  EXPECT_FALSE(IpInf_SaveTotals("100", 7, 1, 1, 1, 0, &err));
  EXPECT_TRUE(err.Failed());
  // An outpatient's statement (no admission date) has no row to write: the file is not even opened.
  IpInf_Inil.clear();
  err.Clear();
  EXPECT_TRUE(IpInf_SaveTotals("100", 1, 1, 1, 1, 0, &err));
  EXPECT_FALSE(err.Failed());
  EXPECT_TRUE(AskSumPrice_Hap(*win_, date, 1, 1, QStringLiteral("100"), &err)) << err.text.toStdString();
}

// The earlier claim form knows no support groups and no support row.
TEST_F(StmtTotals, EarlierClaimFormWithoutTheRulesOf200804) {
  Rate(46, 10);
  Visit_Gb6 = 3;  // near-poor: nothing to pay from 2008-04-01
  Line(2, "03", "1", 1, 10000);
  QString date = QStringLiteral("20080501");
  ASSERT_TRUE(AskSumPrice_Hap(*win_, date, 1, 1, QStringLiteral("100")));
  EXPECT_DOUBLE_EQ(Cell(SumRow_Copay, 5), 0);
  App_Build = AppBuild::Qel_Ask_200803;
  // A new window follows the change of App_Build: the grid of the first run would still hold the
  // caption of the support row, which has to be empty here.
  win_ = std::make_unique<FeeModelWindow>(FeeWin_Claim);
  Grid().SetText(SumRow_Johap + 10, 2, QStringLiteral("1"));
  Line(2, "03", "1", 1, 10000);
  ASSERT_TRUE(AskSumPrice_Hap(*win_, date, 1, 1, QStringLiteral("100")));
  // Put back at once, since neither SetUp nor TearDown of this fixture sets App_Build.
  App_Build = AppBuild::Qel;
  // The support group no longer counts, so the ordinary 30 percent of 10000 is due: 3000.
  EXPECT_DOUBLE_EQ(Cell(SumRow_Copay, 5), 3000);
  EXPECT_TRUE(Grid().GetText(SumRow_RareSupport, 1).isEmpty());
}

// The open visit: class-2 amounts of categories 1 to 6 are neither shown nor counted; the claim
// amounts and the hand-over globals.
TEST_F(StmtTotals, OpenVisitTotals) {
  // The name decides how the window is treated; from here on it is the chart window and no longer
  // the claim window.
  win_->SetName(FeeWin_Chart);
  Visit_AgeText = QStringLiteral("40.01");
  Visit_Jumin = QStringLiteral("800101-1234567");
  // The index is the category. Counted are 10000 and the 2380 of category 14, together 12380. The
  // 5000 is dropped, and the 700 goes to Sum_Bi without entering Sum_Tot.
  HangAmt1[2] = Currency::FromWon(10000);
  HangAmt2[2] = Currency::FromWon(5000);   // not shown, not counted
  HangAmt2[14] = Currency::FromWon(2380);
  HangAmt1[40] = Currency::FromWon(700);   // non-counted for an insurance outpatient
  ChtSumPrice_Hap(*win_, QStringLiteral("20080501"), 1, 0, 0, 0);
  EXPECT_TRUE(Grid().GetText(SumRow_Hang(2), 5).isEmpty());
  EXPECT_EQ(Sum_Tot, 12380);
  EXPECT_EQ(Sum_Bonin, 3700);
  EXPECT_EQ(Sum_Chung, 8680);
  EXPECT_EQ(Sum_Bi, 700);
  // YulYek 1 marks the percentage share, here the 3700 that is also handed over in bu.
  EXPECT_EQ(Visit_Claim.YulYek, 1);
  EXPECT_EQ(Visit_Claim.bu, 3700);
  EXPECT_TRUE(Copay_DeskRound);
  // The elderly at a clinic below ZX 41: fixed amount, YulYek 2.
  Rate(50, 1500);
  Calc_Reset(*win_);
  Visit_AgeText = QStringLiteral("70.00");
  // 12380 lies below the 15000 of rate 41, so at age 70 the fixed 1500 of rate 50 replaces the
  // 3700 a younger patient would pay.
  HangAmt1[2] = Currency::FromWon(12380);
  ChtSumPrice_Hap(*win_, QStringLiteral("20080501"), 1, 0, 0, 0);
  EXPECT_EQ(Sum_Bonin, 1500);
  EXPECT_EQ(Visit_Claim.YulYek, 2);
  // Reset does not cover these two globals, so the test empties them itself.
  Visit_AgeText.clear();
  Visit_Jumin.clear();
}

TEST_F(StmtTotals, ResetEmptiesTheSettlementGridsTotals) {
  Spread settle(5, 4);
  settle.SetText(1, 1, QStringLiteral("총진료비"));
  settle.SetText(1, 2, QStringLiteral("12380"));
  // The last cell of the 5 by 4 grid, to show that the clearing reaches the final row and column.
  settle.SetText(5, 4, QStringLiteral("3700"));
  Settle_InPriceSpread = &settle;
  Calc_Reset(*win_);
  EXPECT_EQ(settle.GetText(1, 1), QStringLiteral("총진료비"));  // captions of column 1 stay
  EXPECT_TRUE(settle.GetText(1, 2).isEmpty());
  EXPECT_TRUE(settle.GetText(5, 4).isEmpty());
  // The grid is a local of this test, so the global lets go of it before the next part.
  Settle_InPriceSpread = nullptr;
  // a settlement window closed since is passed over
  {
    // The grid dies at the end of the block while the global still refers to it. The pointer
    // follows the life of its grid and turns null, so the Calc_Reset after it has nothing to
    // touch.
    Spread gone(2, 2);
    Settle_InPriceSpread = &gone;
  }
  Calc_Reset(*win_);
  EXPECT_TRUE(Settle_InPriceSpread.isNull());
}

TEST_F(StmtTotals, BurdenTypeOfAMedicalAidType1Visit) {
  // Without the insurer services' reader there is no answer: "NULL".
  EXPECT_EQ(Visit_SbrdnFor(QStringLiteral("20080501"), 2, QStringLiteral("800101-1234567")), QStringLiteral("NULL"));
  // Answers for one date and one patient only. The date is compared without dashes, so the caller
  // must strip them first, while the patient number arrives with its dash. The blanks and small
  // letters of " m001 " show that the answer is trimmed and upper-cased.
  M2_SbrdnType_Hook = [](const QString& ymd, const QString& id) {
    return ymd == QStringLiteral("20080501") && id == QStringLiteral("800101-1234567") ? QStringLiteral(" m001 ")
                                                                                         : QString();
  };
  struct Case {
    const char* date;
    int gb1;
    const char* id;
    const char* expected;
  } cases[] = {{"2008-05-01", 2, "800101-1234567", "M001"},  // upper-cased, dashes of the date dropped
               {"20080501", 2, "800101-2234567", "NULL"},    // no answer for this patient that day
               {"20070630", 2, "800101-1234567", ""},        // before the rule: none read
               {"20080501", 1, "800101-1234567", ""},        // other classes: none read
               {"20080501", 3, "800101-1234567", ""}};
  // There are three outcomes: a code, the text "NULL" when the reader was asked but had no answer,
  // and an empty text when the date or class gives no reason to ask.
  for (const Case& c : cases)
    EXPECT_EQ(Visit_SbrdnFor(QString::fromLatin1(c.date), c.gb1, QString::fromLatin1(c.id)),
              QString::fromLatin1(c.expected))
        << c.date << " " << c.gb1 << " " << c.id;
  // The hook is a global that neither Reset nor TearDown clears; left set, it would answer in
  // later tests.
  M2_SbrdnType_Hook = nullptr;
}

TEST_F(StmtTotals, EpisodeOfTheInpatientGrid) {
  Spread& g = *win_->IpInfSpread();
  g.SetMaxCols(3);
  g.SetMaxRows(8);
  // Each column is one statement of a stay: row 2 is the admission date, row 7 the start and row 8
  // the end of the statement.
  g.SetText(2, 1, "20080101"); g.SetText(3, 1, "20080131"); g.SetText(7, 1, "20080101"); g.SetText(8, 1, "20080131");
  g.SetText(2, 2, "20080401"); g.SetText(3, 2, "");         g.SetText(7, 2, "20080501"); g.SetText(8, 2, "20080531");
  // 10 May lies within 1 to 31 May of column 2, so the admission date found is 1 April and the
  // statement start 1 May.
  IpInf_FindInGrid(*win_, "20080510");
  EXPECT_EQ(IpInf_Inil, QStringLiteral("20080401"));
  EXPECT_EQ(Stmt_StartDate, QStringLiteral("20080501"));
  // No statement covers 1 March, and the admission date of the search before must not remain, as
  // it decides whether totals are stored.
  IpInf_FindInGrid(*win_, "20080301");
  EXPECT_TRUE(IpInf_Inil.isEmpty());
  // a stay whose statement has no end yet is open: a visit in it is priced from its admission date
  g.SetText(2, 3, "2008-06-01"); g.SetText(3, 3, ""); g.SetText(7, 3, "2008-06-01"); g.SetText(8, 3, "");
  IpInf_FindInGrid(*win_, "20080615");
  // Dates with and without dashes are matched against each other, but the globals take the text
  // just as the grid has it.
  EXPECT_EQ(IpInf_Inil, QStringLiteral("2008-06-01"));
  EXPECT_EQ(Stmt_StartDate, QStringLiteral("2008-06-01"));
  EXPECT_TRUE(Stmt_EndDate.isEmpty());
  // 31 May is the last day of column 2's statement and still belongs to it: the end date is
  // included.
  IpInf_FindInGrid(*win_, "20080531");  // before its statement starts: the closed stay before it
  EXPECT_EQ(IpInf_Inil, QStringLiteral("20080401"));
}

}  // namespace
}  // namespace qel
