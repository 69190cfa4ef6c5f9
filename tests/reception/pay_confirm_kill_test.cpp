// The desk list's payment confirmation under kill -9: the visit's flag and its audit row "C" (and a
// medical-aid co-payment) are one save of the window's change handler, so a kill leaves the flag
// agreeing with the audit rows.
#include <unistd.h>

#include "reception/visit_register.h"
#include "reception/wait_edit.h"
#include "tests/reception/visit_fixture.h"
#include "tests/reception/wait_fixture.h"
#include "tests/support/write_race.h"

namespace qel::test {
namespace pay_confirm_kill {

// The window's grid 6 is the desk list's grid, as in the reception window.
class PayForm : public FakeForm {
 public:
  explicit PayForm(Spread& pay) : pay_(pay) {}
  Spread& PersonSpread(int index) override { return index == 6 ? pay_ : FakeForm::PersonSpread(index); }

 private:
  Spread& pay_;
};

class PayConfirmKill : public WaitFixture {
 protected:
  void SetUp() override {
    WaitFixture::SetUp();
    Setup_Ary(584) = "1";
    ASSERT_TRUE(Create_ListLog("c:\\qel\\db\\ListLog2024"));
    form_ = std::make_unique<PayForm>(pay_);
    form_->SetPersonMask(1, kDay);
    handler_ =
        QObject::connect(&pay_, &Spread::Change, [this](int col, int row) { PersonSpread_Change(*form_, 6, col, row); });
  }
  void TearDown() override {
    MedAid_Services = {};
    WaitFixture::TearDown();
  }
  int Flag(const QString& code) { return Stored(ListDb(), "select sw2 from list where code = ?", {code}).toInt(); }
  int Audits(const QString& code) {
    return Stored("c:\\qel\\db\\ListLog2024.mdb", "select count(*) from ListLog where trim(ChartNo) = ? and job = 'C'",
                  {code})
        .toInt();
  }
  // the flag starts at 0 and every confirmation turns it and adds one audit row
  bool Agree(const QString& code) { return Flag(code) == Audits(code) % 2; }
  std::unique_ptr<PayForm> form_;
  QMetaObject::Connection handler_;
  WaitGridHooks hooks_;
};

// Save k confirms (turns) the plain visit 1005 from the desk list; the desk is killed again and
// again, half the kills while the visit list's journal stands.
TEST_F(PayConfirmKill, AConfirmationLeavesTheFlagAndItsAuditRowTogetherUnderKills) {
  ASSERT_TRUE(Agree("1005"));
  Write_Path p;
  p.name = "payment confirmation";
  p.save = [&](Desk_Log& log, int, int k) {
    WaitList_Refresh(w);
    const int row = PayRow("1005");
    log.Start(k);
    WaitGrids_Click(w, 6, PayCol::Mark, row, hooks_);
    if (row > 0 && script_.Messages().isEmpty()) log.Ok(QString::number(k), k);
    else log.Refused(k);
  };
  p.check = [&](const QString&, int, int) { return Agree("1005") ? Held::Whole : Held::Lost; };
  int apart = 0;
  p.half = [&] { return apart; };
  Kill_Plan plan;
  plan.kills = 30;
  plan.each = 4;
  plan.journal = root_.Local(ListDb()) + "-journal";
  plan.seed = 168;
  plan.after_each = [&](int) { apart += !Agree("1005"); };
  bool failed = true;
  const Race_Tally t = Kill_Loop(p, plan, root_.Local(QStringLiteral("c:\\qel")), &failed);
  std::printf("payment confirmations under kills: %s\n", qPrintable(t.Text()));
  EXPECT_FALSE(failed);
  EXPECT_GT(t.kills, plan.kills / 3);
  EXPECT_GT(t.acknowledged, 0);
  EXPECT_TRUE(t.Clean()) << t.Text().toStdString();
}

// Save k confirms the medical-aid visit 1007 without an approval, priced 2000 + (its audit rows + 1):
// the stored co-payment always matches the audit rows, so a kill never leaves a price without its row.
TEST_F(PayConfirmKill, AMedicalAidCoPaymentKeepsItsAuditRowUnderKills) {
  MedAid_Services.approvalOpen = [](const QString&, const QString&) {};
  MedAid_Services.approvalCount = [](const QString&, const QString&) { return 0; };
  const auto agree = [&] {
    const int n = Audits("1007");
    return Stored(ListDb(), "select SHPrice from list where code = '1007'", {}).toInt() == (n ? 2000 + n : 1000);
  };
  Write_Path p;
  p.name = "medical-aid confirmation";
  p.save = [&](Desk_Log& log, int, int k) {
    const int next = 2000 + Audits("1007") + 1;
    MedAid_Services.messageItem = [next](const QString&, const QString&, int) { return QString::number(next); };
    WaitList_Refresh(w);
    const int row = PayRow("1007");
    log.Start(k);
    WaitGrids_Click(w, 6, PayCol::Mark, row, hooks_);
    if (row > 0 && script_.Messages().isEmpty()) log.Ok(QString::number(k), k);
    else log.Refused(k);
  };
  p.check = [&](const QString&, int, int) { return agree() ? Held::Whole : Held::Lost; };
  int apart = 0;
  p.half = [&] { return apart; };
  Kill_Plan plan;
  plan.kills = 30;
  plan.each = 4;
  plan.journal = root_.Local(ListDb()) + "-journal";
  plan.seed = 1168;
  plan.after_each = [&](int) { apart += !agree(); };
  bool failed = true;
  const Race_Tally t = Kill_Loop(p, plan, root_.Local(QStringLiteral("c:\\qel")), &failed);
  std::printf("medical-aid confirmations under kills: %s\n", qPrintable(t.Text()));
  EXPECT_FALSE(failed);
  EXPECT_GT(t.kills, plan.kills / 3);
  EXPECT_GT(t.acknowledged, 0);
  EXPECT_TRUE(t.Clean()) << t.Text().toStdString();
}

// The medical-aid co-payment goes in the same save: one confirmation stores the amount, the flag and
// the audit row; a held visit list stores none of them and the grid shows what the list holds.
TEST_F(PayConfirmKill, AMedicalAidConfirmationStoresAmountFlagAndAuditTogether) {
  MedAid_Services.approvalOpen = [](const QString&, const QString&) {};
  MedAid_Services.approvalCount = [](const QString&, const QString&) { return 0; };
  MedAid_Services.messageItem = [](const QString&, const QString&, int) { return QString("1500"); };
  WaitList_Refresh(w);
  int row = PayRow("1007");
  WaitGrids_Click(w, 6, PayCol::Mark, row, hooks_);
  EXPECT_EQ(Stored(ListDb(), "select SHPrice from list where code = '1007'", {}).toInt(), 1500);
  EXPECT_EQ(Stored(ListDb(), "select SHPrice_CH from list where code = '1007'", {}).toInt(), 1100);
  EXPECT_EQ(Audits("1007"), 1);
  EXPECT_EQ(pay_.GetText(row, PayCol::Amount), "1500");

  MedAid_Services.messageItem = [](const QString&, const QString&, int) { return QString("700"); };
  auto other = Database::Open(ListDb(), Database::ReadWrite);
  ASSERT_TRUE(other->Begin());
  ASSERT_TRUE(other->Exec("update list set Nm = Nm where code = '1001'"));
  row = PayRow("1007");
  WaitGrids_Click(w, 6, PayCol::Mark, row, hooks_);
  other->Rollback();
  ASSERT_FALSE(script_.Messages().isEmpty());
  EXPECT_TRUE(script_.Messages().join("\n").contains("LIST2024.mdb")) << script_.Messages().join("\n").toStdString();
  EXPECT_EQ(Stored(ListDb(), "select SHPrice from list where code = '1007'", {}).toInt(), 1500);
  EXPECT_EQ(Audits("1007"), 1);
  EXPECT_EQ(pay_.GetText(row, PayCol::Amount), "1500");
}

// Whether or not the list's grid has the window's change handler behind it, a confirmation is one
// save: with the audit log free the flag, the co-payment and the "C" row are all stored; with the log
// held by another desk none of them, the grid shows what the list holds and the held log is named.
// (Before, a list without the handler stored the flag not at all, or a co-payment in a write of its
// own before the audit row.)
TEST_F(PayConfirmKill, NoListWritesAConfirmationInTwoSaves) {
  MedAid_Services.approvalOpen = [](const QString&, const QString&) {};
  MedAid_Services.approvalCount = [](const QString&, const QString&) { return 0; };
  MedAid_Services.messageItem = [](const QString&, const QString&, int) { return QString("1500"); };
  struct Case {
    bool handler;
    const char* code;  // 1005 plain (flag 0 -> 1), 1007 medical aid (flag 1 -> 0, 1000 -> 1500)
    bool logHeld;
  };
  const Case cases[] = {{true, "1005", false},  {true, "1005", true},  {true, "1007", false},  {true, "1007", true},
                        {false, "1005", false}, {false, "1005", true}, {false, "1007", false}, {false, "1007", true}};
  for (const Case& c : cases) {
    const QString code = c.code;
    SCOPED_TRACE(QString("%1 %2 %3").arg(c.handler ? "window's list" : "bare list", code,
                                         c.logHeld ? "log held" : "log free")
                     .toStdString());
    auto list = Database::Open(ListDb(), Database::ReadWrite);
    ASSERT_TRUE(list->Exec("update list set sw2 = 0, SHPrice = 3000 where code = '1005'"));
    ASSERT_TRUE(list->Exec("update list set sw2 = 1, SHPrice = 1000, SPrice = 0 where code = '1007'"));
    list.reset();
    auto log = Database::Open("c:\\qel\\db\\ListLog2024.mdb", Database::ReadWrite);
    ASSERT_TRUE(log->Exec("delete from ListLog"));
    QObject::disconnect(handler_);
    if (c.handler)
      handler_ = QObject::connect(&pay_, &Spread::Change,
                                  [this](int col, int row) { PersonSpread_Change(*form_, 6, col, row); });
    if (c.logHeld) ASSERT_TRUE(log->Begin());  // another desk's write lock on the log
    const qsizetype before = script_.Messages().size();
    WaitList_Refresh(w);
    const int row = PayRow(code);
    ASSERT_GT(row, 0);
    WaitGrids_Click(w, 6, PayCol::Mark, row, hooks_);
    if (c.logHeld) log->Rollback();
    log.reset();

    const bool plain = code == "1005";
    const int flag = Flag(code);
    const int price = Stored(ListDb(), "select SHPrice from list where code = ?", {code}).toInt();
    const QStringList shown = script_.Messages().mid(before);
    if (!c.logHeld) {
      EXPECT_TRUE(shown.isEmpty()) << shown.join("\n").toStdString();
      EXPECT_EQ(flag, plain ? 1 : 0);
      EXPECT_EQ(price, plain ? 3000 : 1500);
      EXPECT_EQ(Audits(code), 1);
    } else {
      ASSERT_EQ(shown.size(), 1);
      EXPECT_TRUE(shown[0].contains("ListLog2024.mdb")) << shown[0].toStdString();
      EXPECT_EQ(flag, plain ? 0 : 1);
      EXPECT_EQ(price, plain ? 3000 : 1000);
      EXPECT_EQ(Audits(code), 0);
    }
    EXPECT_EQ(pay_.GetText(row, PayCol::Sw2), QString::number(flag));
    EXPECT_EQ(pay_.GetText(row, PayCol::Amount), QString::number(price));
  }
}

}  // namespace pay_confirm_kill
}  // namespace qel::test
