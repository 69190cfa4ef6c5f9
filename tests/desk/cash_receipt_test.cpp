// Cash receipts: the payment records, the relay channel against a fake relay on loopback and the
// client component's simulator.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QNetworkDatagram>
#include <QProcess>
#include <QSet>
#include <QTest>
#include <QThread>
#include <QUdpSocket>

#include "core/records/person_records.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "desk/cashreceipt/cash_receipt_job.h"
#include "desk/cashreceipt/direct_requests.h"
#include "desk/cashreceipt/payment_records.h"
#include "desk/cashreceipt/relay_channel.h"
#include "platform/db/database.h"
#include "platform/io/relay_fake.h"
#include "platform/outside/cash_receipt_client.h"
#include "tests/support/cash_receipt_sim.h"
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
// The same day as the clock SetUp freezes at 09:08:07, so expected texts such as "261205090807",
// the key prefix and the log path ending in 2026\12\05.log hang on both. Change one and the other
// has to follow.
const QString kCashDay = QStringLiteral("20261205");
const QString kId = QStringLiteral("8001011234567");

// Used by the fixture and again by the child process of the two-desk test, because Setup_Ary is
// global to one process and a child starts without it. Entry 26 is a path without extension: the
// person table is reached by adding ".mdb". Entry 475 comes back as the seventh field of the
// relay's cash command.
void Clinic_Settings() {
  Setup_Ary.Clear();
  Setup_Ary(249) = "C:\\QEL\\DB\\YSDB1";
  Setup_Ary(26) = "C:\\QEL\\DB\\PERSON";
  Setup_Ary(475) = "1234567890";
}

// Fills Rec_Payment as an approval of the day.
void Approval(const QString& chartNo, const QString& ymd, const QString& approvalNo, const QString& hno = "H1",
              int32_t price = 15000) {
  // Rec_Payment is one global record, so it is emptied first, or fields of the previous approval
  // would be stored with this one. Key and Seq are left alone here, since Payment_Write takes
  // them.
  Clear_Payment();
  Rec_Payment.code = chartNo;
  Rec_Payment.YMD = ymd;
  Rec_Payment.HNo = hno;
  Rec_Payment.SentenceKind = "0200";
  Rec_Payment.TradeKind = "900";
  // Any text that is not blank will do: it shows whether Payment_Write leaves the trade number
  // alone or puts the key over it.
  Rec_Payment.TradeNO = "x";
  Rec_Payment.TrackData = kId + "=0000";
  Rec_Payment.TradePrice = price;
  Rec_Payment.Approvalno = approvalNo;
  // Approval dates carry six digits: "20261205" becomes "261205". Payment_TrackId and the delete
  // are given this short form, while YMD keeps all eight.
  Rec_Payment.ApprovalDate = ymd.mid(2);
}
}  // namespace

// The base of the relay and client component tests: a temporary root, a frozen clock, one person
// (chart 100 with kId) and scripted dialogs. The payment database is not made here, so a test can
// take the file's absence as proof that nothing was stored.
class CashReceiptTest : public ::testing::Test {
 public:
  void SetUp() override {
    // The root comes first because the schema and the person row below are written under it.
    root_ = std::make_unique<TempRoot>();
    Clinic_Settings();
    Clock_Set(QDateTime(QDate(2026, 12, 5), QTime(9, 8, 7)));
    DbError e;
    ASSERT_TRUE(Schema_Create(SchemaFamily::Person, Setup_Ary(26), &e)) << e.text.toStdString();
    Insert_Row(Setup_Ary(26) + ".mdb", "person", {{"code", "100"}, {"nm", "김환자"}, {"Id", kId}});
    ASSERT_TRUE(CashReceiptSim_Install());
    script_ = std::make_unique<Dialog_Script>();
  }
  void TearDown() override {
    script_.reset();
    // Relay_Endpoint is a global that outlives the fixture, so it is cleared before another test
    // can reach through it.
    Relay_Endpoint = nullptr;
    Clock_Set(QDateTime());
    Setup_Ary.Clear();
    root_.reset();
  }
  // Opens its own read-only connection on each call, so it sees what has reached the file and not
  // a writer's pending state. If the file cannot be opened the result is an invalid QVariant,
  // which reads as 0 or "" just as an empty result does.
  static QVariant Stored(const QString& sql, const QVariantList& args = {}) {
    auto db = Database::Open(Payment_DbPath(), Database::ReadOnly);
    return db ? db->Scalar(sql, args) : QVariant();
  }
  // The day defaults to the clock's day, not a visit's. A log that does not exist gives an empty
  // string, and that is how tests check that no line was written.
  QString LogText(const QString& ymd = kCashDay) const {
    QFile f(Path_Local(Payment_LogPath(ymd)));
    return f.open(QIODevice::ReadOnly) ? Cp949_Decode(f.readAll()) : QString();
  }

