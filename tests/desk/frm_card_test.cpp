// The card approval window, its swipe dialog, the card slips and the terminal settings tab, run
// against the POS library and sign-pad simulators with a visit list of the clinic.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "core/ini_files.h"
#include "desk/card/card_list.h"
#include "desk/card/card_slip.h"
#include "desk/card/card_sungin.h"
#include "desk/card/frm_card.h"
#include "core/schema_base.h"
#include "platform/outside/outside_program.h"
#include "platform/print/page_printer.h"
#include "platform/ui/spread.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "reception/visit_write.h"
#include "reception/wait_lists.h"
#include "tests/desk/card_fixture.h"
#include "tests/support/grid_mouse.h"
#include "tests/support/paper_oracle.h"

namespace qel::test {

namespace {

// A complete read: a 16-digit number, the separator and 20 digits that start with the expiry as
// year and month, so 2812 means December 2028.
const QString kSwipe = QStringLiteral("4579123456783456=28121010000012345678");
// The visit date of the tests, which is also the day the POS simulator stamps on its approvals
// (261217).
const QString kCardDay = QStringLiteral("20261217");

// The reader's key strokes of a swipe: digits and "=", then Enter.
void Swipe(QWidget* dialog, const QString& data, bool enter = true) {
  auto* read = qobject_cast<FrmCardRead*>(dialog);
  // In a helper this only leaves Swipe itself; the failure is recorded and the calling test goes
  // on.
  ASSERT_TRUE(read);
  for (QChar c : data) {
    // The key is found by its distance from '0', so '7' gives Key_0 + 7. Only digits and "=" may
    // be passed; another character would turn into an unrelated key.
    const Qt::Key key = c == '=' ? Qt::Key_Equal : Qt::Key(Qt::Key_0 + (c.unicode() - '0'));
    QTest::keyClick(read->Text1, key);
  }
  if (enter) QTest::keyClick(read->Text1, Qt::Key_Return);
}

}  // namespace

// Extends the card fixture with the clinic's details, an empty visit list for 2026 and a slip
// printer with one copy, and offers helpers to fill the list, read both databases and hand a
// patient to the window.
class FrmCardTest : public CardTest {
 public:
  void SetUp() override {
    CardTest::SetUp();
    Setup_Ary(28) = "C:\\QEL\\DB\\LIST";
    // These settings reappear on the slips: 6 is the clinic's name, 8 and 9 the two address lines,
    // 11 the representative, 4 the business number and 10 the telephone.
    Setup_Ary(6) = "튼튼의원";
    Setup_Ary(8) = "서울시 중구 1";
    Setup_Ary(9) = "2층";
    Setup_Ary(11) = "홍길동";
    Setup_Ary(4) = "123-45-67890";
    Setup_Ary(10) = "02-123-4567";
    auto db = Database::Open(VisitList_Path("2026"), Database::Create);
    ASSERT_TRUE(db);
    ASSERT_TRUE(Schema_CreateTable(*db, 19));
    // Closes the file here, since the helpers and the window open it again by its path.
    db.reset();
    Card_SimInstall();
    // a 3.0-inch slip printer, one copy: the window reads its settings at the first activation
    Ini_Put(Fdik_SetupIni, "FDIK", "Card_Printer", "1");
    Ini_Put(Fdik_SetupIni, "FDIK", "Card_PrintPage", "1");
    // Set in memory as well, for the slip tests that print without opening a window and so do not
    // load the ini file.
    Card_Setup.printerKind = 1;
    Card_Setup.printCopies = 1;
  }
  // Clears the two global hooks before the base class cleans up. The installer test's hook
  // captures a local list by reference, so it must not remain callable after that test.
  void TearDown() override {
    frmCard_Show = nullptr;
    Outside_StartHook = nullptr;
    CardTest::TearDown();
  }

