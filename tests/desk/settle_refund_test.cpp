// A settlement that would lower what a visit has received: asked first, naming the amount, and stored
// as a refund of today (the visit keeps what it received and its time); what was paid is read for the
// write, so a row another desk changed meanwhile is asked about afresh and never refunded twice; two
// desks refunding one visit at once book it once; a killed refund leaves the visit and today's row
// refunded together or untouched.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QComboBox>
#include <QCheckBox>
#include <QTest>
#include <QThread>

#include "core/paths.h"
#include "desk/settlement/frm_price.h"
#include "desk/settlement/list_write.h"
#include "platform/ui/spread_view.h"
#include "platform/win/path_local.h"
#include "tests/desk/settle_fixture.h"
#include "tests/support/write_race.h"

namespace qel::test {
namespace {

// The demo's road: the 2026-11-02 visit of patient 100 received 19,900; opened again, its share is 4,700.
class SettleRefund : public SettleTest {
 public:
  void SetUp() override {
    SettleTest::SetUp();
    Totals(20000, 15300, 4700, 0);
    chart_.VisitDate = "20261102";
    Insert_Row(List2026(), "list", {{"Key", "20261102100"}, {"code", "100"}, {"YMD", "20261102"}, {"Tme", "09:12:00"},
                                    {"SPrice", 19900}, {"SHPrice", 19900}, {"SHPrice_CH", 19900}, {"OdPrice", 19900},
                                    {"BPrice", 19900}, {"tn3", 3}});
    History(1, "2026-11-02", 19900);
  }
  std::unique_ptr<frmPrice> Open() {
    auto w = std::make_unique<frmPrice>(chart_);
    w->Form_Activate();
    // no printer: the print command's road runs without paper
    w->PrintComBo->setCurrentIndex(3);
    w->PosCheck->setChecked(false);
    w->PrtCheck->setChecked(false);
    w->PriceCheck->setChecked(false);
    return w;
  }
  // One column of a row, read with the sqlite3 shell ("" when there is no row).
  static QString Outside(const QString& key, const char* col) {
    QProcess p;
    p.start("sqlite3", {Path_Local(List2026()), QString("SELECT %1 FROM list WHERE Key = '%2'").arg(col, key)});
    p.waitForFinished(10000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
  }
};

TEST_F(SettleRefund, ReopenedVisitPaidMoreIsAskedAndBookedAsTodaysRefund) {
  struct Case {
    Qt::Key key;  // Esc saves, Insert prints and saves
    int answer;
  } const cases[] = {{Qt::Key_Escape, vbNo}, {Qt::Key_Insert, vbNo}, {Qt::Key_Escape, vbYes}, {Qt::Key_Insert, vbYes}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.key));
    SCOPED_TRACE(c.answer);
    DbError e;
    auto db = Database::Open(List2026(), Database::ReadWrite);
    ASSERT_TRUE(db->Exec("DELETE FROM list WHERE Key = '20261217100'", {}, &e));
    ASSERT_TRUE(db->Exec("UPDATE list SET SPrice = 19900, SHPrice = 19900, OdPrice = 19900, Tme = '09:12:00' "
                         "WHERE Key = '20261102100'", {}, &e));
    db.reset();
    Dialog_Script script;
    script.Answer(c.answer);
    auto w = Open();
    EXPECT_EQ(w->InPriceSpread->GetText(5, 2), "-15200");
    QTest::keyClick(w->InPriceView, c.key);
    ASSERT_EQ(script.Messages().size(), 1);
    EXPECT_EQ(script.Messages()[0],
              "이 진료일에 받은 금액은 19,900원이고, 이번 수납으로 4,700원이 됩니다.\n\n15,200원을 환불하시겠습니까?\n\n"
              "예: 오늘 환불액으로 기록하고 저장합니다.\n아니오: 저장하지 않고 돌아갑니다.");
    EXPECT_EQ(script.Shown()[0].title, "환불 확인");
    // what the visit received and its time stay in every case
    EXPECT_EQ(Outside("20261102100", "SPrice"), "19900");
    EXPECT_EQ(Outside("20261102100", "SHPrice"), "19900");
    EXPECT_EQ(Outside("20261102100", "Tme"), "09:12:00");
    if (c.answer == vbNo) {
      EXPECT_FALSE(w->Unloaded());
      EXPECT_TRUE(w->Command1->isEnabled());
      EXPECT_TRUE(w->Command2->isEnabled());
      EXPECT_FALSE(closeSw_);
      EXPECT_EQ(Outside("20261102100", "OdPrice"), "19900");
      EXPECT_EQ(Outside("20261217100", "HPrice"), "");
      continue;
    }
    EXPECT_TRUE(w->Unloaded());
    EXPECT_TRUE(closeSw_);
    EXPECT_EQ(w->Refunded, 15200);
    EXPECT_EQ(Outside("20261102100", "OdPrice"), "4700");
    // today's row holds the refund: the ledger's 환불액, and the day's income less it
    EXPECT_EQ(Outside("20261217100", "HPrice"), "15200");
    EXPECT_EQ(Outside("20261217100", "Nm"), "김환자");
    EXPECT_EQ(Outside("20261217100", "SPrice"), "0");