  std::unique_ptr<TempRoot> root_;
  std::unique_ptr<Dialog_Script> script_;
};

// --- records

TEST_F(CashReceiptTest, KeysAreTakenInsideTheWrite) {
  // Payment_NextKey only looks ahead and reserves nothing: after this call the first write still
  // takes 0001, which is why three writes end at 0003.
  EXPECT_EQ(Payment_NextKey(kCashDay), "20261205~0001");
  for (const char* no : {"11111111", "22222222", "33333333"}) {
    // The first digit makes the charts 101, 102 and 103. Repeating one chart on this date would
    // return Second instead of Stored.
    Approval(QString("10") + no[0], kCashDay, no);
    ASSERT_EQ(Payment_Write(), PaymentWrite::Stored);
  }
  // The key taken during the write is put back into the global record, so the caller learns it
  // from there.
  EXPECT_EQ(Rec_Payment.Key, "20261205~0003");
  EXPECT_EQ(Rec_Payment.Seq, 3);
  // the trade number stays the one the request was sent with
  EXPECT_EQ(Rec_Payment.TradeNO, "x");
  EXPECT_EQ(Stored("SELECT trim(TradeNO) FROM payment WHERE Seq = 3").toString(), "x");
  EXPECT_EQ(Stored("SELECT Key FROM payment WHERE Seq = 3").toString().trimmed(), "20261205~0003");
  EXPECT_EQ(Payment_NextKey(kCashDay), "20261205~0004");
  // Numbers run per date, so another day starts at 0001 again. The second argument replaces the
  // "~" between date and number.
  EXPECT_EQ(Payment_NextKey("20261206", '^'), "20261206^0001");
  // a blank TradeNO (a hand-entered approval) stays blank
  Approval("8001011234567", kCashDay, "44444444");
  // Blanked after Approval, which has just set it to "x".
  Rec_Payment.TradeNO = "";
  ASSERT_EQ(Payment_Write(), PaymentWrite::Stored);
  EXPECT_EQ(Stored("SELECT trim(TradeNO) FROM payment WHERE Seq = 4").toString(), "");

  // the identification number is sealed at rest and opened by the readers
  const QString track = Stored("SELECT TrackData FROM payment WHERE Seq = 1").toString();
  EXPECT_FALSE(track.contains("800101"));
  PaymentDayCash cash;
  ASSERT_TRUE(Payment_DayCash("101", kCashDay, &cash));
  EXPECT_EQ(cash.id, kId);
  EXPECT_EQ(cash.approvalNo, "11111111");
  EXPECT_EQ(Payment_TrackId("101", "11111111", "261205"), kId);

  // the 10,000th row of a date is refused with a message, nothing wraps
  Insert_Row(Payment_DbPath(), "payment", {{"Key", "20261207~9999"}, {"code", "9"}, {"YMD", "20261207"}, {"Seq", 9999}});
  Approval("100", "20261207", "55555555");
  // A fresh script, so that message 0 below is the one told by this write.
  script_ = std::make_unique<Dialog_Script>();
  EXPECT_EQ(Payment_Write(), PaymentWrite::Full);
  EXPECT_TRUE(script_->Messages().value(0).contains("9999"));
  // The one row is the 9999 inserted by hand: the refused write left nothing behind.
  EXPECT_EQ(Stored("SELECT count(*) FROM payment WHERE YMD = '20261207'").toInt(), 1);
}

TEST_F(CashReceiptTest, ASecondApprovalOfTheVisitIsStoredAndTold) {
  Approval("100", kCashDay, "11111111");
  ASSERT_EQ(Payment_Write(), PaymentWrite::Stored);
  Approval("100", kCashDay, "22222222");
  // Second is not a refusal. The row is stored as with Stored, and the return value and the
  // message only tell that the chart already had an approval that day, hence two rows.
  EXPECT_EQ(Payment_Write(), PaymentWrite::Second);
  EXPECT_EQ(Stored("SELECT count(*) FROM payment WHERE code = '100'").toInt(), 2);
  EXPECT_TRUE(script_->Messages().value(0).startsWith("이 환자의 같은 날짜에 현금영수증 승인이 이미 있습니다."));
}