  // Inserts one row into the visit list of the year taken from the first four characters of ymd;
  // that year's file must already exist.
  static void Visit(const QString& code, const QString& ymd, QVariantMap extra = {}) {
    QVariantMap row{{"Key", ymd + code}, {"code", code}, {"YMD", ymd}, {"Nm", "x"}, {"sw1", 1}};
    // Assigning by key lets extra replace a default as well as add a column.
    for (auto it = extra.begin(); it != extra.end(); ++it) row[it.key()] = it.value();
    Insert_Row(VisitList_Path(ymd.left(4)), "list", row);
  }
  // Opens the file anew for each read, so it sees what was really written. The column name is
  // joined into the SQL and must be a literal of the test; code and date are bound.
  static QVariant ListValue(const QString& code, const QString& ymd, const QString& col) {
    auto db = Database::Open(VisitList_Path(ymd.left(4)), Database::ReadOnly);
    return db->Scalar("SELECT " + col + " FROM list WHERE code = ? AND ymd = ?", {code, ymd});
  }
  // Tests that have made a single approval leave out the WHERE clause and read the one row there
  // is.
  static QVariant Stored(const QString& sql, const QVariantList& args = {}) {
    auto db = Database::Open(CardSungIn_Path(), Database::ReadOnly);
    return db->Scalar(sql, args);
  }
  // Fills the globals the window takes its patient from, so it has to run before the window is
  // built. An ipWe of "2" marks an inpatient and sets CardIn_Inpatient to 1; the default "1"
  // leaves it 0.
  static void HandOver(const QString& chartNo, int64_t visit, int64_t misu, const QString& ipWe = "1") {
    Card_AmountsReset();
    CardIn_ChartNo = chartNo;
    CardIn_Ymd = kCardDay;
    CardIn_VisitAmt = Currency::FromWon(visit);
    CardIn_MisuAmt = Currency::FromWon(misu);
    CardIn_Name = "김환자";
    CardIn_IpWe = ipWe;
    CardIn_Inpatient = ipWe == "2" ? 1 : 0;
  }
  // A fresh script: test-mode question answered, the swipe given.
  void ScriptApproval(const QString& swipe = kSwipe) {
    script_ = std::make_unique<Dialog_Script>();
    // The swipe is captured by value because the handler runs only later, when the window opens
    // its dialog and this function has already returned.
    script_->Answer(vbYes).Modal([swipe](QWidget* d) { Swipe(d, swipe); });
  }
};

TEST_F(FrmCardTest, AmountBoxesSplitThePayment) {
  HandOver("100", 15000, 4000);
  FrmCard w;
  w.show();
  EXPECT_EQ(w.Text1->text(), "15000");
  EXPECT_EQ(w.Text2->text(), "4000");
  // The card box starts with the whole visit amount and the outstanding card box with 0, so the
  // price is 15000 + 0.
  EXPECT_EQ(w.jrCardAmt->text(), "15000");
  EXPECT_EQ(w.Text_Price->text(), "15000");
  EXPECT_EQ(w.msCardAmt->text(), "0");
  EXPECT_TRUE(w.Frame1->isEnabled());

  // a sixth digit is refused; a letter never enters
  w.jrCardAmt->setCursorPosition(5);
  QTest::keyClick(w.jrCardAmt, Qt::Key_1);
  QTest::keyClick(w.jrCardAmt, Qt::Key_A);
  EXPECT_EQ(w.jrCardAmt->text(), "15000");
  // a value above the visit amount gives the last accepted text back
  w.jrCardAmt->setText("5000");
  // Typing 9 makes 50009, which has only five digits and so passes the length limit; it is the
  // comparison with the visit's 15000 that rejects it.
  w.jrCardAmt->setCursorPosition(4);
  QTest::keyClick(w.jrCardAmt, Qt::Key_9);
  EXPECT_EQ(w.jrCardAmt->text(), "5000");
  w.jrCardAmt->setText("007000");
  // Leading zeros are dropped from a text set by the program too.
  EXPECT_EQ(w.jrCardAmt->text(), "7000");
  w.jrCardAmt->setText("5000");
  w.msCardAmt->setText("3000");
  // The price to approve is the sum of the two card boxes, 5000 + 3000; the cash entered next must
  // not change it.
  EXPECT_EQ(w.Text_Price->text(), "8000");
  w.msCashAmt->setText("0700");
  EXPECT_EQ(w.msCashAmt->text(), "700");
  EXPECT_EQ(w.Text_Price->text(), "8000");
  // the outstanding boxes take nine digits
  w.msCashAmt->setText("123456789");
  w.msCashAmt->setCursorPosition(9);
  QTest::keyClick(w.msCashAmt, Qt::Key_1);
  EXPECT_EQ(w.msCashAmt->text(), "123456789");
}

TEST_F(FrmCardTest, ApprovalStoresTheCardWritesTheVisitRowAndPrintsTheSlip) {
  Visit("100", kCardDay, {{"SHPrice", 15000}, {"mprice", 15000}});
  // An older debt for the balance: 15000 + 12300 owed, less the 3000 by card and 2000 in cash paid
  // towards it, leaves 22300, which tn5 stores as 223.
  Visit("100", "20261101", {{"mprice", 12300}});
  HandOver("100", 15000, 12300);
  // Has to exist before the approval, because the slip is printed from inside the click handler
  // and the recorder collects its bytes.
  Print_Recorder rec;
  FrmCard w;
  w.show();
  w.jrCardAmt->setText("5000");
  w.msCardAmt->setText("3000");
  w.msCashAmt->setText("2000");
  w.Combo1->setCurrentIndex(w.Combo1->findText("24 개월"));
  ScriptApproval();
  w.Button_CardSungIn_Click();
  // Comparing the list with one made of its own first entry holds only when there is exactly one
  // message, whatever its wording.
  EXPECT_EQ(script_->Messages(), QStringList{script_->Messages().value(0)});  // the test-mode question alone
  EXPECT_EQ(w.Panel_SungIn->text(), "10000001");

  // stored: the number sealed, the swipe data not at all
  const QString sealed = Stored("SELECT Card_Number_T FROM CardSungIn WHERE chartno_t = '100'").toString();
  EXPECT_TRUE(sealed.startsWith("$QC$"));
  // The sealing must be reversible: a later cancellation sends the stored number to the network
  // again.
  EXPECT_EQ(Card_Open(sealed), "4579123456783456");
  EXPECT_EQ(Stored("SELECT Card_Number_Org_T FROM CardSungIn").toString(), "");
  // Both card parts go out as one approval, 5000 + 3000; the 2000 in cash is not in it.
  EXPECT_EQ(Stored("SELECT Card_Price_L FROM CardSungIn").toInt(), 8000);
  EXPECT_EQ(Stored("SELECT Card_Installment_I FROM CardSungIn").toInt(), 24);
  // The swipe carries the year first (2812), while the table keeps month and year apart, here
  // joined as 1228.
  EXPECT_EQ(Stored("SELECT Card_MM_T || Card_YY_T FROM CardSungIn").toString(), "1228");
  // The complete swipe did reach the library, although the table keeps none of it.
  EXPECT_EQ(pos_->Last().cardData, kSwipe.toLatin1());

  // the visit row: card and cash parts, and the balance in hundreds of won
  EXPECT_EQ(ListValue("100", kCardDay, "SHPrice_CD").toInt(), 5000);
  // What the card did not cover of the visit counts as cash: 15000 - 5000.
  EXPECT_EQ(ListValue("100", kCardDay, "SHPrice_CH").toInt(), 10000);
  // The payment towards the old balance is the card and cash parts together, 3000 + 2000.
  EXPECT_EQ(ListValue("100", kCardDay, "IPrice").toInt(), 5000);
  EXPECT_EQ(ListValue("100", kCardDay, "IPrice_CD").toInt(), 3000);
  EXPECT_EQ(ListValue("100", kCardDay, "IPrice_CH").toInt(), 2000);
  // owed 27300, paid in 5000
  EXPECT_EQ(ListValue("100", kCardDay, "tn5").toInt(), 223);
  EXPECT_EQ(CardOut_Done, 1);
  EXPECT_EQ(CardOut_JrAmt, Currency::FromWon(5000));
  // The total handed back includes the cash for the old balance, 5000 + 3000 + 2000, so it is
  // larger than the 8000 approved.
  EXPECT_EQ(CardOut_Total, Currency::FromWon(10000));
  EXPECT_EQ(CardOut_MsCardAmt, Currency::FromWon(3000));
  EXPECT_EQ(CardOut_MsCashAmt, Currency::FromWon(2000));
  EXPECT_EQ(CardOut_Tn5, 223);

  ASSERT_EQ(rec.Jobs().size(), 1u);
  EXPECT_EQ(rec.Jobs()[0].port, "LPT1");
  // The first six and last four digits stay readable and the six between them are masked.
  EXPECT_TRUE(rec.Jobs()[0].bytes.contains(Cp949_Encode("카드번호 : 457912******3456")));
  EXPECT_EQ(w.Sp_CardSunginListPer->MaxRows(), 1);

  // a second approval of the visit is refused until the first is cancelled
  ScriptApproval();
  w.Button_CardSungIn_Click();
  EXPECT_EQ(script_->Messages().value(1),
            "2026-12-17일에 카드 승인 기록이 있습니다.\r\n\r\n카드 승인을 하려면 카드취소후 가능합니다");
  EXPECT_EQ(script_->Pending(), 1);  // no swipe asked for
}

TEST_F(FrmCardTest, SwipeChecksRefuseBeforeTheNetwork) {
  struct Case {
    QString swipe;
    QString text;   // the box of month or amount changed first when set
    QString message;
  };
  // The expiry is compared with December 2026: 2612 is still valid, 2611 is a month too old, 2512
  // fails on the year and 2813 on the month. The last case has a valid card and fails on the
  // amount.
  const Case cases[] = {
      {"4579123456783456=26121010000012345678", "", ""},  // this month: accepted
      {"4579123456783456=26111010000012345678", "", "카드유효년월이 지났습니다."},
      {"4579123456783456=25121010000012345678", "", "카드유효년을 확인하세요."},
      {"4579123456783456=28131010000012345678", "", "카드유효월을 확인하세요."},
      {"4579123456783456=28121010000012345678", "0", "결재금액을 확인하세요."},
  };
  Print_Recorder rec;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.swipe.toStdString());
    // The accepted case uses another chart number; an approval stored for 100 would make the later
    // cases fail as duplicates before their own check is reached.
    HandOver(c.message.isEmpty() ? "200" : "100", 15000, 0);
    FrmCard w;
    w.show();
    if (!c.text.isEmpty()) w.jrCardAmt->setText(c.text);
    ScriptApproval(c.swipe);
    w.Button_CardSungIn_Click();
    // The first message is the test-mode question, so a refusal is the second one.
    const QStringList shown = script_->Messages();
    if (c.message.isEmpty()) {
      EXPECT_EQ(shown.size(), 1);
      EXPECT_EQ(w.Panel_SungIn->text(), "10000001");
    } else {
      EXPECT_EQ(shown.value(1), c.message);
      EXPECT_EQ(w.Panel_SungIn->text(), "");
    }
  }
}

