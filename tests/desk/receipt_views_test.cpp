// The payment confirmation and the simplified receipt built from a one-patient ledger: lines by
// date whatever the ledger's order, the growth past 13 lines, the deduction split, the totals after
// an edit and the output modes.
#include "core/text_width.h"
#include "desk/ledger/ledger_pos_text.h"
#include "desk/ledger/receipt_views.h"
#include "desk/ledger/visit_ledger.h"
#include "platform/ui/spread.h"
#include "tests/desk/ledger_fixture.h"

namespace qel::test {

class ReceiptViewsTest : public LedgerTest {
 public:
  void SetUp() override {
    LedgerTest::SetUp();
    Ledger_Design(ledger);
    ledger.SetMaxRows(2);
    YoungSu_Design0(v0);
    YoungSu_Design3(v3);
    Setup_Ary(4) = "123-45-67890";
    Setup_Ary(6) = "큐엘의원";
    Setup_Ary(8) = "서울시 중구";
    Setup_Ary(9) = "1번지";
    Setup_Ary(11) = "김원장";
  }
  // One ledger row: date, class, received, refund, total, share, claim, first-visit code.
  void Row(const QString& date, int cls, int r, int h = 0, int total = 0, int share = 0, int claim = 0, int code = 1,
           std::array<int, 4> receipt = {0, 0, 0, 0}, int k = 0) {
    const int row = ledger.MaxRows() + 1;
    ledger.SetMaxRows(row);
    ledger.SetText(row, LedCol::Date, date);
    ledger.SetText(row, LedCol::ChartNo, "100");
    ledger.SetText(row, LedCol::Name, "홍길동");
    ledger.SetText(row, LedCol::Received, QString::number(r));
    ledger.SetText(row, LedCol::Refund, QString::number(h));
    if (total) ledger.SetText(row, LedCol::Total, QString::number(total));
    ledger.SetText(row, LedCol::Share, QString::number(share));
    ledger.SetText(row, LedCol::Claim, QString::number(claim));
    ledger.SetText(row, LedCol::InsClass, QString::number(cls));
    ledger.SetText(row, LedCol::FirstVisit, QString::number(code));
    if (k) ledger.SetText(row, LedCol::CashReceipt, QString::number(k));
    for (int i = 0; i < 4; ++i) ledger.SetText(row, LedCol::RcptCard + i, QString::number(receipt[size_t(i)]));
  }
  YoungSuFill Fill(int mode = 0, bool skipGeneral = false) {
    return YoungSu_FillViews(ledger, v0, v3, tmp, mode, skipGeneral, "7501011234567");
  }
  Spread ledger, v0, v3, tmp;
};

TEST_F(ReceiptViewsTest, OnlyGeneralVisitsSkippedLeaveTheHeader) {
  Row("2026-12-01", 0, 5000, 0, 5000);
  Row("2026-12-02", 0, 3000, 0, 3000);
  EXPECT_EQ(Fill(0, true).lines, 0);
  EXPECT_EQ(v0.GetText(2, 7), "ChtNo:100");
  EXPECT_EQ(v0.GetText(6, 3), " 홍길동");
  EXPECT_EQ(v0.GetText(6, 6), " 750101-1234567");
  EXPECT_EQ(v0.GetText(24, 6), " 큐엘의원");
  EXPECT_EQ(v0.GetText(25, 7), " 김원장");
  EXPECT_EQ(v0.GetText(9, 2), "");
  EXPECT_EQ(v0.MaxRows(), 33);
  EXPECT_EQ(Fill(0, false).lines, 2);
  EXPECT_EQ(v0.GetText(9, 3), "외래");
  EXPECT_EQ(v0.Format(9, 3).foreColor, Rgb(255, 0, 0));
}

TEST_F(ReceiptViewsTest, NewestFirstAndOldestFirstGiveTheSameLines) {
  Row("2026-12-01", 1, 1000, 0, 4000, 1000, 3000);
  Row("2026-12-05", 1, 2000, 0, 8000, 2000, 6000);
  Row("2026-12-09", 7, 90000, 0, 300000, 90000, 210000);
  Fill();
  QStringList asc;
  for (int r = 9; r <= 11; ++r) asc << v0.GetText(r, 2) + "|" + v0.GetText(r, 3) + "|" + v0.GetText(r, 4);
  Spread copy;
  Ledger_Design(copy);
  copy.SetMaxRows(5);
  for (int r = 3; r <= 5; ++r)
    for (int c = 1; c <= LedCol::Count; ++c) copy.SetText(r, c, ledger.GetText(8 - r, c));
  YoungSu_FillViews(copy, v0, v3, tmp, 0, false, "");
  QStringList desc;
  for (int r = 9; r <= 11; ++r) desc << v0.GetText(r, 2) + "|" + v0.GetText(r, 3) + "|" + v0.GetText(r, 4);
  EXPECT_EQ(asc, desc);
  EXPECT_EQ(asc[0], "2026-12-01|외래|4,000 ");
  EXPECT_EQ(asc[2], "2026-12-09|입원|300,000 ");
  EXPECT_EQ(v0.Format(11, 2).foreColor, Rgb(0, 0, 255));
  EXPECT_EQ(v0.GetText(23, 6), "93,000 ");
}

TEST_F(ReceiptViewsTest, FourteenLinesGrowTheViewAndThirteenKeepIt) {
  for (int d = 1; d <= 13; ++d) Row(QString("2026-12-%1").arg(d, 2, 10, QChar('0')), 1, 1000, 0, 3000, 1000, 2000);
  Fill();
  EXPECT_EQ(v0.MaxRows(), 33);
  EXPECT_EQ(v0.GetText(21, 2), "2026-12-13");
  EXPECT_EQ(v0.GetText(22, 2), "");
  EXPECT_EQ(v0.GetText(23, 2), "계");
  Row("2026-12-14", 1, 1000, 0, 3000, 1000, 2000);
  Row("2026-12-15", 1, 1000, 0, 3000, 1000, 2000);
  Fill();
  EXPECT_EQ(v0.MaxRows(), 15 + 19);
  EXPECT_EQ(v0.GetText(23, 2), "2026-12-15");
  EXPECT_EQ(v0.GetText(24, 2), "계");  // the totals right below the last line
  EXPECT_EQ(v0.GetText(24, 6), "15,000 ");
  EXPECT_EQ(v0.GetText(25, 2), "사업자번호");
  Fill();  // a second fill starts again from the template
  EXPECT_EQ(v0.MaxRows(), 34);
}

TEST_F(ReceiptViewsTest, DeductionSplitAndTotalsAfterAnEdit) {
  Row("2026-12-01", 1, 0, 0, 4000, 0, 3000, 1, {0, 0, 0, 0}, 200);  // nothing received
  Row("2026-12-02", 1, 5000, 0, 9000, 5000, 4000, 1, {3000, 1000, 2000, 5000});  // split by the saved receipt
  Fill();
  EXPECT_EQ(v0.GetText(9, 6), " ");           // 환자부담액 blank
  EXPECT_EQ(v0.GetText(9, 7), "0");
  EXPECT_EQ(v0.GetText(9, 8), "200");
  EXPECT_EQ(v0.GetText(9, 9), "-200");        // -K - H
  EXPECT_EQ(v0.GetText(10, 7), "3,000");
  EXPECT_EQ(v0.GetText(10, 8), "1,000");
  EXPECT_EQ(v0.GetText(10, 9), "1,000");      // cut to the receipt total
  EXPECT_EQ(v0.GetText(24, 9), "5,000 ");     // 공제총액
  v0.SetText(10, 9, "2,500");
  NapIp_Sum(v0);
  EXPECT_EQ(v0.GetText(23, 9), "2,300 ");
  EXPECT_EQ(v0.GetText(24, 9), "6,500 ");
  // 환자부담액 edited: the line's 총액 and 현금 follow, then every total
  v0.SetText(10, 6, "6,000");
  NapIp_Change(v0, 6, 10);
  EXPECT_EQ(v0.GetText(10, 4), "10,000 ");
  EXPECT_EQ(v0.GetText(10, 9), "6,000 ");
  EXPECT_EQ(v0.GetText(23, 4), "13,000 ");
  EXPECT_EQ(v0.GetText(23, 6), "6,000 ");
  EXPECT_EQ(v0.GetText(23, 9), "5,800 ");
  EXPECT_EQ(v0.GetText(24, 9), "10,000 ");
  // a cell outside the amounts changes nothing
  v0.SetText(10, 9, "0");
  NapIp_Change(v0, 3, 10);
  EXPECT_EQ(v0.GetText(24, 9), "10,000 ");
}

TEST_F(ReceiptViewsTest, SimplifiedReceiptByOutputMode) {
  Row("2026-12-01", 1, 1000, 0, 4000, 1000, 3000, 1);
  Row("2026-12-05", 1, 2500, 0, 8000, 2000, 6000, 2, {500, 0, 2000, 2500});
  Fill(0);
  EXPECT_EQ(v3.GetText(6, 3), "2026-12-05");
  EXPECT_TRUE(v3.GetText(6, 4).contains("■야간"));
  EXPECT_EQ(v3.GetText(8, 5), "2,000");  // the ledger's texts
  EXPECT_EQ(v3.GetText(9, 5), "500");
  EXPECT_EQ(v3.GetText(10, 5), "6,000");
  EXPECT_EQ(v3.GetText(14, 5), "2500");
  EXPECT_EQ(v3.GetText(11, 5), "500");
  EXPECT_EQ(v3.GetText(13, 5), "2,000");  // 합계 - 카드 - 현금영수증
  Fill(1);
  EXPECT_EQ(v3.GetText(6, 3), "2026-12-01~2026-12-05");
  EXPECT_EQ(v3.GetText(8, 5), "3,000");
  EXPECT_EQ(v3.GetText(10, 5), "9,000");
  EXPECT_EQ(v3.GetText(14, 5), "3,500");
  EXPECT_EQ(v3.GetText(9, 5), "500");
  v3.SetText(12, 5, "1,000");
  Gani_Recalc(v3);
  EXPECT_EQ(v3.GetText(13, 5), "2,000");
}

}  // namespace qel::test