TEST_F(CashReceiptTest, LookupsAndTheDelete) {
  Approval("100", "20261201", "11111111", "H1");
  Payment_Write();
  Approval("100", "20261203", "22222222", "H2", 8000);
  Payment_Write();
  Rec_Payment = PaymentRecord{};
  Approval("100", "20261204", "33333333", "H3", 9000);
  // Set after Approval, which fills in "0200". Payment_Find still returns such a row, but
  // Payment_DayCash passes it over.
  Rec_Payment.SentenceKind = "0420";
  Payment_Write();
  // a row written in the clear by an older program stays readable
  Insert_Row(Payment_DbPath(), "payment", {{"Key", "20261202~0001"}, {"code", "200"}, {"YMD", "20261202"}, {"Seq", 1},
                                           {"SentenceKind", "0200"}, {"TradeKind", "900"},
                                           {"TrackData", "7001011234567=0000"}, {"Approvalno", "99999999"}});

  QString hno;
  PaymentFound found;
  // The HNo argument works both ways. Passed blank, it is filled from the row found, here the
  // newest of the three (4 December, H3, 9000). Passed as "H2" further down, it narrows the search
  // to the row of 3 December.
  ASSERT_TRUE(Payment_Find("100", "", &hno, &found));
  EXPECT_EQ(hno, "H3");
  EXPECT_EQ(found.approvalNo, "33333333");
  EXPECT_EQ(found.amount, 9000);
  hno = "H2";
  ASSERT_TRUE(Payment_Find("100", "", &hno, &found));
  EXPECT_EQ(found.approvalDate, "261203");
  hno.clear();
  // A search without a hit also empties the result: the amount is 0 again although the call before
  // had filled it, so a caller never reads the previous visit's figures.
  EXPECT_FALSE(Payment_Find("100", "20261130", &hno, &found));
  EXPECT_EQ(found.amount, 0);
  EXPECT_EQ(hno, "");

  PaymentDayCash cash;
  EXPECT_TRUE(Payment_DayCash("100", "20261203", &cash));
  // The miss clears the record too; the approval number of the successful call just above must not
  // remain in it.
  EXPECT_FALSE(Payment_DayCash("100", "20261204", &cash));  // "0420" is not a day's cash receipt
  EXPECT_EQ(cash.approvalNo, "");
  EXPECT_TRUE(Payment_DayCash("200", "20261202", &cash));
  EXPECT_EQ(cash.id, "7001011234567");

  // The first argument names the column searched and the other one is returned, so the same call
  // maps chart to identification number and back. An unknown number gives a blank text.
  EXPECT_EQ(Person_CodeId("code", "100"), kId);
  EXPECT_EQ(Person_CodeId("id", kId), "100");
  EXPECT_EQ(Person_CodeId("id", "9999999999999"), "");

  // The delete takes the approval's number and date from Rec_Payment and only the chart from its
  // argument. Without these two lines the record would still name 33333333.
  Rec_Payment.Approvalno = "22222222";
  Rec_Payment.ApprovalDate = "261203";
  bool deleted = false;
  EXPECT_TRUE(Payment_DeleteApproval("100", &deleted));
  EXPECT_TRUE(deleted);
  // Finding no row is still a success; only the flag tells the two apart. Chart 100 had three rows
  // and lost one, so two remain.
  EXPECT_TRUE(Payment_DeleteApproval("100", &deleted));
  EXPECT_FALSE(deleted);
  EXPECT_EQ(Stored("SELECT count(*) FROM payment WHERE code = '100'").toInt(), 2);
}

TEST_F(CashReceiptTest, LogLinesAndTheirFiles) {
  ASSERT_TRUE(Payment_Log(kCashDay, "09:08:07", "100", kId, "승인", "40000001", "00 : 정상처리"));
  EXPECT_EQ(Payment_LogPath(kCashDay), "C:\\qel\\현금영수증\\2026\\12\\05.log");
  EXPECT_TRUE(QFileInfo::exists(root_->Local("C:\\qel\\현금영수증\\2026\\12\\05.log")));
  EXPECT_EQ(LogText(), QString("09:08:07    100           ,8001011****** 승인    40000001    00 : 정상처리\r\n"));
  // The approval number may be blank, as for a failed request; the line is written all the same
  // and appended to the day's file.
  Payment_Log(kCashDay, "09:09:00", "100", kId, "취소", "", "  : 시스템 장애");
  EXPECT_EQ(LogText().count("\r\n"), 2);
}

