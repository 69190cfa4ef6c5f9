// Answers of the cash-receipt relay belong to the request they name: a late answer, a second one
// and one naming another request's serial, each tried over loopback datagrams against the relay's
// stand-in, counted as taken for another request.
#include <gtest/gtest.h>

#include <QFile>
#include <QTest>
#include <iostream>

#include "core/records/person_records.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "desk/cashreceipt/cash_receipt_job.h"
#include "desk/cashreceipt/payment_records.h"
#include "desk/cashreceipt/relay_channel.h"
#include "platform/db/database.h"
#include "platform/io/relay_fake.h"
#include "platform/ui/dialogs.h"
#include "platform/win/clock.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "reception/relay_reply.h"
#include "tests/desk/relay_rig.h"
#include "tests/support/db_rows.h"
#include "tests/support/temp_root.h"

namespace qel::test {

namespace {

const QString kAnswerId = QStringLiteral("8001011234567");

class RelayAnswerTest : public ::testing::Test {
 public:
  void SetUp() override {
    root_ = std::make_unique<TempRoot>();
    Setup_Ary.Clear();
    Setup_Ary(249) = "C:\\QEL\\DB\\YSDB1";
    Setup_Ary(26) = "C:\\QEL\\DB\\PERSON";
    Setup_Ary(475) = "1234567890";
    Clock_Set(QDateTime(QDate(2026, 12, 29), QTime(9, 8, 7)));
    script_ = std::make_unique<Dialog_Script>();
    rig_.Start(40);
  }
  void TearDown() override {
    rig_.Stop();
    script_.reset();
    Clock_Set(QDateTime());
    Setup_Ary.Clear();
    root_.reset();
  }
  CashReceiptJob Job(const QString& chartNo, int32_t price) {
    CashReceiptJob j;
    j.ChartNo = chartNo;
    j.Id = kAnswerId;
    j.Price = price;
    j.HNo = "H" + chartNo;
    j.YMD = "20261229";
    j.RC_Gubun = "R";
    return j;
  }
  static QString Approval_Of(const QString& chartNo) {
    auto db = Database::Open(Payment_DbPath(), Database::ReadOnly);
    if (!db) return QString();
    return Trim(db->Scalar("SELECT Approvalno || '/' || TradePrice FROM payment WHERE code = ?", {chartNo}).toString());
  }
  void Settle() {
    ASSERT_TRUE(QTest::qWaitFor([this] { return rig_.relay->Idle() && !rig_.reply.hasPendingDatagrams(); }, 30000));
    QCoreApplication::processEvents();
  }

