// The visit save and its visit-list row: a settled visit saved again with more orders has its row's
// amounts written with its page (a kill before the settlement leaves them agreeing, what was received
// untouched and the rest shown as receivable at the reception), and the page's patient fields are the
// patient file's at the write, not what the chart read when it opened.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "chart/command_bar.h"
#include "chart/order_grid.h"
#include "chart/price_joint.h"
#include "chart/visit_save.h"
#include "core/records/chart_records.h"
#include "core/records/person_records.h"
#include "core/text_width.h"
#include "desk/settlement/frm_price.h"
#include "platform/db/database.h"
#include "platform/ui/spread.h"
#include "platform/ui/vb_keys.h"
#include "reception/mask_edit.h"
#include "reception/misu_banner.h"
#include "reception/visit_write.h"
#include "tests/chart/chart_fixture.h"
#include "tests/support/write_race.h"

namespace qel::test {
namespace {

const QString kListDay = "20261217";
const QString kListChart = "C:\\QEL\\DB\\CH2612.mdb";
const QString kListPersons = "C:\\QEL\\DB\\PERSON.mdb";
constexpr int kListPaid = 6100;  // what the earlier settlement received and priced

class VisitListAmounts : public ChartTest {
 public:
  void SetUp() override {
    ChartTest::SetUp();
    DurInstalled(true);
    Settings({{351, "0"}});
    Open();
  }
  // Patient k with a card in force and a visit of the day settled for kListPaid.
  void Settled_Patients(int n) {
    for (int k = 1; k <= n; ++k) {
      const QString c = QString::number(k);
      Clear_Person();
      Rec_Person.code = c;
      Rec_Person.Nm = "환자" + c;
      Rec_Person.Id = "9001011234567";
      Rec_Person.gb[1] = 1;
      Rec_Person.jk[5] = "20200101";
      Rec_Person.jh[5] = "J1";
      Rec_Person.jhid[5] = "OLD" + c;
      Rec_Person.pnm[5] = "가입자" + c;
      Rec_Person.fm[5] = "1";
      Rec_Person.jhbr[5] = 3;
      ASSERT_EQ(Save_Data(17, c, kListPersons, 1), 0);
      Rec_List = ListRecord{};
      Rec_List.Key = kListDay + c;
      Rec_List.code = c;
      Rec_List.YMD = kListDay;
      Rec_List.Nm = "환자" + c;
      Rec_List.gb[1] = 1;
      Rec_List.TotPrice = Rec_List.TPrice = 20000;
      Rec_List.BPrice = Rec_List.SPrice = Rec_List.SHPrice = Rec_List.OdPrice = kListPaid;
      Rec_List.sw[1] = 9;
      ASSERT_EQ(Save_Data(19, Rec_List.Key, VisitList_Path("2026"), 1), 0);
    }
    Data_CloseAll();
  }
  void Open_Visit(int k) {
    frmchart& w = *w_;
    w.ChtMask_GotFocus(0);
    w.ChtMask[0]->SetText(QString::number(k));
    w.ChtMask[1]->SetText(kListDay);
    w.ChtMask_KeyDown(0, vbKeyReturn);
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }
  // Orders typed into the open visit and the save of the command bar; true when the settlement opened.
  bool Save_Visit(const QStringList& codes) {
    frmchart& w = *w_;
    w.ChtComBo[0]->setCurrentIndex(1);
    w.ChtComBo[1]->setCurrentIndex(4);
    w.ChtSp[ChtGrid::Dis]->SetText(1, 1, "J00");
    Spread& o = *w.ChtSp[ChtGrid::Order];
    int row = 2;
    for (const QString& code : codes) {
      o.SetText(row, OrdCol::Code, code);
      o.SetActiveCell(row, OrdCol::Code);
      int key = vbKeyReturn;
      w.ChtSp_KeyDown(ChtGrid::Order, key, 0);
      o.SetText(row, OrdCol::Dos, "1");
      o.SetText(row, OrdCol::Day, "1");
      ++row;
    }
    w.Visit_Dirty = true;
    bool opened = false;
    // the settlement never saves here: the desk is killed, or the doctor closes it
    Visit_SaveHooks.frmPrice_Show = [&opened](frmchart&) { opened = true; };
    w.ChtComSpread_ButtonClicked(8, 1, 0);
    return opened;
  }
  // Page 1 and the list row of visit k as stored: {page Tot, page bu, row TotPrice, row BPrice, SPrice, sw1}.
  static std::array<qlonglong, 6> Stored(int k) {
    std::array<qlonglong, 6> s{-1, -1, -1, -1, -1, -1};
    const QString key = kListDay + QString::number(k);
    if (auto db = Database::Open(kListChart, Database::ReadOnly)) {
      Query q(*db, "SELECT Tot, bu FROM slip WHERE Key = ?");
      q.Bind(1, key + "^01");
      if (q.Next()) s[0] = qlonglong(std::lround(q.Value(0).toDouble())), s[1] = qlonglong(std::lround(q.Value(1).toDouble()));
    }
    if (auto db = Database::Open(VisitList_Path("2026"), Database::ReadOnly)) {
      Query q(*db, "SELECT TotPrice, BPrice, SPrice, sw1 FROM list WHERE Key = ?");
      q.Bind(1, key);
      if (q.Next())
        for (int i = 0; i < 4; ++i) s[size_t(2 + i)] = q.Value(i).toLongLong();
    }
    return s;
  }
  // The page (when written) and the row hold the same amounts, and the row still what was received.
  static bool Agree(const std::array<qlonglong, 6>& s) {
    if (s[4] != kListPaid) return false;
    if (s[0] < 0) return s[2] == 20000 && s[3] == kListPaid;
    return s[0] == s[2] && s[1] == s[3];
  }
};

// The tester's case by hand: more orders on a settled visit and no settlement after the write. The row
// takes the page's amounts, keeps what was received, goes back to unsettled, and the rest is what the
// reception's receivable adds for it.
TEST_F(VisitListAmounts, ASettledVisitSavedAgainHoldsItsNewAmountsAndTheRestToCollect) {
  Settled_Patients(1);
  Open_Visit(1);
  ASSERT_TRUE(Save_Visit({"AA254", "640001"}));
  const std::array<qlonglong, 6> s = Stored(1);
  ASSERT_GT(s[0], 0) << "the visit was priced";
  EXPECT_EQ(s[2], s[0]);
  EXPECT_EQ(s[3], s[1]);
  EXPECT_EQ(s[4], kListPaid);
  EXPECT_EQ(s[5], s[3] != kListPaid ? 1 : 9);
  // what the reception's receivable adds for the row, read by an outside reader of the file
  auto db = Database::Open(VisitList_Path("2026"), Database::ReadOnly);
  ASSERT_TRUE(db);
  const qlonglong left = db->Scalar("SELECT sum(" + Misu_LeftSql() + ") FROM list WHERE code = '1'").toLongLong();
  EXPECT_EQ(left, std::max<qlonglong>(0, s[3] - kListPaid));
}

// The visit stays open while the rest it owes is taken (by this desk's settlement or at the reception);
// saved again, its settlement counts what the row holds as received now, not what the chart read when
// it opened, so the rest is not asked once more.
TEST_F(VisitListAmounts, ASettlementAfterTheRestWasTakenAsksOnlyWhatTheRowStillOwes) {
  Settled_Patients(1);
  Open_Visit(1);
  ASSERT_TRUE(Save_Visit({"AA254", "640001"}));
  const qlonglong share = Stored(1)[3];
  ASSERT_NE(share, kListPaid) << "the new orders change the share";
  {
    auto db = Database::Open(VisitList_Path("2026"), Database::ReadWrite);
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->Exec("UPDATE list SET SPrice = BPrice, sw1 = 9 WHERE Key = ?", {kListDay + "1"}));
  }
  PriceChart_Install();
  int64_t paid = -1, due = -1;
  QString asked;
  script_->Modal([&](QWidget* win) {
    auto* price = qobject_cast<frmPrice*>(win);
    ASSERT_NE(price, nullptr);
    price->Form_Activate();
    paid = price->Paid;
    due = price->AmountDue;
    asked = Trim(price->InPriceSpread->GetText(5, 2));
  });
  w_->Visit_Dirty = true;
  w_->ChtComSpread_ButtonClicked(8, 1, 0);
  EXPECT_EQ(paid, share);
  EXPECT_EQ(asked, QString::number(std::max<int64_t>(0, due - share)));
  EXPECT_EQ(Stored(1)[4], share) << "closing the window takes nothing";
}

// The save killed again and again between its write and the settlement: every visit's page and row agree.
TEST_F(VisitListAmounts, AKilledVisitSaveLeavesThePageAndItsListRowAgreeing) {
  constexpr int kPatients = 40;
  Settled_Patients(kPatients);
  Write_Path p;
  p.name = "chart visit save and list row";
  p.save = [&](Desk_Log& log, int, int k) {
    Open_Visit(k);
    log.Start(k);
    if (Save_Visit({"AA254", "640001"})) log.Ok(QString::number(k), k);
    else log.Refused(k);
  };
  p.check = [](const QString&, int, int k) { return Stored(k)[0] > 0 && Agree(Stored(k)) ? Held::Whole : Held::Lost; };
  p.half = [&] {
    int n = 0;
    for (int k = 1; k <= kPatients; ++k) n += !Agree(Stored(k));
    return n;
  };
  Kill_Plan plan;
  plan.kills = 12;
  plan.each = 2;
  plan.spread = 2000;
  plan.seed = 177;
  bool failed = true;
  const Race_Tally t = Kill_Loop(p, plan, root_->Local("c:\\qel"), &failed);
  std::printf("visit saves under kills: %s\n", qPrintable(t.Text()));
  EXPECT_FALSE(failed);
  EXPECT_GT(t.kills, plan.kills / 3);
  EXPECT_GT(t.acknowledged, 0);
  EXPECT_TRUE(t.Clean()) << t.Text().toStdString();
}

// Two doctors' desks saving the same settled visits with different orders at once: whichever wrote last,
// its page and the row hold the same amounts.
TEST_F(VisitListAmounts, TwoDesksSavingOneVisitLeaveItsPageAndRowAgreeing) {
  constexpr int kEach = 6;
  Settled_Patients(kEach);
  Write_Path p;
  p.name = "two chart desks and the list row";
  p.save = [&](Desk_Log& log, int desk, int k) {
    Open_Visit(k);
    log.Start(k);
    const QStringList codes = desk == 1 ? QStringList{"AA254"} : QStringList{"AA254", "640001"};
    if (Save_Visit(codes)) log.Ok(QString::number(desk) + "-" + QString::number(k), k);
    else log.Refused(k);
  };
  p.check = [](const QString&, int, int k) { return Stored(k)[0] > 0 && Agree(Stored(k)) ? Held::Whole : Held::Lost; };
  bool failed = true;
  const Race_Tally t = Two_Desks(p, kEach, root_->Local("c:\\qel"), &failed);
  std::printf("two chart desks: %s\n", qPrintable(t.Text()));
  EXPECT_FALSE(failed);
  EXPECT_EQ(t.acknowledged, 2 * kEach);
  EXPECT_TRUE(t.Clean()) << t.Text().toStdString();
}

// The reception changes a field of the patient while the chart has the visit open; the saved page holds
// the patient file's value at the write, for every field of the claim header taken from the patient.
TEST_F(VisitListAmounts, APatientChangedAtTheReceptionWhileTheChartIsOpenIsSavedAsChanged) {
  struct Case {
    const char* field;
    std::function<void(PersonRecord&)> change;
    const char* column;
    QString expected;
  };
  const std::vector<Case> cases = {
      {"card number", [](PersonRecord& p) { p.jhid[5] = "NEW77"; }, "Boho_Sung", "NEW77"},
      {"insurer", [](PersonRecord& p) { p.jh[5] = "J9"; }, "Johap", "J9"},
      {"insured person", [](PersonRecord& p) { p.pnm[5] = "새가입자"; }, "PNm", "새가입자"},
      {"relation", [](PersonRecord& p) { p.fm[5] = "2"; }, "KwanGe", "2"},
      {"insurer kind", [](PersonRecord& p) { p.jhbr[5] = 1; }, "Johap_Bun", "1"},
      {"resident number", [](PersonRecord& p) { p.Id = "8002022345678"; }, "Jumin", "8002022345678"},
      {"name", [](PersonRecord& p) { p.Nm = "개명환자"; }, "Nm", "개명환자"},
  };
  Settled_Patients(int(cases.size()));
  int stale = 0;
  for (size_t i = 0; i < cases.size(); ++i) {
    const int k = int(i) + 1;
    Open_Visit(k);
    // the reception's save of the patient, as another desk makes it
    ASSERT_TRUE(Find_Data(17, QString::number(k), kListPersons, 1));
    cases[i].change(Rec_Person);
    ASSERT_EQ(Save_Data(17, QString::number(k), kListPersons, 1), 0);
    Data_CloseAll();
    ASSERT_TRUE(Save_Visit({"AA254"}));
    auto db = Database::Open(kListChart, Database::ReadOnly);
    ASSERT_TRUE(db);
    const QString stored =
        Trim(db->Scalar(QString("SELECT %1 FROM slip WHERE Key = ?").arg(cases[i].column), {kListDay + QString::number(k) + "^01"})
                 .toString());
    if (stored != cases[i].expected) ++stale;
    EXPECT_EQ(stored, cases[i].expected) << cases[i].field;
  }
  std::printf("patient fields changed at the reception while the chart was open: %d of %zu stored stale\n", stale,
              cases.size());
}

}  // namespace
}  // namespace qel::test