// Child of the test below: waits for the start file, then writes approvals of one date.
TEST(CashReceiptChild, DISABLED_Write) {
  // The parent passes its root in this variable. A run that merely includes disabled tests does
  // not have it and skips.
  const QString root = qEnvironmentVariable("QEL_PAYMENT_ROOT");
  if (root.isEmpty()) GTEST_SKIP();
  // The other child holds the write lock at times, so this one waits up to five seconds for it and
  // does not fail at once.
  Db_BusyTimeoutMs = 5000;
  Qel_SetRoot(root);
  Clinic_Settings();
  QElapsedTimer t;
  t.start();
  while (!QFileInfo::exists(root + "/go") && t.elapsed() < 20000) QThread::usleep(200);
  Dialog_Script quiet;
  for (int i = 0; i < 10; ++i) {
    // Both children use charts C0 to C9, so whichever comes later on a chart gets Second. That
    // still takes a key and counts in the parent.
    Approval("C" + QString::number(i), kCashDay, QString::number(70000000 + i));
    // The result is kept first because the write fills Rec_Payment.Key. As arguments of one printf
    // the two could be evaluated in either order, and the key printed might be the old one.
    const int written = int(Payment_Write());
    printf("KEY:%d:%s\n", written, qPrintable(Rec_Payment.Key));
  }
  fflush(stdout);
}

TEST_F(CashReceiptTest, TwoDesksWritingOneDateGetDistinctKeys) {
  Approval("0", kCashDay, "10000000");
  ASSERT_EQ(Payment_Write(), PaymentWrite::Stored);  // the file and its table exist before the race
  std::vector<std::unique_ptr<QProcess>> children;
  for (int c = 0; c < 2; ++c) {
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QEL_PAYMENT_ROOT", root_->Root());
    p->setProcessEnvironment(env);
    // The test binary starts itself again with a filter for the child, so both desks are real
    // processes with their own connections and globals.
    p->start(QCoreApplication::applicationFilePath(),
             {"--gtest_filter=CashReceiptChild.DISABLED_Write", "--gtest_also_run_disabled_tests"});
    ASSERT_TRUE(p->waitForStarted());
    children.push_back(std::move(p));
  }
  // Made only after both processes have started, to let them write at the same time. A child that
  // is slower to reach its loop finds the file there and goes straight on.
  QFile go(root_->Root() + "/go");
  ASSERT_TRUE(go.open(QIODevice::WriteOnly));
  go.close();
  QStringList keys, out;
  for (auto& p : children) {
    ASSERT_TRUE(p->waitForFinished(30000));
    for (const QString& line : QString::fromUtf8(p->readAllStandardOutput()).split('\n')) {
      out << line;
      // stored, or stored as the visit's second approval (both desks approve the same patients)
      if (line.startsWith("KEY:0:") || line.startsWith("KEY:1:")) keys << line.section(':', 2);
    }
  }
  ASSERT_EQ(keys.size(), 20) << out.join("\n").toStdString();
  EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()).size(), 20);
  // Two children with ten writes each plus the row stored before the race make 21. As the highest
  // number is 21 as well, none was skipped or given twice.
  EXPECT_EQ(Stored("SELECT count(DISTINCT Seq) FROM payment").toInt(), 21);
  EXPECT_EQ(Stored("SELECT max(Seq) FROM payment").toInt(), 21);
}

TEST_F(CashReceiptTest, ResultTexts) {
  const std::pair<const char*, const char*> cases[] = {
      {"00", "정상처리"}, {"25", "기취소 거래"}, {"53", "53.알수없는 오류"}, {"98", "전화요망 (790 - 7568) - 비자"},
      {"99", "시스템 장애"}, {"01", "시스템 장애"}, {"", "시스템 장애"}, {"0", "시스템 장애"}};
  // Codes without a text of their own do not all end alike: "53" is shown with its number, while
  // "01", "0" and a blank code get the text of "99".
  for (const auto& [code, text] : cases) EXPECT_EQ(Payment_ResultText(code), QString::fromUtf8(text)) << code;
}

// --- relay channel

class RelayTest : public CashReceiptTest {
 public:
  void SetUp() override {
    // The base runs first because Clinic_Settings clears Setup_Ary, which would undo settings made
    // earlier. TearDown goes the other way round and stops the rig while the root and settings
    // still exist.
    CashReceiptTest::SetUp();
    rig_.Start(50);
    job_.ChartNo = "100";
    job_.Id = kId;
    job_.Price = 15000;
    job_.HNo = "H1";
    job_.YMD = kCashDay;
    job_.RC_Gubun = "R";
    job_.FApprovalNo = "12345678";
    job_.FApprovalDate = "261205";
    job_.ApprovalDone = [this] { ++done_; };
    job_.Incmn_Write = [this](bool on) { marks_ << on; };
  }
  void TearDown() override {
    rig_.Stop();
    CashReceiptTest::TearDown();
  }
  // Waits until the relay has sent every answer it owes and the reply socket has handled them (a
  // loopback datagram is in the socket's queue once written).
  void Settle() {
    EXPECT_TRUE(QTest::qWaitFor([this] { return relay_->Idle() && !reply_.hasPendingDatagrams(); }, 30000));
  }

