// The claim list display and the category summary on grid models.
#include <gtest/gtest.h>

#include "core/app_build.h"
#include "fee/claim_list.h"
#include "fee/claim_summary.h"
#include "platform/ui/spread.h"
#include "tests/fee/print_qstring.h"

namespace qel {
namespace {

// One statement of the claim list. A limit or support left at 0 leaves its cell blank, so the
// short initialisers also cover rows without those values.
struct R {
  const char* cat;
  const char* chart;
  const char* type;
  double total, copay, claim;
  int count;
  double limit = 0;
  double support = 0;
};

// Rewrites the list from the rows, one grid row each, counted from 1 because row 0 is the heading.
// Amounts go in as text, the form in which the grid holds them.
void Fill(Spread& list, const std::vector<R>& rows) {
  AskList_Shape(list, false);
  list.SetMaxRows(int(rows.size()));
  for (size_t i = 0; i < rows.size(); ++i) {
    const int r = int(i) + 1;
    const R& x = rows[i];
    list.SetText(r, AskCol::Category, x.cat);
    list.SetText(r, AskCol::ChartNo, x.chart);
    list.SetText(r, AskCol::CoPayType, x.type);
    // Padded to three digits so that text order equals input order: row 10 becomes 010 and stays
    // behind 009. This holds up to 999 rows.
    list.SetText(r, AskCol::SortKey, QString("%1").arg(r, 3, 10, QChar('0')));
    list.SetText(r, AskCol::Total, QString::number(x.total));
    list.SetText(r, AskCol::CoPay, QString::number(x.copay));
    list.SetText(r, AskCol::Claim, QString::number(x.claim));
    list.SetText(r, AskCol::Count, QString::number(x.count));
    if (x.limit != 0) list.SetText(r, AskCol::DisLimit, QString::number(x.limit));
    if (x.support != 0) list.SetText(r, AskCol::Support, QString::number(x.support));
  }
}

TEST(ClaimShow, SettledColumnsAveragesAndColour) {
  ClaimListModelWindow win;
  Spread& list = *win.ChoSpread(0);
  // The average is the total over the count, cut to whole won, and is held against the limit. Row
  // 1 gives 100000 / 3 = 33333, above 30000, and is coloured; row 2 gives 25000 and is not; row 3
  // has no limit and gets no average.
  Fill(list, {{"11연합", "1", "1.율", 100000, 30000, 70000, 3, 30000},
              {"11연합", "2", "1.율", 100000, 30000, 70000, 4, 30000},
              {"11연합", "3", "1.율", 100000, 30000, 70000, 4, 0}});
  AskList_Show(win, 0);
  EXPECT_EQ(list.GetText(1, AskCol::Average), "33333");
  EXPECT_EQ(list.Format(1, 1).backColor, AskList_OverColor());
  // The colour has to reach from the first to the last claim column, so both ends are checked.
  EXPECT_EQ(list.Format(1, AskList_ClaimCols).backColor, AskList_OverColor());
  EXPECT_EQ(list.GetText(2, AskCol::Average), "25000");
  EXPECT_NE(list.Format(2, 1).backColor, AskList_OverColor());
  EXPECT_EQ(list.GetText(3, AskCol::Average), "");
  EXPECT_EQ(list.GetText(1, AskCol::SetTotal), "100000");
  EXPECT_EQ(list.GetText(1, AskCol::SetCoPay), "30000");
  EXPECT_EQ(list.GetText(1, AskCol::SetClaim), "70000");
  EXPECT_EQ(AskList_OverColor(), Rgb(192, 0, 0));
}

TEST(ClaimShow, SortNumberingAndSerialTexts) {
  ClaimListModelWindow win;
  Spread& list = *win.ChoSpread(0);
  // The rows are deliberately out of category order, and the expected lists below are read after
  // the display has sorted them.
  Fill(list, {{"32보호", "5", "1.율", 10, 0, 0, 1},
              {"01일반", "4", "0.율", 10, 0, 0, 1},
              {"11연합", "1", "1.율", 10, 0, 0, 1},
              {"33보호", "6", "1.율", 10, 0, 0, 1},
              {"11연합", "2", "1.율", 10, 0, 0, 1}});
  AskList_Show(win, 0);
  QStringList cats, nums, serial;
  for (int r = 1; r <= 5; ++r) {
    cats << list.GetText(r, AskCol::Category);
    nums << list.GetText(r, 0);
    serial << list.GetText(r, AskList_ClaimCols);
  }
  EXPECT_EQ(cats, QStringList({"01일반", "11연합", "11연합", "32보호", "33보호"}));
  // The number restarts with each group of categories, not with each category: 32 and 33 share one
  // group and run 1, 2. The serial text joins the group's own number, here 01 to 03, to the same
  // count padded to five digits.
  EXPECT_EQ(nums, QStringList({"1", "1", "2", "1", "2"}));
  EXPECT_EQ(serial, QStringList({"01^00001", "02^00001", "02^00002", "03^00001", "03^00002"}));
  // Category 01 is numbered but not summed.
  EXPECT_EQ(win.ChoHapSp(0)->GetText(1, 1), "4");
}

TEST(ClaimShow, SummaryTotalsAndPatients) {
  ClaimListModelWindow win;
  Spread& list = *win.ChoSpread(0);
  // Between them the rows cover cutting, a severe-disease category, two types of one patient, two
  // categories sharing a chart number and a negative amount.
  Fill(list, {{"11연합", "1", "1.율", 12349, 3005, 9344, 2},
              {"100연합", "2", "1.율", 20000, 0, 20000, 1},
              {"21공단", "3", "21.율", 10000, 3000, 7000, 1, 0, 1234},
              {"21공단", "3", "22.액", 5000, 1500, 3500, 1},
              {"30보호", "4", "1.율", 1000, 0, 1000, 1},
              {"31보호", "4", "1.율", -15, 0, -15, 1}});
  AskList_Show(win, 0);
  Spread& hap = *win.ChoHapSp(0);
  EXPECT_EQ(hap.GetText(3, 6), "12340");  // cut to tens
  EXPECT_EQ(hap.GetText(6, 6), "3000");
  EXPECT_EQ(hap.GetText(3, 5), "20000");  // a severe-disease row counts with category 10
  EXPECT_EQ(hap.GetText(1, 9), "2");      // two statements of one patient
  EXPECT_EQ(hap.GetText(2, 9), "1");
  EXPECT_EQ(hap.GetText(10, 9), "1230");
  EXPECT_EQ(hap.GetText(1, 11), "2");
  EXPECT_EQ(hap.GetText(2, 11), "1");     // types 1 and 2 of one stay: one patient
  // Each amount is cut before it is added. Adding first would give 985 and then 980.
  EXPECT_EQ(hap.GetText(3, 11), "990");   // 1000 + (-10)
  // Columns 4, 7 and 10 total the detail columns to their right: 20000 + 12340 here.
  EXPECT_EQ(hap.GetText(3, 4), "32340");
  EXPECT_EQ(hap.GetText(3, 7), "15000");
  EXPECT_EQ(hap.GetText(3, 10), "990");
  // Column 1 adds the three group totals, 32340 + 15000 + 990. Columns 2 and 3 split the same sum
  // by kind of detail column: 20000 + 990 and 12340 + 15000.
  EXPECT_EQ(hap.GetText(3, 1), "48330");
  EXPECT_EQ(hap.GetText(3, 2), "20990");
  EXPECT_EQ(hap.GetText(3, 3), "27340");
  EXPECT_EQ(hap.GetText(1, 1), "6");
  // Row 4 divides the total by the statements, 15000 / 2, and row 5 by the patients, 15000 / 1.
  EXPECT_EQ(hap.GetText(4, 9), "7500");
  EXPECT_EQ(hap.GetText(5, 9), "15000");
  EXPECT_EQ(hap.GetText(4, 11), "495");
  EXPECT_EQ(hap.GetText(3, 13), "0");     // total columns written also when 0
  EXPECT_EQ(hap.GetText(3, 14), "");
  // With no statements there is nothing to divide by, so an average stays blank even in a total
  // column.
  EXPECT_EQ(hap.GetText(4, 13), "");

  // The claim run's sum compares the plain category: 30 and 31 are two patients.
  Spread other;
  AskHap_Sum(list, other);
  EXPECT_EQ(other.GetText(2, 11), "2");
  EXPECT_EQ(other.GetText(3, 1), "48330");
}

TEST(ClaimShow, EmptyList) {
  ClaimListModelWindow win;
  AskList_Shape(*win.ChoSpread(0), true);
  win.ChoSpread(0)->SetMaxRows(0);
  win.SetCaption("청구");
  AskList_Show(win, 0);
  // The progress steps appear even without rows, and the last entry shows that the caption is put
  // back as it was.
  EXPECT_EQ(win.Captions(), QStringList({"청구", "청구 List Loading : 25%", "청구 List Loading : 50%",
                                         "청구 List Loading : 75%", "청구 List Loading : 100%", "청구"}));
  Spread& hap = *win.ChoHapSp(0);
  // Rows 4 and 5 are left out because they hold the averages, which are blank for an empty list.
  for (int row : {1, 2, 3, 6, 7, 8, 9, 10})
    for (int col : {1, 2, 3, 4, 7, 10, 13, 16, 19}) EXPECT_EQ(hap.GetText(row, col), "0") << row << "," << col;
  EXPECT_EQ(hap.GetText(4, 1), "");
  EXPECT_EQ(hap.GetText(5, 1), "");
  EXPECT_EQ(hap.GetText(1, 5), "");
}

TEST(ClaimShow, EarlierBuildHasNoSupportRow) {
  // App_Build is global, so the last line of the test has to put it back for the tests that
  // follow. The checks are EXPECTs, which let a failing test still reach that line.
  App_Build = AppBuild::Qel_Ask_200803;
  ClaimListModelWindow win;
  // The row carries a support amount, so the blank cells below come from the build and not from
  // missing input.
  Fill(*win.ChoSpread(0), {{"21공단", "3", "1.율", 10000, 3000, 7000, 1, 0, 1234}});
  AskList_Show(win, 0);
  EXPECT_EQ(win.ChoHapSp(0)->GetText(10, 9), "");
  EXPECT_EQ(win.ChoHapSp(0)->GetText(10, 1), "");
  App_Build = AppBuild::Qel;
}

// The amount is first rounded to a whole number and then cut towards zero: 12345.6 becomes 12346
// and then 12340, and -15 becomes -10, not -20.
TEST(ClaimShow, CutTens) {
  EXPECT_EQ(Ask_CutTens(12345.6), 12340);
  EXPECT_EQ(Ask_CutTens(12349), 12340);
  EXPECT_EQ(Ask_CutTens(-15), -10);
  EXPECT_EQ(Ask_CutTens(9.5), 10);  // 9.5 rounds to 10 (even)
}


// The settled columns take an amount as written only when it reads back the same; any other text
// is converted and written as a number, and the summary sums the same amounts as a plain sum.
TEST(ClaimShow, SettledTextsOfEveryAmountForm) {
  struct Case {
    const char* text;
    const char* settled;
  };
  // Conversion stops at the first character that is no part of a number, so "1,234" gives 1. A
  // number is written with 15 significant digits, which is why the 16-digit text changes form.
  const Case cases[] = {{"12345", "12345"}, {"0", "0"},       {"-150", "-150"}, {"007", "7"},
                        {"-0", "0"},        {"1.50", "1.5"},  {" 42", "42"},    {"", "0"},
                        {"1,234", "1"},     {"12abc", "12"},  {"9", "9"},       {"1234567890123456", "1.23456789012346e+15"}};
  ClaimListModelWindow win;
  Spread& list = *win.ChoSpread(0);
  AskList_Shape(list, false);
  list.SetMaxRows(int(std::size(cases)));
  for (int r = 1; r <= int(std::size(cases)); ++r) {
    // One category and rising sort keys keep the rows in place when the list is sorted. The checks
    // below rely on this when they pair row r with cases[r - 1].
    list.SetText(r, AskCol::Category, "11연합");
    list.SetText(r, AskCol::ChartNo, QString::number(r));
    list.SetText(r, AskCol::SortKey, QString("%1").arg(r, 3, 10, QChar('0')));
    for (int c : {int(AskCol::Total), int(AskCol::CoPay), int(AskCol::Claim), int(AskCol::Jang), int(AskCol::Dae)})
      list.SetText(r, c, cases[r - 1].text);
  }
  AskList_Show(win, 0);
  for (int r = 1; r <= int(std::size(cases)); ++r) {
    SCOPED_TRACE(cases[r - 1].text);
    for (int c : {int(AskCol::SetTotal), int(AskCol::SetCoPay), int(AskCol::SetClaim)})
      EXPECT_EQ(list.GetText(r, c), cases[r - 1].settled);
  }
  Spread plain;
  AskHap_Sum(list, plain);
  const Spread& shown = *win.ChoHapSp(0);
  // Both sums must agree in every cell, patient counts included. That works because all rows are
  // of category 11; rows of 30 and 31 sharing a chart number would be counted differently.
  for (int row = 1; row <= 10; ++row)
    for (int c = 1; c <= 21; ++c) EXPECT_EQ(shown.GetText(row, c), plain.GetText(row, c)) << row << "," << c;
}

}  // namespace
}  // namespace qel