  std::unique_ptr<TempRoot> root_;
  std::unique_ptr<Dialog_Script> script_;
  Relay_Rig rig_;
};

// The tester's road: an approval of 15,000 won gets no answer in time, its answer comes during the
// retry of 5,000 won. The retry goes out under a serial of its own and stores its own answer; the
// late one is told with its approval number and amount.
TEST_F(RelayAnswerTest, ALateAnswerIsToldAndNeverTakenForTheRetry) {
  const int n = 5;
  int takenForAnother = 0;
  for (int i = 0; i < n; ++i) {
    SCOPED_TRACE(i);
    const QString chart = QString::number(300 + i);
    const QString late = QStringLiteral("1234%1").arg(i, 4, 10, QLatin1Char('0'));
    rig_.relay->holdNext = true;
    rig_.relay->heldApproval = late;
    rig_.relay->approvalNo = QStringLiteral("5555%1").arg(i, 4, 10, QLatin1Char('0'));
    CashReceiptJob first = Job(chart, 15000);
    Relay_Approve(first);
    EXPECT_TRUE(first.Panel.endsWith("(중계서버확인요망)")) << first.Panel.toStdString();
    CashReceiptJob retry = Job(chart, 5000);
    const qsizetype told = script_->Messages().size();
    Relay_Approve(retry);
    Settle();
    const QList<QStringList>& sent = rig_.relay->Requests();
    ASSERT_GE(sent.size(), 4);
    EXPECT_NE(sent[sent.size() - 3][8], sent.last()[8]);  // the retry's serial is its own
    const QString stored = Approval_Of(chart);
    if (stored.startsWith(late)) ++takenForAnother;
    EXPECT_EQ(stored, rig_.relay->approvalNo + "/5000");
    const bool toldLate = QTest::qWaitFor([&] { return script_->Messages().size() > told; }, 3000);
    EXPECT_TRUE(toldLate);
    if (!toldLate) continue;
    const QString message = script_->Messages().last();
    EXPECT_TRUE(message.contains("승인번호 : " + late)) << message.toStdString();
    EXPECT_TRUE(message.contains("금액 : 15,000원")) << message.toStdString();
    EXPECT_TRUE(message.contains(sent[sent.size() - 3][8])) << message.toStdString();
  }
  // each late answer stays in the day's cash-receipt log with its approval number
  QFile log(Path_Local(Payment_LogPath("20261229")));
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  const QString text = Cp949_Decode(log.readAll());
  EXPECT_EQ(text.count("늦은 응답"), n);
  EXPECT_TRUE(text.contains("12340004")) << text.toStdString();
  std::cout << "relay late answer: " << takenForAnother << " of " << n << " taken for another request\n";
  EXPECT_EQ(takenForAnother, 0);
}

// An answer naming another request's serial, a second answer to a request already answered, and a
// late answer from a relay that names no serial: none is taken for the request awaited (stray
// answers carry 99990000, the awaited request's own 22220000).
TEST_F(RelayAnswerTest, StrayAnswersAnswerNothing) {
  struct Case {
    const char* name;
    QString namedSerial;
    bool echo, twiceBefore, holdBefore;
    QString stored;  // what the awaited request stores
    bool told;
  };
  const Case cases[] = {
      {"another request's number", "20261229~0099", true, false, false, "", false},
      {"a second answer of the request before", "", true, true, false, "22220000/5000", false},
      // the late answer comes first and cannot be told apart: told, and the answer after it is taken
      {"a late answer without a serial", "", false, false, true, "22220000/5000", true},
  };
  const int n = 4;
  int chart = 400;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Relay_Forget();  // what the cases before left unanswered is not this case's
    int takenForAnother = 0;
    for (int i = 0; i < n; ++i) {
      RelayFake& relay = *rig_.relay;
      relay.echoSerial = c.echo;
      if (c.twiceBefore || c.holdBefore) {
        relay.twice = c.twiceBefore;
        relay.holdNext = c.holdBefore;
        relay.secondApproval = relay.heldApproval = "99990000";
        relay.approvalNo = "11110000";
        CashReceiptJob before = Job(QString::number(chart++), 15000);
        Relay_Approve(before);
        Settle();
        relay.twice = false;
      }
      relay.namedSerial = c.namedSerial;
      relay.approvalNo = c.namedSerial.isEmpty() ? "22220000" : "99990000";
      CashReceiptJob job = Job(QString::number(chart++), 5000);
      const qsizetype told = script_->Messages().size();
      Relay_Approve(job);
      Settle();
      relay.namedSerial.clear();
      const QString stored = Approval_Of(job.ChartNo);
      if (stored.startsWith("99990000")) ++takenForAnother;
      EXPECT_EQ(stored, c.stored);
      if (c.stored.isEmpty()) EXPECT_TRUE(job.Panel.endsWith("(중계서버확인요망)")) << job.Panel.toStdString();
      if (c.told) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return script_->Messages().size() > told; }, 3000));
        EXPECT_TRUE(script_->Messages().last().contains("승인번호 : 99990000"));
        EXPECT_TRUE(script_->Messages().last().contains("어느 요청의 응답인지 알 수 없어"));
      } else {
        EXPECT_EQ(script_->Messages().size(), told);
      }
    }
    std::cout << "relay " << c.name << ": " << takenForAnother << " of " << n << " taken for another request\n";
    EXPECT_EQ(takenForAnother, 0);
  }
}

}  // namespace

}  // namespace qel::test