  // Declared ahead of the references below, which bind to its members. relay_ refers to the rig's
  // pointer itself, so it follows if the rig puts another relay there.
  Relay_Rig rig_;
  std::unique_ptr<RelayFake>& relay_ = rig_.relay;
  QUdpSocket& reply_ = rig_.reply;
  QString& holder_ = rig_.holder;
  CashReceiptJob job_;
  int done_ = 0;
  QList<bool> marks_;
};

TEST_F(RelayTest, ApprovalFramesAndTheStoredRow) {
  Relay_Approve(job_);
  ASSERT_EQ(relay_->Requests().size(), 2);
  const QString port = QString::number(reply_.localPort());
  EXPECT_EQ(relay_->Requests()[0], (QStringList{"", "live?", "127.0.0.1", port}));
  // The serial is the key the row is expected to get, and the field before it is the frozen clock
  // as yyMMddhhmmss. An approval has ten fields; a cancellation adds two at the end.
  EXPECT_EQ(relay_->Requests()[1], (QStringList{"", "cmd100?", "127.0.0.1", port, "cash", kId, "1234567890", "261205090807",
                                                "20261205~0001", "15000"}));
  EXPECT_TRUE(script_->Messages().isEmpty());
  EXPECT_TRUE(job_.rrlt);
  EXPECT_TRUE(job_.Closed);
  EXPECT_EQ(done_, 1);
  EXPECT_FALSE(job_.Busy);
  // Read as 12345678, 261205, 20261205~0001, 1 and 123456: approval number and date, then key, Seq
  // and UnionNO.
  EXPECT_EQ(Stored("SELECT Approvalno || ApprovalDate || trim(Key) || Seq || trim(UnionNO) FROM payment").toString(),
            "1234567826120520261205~00011123456");
  EXPECT_EQ(Stored("SELECT trim(TradeDate) || trim(HNo) || TradePrice FROM payment").toString(), "261205090807H115000");
}

TEST_F(RelayTest, TheProbeMustBeAnsweredByTheRelay) {
  const QString handshake = "중계서버가 활성화되지 않았습니다.\r\n\r\n중계서버를 확인후 재승인받으시기 바랍니다.";
  // The fake does answer, but under another name, and that counts the same as no answer: the
  // command is not sent, so the relay sees one request.
  relay_->name = "notice";
  Relay_Approve(job_);
  EXPECT_EQ(script_->Messages(), QStringList{handshake});
  EXPECT_EQ(relay_->Requests().size(), 1);
  relay_->probeSilent = true;
  Relay_Cancel(job_);
  EXPECT_EQ(script_->Messages(), (QStringList{handshake, handshake}));
  EXPECT_EQ(relay_->Requests().size(), 2);
  EXPECT_FALSE(job_.rrlt);
  EXPECT_FALSE(job_.Closed);
  EXPECT_FALSE(QFileInfo::exists(Path_Local(Payment_DbPath())));
}

