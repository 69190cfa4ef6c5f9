// The desk text receipt in its three layouts (golden), its amount and reservation lines and its
// feed; the preprinted two-copy form with its sums and discount.
#include "core/settings.h"
#include "desk/print/desk_text_receipt.h"
#include "fee/fee_grid.h"
#include "platform/db/database.h"
#include "platform/ui/spread.h"
#include "reception/person_lists.h"
#include "tests/desk/record_fixture.h"

namespace qel::test {
namespace {

class TextReceiptTest : public RecordTest {
 public:
  void SetUp() override {
    RecordTest::SetUp();
    Db_Reserve = "C:\\QEL\\DB\\RESERVE";
    auto db = Database::Open(Db_Reserve + ".mdb", Database::Create);
    ASSERT_TRUE(db->Exec("CREATE TABLE reserve (key TEXT, code TEXT, ymd TEXT, tme TEXT, mem TEXT)"));
    r_.VisitDate = "20261217";
    r_.ChartNo = "1234";
    r_.Name = "홍길동";
    r_.Total = 12340;
    r_.Claim = 8890;
    r_.Share = 3450;
    r_.NonCovered = 1000;
    r_.Received = 4450;
    Setup_Ary(399) = "YES";
  }
  void TearDown() override {
    Db_Reserve.clear();
    RecordTest::TearDown();
  }
  void Reserve(const QString& ymd, const QString& tme, const QString& mem, const QString& code = "1234") {
    auto db = Database::Open(Db_Reserve + ".mdb", Database::ReadWrite);
    ASSERT_TRUE(db->Exec("INSERT INTO reserve (code, ymd, tme, mem) VALUES (?, ?, ?, ?)", {code, ymd, tme, mem}));
  }
  QString Text() { return Escaped(Receipt_TextBytes(r_)); }
  TextReceipt r_;
};

TEST_F(TextReceiptTest, GoldenLayoutsWithTheNextReservation) {
  Reserve("20261210", "09:00", "지난 예약");
  Reserve("20261224", "14:30", "혈액검사 공복으로 오실 것");
  Reserve("20261231", "10:00", "나중 예약");
  QString err;
  ASSERT_TRUE(Receipt_NextReserve("1234", "20261217", &r_.Reserve, &err)) << err.toStdString();
  EXPECT_EQ(r_.Reserve, "2026-12-24 14:30 혈액검사 공복으");
  Golden_Text("receipt_default.txt", Text());
  Setup_Ary(199) = "3";
  Golden_Text("receipt_so.txt", Text());
  Setup_Ary(199) = "1";
  Golden_Text("receipt_escpos.txt", Text());
  // through the port
  Setup_Ary(199) = "0";
  ASSERT_TRUE(Receipt_PrintText("LPT1.", r_));
  ASSERT_EQ(recorder_->Jobs().size(), 1u);
  EXPECT_EQ(recorder_->Jobs()[0].port, "LPT1.");
  EXPECT_TRUE(Escaped(recorder_->Jobs()[0].bytes).contains("예약:2026-12-24 14:30"));
}

TEST_F(TextReceiptTest, AmountLinesBySetting399) {
  // "YES1" with more received than the share: the difference grouped
  Setup_Ary(399) = "YES1";
  r_.Share = 3000;
  r_.Received = 5000;
  EXPECT_TRUE(Text().contains("비 급 여 : 2,000원<13><10>\n"));
  r_.Received = 3000;
  EXPECT_TRUE(Text().contains("비 급 여 : 1000원<13><10>\n"));
  Setup_Ary(399) = "YES";
  r_.Received = 5000;
  EXPECT_TRUE(Text().contains("비 급 여 : 1000원<13><10>\n"));
  EXPECT_TRUE(Text().contains("총진료비 : 12340원<13><10>\n청 구 액 : 8890원<13><10>\n본인부담 : 3000원<13><10>\n"));
  // "NO": the four amount lines and their rule left out
  Setup_Ary(399) = "NO";
  const QString t = Text();
  EXPECT_FALSE(t.contains("총진료비"));
  EXPECT_FALSE(t.contains("비 급 여"));
  EXPECT_TRUE(t.contains("수 진 자 : 홍길동<13><10>\n" + QString(40, '-') + "<13><10>\n<19>영 수 액 : \\5000원"));
}

TEST_F(TextReceiptTest, NoReservationAndTheFeed) {
  Reserve("20261217", "09:00", "오늘", "1234");
  Reserve("20261224", "09:00", "다른 환자", "999");
  QString err;
  ASSERT_TRUE(Receipt_NextReserve("1234", "20261217", &r_.Reserve, &err));
  EXPECT_TRUE(r_.Reserve.isEmpty());
  const QString thanks = "<19><27>W1감사합니다.<27>W0<13><10>\n";
  QString t = Text();
  EXPECT_FALSE(t.contains("예약:"));
  // setting 143 "3": ten lines, the cut, three lines
  EXPECT_TRUE(t.endsWith(thanks + QString("<13><10>\n").repeated(10) + "<27>P0" + QString("<13><10>\n").repeated(3))) << t.toStdString();
  // empty: exactly ten lines, no cut
  Setup_Ary(143) = "";
  t = Text();
  EXPECT_TRUE(t.endsWith(thanks + QString("<13><10>\n").repeated(10)));
  EXPECT_FALSE(t.contains("<27>P"));
  // a reservation database that cannot be read ends the print, told
  Db_Reserve = "C:\\QEL\\DB\\NONE";
  EXPECT_FALSE(Receipt_PrintText("LPT1.", r_));
  EXPECT_TRUE(recorder_->Jobs().empty());
  EXPECT_TRUE(script_->Messages().last().startsWith("영수증을 인쇄하지 못했습니다."));
}

TEST_F(TextReceiptTest, PreprintedFormSumsAndDiscount) {
  Spread fee;
  SumPrice_GridShape(fee);
  fee.SetText(2, 4, "1000");
  fee.SetText(6, 4, "500");
  fee.SetText(6, 5, "9999");  // column 5 of rows 2 to 6 is not summed
  fee.SetText(14, 4, "2000");
  fee.SetText(21, 5, "300");
  fee.SetText(29, 4, "400");
  fee.SetText(34, 5, "50.6");
  PreprintedReceipt p;
  p.ChartNo = "1234";
  p.Name = "홍길동";
  p.Gb2Text = Dept_Items().value(2);
  p.FeeGrid = &fee;
  p.Total = 12340;
  p.Share = 4550;
  p.NonCovered = 1000;
  p.DcRate = 0.1f;
  p.Today = QDate(2026, 12, 7);
  const QString doc = DocText(Receipt_PreprintedDocument(p));
  Golden_Text("receipt_preprinted.txt", doc);
  EXPECT_TRUE(doc.contains(QString("52.0,10.5:1234\n")));
  EXPECT_TRUE(doc.contains(QString("83.0,10.5:") + Dept_Items().value(2) + "\n"));
  EXPECT_TRUE(doc.contains("16.0,13.5:      1,500\n"));   // group 1
  EXPECT_TRUE(doc.contains("16.0,14.5:      2,300\n"));   // group 2
  EXPECT_TRUE(doc.contains("16.0,15.5:        451\n"));   // group 3, 450.6 to a whole number
  EXPECT_TRUE(doc.contains("16.0,16.5:      8,089\n"));   // the rest of the total
  // discount 555, due 100 x Round_Won(49.95) = 5,000
  EXPECT_TRUE(doc.contains("31.0,17.5:      5,000\n"));
  EXPECT_TRUE(doc.contains("31.0,18.5:(DC: 555)\n"));
  EXPECT_TRUE(doc.contains("83.0,18.5:(DC: 555)\n"));
  EXPECT_TRUE(doc.contains("4.0,22.5:2026         12       7\n"));
  // no discount: the sum rounded to hundreds
  p.DcRate = 0;
  const QString plain = DocText(Receipt_PreprintedDocument(p));
  EXPECT_TRUE(plain.contains("31.0,17.5:      5,600\n"));
  EXPECT_FALSE(plain.contains("DC:"));
  ASSERT_TRUE(Receipt_PreprintedForm(p));
  ASSERT_EQ(recorder_->Jobs().size(), 1u);
  EXPECT_FALSE(recorder_->Jobs()[0].raw);
}

}  // namespace
}  // namespace qel::test