// The receipt list the receipt button builds beside the views: the same walk and filter, general
// visits with "0" shares, non-covered, DC and the visit time always, labels in column 1.
namespace qel::test {

class ReceiptListFullTest : public ReceiptViewsTest {
 public:
  void Extras(int row, int nonCovered, int dc, const QString& time, int misu = 0, int paidIn = 0) {
    ledger.SetText(row, LedCol::NonCovered, QString::number(nonCovered));
    ledger.SetText(row, LedCol::Dc, QString::number(dc));
    ledger.SetText(row, LedCol::Time, time);
    ledger.SetText(row, LedCol::Misu, QString::number(misu));
    ledger.SetText(row, LedCol::PaidIn, QString::number(paidIn));
  }
  void SetUp() override {
    ReceiptViewsTest::SetUp();
    ReceiptList_Design(list);
  }
  YoungSuFill FillList(bool skipGeneral = false) {
    return YoungSu_FillViews(ledger, v0, v3, tmp, 0, skipGeneral, "", &list);
  }
  static QString Amount_Text(Spread& g, int r, int c) {
    QString t = Trim(g.GetText(r, c));
    t.remove(',');
    return t;
  }
  Spread list;
};

TEST_F(ReceiptListFullTest, DateOrderGeneralSharesAsZeroAndSumsWithoutThem) {
  Setup_Ary(231) = "NO";  // the list mode's switch does not matter here
  // newest first in the ledger
  Row("2026-12-09", 0, 8000, 500, 8000, 8000, 0);                  // general: shares show 0
  Extras(3, 8000, 300, "10:15", 0, 700);
  Row("2026-12-05", 1, 2000, 0, 8000, 2000, 6000);
  Extras(4, 0, 0, "09:30", 1000);
  Row("2026-12-01", 12, 1500, 0, 0, 1500, 4500);                   // no total fee: listed all the same
  Extras(5, 200, 100, "14:00");
  FillList();
  ASSERT_EQ(list.MaxRows(), 5);
  EXPECT_EQ(list.MaxCols(), 17);
  EXPECT_EQ(list.GetText(0, 4), "수납금액");  // the captions stay
  EXPECT_EQ(list.GetText(1, 1), "2026-12-01");
  EXPECT_EQ(list.GetText(2, 1), "2026-12-05");
  EXPECT_EQ(list.GetText(3, 1), "2026-12-09");
  EXPECT_EQ(list.GetText(1, 2), "홍길동");
  EXPECT_EQ(list.GetText(1, 3), "100");
  EXPECT_EQ(Amount_Text(list, 2, 13), "2000");
  EXPECT_EQ(Amount_Text(list, 2, 14), "6000");
  EXPECT_EQ(list.GetText(3, 13), "0");
  EXPECT_EQ(list.GetText(3, 14), "0");
  EXPECT_EQ(Amount_Text(list, 3, 15), "8000");   // non-covered whatever setting 231 says
  EXPECT_EQ(Amount_Text(list, 3, 16), "300");    // DC
  EXPECT_EQ(list.GetText(3, 17), "10:15");       // the visit time alone
  EXPECT_EQ(list.GetText(1, 17), "14:00");
  // closing rows: labels in column 1, sums of 4 to 14 only
  EXPECT_EQ(list.GetText(4, 1), " 합    계 ");
  EXPECT_EQ(list.GetText(4, 2), "");
  EXPECT_EQ(list.GetText(4, 4), "11500");
  EXPECT_EQ(list.GetText(4, 7), "1000");
  EXPECT_EQ(list.GetText(4, 8), "500");
  EXPECT_EQ(list.GetText(4, 9), "700");
  EXPECT_EQ(list.GetText(4, 13), "3500");        // the general visit's 8000 left out
  EXPECT_EQ(list.GetText(4, 14), "10500");
  EXPECT_EQ(list.GetText(4, 15), "");
  EXPECT_EQ(list.GetText(4, 16), "");
  EXPECT_EQ(list.GetText(5, 1), " 실수납금 ");
  EXPECT_EQ(list.GetText(5, 4), QString::number(11500 + 700 - 1000 - 500));
}

TEST_F(ReceiptListFullTest, SkippedGeneralVisitsLeaveOnlyTheClosingRowsAndAnEmptyLedgerNothing) {
  Row("2026-12-01", 0, 5000, 0, 5000);
  Row("2026-12-02", 0, 3000, 0, 3000);
  list.SetMaxCols(17);
  list.SetMaxRows(7);
  list.SetText(7, 5, "stale");
  FillList(true);
  ASSERT_EQ(list.MaxRows(), 2);
  EXPECT_EQ(list.GetText(1, 1), " 합    계 ");
  EXPECT_EQ(list.GetText(1, 4), "0");
  EXPECT_EQ(list.GetText(2, 1), " 실수납금 ");
  FillList(false);
  EXPECT_EQ(list.MaxRows(), 4);
  // a ledger without data rows leaves the list reset: no rows at all
  ledger.SetMaxRows(2);
  FillList(false);
  EXPECT_EQ(list.MaxRows(), 0);
  list.SetMaxRows(7);
  EXPECT_EQ(list.GetText(7, 5), "");  // the reset cleared every cell
  EXPECT_EQ(list.ActiveRow(), 1);
}

}  // namespace qel::test