TEST_F(FrmCardTest, SwipeDialogSplitsOnlyAWholeRead) {
  // Rows that leave out the trailing members get null strings, which compare equal to an empty
  // box.
  struct Case {
    QString keys;
    bool filled;
    QString number, mm, yy;
    QString status;  // what the box says of a reading it cannot use
  };
  const QString again = QStringLiteral(" 카드를 다시 읽어 주세요.");
  // A read counts only with a separator and exactly 20 digits behind it. The message gives the
  // number found: 19, 21, or for a read without "=" all 35 digits.
  const Case cases[] = {
      {kSwipe, true, kSwipe, "12", "28"},
      {"4579123456783456=2812101000001234567", false, {}, {}, {}, "카드 정보의 \"=\" 뒤가 19자리입니다 (20자리여야 합니다)." + again},
      {"4579123456783456=281210100000123456789", false, {}, {}, {}, "카드 정보의 \"=\" 뒤가 21자리입니다 (20자리여야 합니다)." + again},
      {"45791234567834562812101000001234567", false, {}, {}, {}, "카드 정보에 구분자 \"=\"가 없습니다 (35자리 숫자)." + again},
      {"", false, {}, {}, {}, "읽은 카드 정보가 없습니다." + again},
      {"1234579123456783456=28121010000012345678", true, kSwipe, "12", "28"},  // 19 digits: the last 16
  };
  HandOver("100", 15000, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys.toStdString());
    FrmCard w;
    FrmCardRead read(&w);
    read.show();
    Swipe(&read, c.keys);
    EXPECT_EQ(w.CardData(), c.filled ? c.number : QString());
    EXPECT_EQ(w.Text_MM->text(), c.mm);
    EXPECT_EQ(w.Text_YY->text(), c.yy);
    // A usable read closes the dialog, while a bad one leaves it open for the next try.
    EXPECT_EQ(read.isVisible(), !c.filled);
    // The buffer is emptied after a bad read too; otherwise the next swipe would be appended to
    // the remains.
    EXPECT_TRUE(read.Buffer().isEmpty());
    if (c.filled) EXPECT_EQ(w.Text_CardNumber->text(), "457912******3456");
    if (!c.filled) {
      EXPECT_EQ(read.Label_Status->text(), c.status);
      // the next swipe is read as a new one and fills the boxes
      Swipe(&read, kSwipe);
      EXPECT_EQ(w.CardData(), kSwipe);
      EXPECT_FALSE(read.isVisible());
    }
  }
  // digits of the numeric keypad are not collected; the start mark of a reader is passed over
  FrmCard w;
  FrmCardRead read(&w);
  read.show();
  QTest::keyClick(read.Text1, Qt::Key_5, Qt::KeypadModifier);
  QTest::keyClick(read.Text1, Qt::Key_Percent);
  EXPECT_TRUE(read.Buffer().isEmpty());
  QTest::keyClick(read.Text1, Qt::Key_5);
  // One plain digit is enough to start collecting, which shows that the two keys before it left
  // nothing behind.
  EXPECT_EQ(read.Buffer(), "5");
  EXPECT_EQ(read.Label_Status->text(), "카드 정보 읽는 중...");

  // "닫 기" before a swipe: the approval ends without a word
  FrmCard card;
  card.show();
  script_ = std::make_unique<Dialog_Script>();
  script_->Answer(vbYes).Modal([](QWidget* d) { QTest::mouseClick(qobject_cast<FrmCardRead*>(d)->Command_Close, Qt::LeftButton); });
  card.Button_CardSungIn_Click();
  // The only message is the test-mode question; closing the dialog adds none.
  EXPECT_EQ(script_->Messages().size(), 1);
  // The library was never asked for a service, so nothing had been sent when the dialog closed.
  EXPECT_TRUE(pos_->Last().services.isEmpty());
}

