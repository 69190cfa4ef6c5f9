// The older receipt forms: plain paper with the supplier's copy, form paper after an emptied
// prescription, numbered and stored before they print.
#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>

#include "core/receipt_serial.h"
#include "fee/fee_grid.h"
#include "platform/db/database.h"
#include "platform/win/codepage.h"
#include "tests/desk/print_fixture.h"

namespace qel::test {

class OlderReceiptTest : public PrintTest {
 public:
  void SetUp() override {
    PrintTest::SetUp();
    chart_.rcptOldForm = "YES";
    HangSum.fill(0);
  }
  void TearDown() override {
    HangSum.fill(0);
    PrintTest::TearDown();
  }
  int Headers() {
    auto db = Database::Open("C:\\QEL\\DB\\RECEIPT.mdb", Database::ReadOnly);
    return db ? db->Scalar("SELECT COUNT(*) FROM Incmnh").toInt() : -1;
  }
  static bool HasText(const PageDocument& d, const QString& t) {
    for (const PrintStep& s : d.Texts())
      if (s.text.contains(t)) return true;
    return false;
  }
};

TEST_F(OlderReceiptTest, WithoutTheIniKeyThePlainPaperPrintIsTheNewerInvoice) {
  chart_.rcptOldForm = "/";
  frmPrintform host(&chart_, &desk_);
  host.PrintSpread2();
  ASSERT_EQ(recorder_->Jobs().size(), 1u);
  EXPECT_EQ(recorder_->Jobs()[0].doc.Texts().front().text, "외래 진료비 계산서ㆍ영수증");
  // printed alone, the invoice stores the number it prints
  EXPECT_EQ(Headers(), 1);
  EXPECT_TRUE(HasText(recorder_->Jobs()[0].doc, "20261217-1"));
  EXPECT_TRUE(script_->Messages().isEmpty());
}

TEST_F(OlderReceiptTest, AmountsFactorAndUntouchedZeroCells) {
  Fee(2, 4, "9000");
  Fee(29, 5, "1000");
  Fee(34, 4, "200");
  Fee(34, 5, "100");
  Fee(39, 5, "3000");
  HangSum[5] = 700;
  HangSum[2] = 10;
  HangSum[16] = 5;
  HangSum[1] = 1;
  HangSum[17] = 2;
  struct Case {
    QString rate, r13, r14_10;
  };
  for (const Case& c : {Case{"", "1000", "300"}, Case{"0", "1000", "300"}, Case{"10", "1100", "310"}}) {
    Fee(37, 4, c.rate);
    frmPrintform host(&chart_, &desk_);
    host.OldReceipt_Fill(host.vaSpread2);
    Spread& s = host.vaSpread2;
    EXPECT_EQ(s.GetText(12, 6), "9000");
    EXPECT_EQ(s.GetText(13, 6), c.r13) << c.rate.toStdString();
    EXPECT_EQ(s.GetText(14, 10), c.r14_10) << c.rate.toStdString();
    EXPECT_EQ(s.GetText(15, 6), "");  // 0: untouched
    EXPECT_EQ(s.GetText(24, 6), "3000");
    EXPECT_EQ(s.GetText(12, 10), "700");
    EXPECT_EQ(s.GetText(13, 10), "15");
    EXPECT_EQ(s.GetText(16, 10), "3");
    EXPECT_EQ(s.GetText(27, 9), "0");  // the received amount even when 0
    EXPECT_EQ(s.GetText(6, 9), "2026년 12월 17일");
    EXPECT_EQ(s.GetText(10, 2), "1234        ");
    EXPECT_EQ(s.GetText(10, 9), "내과        ");
    EXPECT_EQ(s.GetText(12, 3), "진찰료");  // the design stays
  }
}

TEST_F(OlderReceiptTest, CancelPrintsTheRecipientsCopyOnlyWithTheStoredNumber) {
  Fee(2, 4, "9000");
  script_->Answer(vbCancel);
  frmPrintform host(&chart_, &desk_);
  host.PrintSpread2();
  ASSERT_EQ(recorder_->Jobs().size(), 1u);
  const PageDocument& d = recorder_->Jobs()[0].doc;
  EXPECT_TRUE(HasText(d, "(공급받는자용)"));
  EXPECT_FALSE(HasText(d, "(공급자용)"));
  EXPECT_TRUE(HasText(d, "20261217-1"));
  auto db = Database::Open("C:\\QEL\\DB\\RECEIPT.mdb", Database::ReadOnly);
  Query q(*db, "SELECT HDate, HCount, HNo, hbno, hbnm, hbaddr, hdnm, hpno, hpnm, hpart, hseday, hday FROM Incmnh");
  ASSERT_TRUE(q.Next());
  const QStringList want = {"2026-12-17", "1", "20261217-1", "123-45-67890", "행복의원", "서울시 강남구 테헤란로 1",
                            "김원장", "1234", "홍길동", "내과", " ", " "};
  for (int i = 0; i < want.size(); ++i) EXPECT_EQ(q.Value(i).toString(), want[i]) << i;
  EXPECT_FALSE(q.Next());
}

TEST_F(OlderReceiptTest, OkAddsTheSuppliersCopyAndTheNextReceiptIsTwo) {
  QString err;
  ASSERT_EQ(Receipt_AddHeader(QDate(2026, 12, 17), {}, nullptr, &err), 1);
  script_->Answer(vbOK);
  frmPrintform host(&chart_, &desk_);
  host.PrintSpread2();
  EXPECT_EQ(host.vaSpread2.GetText(6, 4), "20261217-2");
  EXPECT_EQ(host.vaSpread2.GetText(6, 15), "20261217-2");
  ASSERT_EQ(recorder_->Jobs().size(), 1u);
  EXPECT_TRUE(HasText(recorder_->Jobs()[0].doc, "(공급자용)"));
  EXPECT_EQ(Headers(), 2);
}

// A refused store is told (naming the file) and the paper prints without a number; the form paper
// sharing that receipt afterwards neither tries again nor tells again.
TEST_F(OlderReceiptTest, AFailedStoreIsToldOnceAndPrintsWithoutANumber) {
  {
    auto db = Database::Open("C:\\QEL\\DB\\RECEIPT.mdb", Database::ReadWrite);
    ASSERT_TRUE(db->Exec("CREATE TRIGGER no_rows BEFORE INSERT ON Incmnh BEGIN SELECT RAISE(ABORT, 'full'); END"));
  }
  script_->Answer(vbCancel);
  StoredReceipt receipt;
  frmPrintform host(&chart_, &desk_);
  host.Receipt_Share(&receipt);
  host.PrintSpread2();
  host.PrintSpread5();
  // the two receipts (the form paper after the emptied prescription), none numbered
  int receipts = 0;
  for (const PrintJob& j : recorder_->Jobs()) {
    receipts += HasText(j.doc, "홍길동");
    EXPECT_FALSE(HasText(j.doc, "20261217-"));
  }
  EXPECT_EQ(receipts, 2);
  EXPECT_EQ(host.vaSpread2.GetText(6, 4), "");
  EXPECT_EQ(host.vaSpread5.GetText(6, 4), "");
  EXPECT_TRUE(receipt.refused);
  EXPECT_EQ(receipt.serial, 0);
  // the supplier question, then the one store message
  ASSERT_EQ(script_->Messages().size(), 2) << script_->Messages().join('|').toStdString();
  EXPECT_TRUE(script_->Messages()[1].startsWith("영수증 번호를 저장하지 못했습니다.")) << script_->Messages()[1].toStdString();
  EXPECT_TRUE(script_->Messages()[1].contains("RECEIPT.mdb"));
  EXPECT_EQ(Headers(), 0);
}

TEST_F(OlderReceiptTest, FormPaperAfterTheEmptiedPrescriptionWhenNoDrug) {
  desk_.SpFormDot()->SetText(13, 2, "아스피린");
  desk_.SpFormDot()->SetText(2, 16, "1 / 1");
  frmPrintform host(&chart_, &desk_);
  host.PrintSpread5();
  ASSERT_EQ(recorder_->Jobs().size(), 2u);
  EXPECT_FALSE(HasText(recorder_->Jobs()[0].doc, "아스피린"));
  EXPECT_EQ(desk_.SpFormDot()->GetText(2, 16), "");
  const PageDocument& receipt = recorder_->Jobs()[1].doc;
  EXPECT_TRUE(HasText(receipt, "20261217-1"));
  EXPECT_FALSE(HasText(receipt, "영수증번호"));  // form paper: values only
  EXPECT_EQ(Headers(), 1);
  // with a drug: the receipt alone
  recorder_->Clear();
  desk_.SpCb0()->SetText(1, 1, "아스피린");
  frmPrintform again(&chart_, &desk_);
  again.PrintSpread5();
  EXPECT_EQ(recorder_->Jobs().size(), 1u);
  EXPECT_EQ(Headers(), 2);
}

}  // namespace qel::test