    // The same settlement again asks nothing and refunds nothing more.
    Dialog_Script again;
    auto w2 = Open();
    QTest::keyClick(w2->InPriceView, c.key);
    EXPECT_TRUE(again.Messages().isEmpty()) << again.Messages().join("|").toStdString();
    EXPECT_TRUE(w2->Unloaded());
    EXPECT_EQ(Outside("20261217100", "HPrice"), "15200");
    EXPECT_EQ(Outside("20261102100", "SPrice"), "19900");
  }
}

TEST_F(SettleRefund, ARefundOfTodaysVisitStaysOnItsRowAndMoreThanReceivedIsRefused) {
  chart_.VisitDate = "20261217";
  Insert_Row(List2026(), "list", {{"Key", "20261217100"}, {"code", "100"}, {"YMD", "20261217"}, {"Tme", "09:00:00"},
                                  {"SPrice", 6000}, {"SHPrice", 6000}, {"OdPrice", 6000}, {"HPrice", 500}, {"tn3", 1}});
  History(1, "2026-12-17", 6000);
  {
    Dialog_Script script;
    script.Answer(vbYes);
    auto w = Open();
    EXPECT_EQ(w->InPriceSpread->GetText(5, 2), "-1300");
    QTest::keyClick(w->InPriceView, Qt::Key_Escape);
    ASSERT_EQ(script.Messages().size(), 1);
    EXPECT_TRUE(script.Messages()[0].contains("1,300원을 환불하시겠습니까?"));
    EXPECT_EQ(Outside("20261217100", "SPrice"), "6000");
    EXPECT_EQ(Outside("20261217100", "HPrice"), "1800");  // the refund booked earlier today stays
    EXPECT_EQ(Outside("20261217100", "OdPrice"), "4700");
  }
  // Giving back more than the visit received is refused, naming both amounts.
  Dialog_Script script;
  auto w = Open();
  w->InPriceSpread->SetText(5, 2, "-7000");
  QTest::keyClick(w->InPriceView, Qt::Key_Escape);
  ASSERT_EQ(script.Messages().size(), 1);
  EXPECT_EQ(script.Messages()[0], "돌려줄 금액 7,000원이 이 진료일에 받은 금액 6,000원보다 많습니다.\n수납금액을 확인하세요.");
  EXPECT_FALSE(w->Unloaded());
  EXPECT_EQ(Outside("20261217100", "HPrice"), "1800");
  EXPECT_EQ(Outside("20261217100", "OdPrice"), "4700");
}

// Another desk writes the visit's row while the cashier is asked: the write reads it again and asks
// with what the row holds now; a refund another desk booked is not booked again.
TEST_F(SettleRefund, WhatWasPaidIsReadForTheWrite) {
  Spread amounts(500, 2);
  amounts.SetText(1, 2, "20000");
  amounts.SetText(2, 2, "15300");
  amounts.SetText(3, 2, "4700");
  struct Case {
    const char* meanwhile;  // what the other desk writes during the first question
    int questions;
    const char* sprice;
    const char* odprice;
    const char* hprice;
  } const cases[] = {
      // another desk took 5,000 more: asked again, the visit keeps 24,900 and comes to 9,700
      {"UPDATE list SET SPrice = 24900, SHPrice = 24900, OdPrice = 24900 WHERE Key = '20261102100'", 2, "24900", "9700",
       "15200"},
      // another desk gave the same refund back already: nothing more is booked
      {"UPDATE list SET OdPrice = 4700 WHERE Key = '20261102100'; "
       "INSERT INTO list (Key, code, YMD, HPrice) VALUES ('20261217100', '100', '20261217', 15200)",
       1, "19900", "4700", "15200"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.meanwhile);
    auto db = Database::Open(List2026(), Database::ReadWrite);
    ASSERT_TRUE(db->Exec("DELETE FROM list WHERE Key = '20261217100'"));
    ASSERT_TRUE(db->Exec("UPDATE list SET SPrice = 19900, SHPrice = 19900, OdPrice = 19900 WHERE Key = '20261102100'"));
    db.reset();
    ListWriteInput in;
    in.Chart = &chart_;
    in.Amounts = &amounts;
    in.Received = -15200;
    in.Paid = 19900;
    std::vector<RefundQuestion> asked;
    in.AskRefund = [&](const RefundQuestion& q) {
      asked.push_back(q);
      if (asked.size() == 1) {
        QProcess p;
        p.start("sqlite3", {Path_Local(List2026()), c.meanwhile});
        EXPECT_TRUE(p.waitForFinished(10000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
      }
      return true;
    };
    int16_t no = 0;
    EXPECT_EQ(List_Write(in, "20261102", "100", &no), 0);
    ASSERT_EQ(int(asked.size()), c.questions);
    EXPECT_EQ(asked[0].Refund, 15200);
    EXPECT_EQ(asked.back().Received, Outside("20261102100", "SPrice").toInt());
    EXPECT_EQ(Outside("20261102100", "SPrice"), c.sprice);
    EXPECT_EQ(Outside("20261102100", "OdPrice"), c.odprice);
    EXPECT_EQ(Outside("20261217100", "HPrice"), c.hprice);
    EXPECT_EQ(no, 3);
  }
}

// Child of the test below: refunds the reopened visit once, printing the result.
TEST(SettleRefundChild, DISABLED_Refund) {
  const QString root = qEnvironmentVariable("QEL_REFUND_ROOT");
  if (root.isEmpty()) GTEST_SKIP();
  Db_BusyTimeoutMs = 5000;
  Qel_SetRoot(root);
  Setup_Ary(28) = "C:\\QEL\\DB\\LIST";
  Setup_Ary(13) = "04";
  Clock_Set(QDateTime(QDate(2026, 12, 17), QTime(10, 0, 0)));
  Spread amounts(500, 2), history(10, 7);
  amounts.SetText(3, 2, "4700");
  PriceChart chart;
  chart.History = &history;
  chart.Name = "김환자";
  const QString go = root + "/go";
  QElapsedTimer t;
  t.start();
  while (!QFileInfo::exists(go) && t.elapsed() < 20000) QThread::usleep(200);
  Dialog_Script quiet;
  ListWriteInput in;
  in.Chart = &chart;
  in.Amounts = &amounts;
  in.Received = -15200;
  in.Paid = 19900;
  in.AskRefund = [](const RefundQuestion& q) {
    printf("ASKED:%d\n", int(q.Refund));
    return true;
  };
  int16_t no = 0;
  printf("RESULT:%d\n", int(List_Write(in, "20261102", "100", &no)));
  fflush(stdout);
}

TEST_F(SettleRefund, TwoDesksRefundingOneVisitBookItOnce) {
  Data_CloseAll();
  std::vector<std::unique_ptr<QProcess>> children;
  for (int i = 0; i < 2; ++i) {
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QEL_REFUND_ROOT", root_->Root());
    p->setProcessEnvironment(env);
    p->start(QCoreApplication::applicationFilePath(),
             {"--gtest_filter=SettleRefundChild.DISABLED_Refund", "--gtest_also_run_disabled_tests"});
    ASSERT_TRUE(p->waitForStarted());
    children.push_back(std::move(p));
  }
  QFile go(root_->Root() + "/go");
  ASSERT_TRUE(go.open(QIODevice::WriteOnly));
  go.close();
  int saved = 0, asked = 0;
  for (auto& p : children) {
    ASSERT_TRUE(p->waitForFinished(30000));
    const QString out = QString::fromUtf8(p->readAllStandardOutput());
    EXPECT_TRUE(out.contains("RESULT:0")) << out.toStdString();
    saved += out.contains("RESULT:0");
    asked += out.contains("ASKED:15200");
  }
  EXPECT_EQ(saved, 2);
  EXPECT_GE(asked, 1);
  // one refund: the desk that came second found it given back and changed nothing
  EXPECT_EQ(Outside("20261217100", "HPrice"), "15200");
  EXPECT_EQ(Outside("20261102100", "SPrice"), "19900");
  EXPECT_EQ(Outside("20261102100", "OdPrice"), "4700");
}

// Reopened visits of last month, one a save, each refunded 15,200 on its patient's row of today.
constexpr int kRefundVisits = 80;
QString Refund_Code(int desk, int k) { return QString::number(desk * 1000 + k); }

class SettleRefundKills : public SettleTest {
 public:
  void SetUp() override {
    SettleTest::SetUp();
    auto db = Database::Open(List2026(), Database::ReadWrite);
    ASSERT_TRUE(db && db->Begin());
    for (int desk = 1; desk <= 2; ++desk)
      for (int k = 1; k <= kRefundVisits; ++k)
        ASSERT_TRUE(db->Exec("INSERT INTO list (Key, code, YMD, Tme, SPrice, SHPrice, OdPrice, tn3) "
                             "VALUES (?, ?, '20261102', '09:12:00', 19900, 19900, 19900, ?)",
                             {"20261102" + Refund_Code(desk, k), Refund_Code(desk, k), desk * 1000 + k}));
    ASSERT_TRUE(db->Commit());
    amounts_ = std::make_unique<Spread>(500, 2);
    amounts_->SetText(3, 2, "4700");
  }
  static QString Of(const QString& key, const char* col) {
    auto db = Database::Open(List2026(), Database::ReadOnly);
    return db ? db->Scalar(QString("SELECT %1 FROM list WHERE Key = ?").arg(col), {key}).toString() : QString("-");
  }
  Write_Path Path() {
    Write_Path p;
    p.name = "settlement refund";
    p.save = [this](Desk_Log& log, int desk, int k) {
      Dialog_Script quiet;
      ListWriteInput in;
      in.Chart = &chart_;
      in.Amounts = amounts_.get();
      in.Received = -15200;
      in.Paid = 19900;
      in.AskRefund = [](const RefundQuestion&) { return true; };
      chart_.ChartNo = Refund_Code(desk, k);
      int16_t no = 0;
      log.Start(k);
      if (List_Write(in, "20261102", Refund_Code(desk, k), &no) == 0)
        log.Ok(Refund_Code(desk, k), k);
      else
        log.Refused(k);
    };
    p.check = [](const QString& code, int, int) {
      if (Of("20261217" + code, "HPrice") != "15200") return Held::Lost;
      return Of("20261102" + code, "OdPrice") == "4700" && Of("20261102" + code, "SPrice") == "19900" ? Held::Whole
                                                                                                         : Held::Overwritten;
    };
    // a visit settled to its share without its refund of today, or a refund without the visit's settlement
    p.half = [] {
      int half = 0;
      for (int desk = 1; desk <= 2; ++desk)
        for (int k = 1; k <= kRefundVisits; ++k)
          half += (Of("20261102" + Refund_Code(desk, k), "OdPrice") == "4700") !=
                  (Of("20261217" + Refund_Code(desk, k), "HPrice") == "15200");
      return half;
    };
    p.doubled = [] {
      return Count(List2026(), "SELECT count(*) FROM list WHERE YMD = '20261217' AND HPrice > 15200").toInt();
    };
    return p;
  }
  std::unique_ptr<Spread> amounts_;
};

TEST_F(SettleRefundKills, AKilledRefundLeavesTheVisitAndTodaysRowTogether) {
  Kill_Plan plan;
  plan.kills = 24;
  plan.each = 3;
  plan.steady = 30;
  plan.journal = root_->Local(List2026()) + "-journal";
  plan.seed = 177;
  bool failed = true;
  const Race_Tally t = Kill_Loop(Path(), plan, root_->Local("C:\\QEL"), &failed);
  std::printf("refunds under kills: %s\n", qPrintable(t.Text()));
  EXPECT_FALSE(failed);
  EXPECT_GT(t.kills, plan.kills / 3) << "the kills fell inside the saves";
  EXPECT_GE(t.acknowledged, plan.steady);
  EXPECT_TRUE(t.Clean()) << t.Text().toStdString();
  EXPECT_EQ(Integrity(List2026()), "ok");
}

}  // namespace
}  // namespace qel::test