TEST_F(FrmCardTest, InpatientApprovalLeavesTheVisitListAndItsCancellationResetsAMatchingRow) {
  // The row already holds card parts: the visit is paid wholly by card, and the 3000 towards the
  // old balance is 1000 by card and 2000 in cash.
  Visit("100", kCardDay, {{"SHPrice", 20000}, {"SHPrice_CD", 20000}, {"IPrice", 3000}, {"IPrice_CD", 1000}, {"IPrice_CH", 2000}});
  HandOver("100", 20000, 0, "2");
  Print_Recorder rec;
  FrmCard w;
  w.show();
  // An inpatient's payment is not split, so the frame with the amount boxes is disabled.
  EXPECT_FALSE(w.Frame1->isEnabled());
  ScriptApproval();
  w.Button_CardSungIn_Click();
  EXPECT_EQ(CardOut_Done, 1);
  EXPECT_EQ(ListValue("100", kCardDay, "SHPrice_CD").toInt(), 20000);  // untouched
  EXPECT_EQ(Stored("SELECT IpWe_I FROM CardSungIn").toString(), "2");

  // cancel: Yes to the question; the table, the row and the cancellation slip
  ASSERT_EQ(w.Sp_CardSunginListPer->MaxRows(), 1);
  // The active row of the patient's list decides which approval is cancelled.
  w.Sp_CardSunginListPer->SetActiveCell(1, 1);
  rec.Clear();
  script_ = std::make_unique<Dialog_Script>();
  // The first answer is for the test server's notice, the second for the question whether to
  // cancel.
  script_->Answer(vbOK).Answer(vbYes);
  w.Button_CardCancel_Click();
  const QStringList shown = script_->Messages();
  ASSERT_GE(shown.size(), 4);
  EXPECT_TRUE(shown[1].startsWith("환자 김환자님의 카드승인을 취소할까요?\r\n\r\n카드승인일자 : 2026년 12월 17일 \r\n\r\n"
                                  "카드승인금액 : 20,000원"));
  // The second button is the default, so that a plain Enter does not confirm the cancellation.
  EXPECT_EQ(script_->Shown()[1].buttons & vbDefaultButton2, vbDefaultButton2);
  // No swipe is asked for: the sealed number is opened from the table and sent without expiry or
  // trailing digits.
  EXPECT_EQ(pos_->Last().cardData, "4579123456783456");  // the stored number, keyed
  // shown[2] is the message of the library binding itself; this one is the window's own and comes
  // after it.
  EXPECT_EQ(shown[3], "승인 취소가 완료되었습니다.");
  EXPECT_EQ(script_->Shown()[3].buttons, vbOKOnly | vbInformation);
  // The approval's row stays in the table and is only marked as cancelled.
  EXPECT_EQ(Stored("SELECT Cancel_I FROM CardSungIn").toInt(), 1);
  // The card parts leave the row: the visit's 20000 moves to cash, and the payment towards the old
  // balance loses its 1000 by card and keeps the 2000 in cash.
  EXPECT_EQ(ListValue("100", kCardDay, "SHPrice_CD").toInt(), 0);
  EXPECT_EQ(ListValue("100", kCardDay, "SHPrice_CH").toInt(), 20000);
  EXPECT_EQ(ListValue("100", kCardDay, "IPrice").toInt(), 2000);
  // 1 reports an approval to the caller and 2 a cancellation.
  EXPECT_EQ(CardOut_Done, 2);
  EXPECT_EQ(CardOut_Total, Currency::FromWon(20000));
  EXPECT_EQ(CardOut_MsCashAmt, Currency::FromWon(2000));
  ASSERT_EQ(rec.Jobs().size(), 1u);
  EXPECT_TRUE(rec.Jobs()[0].bytes.contains(Cp949_Encode("신 용 구 매 취 소 전 표")));

  // cancelled: a new approval of the visit is possible
  ScriptApproval();
  w.Button_CardSungIn_Click();
  EXPECT_EQ(w.Panel_SungIn->text(), "10000002");
}

TEST_F(FrmCardTest, BalanceInHundredsOfWon) {
  Visit("100", "20261001", {{"mprice", 12300}});
  EXPECT_EQ(List_MisuTn5("100"), 123);
  Visit("100", "20261002", {{"sprice", 1000}, {"iprice", 20000}});
  // 12300 owed less 20000 paid would be negative, so the result stops at 0.
  EXPECT_EQ(List_MisuTn5("100"), 0);
  // earlier years from setting 19, a missing year's file passed over
  Setup_Ary(19) = "2024-01-01";
  // Setting 19 makes the search begin in 2024. Only that year's file is created here, so 2025 is
  // the missing one between it and 2026.
  auto db = Database::Open(VisitList_Path("2024"), Database::Create);
  ASSERT_TRUE(Schema_CreateTable(*db, 19));
  db.reset();
  Visit("100", "20240301", {{"mprice", 50000}});
  // 12300 + 50000 - 20000 = 42300. The limit at zero applies to the sum over all years; applied to
  // 2026 alone it would have given 500. The sprice of 1000 does not enter.
  EXPECT_EQ(List_MisuTn5("100"), 423);
}