namespace qel::test {

// One desk of the two-process run: settles ten times as the settlement prints, the receipt-printer
// slip first (it takes the number) and then the older receipt on the same receipt, into the shared
// receipts database, and writes the numbers each settlement's papers showed ("slip form" a line).
// Runs only when started by the test below.
TEST_F(OlderReceiptTest, ChildDeskPrints) {
  const QString shared = qEnvironmentVariable("QEL_CHILD_RECEIPT");
  if (shared.isEmpty()) GTEST_SKIP() << "started by TwoDesksPrintAtOnce";
  // two desks wait for each other's write as real workstations do, not the tests' short lock wait
  Db_BusyTimeoutMs = 5000;
  Setup_Ary(249) = shared;
  chart_.text1 = qEnvironmentVariable("QEL_CHILD_NAME");
  QStringList printed;
  const QRegularExpression number("20261217-[0-9]+");
  for (int i = 0; i < 10; ++i) {
    recorder_->Clear();
    script_->Answer(vbCancel);
    StoredReceipt receipt;
    frmPrintform slip(&chart_, &desk_);
    slip.Receipt_Share(&receipt);
    QString port = "LPT1.";
    slip.PrintSpread2_New(port);
    frmPrintform host(&chart_, &desk_);
    host.Receipt_Share(&receipt);
    host.PrintSpread2();
    ASSERT_EQ(recorder_->Jobs().size(), 2u) << script_->Messages().join("|").toStdString();
    QString line = number.match(Cp949_Decode(recorder_->Jobs()[0].bytes)).captured(0);
    for (const PrintStep& s : recorder_->Jobs()[1].doc.Texts())
      if (s.text.startsWith("20261217-")) line += ' ' + s.text;
    printed << line;
  }
  QFile out(qEnvironmentVariable("QEL_CHILD_OUT"));
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.write(printed.join('\n').toUtf8());
}

TEST_F(OlderReceiptTest, TwoDesksPrintAtOnce) {
  const QString shared = root_->Local("c:\\qel\\db\\RECEIPT");
  std::vector<std::unique_ptr<QProcess>> desks;
  for (const char* name : {"갑", "을"}) {
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QEL_CHILD_RECEIPT", shared);
    env.insert("QEL_CHILD_NAME", QString::fromUtf8(name));
    env.insert("QEL_CHILD_OUT", root_->Root() + "/" + QString::fromUtf8(name) + ".txt");
    p->setProcessEnvironment(env);
    p->start(QCoreApplication::applicationFilePath(), {"--gtest_filter=OlderReceiptTest.ChildDeskPrints"});
    desks.push_back(std::move(p));
  }
  for (auto& p : desks) {
    ASSERT_TRUE(p->waitForFinished(60000));
    EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardOutput().toStdString();
  }
  auto db = Database::Open(shared + ".mdb", Database::ReadOnly);
  ASSERT_TRUE(db);
  EXPECT_EQ(db->Scalar("SELECT COUNT(DISTINCT HCount) FROM Incmnh").toInt(), 20);
  // every paper shows the number stored for its own patient
  for (const char* name : {"갑", "을"}) {
    QFile f(root_->Root() + "/" + QString::fromUtf8(name) + ".txt");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList numbers = QString::fromUtf8(f.readAll()).split('\n');
    ASSERT_EQ(numbers.size(), 10);
    for (const QString& line : numbers) {
      // the settlement's two papers show one number, stored for its own patient
      const QStringList n = line.split(' ');
      ASSERT_EQ(n.size(), 2) << line.toStdString();
      EXPECT_EQ(n[0], n[1]);
      EXPECT_EQ(db->Scalar("SELECT hpnm FROM Incmnh WHERE HNo = ?", {n[0]}).toString(), QString::fromUtf8(name))
          << line.toStdString();
    }
  }
}

}  // namespace qel::test