TEST_F(RelayTest, RefusalsAndSilence) {
  struct Case {
    QString field4, code;
    bool stranger;
    int delayMs;
    QString panel;
  };
  const QString head = "현금영수증 승인요청이 처리되지 않았습니다.\r\n";
  const Case cases[] = {
      {"1", "99", false, 0, head + "(99)\r\n\r\n시스템 장애"},
      {"1", "25", false, 0, head + "(25)\r\n\r\n기취소 거래"},
      {"0", "00", false, 0, head + "(중계서버확인요망)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.panel.toStdString());
    relay_->field4 = c.field4;
    relay_->code = c.code;
    relay_->fromStranger = c.stranger;
    job_.Closed = false;
    Relay_Approve(job_);
    EXPECT_EQ(job_.Panel, c.panel);
    EXPECT_EQ(job_.PanelColor, vbRed);
    EXPECT_FALSE(job_.rrlt);
    EXPECT_FALSE(job_.Closed);
  }
  // a stranger's answer to the probe does not count: nothing is sent
  relay_->field4 = "1";
  relay_->fromStranger = true;
  Relay_Approve(job_);
  EXPECT_EQ(script_->Messages().size(), 1);
  // The three cases sent a probe and a command each, which makes six; the stranger's round adds
  // its probe alone.
  EXPECT_EQ(relay_->Requests().size(), 7);
  EXPECT_FALSE(QFileInfo::exists(Path_Local(Payment_DbPath())));
  // the attempt without an answer is in the day's log, the number masked
  const QString log = LogText();
  EXPECT_EQ(log.count("중계서버 응답없음"), 1);
  EXPECT_TRUE(log.contains("8001011******"));
  EXPECT_FALSE(log.contains(kId));
}

// A frame the socket cannot send is told at once as a send failure: no wait for an answer, no
// "중계서버 응답없음" in the log, nothing stored.
TEST_F(RelayTest, ALocalSendFailureIsToldAsSuch) {
  // the probe cannot leave: an IPv6 relay address for the IPv4 reply socket
  Setup_Ary(476) = "::1";
  Relay_Approve(job_);
  EXPECT_EQ(script_->Messages(),
            QStringList{"중계서버로 요청을 보내지 못했습니다.\r\n\r\n중계서버 주소(설정 476)와 네트워크를 확인하십시오."});
  EXPECT_TRUE(relay_->Requests().isEmpty());
  // The early return has to release the job as well, or it would stay marked as busy.
  EXPECT_FALSE(job_.Busy);
  // the probe is answered, then the command cannot leave
  Setup_Ary(476) = "127.0.0.1";
  // Makes the second send fail but not the first: once the probe's answer has put "payment" into
  // holder_, the address is switched to one the IPv4 socket cannot reach, before the command goes
  // out.
  QObject::connect(&reply_, &QUdpSocket::readyRead, [this] {
    if (holder_ == "payment") Setup_Ary(476) = "::1";
  });
  for (const bool cancel : {false, true}) {
    SCOPED_TRACE(cancel ? "cancel" : "approval");
    // The hook above left "::1" behind in the previous round, so the address is put right again
    // for the next probe.
    Setup_Ary(476) = "127.0.0.1";
    job_.Panel.clear();
    if (cancel) Relay_Cancel(job_);
    else Relay_Approve(job_);
    EXPECT_TRUE(job_.Panel.startsWith(cancel ? "현금영수증 취소요청이 처리되지 않았습니다." : "현금영수증 승인요청이 처리되지 않았습니다."))
        << job_.Panel.toStdString();
    EXPECT_TRUE(job_.Panel.contains("보내지 못함")) << job_.Panel.toStdString();
    EXPECT_EQ(job_.PanelColor, vbRed);
    EXPECT_FALSE(job_.RelayInProgress);
    EXPECT_FALSE(job_.rrlt);
    EXPECT_FALSE(job_.crlt);
  }
  EXPECT_EQ(relay_->Requests().size(), 2);  // the two probes only
  EXPECT_EQ(LogText().count("중계서버 응답없음"), 0);
  EXPECT_FALSE(QFileInfo::exists(Path_Local(Payment_DbPath())));
}

TEST_F(RelayTest, ALateOrSecondAnswerChangesNothing) {
  relay_->twice = true;
  Relay_Approve(job_);
  EXPECT_EQ(Stored("SELECT Approvalno FROM payment").toString(), "12345678");
  Settle();
  // By now both answers have arrived and the holder reads as result code "00" followed by the
  // approval number.
  EXPECT_EQ(holder_, "0012345678");

  // an answer after the wait is dropped
  relay_->twice = false;
  job_ = CashReceiptJob{.ChartNo = "200", .Id = kId, .Price = 9000};
  relay_->delayMs = 0;
  // Here the probe is answered and only the command is not, so the wait for the approval runs out
  // and the panel tells it.
  relay_->commandSilent = true;
  Relay_Approve(job_);
  EXPECT_TRUE(job_.Panel.endsWith("(중계서버확인요망)"));
  relay_->commandSilent = false;
  relay_->delayMs = 500;
  Relay_Approve(job_);  // the probe answers late too: the handshake fails
  Settle();
  EXPECT_EQ(holder_, "");
  // The one row is chart 100's from the start of the test; neither attempt for chart 200 stored
  // anything.
  EXPECT_EQ(Stored("SELECT count(*) FROM payment").toInt(), 1);
}

TEST_F(RelayTest, CancellationDeletesTheRowAndUnmarksTheReceipt) {
  Relay_Approve(job_);
  ASSERT_EQ(Stored("SELECT count(*) FROM payment").toInt(), 1);
  // The approval had already closed the job. Reset here, so that the check below proves that the
  // cancellation closes it too.
  job_.Closed = false;
  Relay_Cancel(job_);
  ASSERT_EQ(relay_->Requests().size(), 4);
  // Requests 0 and 1 are the approval's probe and command, 2 is the cancellation's probe and 3 its
  // command.
  const QStringList cancel = relay_->Requests()[3];
  EXPECT_EQ(cancel.mid(10), (QStringList{"12345678", "261205"}));
  EXPECT_EQ(cancel[1], "cmd200?");
  // the serial its approval was sent with, not the next one
  EXPECT_EQ(cancel[8], "20261205~0001");
  EXPECT_TRUE(job_.crlt);
  EXPECT_TRUE(job_.Closed);
  // The list covers both calls, so it also shows that the relay approval did not touch the mark:
  // the single entry is the cancellation's false.
  EXPECT_EQ(marks_, QList<bool>{false});
  EXPECT_EQ(Stored("SELECT count(*) FROM payment").toInt(), 0);
}

TEST_F(RelayTest, DrgKeysCarryTheirSeparator) {
  job_.Drg = true;
  Relay_Approve(job_);
  EXPECT_EQ(relay_->Requests()[1][8], "20261205~0001");  // the serial sent keeps "~"
  // The key and the trade number are both stored with "^", so the stored trade number differs from
  // the serial the relay was sent.
  EXPECT_EQ(Stored("SELECT trim(Key) || trim(TradeNO) FROM payment").toString(), "20261205^000120261205^0001");
}

// --- client component

class DirectTest : public CashReceiptTest {
 public:
  void SetUp() override {
    CashReceiptTest::SetUp();
    job_.ChartNo = "100";
    job_.Id = kId;
    job_.Price = 15000;
    job_.HNo = "H1";
    // One day before the frozen clock, so the tests can tell the visit's date from the day of the
    // request.
    job_.YMD = "20261204";
    job_.RC_Gubun = "R";
    job_.ShowEntry = [this](int box) { entries_ << box; };
    job_.Incmn_Write = [this](bool on) { marks_ << on; };
  }
  CashReceiptJob job_;
  QList<int> entries_;
  QList<bool> marks_;
};

TEST_F(DirectTest, ChecksBeforeTheRequest) {
  job_.Id = "800101123456";
  job_.RC_Gubun = "newR";
  Direct_Approve(job_);
  EXPECT_EQ(job_.Panel, "주민등록번호를 확인하세요");
  EXPECT_EQ(job_.PanelColor, vbBlue);
  job_.Id = kId;
  // The lowest amount accepted for this hand-entered kind is 5000: 4999 is turned down and 5000
  // goes through below. Each refusal opens its own entry box, 0 for the number and 1 for the
  // amount.
  job_.Price = 4999;
  Direct_Approve(job_);
  EXPECT_EQ(job_.Panel, "현금영수액을 확인하세요");
  EXPECT_EQ(entries_, (QList<int>{0, 1}));
  EXPECT_TRUE(CashReceiptSim::Calls().empty());
  job_.Price = 5000;
  Direct_Approve(job_);
  EXPECT_EQ(CashReceiptSim::Calls().size(), 1u);
  EXPECT_TRUE(job_.rrlt);

  // a card payment of the visit answered No: closed, no request, no log line
  auto card = Database::Open(Payment_CardDbPath(), Database::Create);
  ASSERT_TRUE(card->Exec("CREATE TABLE card (code TEXT, ymd TEXT)"));
  ASSERT_TRUE(card->Exec("INSERT INTO card VALUES ('300', '20261204')"));
  // Closes this connection before the approval looks into the same file.
  card.reset();
  const QString logBefore = LogText();
  CashReceiptJob other{.ChartNo = "300", .Id = kId, .Price = 9000, .YMD = "20261204", .RC_Gubun = "R"};
  script_ = std::make_unique<Dialog_Script>();
  // The answer is queued ahead of the call, since the question is asked and answered inside
  // Direct_Approve.
  script_->Answer(vbNo);
  Direct_Approve(other);
  EXPECT_EQ(script_->Messages(), QStringList{"카드수납 기록이 있습니다.\r\n현금영수증을 발행하시겠습니까?"});
  EXPECT_EQ(script_->Shown()[0].buttons, vbYesNo | vbDefaultButton2 | vbQuestion);
  EXPECT_TRUE(other.Closed);
  EXPECT_FALSE(other.rrlt);
  EXPECT_EQ(CashReceiptSim::Calls().size(), 1u);
  EXPECT_EQ(LogText(), logBefore);
}

TEST_F(DirectTest, ApprovalSendsTheRecordAndStoresTheRow) {
  Direct_Approve(job_);
  ASSERT_EQ(CashReceiptSim::Calls().size(), 1u);
  // Two dates meet here: the time stamp comes from the clock (5 December), the serial from the
  // visit (4 December). The stored row keeps both, as ApprovalDate and as YMD.
  EXPECT_EQ(CashReceiptSim::Calls()[0].args,
            (QStringList{"0200", "123456", "900", "261205090807", "20261204~0001", "1", "K", kId + "=0000", "01", "15000",
                         "0", "0"}));
  EXPECT_TRUE(job_.rrlt);
  EXPECT_TRUE(job_.Closed);
  EXPECT_EQ(Stored("SELECT Approvalno || ApprovalDate || YMD FROM payment").toString(), "4000000126120520261204");
  // LogText reads the file of 5 December, so the line is filed under the day of the request and
  // not under the visit's.
  EXPECT_TRUE(LogText().contains("승인    40000001    00 : 정상처리"));

  // a hand-entered approval: blank HNo and TradeNO, the number as the chart number, today's date
  CashReceiptJob newR{.ChartNo = kId, .Id = kId, .Price = 6000, .HNo = "H9", .RC_Gubun = "newR"};
  // The job does give HNo "H9", yet the row has it blank, and with no YMD set the clock's day is
  // stored.
  Direct_Approve(newR);
  EXPECT_EQ(Stored("SELECT trim(HNo) || '|' || trim(TradeNO) || '|' || YMD FROM payment WHERE code = ?", {kId}).toString(),
            "||20261205");
}

TEST_F(DirectTest, ShortRepliesAndRefusalsAreFailures) {
  job_.Price = 7100;
  Direct_Approve(job_);
  // The brackets are empty because no result code came back, and a blank code gets the system
  // failure text.
  EXPECT_EQ(job_.Panel, "현금영수증 승인요청이 처리되지 않았습니다.\r\n\r\n\r\n시스템 장애()");
  EXPECT_EQ(job_.PanelColor, vbRed);
  EXPECT_FALSE(job_.Closed);
  EXPECT_TRUE(LogText().contains("  : 시스템 장애"));
  CashReceipt_SimCreateFails = true;
  job_.Price = 8000;
  Direct_Approve(job_);
  EXPECT_FALSE(job_.rrlt);
  EXPECT_EQ(LogText().count("  : 시스템 장애"), 2);
  // A global switch of the simulator: left on, it would also fail the requests that follow.
  CashReceipt_SimCreateFails = false;
  // batch: the reason goes to the list and the window closes
  QString err;
  job_.Batch = true;
  // The job keeps only a pointer, so err has to live until the call is over. Unlike the single
  // approval above, a failed one in a batch closes the job.
  job_.ErrMsg = &err;
  job_.Price = 7025;
  Direct_Approve(job_);
  EXPECT_EQ(err, "기취소 거래");
  EXPECT_TRUE(job_.Closed);
  EXPECT_FALSE(QFileInfo::exists(Path_Local(Payment_DbPath())));
}

TEST_F(DirectTest, CancelOfAStoredRowUsesItsApproval) {
  Direct_Approve(job_);
  ASSERT_EQ(Stored("SELECT count(*) FROM payment").toInt(), 1);
  CashReceiptJob c{.ChartNo = "100", .Id = kId, .Price = 15000, .HNo = "H1", .YMD = "20261204", .RC_Gubun = "C"};
  c.Incmn_Write = [this](bool on) { marks_ << on; };
  Direct_Cancel(c);
  ASSERT_EQ(CashReceiptSim::Calls().size(), 2u);
  const QStringList args = CashReceiptSim::Calls()[1].args;
  EXPECT_EQ(args[0], "0420");
  // The cancelling job was given no approval number. Both values were looked up in the row stored
  // by the approval, behind the twelve fields an approval has as well.
  EXPECT_EQ(args.mid(12), (QStringList{"40000001", "261205"}));
  EXPECT_TRUE(c.crlt);
  EXPECT_EQ(marks_, QList<bool>{false});
  EXPECT_EQ(Stored("SELECT count(*) FROM payment").toInt(), 0);
  EXPECT_TRUE(LogText().contains("취소"));

  // nothing stored: told, no request
  CashReceiptJob none{.ChartNo = "100", .Id = kId, .Price = 15000, .HNo = "H1", .YMD = "20261204", .RC_Gubun = "C"};
  // The cancellation above deleted the row, so the same visit now has nothing to cancel and the
  // call count stays at two.
  Direct_Cancel(none);
  EXPECT_EQ(none.Panel, "취소할 내역이 없습니다.");
  EXPECT_EQ(none.PanelColor, vbBlue);
  EXPECT_EQ(CashReceiptSim::Calls().size(), 2u);
}

TEST_F(DirectTest, DrgVariants) {
  job_.Drg = true;
  Direct_Approve(job_);
  EXPECT_EQ(Stored("SELECT trim(Key) FROM payment").toString(), "20261204^0001");
  EXPECT_EQ(LogText(), "");  // no log in the DRG programs
  CashReceiptJob c{.ChartNo = "100", .Id = kId, .Price = 15000, .HNo = "H1", .YMD = "20261204", .RC_Gubun = "C",
                   .Drg = true};
  // The row just stored does have an approval number, but on this road it is not looked up: the
  // job's own two fields are sent.
  Direct_Cancel(c);
  // the DRG programs send the given approval, blank as it is
  EXPECT_EQ(CashReceiptSim::Calls()[1].args.mid(12), (QStringList{"", ""}));
  EXPECT_EQ(LogText(), "");
}

}  // namespace qel::test