TEST_F(FrmCardTest, AFailedVisitRowUpdateKeepsTheApprovalAndOffersTheRetry) {
  HandOver("100", 15000, 0);
  Print_Recorder rec;
  FrmCard w;
  w.show();
  // the year's visit list cannot be opened: the joint write is told naming the file and tried
  // again; given up, the approval the network made is stored alone and the clerk told so
  QFile::remove(Path_Local(VisitList_Path("2026")));
  // A folder under the file's name can neither be opened as a database nor be replaced by a new
  // one, so both attempts fail the same way.
  QDir().mkpath(Path_Local(VisitList_Path("2026")));
  script_ = std::make_unique<Dialog_Script>();
  script_->Answer(vbYes).Modal([](QWidget* d) { Swipe(d, kSwipe); });
  // In order: close the file message, ask for another try, close the file message again, give up,
  // and confirm the closing notice.
  script_->Answer(vbOK).Answer(vbRetry).Answer(vbOK).Answer(vbCancel).Answer(vbOK);
  w.Button_CardSungIn_Click();
  const QStringList shown = script_->Messages();
  // The test-mode question comes first, then twice the pair of file message and retry question,
  // then the notice about the approval stored alone.
  ASSERT_EQ(shown.size(), 6) << shown.join("\n|").toStdString();
  for (int i : {1, 3}) EXPECT_TRUE(shown[i].contains("LIST2026.mdb")) << shown[i].toStdString();
  for (int i : {2, 4})
    EXPECT_TRUE(shown[i].startsWith("카드 승인 기록과 진료 내역의 카드/현금 수납 금액을 저장하지 못했습니다."));
  EXPECT_TRUE(shown[5].startsWith("카드 승인 기록만 저장했습니다.")) << shown[5].toStdString();
  EXPECT_TRUE(shown[5].contains("10000001"));
  // The repeated attempt must not leave a second copy of the approval: the joint write either
  // stores both parts or neither.
  EXPECT_EQ(Stored("SELECT count(*) FROM CardSungIn").toInt(), 1);
  EXPECT_EQ(Stored("SELECT SungIn_Number_T FROM CardSungIn").toString(), "10000001");
  // The caller is still told of an approval, since the network has made it whether or not the
  // visit row could be written.
  EXPECT_EQ(CardOut_Done, 1);
}

TEST_F(FrmCardTest, RecordingWithoutTheCardSystemAndTheReceptionReadsItBack) {
  ChartIni_Put("카드결재시스템", "사용", "0");
  Visit("100", kCardDay, {{"SHPrice", 9000}});
  FrmCard_Install();
  Spread pay(20, 12);
  pay.SetText(1, PayCol::Name, "김환자");
  pay.SetText(1, PayCol::ChartNo, "100");
  pay.SetText(1, PayCol::Gb1, "1");
  pay.SetValue(1, PayCol::Amount, "9000");
  pay.SetValue(1, PayCol::Misu, "0");
  // The active row is the patient who is handed over.
  pay.SetActiveCell(1, 1);
  ReceptionWait rw;
  rw.payGrid = &pay;
  rw.receptionDate = kCardDay;
  script_ = std::make_unique<Dialog_Script>();
  script_->Modal([](QWidget* d) {
    auto* w = qobject_cast<FrmCard*>(d);
    // Inside the handler this only returns from the lambda, so Card_Handover still comes to its
    // end.
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->Check1->isChecked());
    EXPECT_FALSE(w->Frame2->isVisible());
    EXPECT_TRUE(w->SSCommand1->isVisible());
    w->jrCardAmt->setText("4000");
    QTest::mouseClick(w->SSCommand1, Qt::LeftButton);
  });
  // Runs the window modally: the handler above acts while this call is waiting, and the grid is
  // updated by the time it returns.
  Card_Handover(rw, nullptr, "", {});
  EXPECT_EQ(script_->Messages(), QStringList{"카드 수납내역이 저장되었습니다."});
  for (const DialogRecord& d : script_->Shown())
    if (d.kind == DialogRecord::Message) EXPECT_EQ(d.buttons, vbOKOnly | vbInformation);
  EXPECT_EQ(ListValue("100", kCardDay, "SHPrice_CD").toInt(), 4000);
  // The reception grid takes the result over without a reload: the card mark, the colour of the
  // amount and the changed flag are set on the patient's row.
  EXPECT_EQ(pay.GetText(1, PayCol::Card), "1");
  EXPECT_EQ(pay.Format(1, PayCol::Amount).backColor, PayColor_Card);
  EXPECT_EQ(pay.GetText(1, PayCol::Sw2), "1");
}

// --- slips

TEST_F(FrmCardTest, SlipOfThe30InchPrinterByteForByte) {
  // No approval runs in this test, so the fields the server would return are set by hand below.
  Fill_Approval("100", kCardDay, 15000);
  CardApproval& r = Rec_CardApproval;
  r.SungIn_Number_T = "10000001";
  r.SungIn_YMD_T = "261217";
  r.Card_Name_T = "비자카드";
  r.Member_Number_T = "0012345678";
  Card_Setup.printCopies = 2;
  Card_Setup.printerPort = 4;
  Print_Recorder rec;
  ASSERT_EQ(Card_PrintSlip(), SlipPrint::Printed);
  ASSERT_EQ(rec.Jobs().size(), 2u);
  EXPECT_EQ(rec.Jobs()[0].port, "COM2");
  const QString d(40, '-');
  // The second address line has no label and is indented by the width of the first one's, so that
  // both start in the same column.
  const QStringList lines = {"          신 용 구 매 전 표", d, "카드번호 : 457912******3456", "승인번호 : 10000001",
                             "할부개월 : 03", "가맹점NO : 0012345678", "승인금액 : 15,000", d, "병 원 명 : 튼튼의원",
                             "병원주소 : 서울시 중구 1", "           2층", "대표자명 : 홍길동",
                             "사업자NO : 123-45-67890 Tel)02-123-4567", "결제일자 : 2026년 12월 17일", d,
                             "진 료 비 : 15,000", d, "카드금액 : 15,000", d, "비자카드(신용구매전표)", d};
  QByteArray first;
  for (const QString& l : lines) first += Cp949_Encode(l) + "\r\n";
  // Copied before the closing text is added: the two copies are equal down to the last rule and
  // differ only in their final sentence, thanks for the patient and a note on the clinic's own
  // copy.
  QByteArray second = first;
  // The length is given because the sequence ends in a zero byte, at which a plain literal would
  // be cut off.
  first += Cp949_Encode("저희 병원에 방문해 주셔서 감사합니다.") + "\r\n" + QByteArray("\x1b\x50\x00", 3) + "\r\n\r\n\r\n\r\n";
  second += Cp949_Encode("병원 보관용입니다.") + "\r\n" + QByteArray("\x1b\x50\x00", 3) + "\r\n\r\n\r\n\r\n";
  EXPECT_EQ(rec.Jobs()[0].bytes, first);
  EXPECT_EQ(rec.Jobs()[1].bytes, second);
}

