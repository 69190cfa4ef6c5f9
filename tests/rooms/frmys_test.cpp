// The inpatient receipt: the current-form grid from recorded fee grids, the receipt store and its
// list, the save with cash receipts (the client component's simulator) and card payments, and the
// window's own settings.
#include <QApplication>
#include <QCheckBox>
#include <QTest>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "core/receipt_serial.h"
#include "core/vb_convert.h"
#include "core/text_width.h"
#include "core/receipt_writer.h"
#include "desk/card/frm_card.h"
#include "desk/ledger/full_receipt.h"
#include "desk/cashreceipt/frm_payment.h"
#include "desk/cashreceipt/payment_records.h"
#include "platform/outside/cash_receipt_client.h"
#include "tests/support/cash_receipt_sim.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/ui/vb_keys.h"
#include "platform/win/path_local.h"
#include "reception/card_nhic_handover.h"
#include "reception/reception_globals.h"
#include "rooms/frmys.h"
#include "rooms/stay_paid.h"
#include "rooms/ys_receipt.h"
#include "tests/desk/ledger_fixture.h"
#include "tests/support/write_race.h"

namespace qel::test {
namespace {

const QString kId = QStringLiteral("8001011234567");

// A fee grid as the engine leaves it: (row, column) -> amount.
IpStatement Fee(std::initializer_list<std::tuple<int, int, double>> cells) {
  IpStatement st;
  for (const auto& [r, c, v] : cells) st.cells.emplace_back(r, c, QString::number(v, 'f', 0));
  return st;
}

class YsTest : public LedgerTest {
 public:
  void SetUp() override {
    LedgerTest::SetUp();
    Setup_Ary(26) = "C:\\QEL\\DB\\PERSON";
    Setup_Ary(475) = "1234567890";
    Setup_Ary(406) = "00";
    Setup_Ary(4) = "123-45-67890";
    Setup_Ary(6) = "큐엘의원";
    Setup_Ary(8) = "서울시 중구";
    Setup_Ary(9) = "1번지";
    Setup_Ary(11) = "김원장";
    Setup_Ary(12) = "01.내과";
    DbError e;
    ASSERT_TRUE(Schema_Create(SchemaFamily::Person, Setup_Ary(26), &e)) << e.text.toStdString();
    Insert_Row(Setup_Ary(26) + ".mdb", "person", {{"code", "100"}, {"nm", "김환자"}, {"Id", kId}});
    ReceiptFile();
    PaymentFile();
    ASSERT_TRUE(CashReceiptSim_Install());
    CardPanel_On = true;
  }
  void TearDown() override {
    CardPanel_On = false;
    frmCard_Show = nullptr;
    LedgerTest::TearDown();
  }
  static YsBill Bill(const QString& kind, std::vector<IpStatement> grids) {
    YsBill b;
    b.chartNo = "100";
    b.name = "김환자";
    b.kind = kind;
    b.startText = "2026-12-01";
    b.billText = "2026-12-17";
    b.hosil = "301";
    b.paid = "0";
    b.ipte = 1;
    b.grids = std::move(grids);
    return b;
  }
  static double V(const Spread& g, int r, int c) { return Val(Trim(g.GetText(r, c)).remove(',')); }
  QVariant Rcpt(const QString& sql, const QVariantList& args = {}) {
    auto db = Database::Open(Setup_Ary(249) + ".mdb", Database::ReadOnly);
    return db ? db->Scalar(sql, args) : QVariant();
  }
};

// --- the grid -------------------------------------------------------------------------------------

TEST_F(YsTest, FeeGridRowsGoToTheirReceiptCells) {
  // p = 20: column-5 amounts raised by a fifth
  const IpStatement fee = Fee({{37, 4, 20},   {2, 4, 10000},   {8, 4, 30000},  {14, 4, 100},  {14, 5, 200},
                               {17, 4, 1000}, {25, 4, 50},     {25, 5, 100},   {29, 4, 500},  {31, 5, 1000},
                               {35, 4, 700},  {43, 4, 5000},   {231, 4, 1000}, {252, 4, 300}, {38, 5, 41234},
                               {39, 5, 8237}, {234, 4, 400},   {234, 5, 100}});
  Spread g;
  Ys_Design(g);
  Ys_Display(g, Bill("1.보험입원", {fee}), 7);
  EXPECT_EQ(V(g, 11, 5), 10000);
  EXPECT_EQ(V(g, 12, 5), 30000);
  EXPECT_EQ(V(g, 14, 5), 340);
  EXPECT_EQ(V(g, 15, 5), 1000);
  EXPECT_EQ(V(g, 17, 5), 120);
  EXPECT_EQ(V(g, 20, 5), 50);
  EXPECT_EQ(V(g, 18, 5), 500);
  EXPECT_EQ(V(g, 19, 5), 1200);
  EXPECT_EQ(V(g, 13, 5), 700);
  EXPECT_EQ(V(g, 11, 6), 1000);
  EXPECT_EQ(V(g, 14, 6), 500);
  // row 43's non-covered total less what the breakdown claims; row 252 in and out again
  EXPECT_EQ(V(g, 21, 6), 5000 - 1000 - 500);
  EXPECT_EQ(V(g, 34, 5), 8230);
  EXPECT_EQ(V(g, 35, 5), 41230 - 8230);
  // totals: e = 8230 + 5000 (no rounding rule)
  EXPECT_EQ(V(g, 33, 6), 5000);
  EXPECT_EQ(V(g, 13, 8), 13230);
  EXPECT_EQ(V(g, 11, 8), 8230 + 33000 + 5000);
  EXPECT_EQ(V(g, 19, 8), 13230);
  EXPECT_EQ(V(g, 20, 8), 13230);
  // header
  EXPECT_EQ(Trim(g.GetText(9, 7)), "20261217-007");
  EXPECT_EQ(Trim(g.GetText(7, 2)), "100");
  EXPECT_EQ(Trim(g.GetText(9, 6)), "보험입원");
  EXPECT_EQ(g.GetText(9, 3), "내과");
  EXPECT_TRUE(g.GetText(4, 3).contains("퇴원[ V ]"));
  EXPECT_EQ(g.GetText(36, 7), " 큐엘의원");
  EXPECT_EQ(g.GetText(37, 8), " 김원장");
  EXPECT_TRUE(g.RowHidden(38));  // a short address: no second line
  EXPECT_EQ(g.GetText(32, 3), "");

  // without a surcharge the column-5 amounts count at face value (the percentage of 0 dropped them)
  Spread z;
  Ys_Design(z);
  Ys_Display(z, Bill("1.보험입원", {Fee({{14, 4, 100}, {14, 5, 200}, {25, 5, 100}})}), 1);
  EXPECT_EQ(V(z, 14, 5), 300);
  EXPECT_EQ(V(z, 17, 5), 100);
}

TEST_F(YsTest, GeneralPatientRaiseAndSeveralClaimRows) {
  const IpStatement fee = Fee({{2, 4, 10000}, {14, 4, 1001}, {38, 5, 9000}, {39, 5, 3000}});
  struct Case {
    const char* s326;
    double consult, drugs;
  } cases[] = {{"0", 10000, 1001}, {"", 10000, 1001}, {"120", 12000, 1201}};
  for (const Case& c : cases) {
    Setup_Ary(326) = c.s326;
    Spread g;
    Ys_Design(g);
    Ys_Display(g, Bill("6.일반입원", {fee}), 1);
    EXPECT_EQ(V(g, 11, 6), c.consult) << c.s326;
    EXPECT_EQ(V(g, 14, 6), c.drugs) << c.s326;
    EXPECT_EQ(g.GetText(11, 5), "") << c.s326;
    EXPECT_EQ(g.GetText(34, 5), "") << c.s326;  // shares untouched
    EXPECT_EQ(g.GetText(35, 5), "") << c.s326;
  }
  Setup_Ary(326) = "";
  // two claim rows: the receipt bills both
  Spread g;
  Ys_Design(g);
  Ys_Display(g, Bill("1.보험입원", {fee, Fee({{2, 4, 5000}, {39, 5, 1000}, {38, 5, 5000}})}), 1);
  EXPECT_EQ(V(g, 11, 5), 15000);
  EXPECT_EQ(V(g, 34, 5), 4000);
  EXPECT_EQ(V(g, 35, 5), 10000);
}

TEST_F(YsTest, RoundingUpFillsTheDifferenceAndPaymentBlockFollows) {
  Setup_Ary(406) = "02";  // up to hundreds
  Setup_Ary(8) = "경기도 성남시 분당구 정자동 어느아파트 상가";
  Setup_Ary(9) = "2층 201호";
  Spread g;
  Ys_Design(g);
  YsBill b = Bill("1.보험입원", {Fee({{2, 4, 10000}, {38, 5, 10000}, {39, 5, 3010}})});
  b.paid = "1000";
  Ys_Display(g, b, 1);
  EXPECT_EQ(V(g, 32, 6), 90);
  EXPECT_EQ(V(g, 13, 8), 3100);
  EXPECT_EQ(V(g, 15, 8), 1000);
  EXPECT_EQ(V(g, 20, 8), 2100);
  EXPECT_FALSE(g.RowHidden(38));
  EXPECT_EQ(g.GetText(37, 4), " " + Str_CutByte("경기도 성남시 분당구 정자동 어느아파트 상가 2층 201호", 38));
  g.SetText(17, 8, "1000");
  g.SetText(18, 8, "500");
  Payys_Calc(g);
  EXPECT_EQ(V(g, 19, 8), 600);
  EXPECT_EQ(V(g, 20, 8), 2100);
}

// --- the store ------------------------------------------------------------------------------------

TEST_F(YsTest, SavedReceiptReloadsAndTheListShowsInpatientReceiptsOnly) {
  ChartIni_Put("영수증", "임의활용20", "INI 25");
  ChartIni_Put("영수증", "임의활용29", "INI 34");
  Spread g;
  Ys_Design(g);
  Ys_Display(g, Bill("1.보험입원", {Fee({{2, 4, 10000}, {8, 4, 30000}, {231, 4, 2000}, {43, 4, 2000}, {38, 5, 10000}, {39, 5, 2000}})}), 1);
  g.SetText(12, 3, "병실료");
  g.SetText(17, 8, "1000");
  g.SetText(21, 8, "소득공제)");
  g.SetText(23, 8, "40000001");
  g.SetText(9, 4, "G123");
  g.SetText(25, 7, "저장된 줄");
  g.SetText(33, 7, "줄 33");
  const QDate day(2026, 12, 17);
  ASSERT_EQ(Incm_WriteNew(g, day, 1, 2, {}), 1);
  // codes 529 to 535 are removed at save
  {
    auto db = Database::Open(Setup_Ary(249) + ".mdb", Database::ReadWrite);
    db->Exec("INSERT INTO Incmnb (bDate, bcount, bno, btext, bval) VALUES ('2026-12-17', 1, 530, 'x', 5)");
  }
  Incm_Write(g, day, 1, 2);
  EXPECT_EQ(Rcpt("SELECT count(*) FROM Incmnb WHERE bno BETWEEN 529 AND 535").toInt(), 0);
  // another kind's receipts and an older form's
  Insert_Row(Setup_Ary(249) + ".mdb", "Incmnh",
             {{"HDate", "2026-12-17"}, {"HCount", 2}, {"HNo", "1^20261217-002"}, {"hpno", "100"}});
  Insert_Row(Setup_Ary(249) + ".mdb", "Incmnh",
             {{"HDate", "2026-12-17"}, {"HCount", 3}, {"HNo", "3^20261217-003"}, {"hpno", "100"}});
  Insert_Row(Setup_Ary(249) + ".mdb", "Incmnh",
             {{"HDate", "2026-12-17"}, {"HCount", 4}, {"HNo", "20261217-4"}, {"hpno", "100"}, {"hgb", "10"},
              {"hpart", "진단방사선과"}});

  Spread list;
  Ys_ListDesign(list);
  ASSERT_TRUE(Ys_ListFill(list, false, "", day, day, nullptr));
  ASSERT_EQ(list.MaxRows(), 2);
  EXPECT_EQ(list.GetText(1, 1), "20261217-004");
  EXPECT_EQ(list.GetText(1, 4), "");
  EXPECT_EQ(list.GetText(1, 5), "현금");
  EXPECT_EQ(list.GetText(2, 1), "20261217-001");
  EXPECT_EQ(list.GetText(2, 4), "1");
  ASSERT_TRUE(Ys_ListFill(list, true, "100' or '1'='1", day, day, nullptr));
  EXPECT_EQ(list.MaxRows(), 0);
  ASSERT_TRUE(Ys_ListFill(list, true, "100", day, day, nullptr));
  EXPECT_EQ(list.MaxRows(), 2);

  Spread r;
  Ys_Design(r);
  Ys_Clear(r, 1);
  EXPECT_FALSE(Ys_LoadNew(r, day, 4));  // not a current-form receipt
  EXPECT_FALSE(Ys_LoadNew(r, day, 2));
  ASSERT_TRUE(Ys_LoadNew(r, day, 1));
  for (int row = 11; row <= 32; ++row)
    for (int col : {5, 6}) EXPECT_EQ(V(r, row, col), V(g, row, col)) << row << "," << col;
  for (int row : {11, 13, 15, 17, 20}) EXPECT_EQ(V(r, row, 8), V(g, row, 8)) << row;
  EXPECT_EQ(r.GetText(11, 3), g.GetText(11, 3));
  EXPECT_EQ(r.GetText(12, 3), "병실료");
  EXPECT_EQ(r.GetText(21, 8), "소득공제)");
  EXPECT_EQ(r.GetText(23, 8), "40000001");
  EXPECT_EQ(r.GetText(9, 4), " G123");
  EXPECT_EQ(Trim(r.GetText(9, 7)), "20261217-001");
  EXPECT_EQ(Trim(r.GetText(7, 4)), "김환자");
  EXPECT_EQ(r.GetText(25, 7), " 저장된 줄");
  EXPECT_EQ(r.GetText(33, 7), " 줄 33");
  EXPECT_EQ(r.GetText(34, 7), "INI 34");  // rows 34 and 35 keep the workstation's lines
  EXPECT_EQ(V(r, 34, 5), 2000);

  // department names of older receipts in their new names
  for (auto [stored, shown] : {std::pair{"진단방사선과", "영상의학과"}, std::pair{"소아과", "소아청소년과"}}) {
    auto db = Database::Open(Setup_Ary(249) + ".mdb", Database::ReadWrite);
    db->Exec("UPDATE Incmnh SET hpart = ? WHERE HCount = 1", {QString::fromUtf8(stored)});
    db.reset();
    Data_CloseAll();
    ASSERT_TRUE(Ys_LoadNew(r, day, 1));
    EXPECT_EQ(r.GetText(9, 3), QString::fromUtf8(shown));
  }
}

TEST_F(YsTest, TwoWorkstationsSavingReceiptsOfOneDateKeepBoth) {
  const QDate day(2026, 12, 17);
  // both built their receipt while the day had none: both show 001
  EXPECT_EQ(Frmys_Readysno(day), 1);
  Spread g;
  Ys_Design(g);
  auto shown = [&](int32_t serial) { g.SetText(9, 7, Ys_ReceiptNo(day, serial)); };
  shown(1);
  int32_t renumbered = 0;
  auto renumber = [&](int32_t s) {
    renumbered = s;
    shown(s);
  };
  EXPECT_EQ(Incm_WriteNew(g, day, 1, 2, renumber), 1);
  EXPECT_EQ(renumbered, 0);
  shown(1);
  EXPECT_EQ(Incm_WriteNew(g, day, 1, 2, renumber), 2);
  EXPECT_EQ(renumbered, 2);
  EXPECT_EQ(Rcpt("SELECT HNo FROM Incmnh WHERE HCount = 2").toString(), "2^20261217-002");
  // an outpatient receipt took 3 meanwhile
  Insert_Row(Setup_Ary(249) + ".mdb", "Incmnh", {{"HDate", "2026-12-17"}, {"HCount", 3}, {"HNo", "1^20261217-003"}});
  shown(3);
  EXPECT_EQ(Incm_WriteNew(g, day, 3, 2, renumber), 4);
  EXPECT_EQ(Rcpt("SELECT HNo FROM Incmnh WHERE HCount = 4").toString(), "2^20261217-004");
  Insert_Row(Setup_Ary(249) + ".mdb", "Incmnh", {{"HDate", "2026-12-17"}, {"HCount", 999}, {"HNo", "1^x"}});
  const size_t before = script_->Shown().size();
  EXPECT_EQ(Incm_WriteNew(g, day, 999, 2, renumber), 0);
  ASSERT_EQ(script_->Shown().size(), before + 1);
  EXPECT_TRUE(script_->Shown().back().text.contains("999"));
  EXPECT_EQ(Rcpt("SELECT count(*) FROM Incmnh").toInt(), 5);
}

// --- one bill, one receipt ------------------------------------------------------------------------

// Insert pressed in the focused receipt grid of a shown window.
void Insert_OnGrid(Frmys& w) {
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  w.SpysweView->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert);
}

class YsOnceTest : public YsTest {
 public:
  // Bill k: its care total is 10,000 + 10 k (the patient's share 2,000), paid before: paid.
  static YsBill BillK(int k, const QString& paid = "0", const QString& until = "2026-12-17") {
    YsBill b = Bill("1.보험입원", {Fee({{2, 4, 10000 + 10.0 * k}, {38, 5, 10000 + 10.0 * k}, {39, 5, 2000}})});
    b.paid = paid;
    b.billText = until;
    return b;
  }
  int Headers() { return Rcpt("SELECT count(*) FROM Incmnh").toInt(); }
  // The month's inpatient income as the statistics count it: claim (135) and received (314) of the
  // inpatient receipts.
  qlonglong Income() {
    return Rcpt("SELECT coalesce(sum(bval), 0) FROM Incmnb b JOIN Incmnh h ON h.HDate = b.bDate AND h.HCount = b.bcount "
                "WHERE h.HNo LIKE '2^%' AND b.bno IN (135, 314)")
        .toLongLong();
  }
  QVariant Item(int serial, int bno) {
    return Rcpt("SELECT bval FROM Incmnb WHERE bDate = '2026-12-17' AND bcount = ? AND bno = ?", {serial, bno});
  }
};

// The same bill opened again and saved (Insert) is the receipt it was saved as: the clerk is told its
// number, nothing is stored twice and the month's income counts it once. Another period is a
// receipt of its own.
TEST_F(YsOnceTest, SameBillSavedAgainIsItsOwnReceipt) {
  {
    Frmys w(BillK(1));
    script_->Answer(vbNo);  // "영수증을 출력할까요?"
    Insert_OnGrid(w);
    ASSERT_TRUE(w.Stored());
  }
  ASSERT_EQ(Headers(), 1);
  const qlonglong once = Income();
  EXPECT_EQ(once, 8010 + 2000);
  for (int again = 0; again < 2; ++again) {
    SCOPED_TRACE(again);
    Frmys w(BillK(1));
    EXPECT_EQ(Trim(w.Spyswe->GetText(9, 7)), "20261217-002");  // the next number, while not saved
    const auto told = script_->Messages().size();
    script_->Answer(vbNo);
    Insert_OnGrid(w);
    EXPECT_TRUE(w.Stored());
    EXPECT_EQ(Trim(w.Spyswe->GetText(9, 7)), "20261217-001");
    ASSERT_EQ(script_->Messages().size(), told + 2);
    EXPECT_TRUE(script_->Messages().last().startsWith("이 계산서는 영수증번호 20261217-001로 이미 저장되어 있습니다"))
        << script_->Messages().last().toStdString();
    EXPECT_EQ(Headers(), 1);
    EXPECT_EQ(Income(), once);
  }
  // the bill of a later day of the stay, and another bill of the same period
  for (const YsBill& b : {BillK(1, "0", "2026-12-18"), BillK(2)}) {
    Frmys w(b);
    script_->Answer(vbNo);
    Insert_OnGrid(w);
    EXPECT_TRUE(w.Stored());
  }
  EXPECT_EQ(Headers(), 3);
}

// A bill stored before, saved again with a cash receipt that is then refused: the approval's save
// wrote that receipt again, and giving back the number leaves it where it was.
TEST_F(YsOnceTest, RefusedApprovalOfABillStoredBeforeKeepsItsReceipt) {
  CardPanel_On = true;
  auto cash = [](Frmys& w) {
    // the simulator refuses 7,099 won
    for (int r : {13, 19, 20}) w.Spyswe->SetText(r, 8, "7099");
  };
  {
    Frmys w(BillK(1));
    cash(w);
    script_->Answer(vbNo);
    w.Save_Click();
    ASSERT_TRUE(w.Stored());
  }
  Frmys w(BillK(1));
  cash(w);
  w.Check5->setChecked(true);
  script_->Answer(vbNo).Answer(vbOK).Answer(vbNo);
  w.Save_Click();
  EXPECT_EQ(Headers(), 1);
  EXPECT_EQ(Item(1, 314).toInt(), 7099);
}

// Deposits above the charges: Insert asks first, naming the refund; No stores nothing, Yes stores
// the receipt with the refund as its amount received and a line telling it.
TEST_F(YsOnceTest, DepositsAboveTheChargesAreStoredAsARefundAfterAQuestion) {
  Frmys w(BillK(1, "50000"));
  EXPECT_EQ(Val(w.Spyswe->GetText(20, 8)), -48000);
  script_->Answer(vbNo);
  Insert_OnGrid(w);
  ASSERT_FALSE(script_->Messages().isEmpty());
  EXPECT_EQ(script_->Messages().last(),
            "이미납부한금액 50,000원이 환자부담총액 2,000원보다 많습니다.\n\n환불할 금액 48,000원을 계산서에 적고 영수증을 저장할까요?");
  EXPECT_FALSE(w.Stored());
  EXPECT_EQ(Headers(), 0);

  script_->Answer(vbYes).Answer(vbNo);
  Insert_OnGrid(w);
  ASSERT_TRUE(w.Stored());
  EXPECT_EQ(script_->Messages().last(), "영수증을 출력할까요?");
  EXPECT_EQ(Headers(), 1);
  EXPECT_EQ(Item(1, 313).toInt(), 50000);
  EXPECT_EQ(Item(1, 314).toInt(), -48000);
  EXPECT_EQ(Rcpt("SELECT btext FROM Incmnb WHERE bno = 520").toString(), "환불금액: 48,000원");
  // saved again (its own number): one line, one receipt
  script_->Answer(vbYes).Answer(vbNo);
  Insert_OnGrid(w);
  EXPECT_EQ(Headers(), 1);
  EXPECT_EQ(Rcpt("SELECT count(*) FROM Incmnb WHERE btext LIKE '환불금액%'").toInt(), 1);
}

// The stay's payments a refund is booked into: patient 100's first admission, with deposits of paid.
class YsStayTest : public YsOnceTest {
 public:
  void SetUp() override {
    YsOnceTest::SetUp();
    Setup_Ary(46) = Db_Misu;
    MisuFile();
  }
  void Deposit(const QString& ymd, int amount) {
    Insert_Row(Db_Misu + ".mdb", "misu",
               {{"key", ymd + "100^1"}, {"code", "100"}, {"YMD", ymd}, {"SPrice", amount}, {"Dc", 0}, {"tn1", 1}});
  }
  static YsBill StayBill(int k, int64_t paid) {
    YsBill b = BillK(k, QString::number(paid));
    b.column = 1;
    b.paidRead = paid;
    return b;
  }
  QVariant Misu(const QString& sql, const QVariantList& args = {}) {
    auto db = Database::Open(Db_Misu + ".mdb", Database::ReadOnly);
    return db ? db->Scalar(sql, args) : QVariant();
  }
};

// A refund receipt is one of the stay's payments, written with the receipt: the stay's balance is 0
// after it, saving the receipt again books it once, and the next bill offers no refund again.
TEST_F(YsStayTest, ARefundIsBookedIntoTheStaysPaymentsWithItsReceipt) {
  Deposit("20261210", 50000);
  {
    Frmys w(StayBill(1, 50000));
    script_->Answer(vbYes).Answer(vbNo);  // the refund question, "영수증을 출력할까요?"
    Insert_OnGrid(w);
    ASSERT_TRUE(w.Stored());
    EXPECT_EQ(Misu("SELECT SPrice FROM misu WHERE tn3 = 2 AND tn2 = 1 AND trim(tt2) = '20261217'").toInt(), -48000);
    EXPECT_EQ(Stay_Paid("100", 1), 2000);
    script_->Answer(vbYes).Answer(vbNo);
    Insert_OnGrid(w);
    EXPECT_EQ(Misu("SELECT count(*) FROM misu WHERE tn3 = 2").toInt(), 1);
  }
  EXPECT_EQ(Stay_Paid("100", 1), 2000);
  // the bill read again: what it asks is 0, no refund
  Frmys w(StayBill(1, Stay_Paid("100", 1)));
  EXPECT_EQ(Val(w.Spyswe->GetText(20, 8)), 0);
  EXPECT_EQ(Ys_Refund(*w.Spyswe), 0);
}

// A deposit another desk stored while the refund bill was open: nothing is stored or booked, the clerk
// is told both sums, and the bill shows the refund as it stands; saving then books that one.
TEST_F(YsStayTest, ADepositStoredWhileTheRefundBillWasOpenIsTold) {
  Deposit("20261210", 50000);
  Frmys w(StayBill(1, 50000));
  Deposit("20261216", 10000);  // the other desk
  script_->Answer(vbYes);
  Insert_OnGrid(w);
  EXPECT_FALSE(w.Stored());
  EXPECT_EQ(Headers(), 0);
  EXPECT_EQ(Misu("SELECT count(*) FROM misu WHERE tn3 = 2").toInt(), 0);
  ASSERT_FALSE(script_->Messages().isEmpty());
  EXPECT_TRUE(script_->Messages().last().contains("50,000원 → 60,000원")) << script_->Messages().last().toStdString();
  EXPECT_EQ(Val(w.Spyswe->GetText(20, 8)), -58000);
  script_->Answer(vbYes).Answer(vbNo);
  Insert_OnGrid(w);
  ASSERT_TRUE(w.Stored());
  EXPECT_EQ(Misu("SELECT SPrice FROM misu WHERE tn3 = 2").toInt(), -58000);
  EXPECT_EQ(Stay_Paid("100", 1), 2000);
}

// A group-priced stay (its visit rows carry 08.DRG) is billed by the DRG bill: the ward reads the DRG
// bill's share as the stay's, and its receipt window stores no bill of the stay, neither the refund
// the fee-for-service bill would offer nor any other, telling the DRG figures.
TEST_F(YsStayTest, AGroupPricedStayIsSettledByItsDrgBillOnly) {
  Visit("20261201", "100", {{"gb1", 7}, {"gb3", 8}});
  EXPECT_TRUE(Stay_GroupPriced("100", "20261201", "20261217"));
  EXPECT_FALSE(Stay_GroupPriced("100", "20261202", "20261217"));
  int64_t share = 0;
  EXPECT_EQ(Stay_DrgShare("100", "20261201", &share), 0);
  // the DRG bill stored: its patient total (5) is the stay's share
  Insert_Row(Setup_Ary(249) + ".mdb", "Incmnh",
             {{"HDate", "2026-12-17"}, {"HCount", 1}, {"HNo", "3^20261217-001"}, {"hpno", "100"},
              {"hseday", "2026-12-01~2026-12-17"}});
  Insert_Row(Setup_Ary(249) + ".mdb", "Incmnb", {{"bDate", "2026-12-17"}, {"bcount", 1}, {"bno", 312}, {"bval", 960740}});
  ASSERT_EQ(Stay_DrgShare("100", "20261201", &share), 1);
  EXPECT_EQ(share, 960740);
  Deposit("20261217", 960740);
  for (bool stored : {false, true}) {
    SCOPED_TRACE(stored);
    YsBill b = StayBill(1, 960740);
    b.groupPriced = true;
    b.drgShare = stored ? 960740 : -1;
    Frmys w(b);
    const auto told = script_->Messages().size();
    Insert_OnGrid(w);
    EXPECT_FALSE(w.Stored());
    ASSERT_EQ(script_->Messages().size(), told + 1);
    EXPECT_TRUE(script_->Messages().last().startsWith("포괄수가(DRG) 입원입니다."));
    EXPECT_EQ(script_->Messages().last().contains("잔액 0원"), stored) << script_->Messages().last().toStdString();
  }
  EXPECT_EQ(Rcpt("SELECT count(*) FROM Incmnh WHERE HNo LIKE '2^%'").toInt(), 0);
  EXPECT_EQ(Stay_Paid("100", 1), 960740);
}

// Before its DRG bill a group-priced stay's ward bill is the ward's estimate: a bill that takes money
// is stored as any ward bill, a refund from the estimate is not.
TEST_F(YsStayTest, AGroupPricedStayBeforeItsDrgBillTakesMoneyButGivesNoneBack) {
  Visit("20261201", "100", {{"gb1", 7}, {"gb3", 8}});
  YsBill b = StayBill(1, 0);
  b.groupPriced = true;
  {
    Frmys w(b);
    ASSERT_EQ(Ys_Refund(*w.Spyswe), 0);
    script_->Answer(vbNo);  // "영수증을 출력할까요?"
    Insert_OnGrid(w);
    EXPECT_TRUE(w.Stored()) << script_->Messages().join("|").toStdString();
  }
  Deposit("20261210", 960740);
  b = StayBill(1, 960740);
  b.groupPriced = true;
  Frmys w(b);
  ASSERT_GT(Ys_Refund(*w.Spyswe), 0);
  Insert_OnGrid(w);
  EXPECT_FALSE(w.Stored());
  EXPECT_TRUE(script_->Messages().last().contains("DRG 계산서가 아직 저장되지 않았습니다.")) << script_->Messages().last().toStdString();
  EXPECT_EQ(Stay_Paid("100", 1), 960740);
}

// The receipt save of the window by two desks at once and under kill -9, each desk saving bills 1, 2,
// ... (desk 2 the same bills as desk 1): every receipt a desk was told is there and holds its bill,
// no bill is stored twice and no receipt is half-written.
class YsRaceTest : public YsOnceTest {
 public:
  Write_Path Path() {
    Write_Path p;
    p.save = [](Desk_Log& log, int, int k) {
      Dialog_Script answers;
      answers.Answer(vbNo);
      log.Start(k);
      Frmys w(BillK(k));
      w.Save_Click();
      if (w.Stored())
        log.Ok(Trim(w.Spyswe->GetText(9, 7)), k);
      else
        log.Refused(k);
    };
    p.check = [this](const QString& key, int, int k) {
      QDate date;
      int32_t serial = 0;
      if (!ReceiptNo_Parse(key, &date, &serial)) return Held::Lost;
      const QVariant care = Item(serial, 311);
      if (care.isNull()) return Held::Lost;
      return care.toInt() == 10000 + 10 * k ? Held::Whole : Held::Overwritten;
    };
    p.doubled = [this] {
      return Rcpt("SELECT coalesce(sum(n - 1), 0) FROM (SELECT count(*) AS n FROM Incmnb WHERE bno = 311 GROUP BY bval)")
          .toInt();
    };
    p.half = [this] {
      return Rcpt("SELECT count(*) FROM Incmnh h WHERE (SELECT count(*) FROM Incmnb b WHERE b.bDate = h.HDate AND "
                  "b.bcount = h.HCount) <> ?",
                  {items_})
                 .toInt() +
             Rcpt("SELECT count(*) FROM Incmnb b WHERE NOT EXISTS (SELECT 1 FROM Incmnh h WHERE h.HDate = b.bDate AND "
                  "h.HCount = b.bcount)")
                 .toInt();
    };
    return p;
  }
  void SetUp() override {
    YsOnceTest::SetUp();
    Spread g;
    Ys_Design(g);
    Ys_Display(g, BillK(1), 1);
    for (const ReceiptItem& it : Incm_Items(g)) items_ += !(it.bval == 0 && it.btext.trimmed().isEmpty());
    Data_CloseAll();
  }
  int items_ = 0;
};

TEST_F(YsRaceTest, TwoDesksSavingTheSameBillsStoreEachOnce) {
  bool failed = false;
  const Race_Tally t = Two_Desks(Path(), 40, root_->Root(), &failed);
  std::printf("two desks saving the same 40 bills: %s; receipts %d\n", qPrintable(t.Text()), Headers());
  EXPECT_FALSE(failed);
  EXPECT_EQ(t.acknowledged, 80);
  EXPECT_EQ(t.lost + t.overwritten + t.doubled + t.half, 0) << t.Text().toStdString();
  EXPECT_EQ(Headers(), 40);
}

TEST_F(YsRaceTest, KilledDeskBesideASteadyOneLeavesEachBillOnceAndWhole) {
  Kill_Plan plan;
  plan.kills = 20;
  plan.each = 3;
  plan.steady = plan.kills * plan.each;  // the same bills as the killed desk
  plan.journal = Path_Local(Setup_Ary(249) + ".mdb") + "-journal";
  plan.seed = 167;
  bool failed = false;
  const Race_Tally t = Kill_Loop(Path(), plan, root_->Root(), &failed);
  std::printf("kill -9 of a desk saving bills beside a steady one: %s; receipts %d\n", qPrintable(t.Text()), Headers());
  EXPECT_FALSE(failed);
  EXPECT_GE(t.acknowledged, plan.steady);
  EXPECT_EQ(t.lost + t.overwritten + t.doubled + t.half, 0) << t.Text().toStdString();
  EXPECT_EQ(Headers(), plan.steady);
  EXPECT_EQ(Integrity(Path_Local(Setup_Ary(249) + ".mdb")), "ok");
}

// Refund receipts of stays saved by two desks at once and under kill -9: stay k (patient 100 + k, 50,000
// won deposited) gets its refund receipt and its refund booking together or neither, and once.
class YsRefundRaceTest : public YsStayTest {
 public:
  static constexpr int kStays = 60;
  void SetUp() override {
    YsStayTest::SetUp();
    for (int k = 1; k <= kStays; ++k)
      Insert_Row(Db_Misu + ".mdb", "misu",
                 {{"key", "20261210" + Chart(k) + "^1"}, {"code", Chart(k)}, {"YMD", "20261210"}, {"SPrice", 50000},
                  {"Dc", 0}, {"tn1", 1}});
    Data_CloseAll();
  }
  static QString Chart(int k) { return QString::number(100 + k); }
  Write_Path Path() {
    Write_Path p;
    p.save = [](Desk_Log& log, int, int k) {
      Dialog_Script answers;
      answers.Answer(vbYes).Answer(vbNo);  // the refund, "영수증을 출력할까요?"
      log.Start(k);
      YsBill b = StayBill(k, 50000);
      b.chartNo = Chart(k);
      Frmys w(b);
      w.Save_Click();
      if (w.Stored())
        log.Ok(Chart(k), k);
      else
        log.Refused(k);
    };
    p.check = [this](const QString& key, int, int) {
      const QVariant booked = Misu("SELECT sum(SPrice) FROM misu WHERE code = ? AND tn3 = 2", {key});
      const QVariant paid = Rcpt("SELECT b.bval FROM Incmnb b JOIN Incmnh h ON h.HDate = b.bDate AND h.HCount = b.bcount "
                                 "WHERE trim(h.hpno) = ? AND b.bno = 314",
                                 {key});
      if (booked.isNull() && paid.isNull()) return Held::Lost;
      return booked.toInt() == -48000 && paid.toInt() == -48000 ? Held::Whole : Held::Overwritten;
    };
    p.doubled = [this] {
      return Misu("SELECT coalesce(sum(n - 1), 0) FROM (SELECT count(*) AS n FROM misu WHERE tn3 = 2 GROUP BY code)").toInt() +
             Rcpt("SELECT coalesce(sum(n - 1), 0) FROM (SELECT count(*) AS n FROM Incmnh GROUP BY trim(hpno))").toInt();
    };
    // a refund receipt without its booking, or a booking without its receipt
    p.half = [this] {
      auto db = Database::Open(Setup_Ary(249) + ".mdb", Database::ReadOnly);
      if (!db) return -1;
      DbError e;
      db->Exec("ATTACH DATABASE ? AS m", {Path_Local(Db_Misu + ".mdb")}, &e);
      return db->Scalar("SELECT (SELECT count(*) FROM Incmnh h WHERE NOT EXISTS (SELECT 1 FROM m.misu WHERE m.misu.tn3 = 2 "
                        "AND trim(m.misu.code) = trim(h.hpno))) + (SELECT count(*) FROM m.misu WHERE tn3 = 2 AND NOT EXISTS "
                        "(SELECT 1 FROM Incmnh h WHERE trim(h.hpno) = trim(m.misu.code)))")
          .toInt();
    };
    return p;
  }
};

TEST_F(YsRefundRaceTest, RefundsOfTwoDesksAndUnderKillsAreBookedWithTheirReceiptsOnce) {
  bool failed = false;
  const Race_Tally two = Two_Desks(Path(), 20, root_->Root(), &failed);
  ASSERT_FALSE(failed);
  Kill_Plan plan;
  plan.kills = 12;
  plan.each = 3;
  plan.steady = 0;
  plan.journal = Path_Local(Setup_Ary(249) + ".mdb") + "-journal";
  plan.seed = 1771;
  // the killed desk's stays follow the two desks' 20
  Write_Path killed = Path();
  const Write_Path base = Path();
  killed.save = [base](Desk_Log& log, int desk, int k) { base.save(log, desk, k + 20); };
  killed.check = [base](const QString& key, int desk, int k) { return base.check(key, desk, k + 20); };
  const Race_Tally t = Kill_Loop(killed, plan, root_->Root(), &failed);
  std::printf("refund receipts with their stay bookings: two desks %s; under kills %s\n", qPrintable(two.Text()),
              qPrintable(t.Text()));
  EXPECT_FALSE(failed);
  // both desks saving the same stay's bill are told the one receipt it is
  EXPECT_EQ(two.lost + two.overwritten + two.doubled + two.half, 0) << two.Text().toStdString();
  EXPECT_EQ(two.acknowledged, 40);
  EXPECT_TRUE(t.Clean()) << t.Text().toStdString();
  EXPECT_GT(t.kills, 0);
  EXPECT_EQ(Integrity(Path_Local(Setup_Ary(249) + ".mdb")), "ok");
}

// --- the window -----------------------------------------------------------------------------------

class FrmysTest : public YsTest {
 public:
  void SetUp() override {
    YsTest::SetUp();
    w_ = std::make_unique<Frmys>(Bill("1.보험입원", {Fee({{2, 4, 10000}, {38, 5, 10000}, {39, 5, 2000}})}));
  }
  void TearDown() override {
    w_.reset();
    Frmys_Print = nullptr;
    YsTest::TearDown();
  }
  void Cash(int cash, int withReceipt = 0) {
    Spread& g = *w_->Spyswe;
    g.SetText(13, 8, QString::number(cash + withReceipt));
    g.SetText(17, 8, "");
    g.SetText(18, 8, withReceipt ? QString::number(withReceipt) : QString());
    g.SetText(19, 8, QString::number(cash));
    w_->Check5->setChecked(true);
  }
  int Modals() const {
    int n = 0;
    for (const DialogRecord& r : script_->Shown()) n += r.kind == DialogRecord::Modal && r.text == "frmPayment";
    return n;
  }
  int Headers() { return Rcpt("SELECT count(*) FROM Incmnh").toInt(); }
  void Approved(const QString& ymd, const QString& no, int price) {
    Clear_Payment();
    Rec_Payment.code = "100";
    Rec_Payment.YMD = ymd;
    Rec_Payment.HNo = ymd + "-9";
    Rec_Payment.SentenceKind = "0200";
    Rec_Payment.TradeKind = "900";
    Rec_Payment.TradeNO = "x";
    Rec_Payment.TrackData = kId + "=0000";
    Rec_Payment.TradePrice = price;
    Rec_Payment.Approvalno = no;
    Rec_Payment.ApprovalDate = ymd.mid(2);
    const PaymentWrite pw = Payment_Write();
    ASSERT_TRUE(pw == PaymentWrite::Stored || pw == PaymentWrite::Second);
  }
  std::unique_ptr<Frmys> w_;
};

TEST_F(FrmysTest, CashBelowTheThresholdAsksOnlyToPrintAndSaves) {
  EXPECT_TRUE(Receipt_FormOpen);
  Cash(4999);
  script_->Answer(vbNo);
  w_->Save_Click();
  EXPECT_EQ(Modals(), 0);
  ASSERT_EQ(script_->Shown().size(), 1u);
  EXPECT_EQ(script_->Shown()[0].text, "영수증을 출력할까요?");
  EXPECT_EQ(script_->Shown()[0].title, "영수증 저장");
  EXPECT_EQ(Headers(), 1);
  EXPECT_EQ(Rcpt("SELECT HNo FROM Incmnh").toString(), "2^20261217-001");
  EXPECT_TRUE(w_->Stored());
  ASSERT_EQ(w_->Spyslist->MaxRows(), 1);
  EXPECT_EQ(w_->Spyslist->GetText(1, 4), "1");
}

TEST_F(FrmysTest, ApprovalOfTodaySavesWithoutANewOneAndTheCashReceiptAmountIsPreferred) {
  Approved("20261217", "12121212", 6000);
  Cash(5000);
  int printed = 0;
  Frmys_Print = [&](Frmys&) { ++printed; };
  w_->Save_Click();
  EXPECT_EQ(printed, 1);  // the receipt prints on the default answer
  EXPECT_EQ(Modals(), 0);
  ASSERT_GE(script_->Shown().size(), 2u);
  EXPECT_TRUE(script_->Shown()[0].text.startsWith("최근 현금영수증 승인받은 내역"));
  EXPECT_TRUE(script_->Shown()[0].text.contains("[승인금액] 6,000"));
  EXPECT_TRUE(script_->Shown()[1].text.startsWith(" 이미 현금영수증승인이 완료되었습니다."));
  EXPECT_EQ(Headers(), 1);
  EXPECT_TRUE(CashReceiptSim::Calls().empty());

  // a patient approved on another day: the approval goes for the cash-receipt amount of (18, 8)
  auto db = Database::Open(Payment_DbPath(), Database::ReadWrite);
  db->Exec("UPDATE payment SET YMD = '20261216'");
  db.reset();
  Data_CloseAll();
  w_ = std::make_unique<Frmys>(Bill("1.보험입원", {}));
  Cash(6000, 8000);
  script_->Answer(vbNo);
  w_->Save_Click();
  EXPECT_EQ(Modals(), 1);
  ASSERT_EQ(CashReceiptSim::Calls().size(), 1u);
  PaymentDayCash cash;
  ASSERT_TRUE(Payment_DayCash("100", "20261217", &cash));
  EXPECT_EQ(cash.amount, 8000);
  EXPECT_EQ(Rcpt("SELECT trim(hgb) FROM Incmnh WHERE HCount = 2").toString(), "10");
}

TEST_F(FrmysTest, RefusedApprovalSavesNothingAndAnUnsavedReceiptIsNotPrinted) {
  Cash(7099);  // the simulator refuses this amount
  script_->Answer(vbYes).Answer(vbYes);
  w_->Save_Click();
  EXPECT_EQ(Modals(), 1);
  EXPECT_EQ(Headers(), 0);  // the number taken for the approval is given back
  EXPECT_FALSE(w_->Stored());
  EXPECT_EQ(script_->Messages().last(), "저장하지 않은 영수증은 출력할 수 없습니다.\n\n영수증을 저장한 후 출력하세요.");
  // no merchant number stops before anything is saved
  Setup_Ary(475) = "";
  Cash(8000);
  w_->Save_Click();
  EXPECT_EQ(script_->Messages().last(), "가맹점번호(설정475)를 확인하세요");
  EXPECT_EQ(Headers(), 0);
  w_->Mnu11_Click(0);
  EXPECT_EQ(script_->Messages().last(), "가맹점번호(설정475)를 확인하세요");
  // a stored receipt prints through the hook the chart program installs
  Setup_Ary(475) = "1234567890";
  Cash(100);
  script_->Answer(vbYes);
  int printed = 0;
  Frmys_Print = [&](Frmys&) { ++printed; };
  w_->Save_Click();
  Frmys_Print = nullptr;
  EXPECT_EQ(printed, 1);
}

// A save the receipt database refuses is told, keeps no number, lists and prints nothing; the
// next save goes through under the number given back.
TEST_F(FrmysTest, AFailedSaveIsNeitherListedNorPrinted) {
  {
    auto db = Database::Open(Setup_Ary(249) + ".mdb", Database::ReadWrite);
    ASSERT_TRUE(db->Exec("CREATE TRIGGER refuse_item BEFORE INSERT ON Incmnb BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
  }
  Cash(100);
  int printed = 0;
  Frmys_Print = [&](Frmys&) { ++printed; };
  script_->Answer(vbYes);
  w_->Save_Click();
  EXPECT_TRUE(script_->Messages().last().contains("disk full"));
  EXPECT_EQ(Headers(), 0);
  EXPECT_FALSE(w_->Stored());
  EXPECT_EQ(w_->Spyslist->MaxRows(), 0);
  EXPECT_EQ(printed, 0);

  {
    auto db = Database::Open(Setup_Ary(249) + ".mdb", Database::ReadWrite);
    ASSERT_TRUE(db->Exec("DROP TRIGGER refuse_item"));
  }
  script_->Answer(vbYes);
  w_->Save_Click();
  Frmys_Print = nullptr;
  EXPECT_EQ(printed, 1);
  EXPECT_EQ(Rcpt("SELECT HNo FROM Incmnh").toString(), "2^20261217-001");
  EXPECT_GT(Rcpt("SELECT count(*) FROM Incmnb").toInt(), 0);
  EXPECT_EQ(w_->Spyslist->MaxRows(), 1);
}

TEST_F(FrmysTest, CancelWithoutApprovalAndTheCardNote) {
  w_->Spyswe->SetText(23, 8, "");
  w_->Mnu11_Click(2);
  EXPECT_EQ(script_->Messages().last(), "취소할 현금영수 승인내역이 없습니다.");
  EXPECT_EQ(Modals(), 0);

  Spread& g = *w_->Spyswe;
  g.SetText(17, 8, "3000");
  for (int r = 25; r <= 34; ++r) g.SetText(r, 7, r == 27 ? QString() : QStringLiteral("x"));
  frmCard_Show = [](QWidget*) {
    CardOut_Done = 1;
    CardOut_JrAmt = Currency::FromWon(2000);
    CardOut_MsCashAmt = Currency::FromWon(1000);
  };
  w_->Mnu11_Click(7);
  EXPECT_EQ(g.GetText(27, 7), "카드 미수입금액: 1,000원");
  for (int r = 25; r <= 34; ++r)
    if (r != 27) EXPECT_EQ(g.GetText(r, 7), "x") << r;
  // all lines in use: no note
  g.SetText(27, 7, "y");
  w_->Mnu11_Click(7);
  for (int r = 25; r <= 34; ++r) EXPECT_FALSE(g.GetText(r, 7).startsWith("카드")) << r;
  // a card payment that came to nothing empties the card cell and the notes
  g.SetText(30, 7, "카드 미수입금액: 500원");
  frmCard_Show = [](QWidget*) {
    CardOut_Done = 1;
    CardOut_JrAmt = Currency();
    CardOut_MsCashAmt = Currency();
  };
  w_->Mnu11_Click(7);
  EXPECT_EQ(g.GetText(17, 8), "0");
  EXPECT_EQ(g.GetText(30, 7), "");
}

TEST_F(FrmysTest, CashReceiptBoxClosingAndItemLabels) {
  // with cash receipts not in use the box is unticked whatever the workstation says
  ChartIni_Put("영수증", "입원현금영수증", "1");
  CardPanel_On = false;
  w_ = std::make_unique<Frmys>(Bill("1.보험입원", {}));
  EXPECT_FALSE(w_->Check5->isChecked());
  CardPanel_On = true;
  w_ = std::make_unique<Frmys>(Bill("1.보험입원", {}));
  EXPECT_TRUE(w_->Check5->isChecked());
  // the title bar leaves the setting, the exit command stores it
  w_->show();
  w_->Check5->setChecked(false);
  w_->close();
  EXPECT_EQ(ChartIni_Get("영수증", "입원현금영수증", ""), "1");
  EXPECT_FALSE(Receipt_FormOpen);
  w_ = std::make_unique<Frmys>(Bill("1.보험입원", {}));
  w_->show();
  w_->Check5->setChecked(false);
  EXPECT_EQ(w_->Cmdys[3]->shortcut(), QKeySequence(Qt::Key_Escape));  // Esc is the exit command
  w_->Cmdys_Click(3);
  EXPECT_EQ(ChartIni_Get("영수증", "입원현금영수증", ""), "0");
  EXPECT_FALSE(Receipt_FormOpen);

  w_ = std::make_unique<Frmys>(Bill("1.보험입원", {}));
  Spread& g = *w_->Spyswe;
  g.SetText(14, 3, "약품비");
  g.SetText(14, 4, "x");
  g.SetActiveCell(14, 4);
  w_->Spyswe_KeyDown(vbKeyReturn);
  EXPECT_EQ(ChartIni_Get("영수증항목", "4", "없음"), "없음");
  g.SetActiveCell(14, 3);
  w_->Spyswe_KeyDown(vbKeyReturn);
  EXPECT_EQ(ChartIni_Get("영수증항목", "4", "없음"), "약품비");
  // deleting a list row with a blank number does nothing
  w_->Spyslist->SetMaxRows(1);
  w_->Spyslist->SetActiveCell(1, 1);
  w_->Cmdys_Click(2);
  EXPECT_TRUE(script_->Shown().empty());
}

}  // namespace
}  // namespace qel::test