TEST_F(FrmCardTest, SlipVariants) {
  // With a price of 0 the amount line is printed with its label and nothing after it.
  Fill_Approval("100", kCardDay, 0);
  // Member_Number_T is not set here, so the merchant line falls back to the terminal number.
  Card_Setup.terminalNo = "T1234567";
  // An empty second address line is left out altogether, so the representative follows the first
  // one directly.
  Setup_Ary(9) = "";
  // The last argument is the printer kind: 1 gives plain text, 2 adds printer commands, and 0, as
  // checked below, gives no bytes.
  const QByteArray plain = Card_SlipBytes(Rec_CardApproval, 1, 1);
  EXPECT_TRUE(plain.contains(Cp949_Encode("가맹점NO : T1234567\r\n")));
  EXPECT_TRUE(plain.contains(Cp949_Encode("승인금액 : \r\n")));
  EXPECT_TRUE(plain.contains(Cp949_Encode("병원주소 : 서울시 중구 1\r\n대표자명 : ")));

  Rec_CardApproval.Card_Price_L = 1200;
  // The mark changes both the title and the amount label to their cancellation wording.
  Rec_CardApproval.Cancel_I = 1;
  const QByteArray esc = Card_SlipBytes(Rec_CardApproval, 1, 2);
  EXPECT_TRUE(esc.startsWith(QByteArray("\x1b\x61\x31\x1b\x21\x10", 6) + Cp949_Encode("신 용 구 매 취 소 전 표\r\n")));
  EXPECT_TRUE(esc.contains(QByteArray("\x1b\x21\x10", 3) + Cp949_Encode("취소금액 : 1,200원\r\n")));
  EXPECT_TRUE(esc.endsWith(Cp949_Encode("저희 병원에 방문해 주셔서 감사합니다.\r\n") + QByteArray("\x1d\x56\x42\x00", 4)));
  EXPECT_TRUE(Card_SlipBytes(Rec_CardApproval, 1, 0).isEmpty());

  // Indexes from 0 name the three parallel ports and those from 3 the serial ones, so 4 is COM2
  // and 9 is COM7. Values outside the list, such as 12 and -1, fall back to COM1.
  const std::pair<int, const char*> ports[] = {{0, "LPT1"}, {2, "LPT3"}, {3, "COM1"}, {4, "COM2"}, {9, "COM7"}, {12, "COM1"}, {-1, "COM1"}};
  for (const auto& [index, name] : ports) EXPECT_EQ(Card_PortName(index), name) << index;

  Print_Recorder rec;
  Card_Setup.printerKind = 0;
  Card_Setup.printCopies = 2;
  // Nothing is not an error: the A4 printer kind has no slip, and zero copies ask for none.
  EXPECT_EQ(Card_PrintSlip(), SlipPrint::Nothing);
  Card_Setup.printerKind = 1;
  Card_Setup.printCopies = 0;
  EXPECT_EQ(Card_PrintSlip(), SlipPrint::Nothing);
  EXPECT_TRUE(rec.Jobs().empty());
  // a port that cannot be written is told, not passed over
  Card_Setup.printCopies = 1;
  rec.FailWith("출력 포트에 쓸 수 없습니다: LPT1");
  QString err;
  EXPECT_EQ(Card_PrintSlip(&err), SlipPrint::Failed);
  EXPECT_EQ(err, "출력 포트에 쓸 수 없습니다: LPT1");
}

TEST_F(FrmCardTest, ReprintSaysPrintedOnlyAfterTheBytesWereWritten) {
  HandOver("100", 15000, 0);
  Print_Recorder rec;
  FrmCard w;
  w.show();
  ScriptApproval();
  w.Button_CardSungIn_Click();
  w.Sp_CardSunginListPer->SetActiveCell(1, 1);
  // Removes the slip of the approval itself, so that the single job counted below is the reprint.
  rec.Clear();
  script_ = std::make_unique<Dialog_Script>();
  w.Button_PrintCard_Click();
  EXPECT_EQ(script_->Messages(), QStringList{"출력확인"});
  EXPECT_EQ(script_->Shown()[0].buttons, vbOKOnly | vbInformation);
  ASSERT_EQ(rec.Jobs().size(), 1u);
  // the number comes from the table, masked on the slip; the merchant is the terminal
  EXPECT_TRUE(rec.Jobs()[0].bytes.contains(Cp949_Encode("카드번호 : 457912******3456\r\n")));
  rec.FailWith("출력 포트에 쓸 수 없습니다: LPT1");
  w.Button_PrintCard_Click();
  // The script is the same as for the first reprint, so its message is still in front and the
  // failure is the second.
  ASSERT_EQ(script_->Messages().size(), 2);
  EXPECT_TRUE(script_->Messages()[1].startsWith("카드전표를 출력하지 못했습니다."));
}

// The card slips on paper: the approval's slip, its re-issue from the patient's approval list (a click
// on the row, then the print button) and the cancellation's slip, each read back from the bytes the
// slip printer received, beside the stored approval and the visit row's card parts.
TEST_F(FrmCardTest, CardSlipsReadBackAgainstTheApprovalAndTheVisitRow) {
  Visit("100", kCardDay, {{"SHPrice", 15000}, {"mprice", 4000}});
  HandOver("100", 15000, 4000);
  Print_Recorder rec;
  FrmCard w;
  w.show();
  // 9000 for the visit and 4000 for the old balance make one approval of 13000, the amount
  // expected on the paper.
  w.jrCardAmt->setText("9000");
  w.msCardAmt->setText("4000");
  w.msCashAmt->setText("0");
  ScriptApproval();
  QTest::mouseClick(w.Button_CardSungIn, Qt::LeftButton);
  // The collected messages are printed on failure, because a refusal by the window shows up here
  // only as a missing job.
  ASSERT_EQ(rec.Jobs().size(), 1u) << script_->Messages().join("|").toStdString();
  ASSERT_GE(w.Sp_CardSunginListPer->MaxRows(), 1);
  SpreadView* list = Grid_View(&w, w.Sp_CardSunginListPer);
  ASSERT_NE(list, nullptr);
  // A real click in the view selects the row that the print button then works on.
  ASSERT_TRUE(Grid_Click(list, 1, 1, Qt::LeftButton));
  script_ = std::make_unique<Dialog_Script>();
  QTest::mouseClick(w.Button_PrintCard, Qt::LeftButton);
  ASSERT_EQ(rec.Jobs().size(), 2u) << script_->Messages().join("|").toStdString();
  const QString day = kCardDay.left(4);
  const QStringList visits{VisitList_Path(day)};
  // Both labels get the same query, since the slip prints the approved amount as card amount and
  // as treatment fee. which selects approvals that are still valid or those cancelled.
  const auto books = [&](const char* priceLabel, const QString& which) {
    const QString sql = "SELECT sum(Card_Price_L) FROM CardSungIn WHERE trim(chartno_t) = '100' AND " + which;
    return Books_Amounts({{priceLabel, {CardSungIn_Path()}, sql}, {"진 료 비", {CardSungIn_Path()}, sql}});
  };
  int compared = 0, disagreements = 0;
  for (size_t j = 0; j < 2; ++j) {
    const QString text = Paper_PortText(rec.Jobs()[j].bytes);
    const PaperCheck c = Paper_Against(Paper_Fields(text, {"카드금액", "진 료 비"}), books("카드금액", "coalesce(Cancel_I, 0) = 0"));
    compared += c.compared;
    disagreements += int(c.disagreements.size());
    EXPECT_TRUE(c.disagreements.isEmpty()) << j << ": " << c.disagreements.join("; ").toStdString() << "\n" << text.toStdString();
  }
  // the approval is the visit row's card parts: of the visit and of what was owed before
  EXPECT_EQ(Books_Number(visits[0], "SELECT SHPrice_CD + IPrice_CD FROM list WHERE trim(code) = '100'"),
            Books_Number(CardSungIn_Path(), "SELECT sum(Card_Price_L) FROM CardSungIn WHERE trim(chartno_t) = '100'"));
  ++compared;
  // cancelled: the slip tells the cancelled amount, the visit row has no card part left
  script_ = std::make_unique<Dialog_Script>();
  script_->Answer(vbOK).Answer(vbYes);  // the test server's notice, then the question
  // The row is selected again by a click, as the cancellation also works on the active row.
  ASSERT_TRUE(Grid_Click(list, 1, 1, Qt::LeftButton));
  QTest::mouseClick(w.Button_CardCancel, Qt::LeftButton);
  ASSERT_EQ(rec.Jobs().size(), 3u) << script_->Messages().join("|").toStdString();
  const QString cancelled = Paper_PortText(rec.Jobs()[2].bytes);
  EXPECT_TRUE(cancelled.contains("신 용 구 매 취 소 전 표")) << cancelled.toStdString();
  // The row is now marked as cancelled, so the filter has to change with it; the earlier one would
  // no longer find the approval.
  const PaperCheck c = Paper_Against(Paper_Fields(cancelled, {"취소금액", "진 료 비"}), books("취소금액", "Cancel_I = 1"));
  compared += c.compared;
  disagreements += int(c.disagreements.size());
  EXPECT_TRUE(c.disagreements.isEmpty()) << c.disagreements.join("; ").toStdString();
  // The columns may be null after the reset, and a sum with null would be null instead of 0.
  EXPECT_EQ(Books_Number(visits[0], "SELECT coalesce(SHPrice_CD, 0) + coalesce(IPrice_CD, 0) FROM list WHERE trim(code) = '100'"), 0);
  std::cerr << "card slips: " << compared << " amounts compared, " << disagreements << " disagreements\n";
}

// --- settings tab

TEST_F(FrmCardTest, SettingsTabDefaultsSaveAndReopen) {
  HandOver("100", 15000, 0);
  // Removes the file the fixture wrote, so that the window must show its defaults.
  QFile::remove(Path_Local(Fdik_SetupIni));
  {
    // The block destroys this window, so the next one can know the settings only from the files.
    FrmCard w;
    w.show();
    EXPECT_EQ(w.Comb_CardMode->currentText(), "2.테스트모드");
    EXPECT_EQ(w.Text_Terminal->text(), "");
    EXPECT_FALSE(w.Check_SignPad->isChecked());
    EXPECT_FALSE(w.Frame_SignPadPort->isEnabled());
    EXPECT_EQ(w.Combo_Printer->currentIndex(), 0);
    // isHidden tells whether the box itself was hidden; isVisible would also be false on a tab
    // that is not in front.
    EXPECT_TRUE(w.Combo_Port->isHidden());
    EXPECT_EQ(w.Combo_Port->currentText(), "0. LPT1.");
    EXPECT_EQ(w.Panel_Page0->value(), 0);

    w.Comb_CardMode->setCurrentIndex(0);
    w.Combo_Printer->setCurrentIndex(2);
    // Choosing a slip printer brings up the port box, which has no use for the A4 printer.
    EXPECT_FALSE(w.Combo_Port->isHidden());
    w.Combo_Port->setCurrentIndex(4);
    w.Panel_Page0->setValue(2);
    w.Check_SignPad->setChecked(true);
    EXPECT_TRUE(w.Frame_SignPadPort->isEnabled());
    w.SingPadCom_Port->setCurrentIndex(2);
    script_ = std::make_unique<Dialog_Script>();
    // Confirms the question asked before saving; the result is therefore the second message.
    script_->Answer(vbYes);
    w.Button_Save_Setup_Click();
    EXPECT_EQ(script_->Messages().value(1), "설정이 저장되었습니다.");
    EXPECT_EQ(script_->Shown()[1].buttons, vbOKOnly | vbInformation);
  }
  EXPECT_EQ(Ini_Get(Fdik_PosIni, "TCP_SECURE", "Port", ""), "22065");
  EXPECT_EQ(Ini_Get(Fdik_SetupIni, "FDIK", "CardMode", ""), "0");
  // The third entry of the port list is written to the sign pad's own file, not to the one with
  // the other settings.
  EXPECT_EQ(Ini_Get(Fdik_SignPadIni, "General", "COM_Port", ""), "Com3");
  {
    FrmCard w;
    w.show();
    EXPECT_EQ(w.Comb_CardMode->currentText(), "1.실사용모드");
    EXPECT_EQ(w.Combo_Port->currentIndex(), 4);
    EXPECT_EQ(w.Panel_Page0->value(), 2);
    w.Comb_CardMode->setCurrentIndex(1);
    script_ = std::make_unique<Dialog_Script>();
    script_->Answer(vbYes);
    w.Button_Save_Setup_Click();
  }
  // Saving in test mode must replace the live port written before, not only the mode itself.
  EXPECT_EQ(Ini_Get(Fdik_PosIni, "TCP_SECURE", "Port", ""), "12065");
  FrmCard w;
  w.show();
  EXPECT_EQ(w.Comb_CardMode->currentText(), "2.테스트모드");
}

TEST_F(FrmCardTest, AFailedSettingsWriteNamesTheFile) {
  HandOver("100", 15000, 0);
  FrmCard w;
  w.show();
  QDir().mkpath(Path_Local(Fdik_SignPadIni));  // a folder where the file should be
  script_ = std::make_unique<Dialog_Script>();
  script_->Answer(vbYes);
  w.Button_Save_Setup_Click();
  const QString shown = script_->Messages().value(1);
  EXPECT_TRUE(shown.startsWith("설정을 저장하지 못한 파일이 있습니다.")) << shown.toStdString();
  EXPECT_TRUE(shown.contains("POS4SignPAD.ini"));
  // Only the file that failed is named; the other settings were written all the same.
  EXPECT_FALSE(shown.contains("FDIK.INI"));
}

TEST_F(FrmCardTest, AccessWordUnlocksTheTerminalNumber) {
  HandOver("100", 15000, 0);
  FrmCard w;
  w.show();
  // none set: nothing unlocks
  script_ = std::make_unique<Dialog_Script>();
  script_->Input("");
  w.Panel_PosID_Click();
  EXPECT_TRUE(w.Text_Terminal->isReadOnly());
  Ini_Put(Fdik_SetupIni, "FDIK", "TerminalWord", "abcdefgh");
  script_ = std::make_unique<Dialog_Script>();
  // The first word has the right letters in the wrong case and must not unlock the box.
  script_->Input("ABCDEFGH").Input("abcdefgh").Input("abcdefgh");
  w.Panel_PosID_Click();
  EXPECT_TRUE(w.Text_Terminal->isReadOnly());
  EXPECT_EQ(script_->Shown()[0].text, "Password ?");
  EXPECT_EQ(script_->Shown()[0].title, "단말기번호 수정");
  w.Panel_PosID_Click();
  EXPECT_FALSE(w.Text_Terminal->isReadOnly());
  // kept only as its hash from then on, and still matching
  const QString stored = Ini_Get(Fdik_SetupIni, "FDIK", "TerminalWord", "");
  EXPECT_TRUE(stored.startsWith("$argon2"));
  EXPECT_TRUE(Card_TerminalWordMatches("abcdefgh"));
  // A word that is one letter short is refused, so the whole word is compared and not just its
  // beginning.
  EXPECT_FALSE(Card_TerminalWordMatches("abcdefg"));
}

TEST_F(FrmCardTest, DownloadPanelsAndTheSignPadInstaller) {
  HandOver("100", 15000, 0);
  FrmCard w;
  w.show();
  w.Button_POS_Download_Click();
  EXPECT_EQ(w.Panel_POS_Download[4]->text(), "가맹점명 : 테스트가맹점");
  // live mode with an unregistered number: the labels come back
  Card_Setup.useMode = 0;
  // The number is sent without its hyphens, as in the other download test, and the simulator does
  // not know it.
  Setup_Ary(4) = "000-00-00000";
  w.Button_POS_Download_Click();
  // In the order of the panels. Index 4 held the merchant name a moment ago, so a failed download
  // must also wipe the result of an earlier one.
  const char* labels[] = {"응답메세지1", "응답메세지2", "제품일련번호", "대표자명", "가맹점명", "가맹점주소", "가맹점전화번호", "대리점전화번호"};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(w.Panel_POS_Download[i]->text(), QString::fromUtf8(labels[i]));

  QStringList started;
  // The hook takes the place of starting a program: it notes the path and returns 7 as the process
  // number.
  Outside_StartHook = [&](const QString& program, const QStringList&) {
    started << program;
    return qint64(7);
  };
  script_ = std::make_unique<Dialog_Script>();
  w.Button_SignPadSetup_Click();
  EXPECT_TRUE(started.isEmpty());
  EXPECT_EQ(script_->Messages().value(0),
            "사인패트 설치프로그램이 해당 경로에 존재하지 않습니다.\r\n\r\n(설치파일 경로 : "
            "C:\\Qel\\interface\\FDIKPOS\\CDM_Setup\\CDM_Setup.exe)");
  QDir().mkpath(Path_Local(Fdik_Folder) + "/CDM_Setup");
  QFile f(Path_Local(Fdik_Folder) + "/CDM_Setup/CDM_Setup.exe");
  // An empty file is enough, since the button only looks whether the installer exists and the hook
  // keeps it from being run.
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  w.Button_SignPadSetup_Click();
  // The check uses the mapped local file, but the program is started by its Windows path.
  EXPECT_EQ(started, QStringList{"C:\\Qel\\interface\\FDIKPOS\\CDM_Setup\\CDM_Setup.exe"});

  // a missing library file stops the approval with its message
  QFile::remove(Path_Local(Fdik_Folder) + "/fdikpos42.dll");
  script_ = std::make_unique<Dialog_Script>();
  w.Button_CardSungIn_Click();
  // This is the first message, so the files are checked even before the test-mode question; the
  // script therefore needs no answers.
  EXPECT_EQ(script_->Messages().value(0),
            "카드 승인에 필요한 파일이 정상적으로 설치되어 있지 않습니다.\r\n\r\n경로 : C:\\Qel\\interface\\FDIKPOS");
}

}  // namespace qel::test
