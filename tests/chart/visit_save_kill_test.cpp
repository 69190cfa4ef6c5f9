// The chart's save of a visit killed again and again: the visit, its reservation's erasure, its night-time
// marks, its itemised amounts, the patient's kinds and its audit row are one write over seven files (the
// largest the save makes: every file it joins present), so after any kill a visit has all of them or none.
#include <gtest/gtest.h>

#include <QComboBox>
#include <array>
#include <QLineEdit>

#include "chart/command_bar.h"
#include "chart/order_grid.h"
#include "chart/recalc.h"
#include "core/patient_helpers.h"
#include "core/records/chart_records.h"
#include "core/records/person_records.h"
#include "core/schema_base.h"
#include "core/text_width.h"
#include "fee/fee_grid.h"
#include "platform/db/database.h"
#include "platform/ui/spread.h"
#include "platform/ui/vb_keys.h"
#include "reception/mask_edit.h"
#include "tests/chart/chart_fixture.h"
#include "tests/support/write_race.h"

namespace qel::test {
namespace visit_save_kill {

const QString kDay = "20261217";
const QString kMonthChart = "C:\\QEL\\DB\\CH2612.mdb";
const QString kAmounts = "C:\\QEL\\DB\\CLSPR202612.mdb";
const QString kAudit = "C:\\QEL\\DB\\ListLog2026.mdb";
const QString kPersons = "C:\\QEL\\DB\\PERSON.mdb";
const QString kNights = "C:\\QEL\\DB\\ASK_tj.mdb";
constexpr int kPatients = 100;
constexpr int kParts = 7;

class VisitSaveKill : public ChartTest {
 public:
  void SetUp() override {
    ChartTest::SetUp();
    DurInstalled(true);
    Settings({{351, "0"}, {584, "1"}});
    // every file the save joins to the visit: the reservation, the night-time marks, the side file
    for (const auto& [path, table] : {std::pair{kNights, int16_t(0)}, std::pair{Person_SidePath(kPersons), int16_t(18)}}) {
      if (Exists(path)) continue;
      auto db = Database::Open(path, Database::Create);
      ASSERT_TRUE(db);
      if (table != 0) ASSERT_TRUE(Schema_CreateTable(*db, table));
    }
    Open();
    if (Trim(Db_Reserve).isEmpty()) Db_Reserve = "C:\\QEL\\DB\\RESERVE";
    const bool made = Exists(Db_Reserve + ".mdb");
    auto reserve = Database::Open(Db_Reserve + ".mdb", made ? Database::ReadWrite : Database::Create);
    ASSERT_TRUE(reserve && (made || Schema_CreateTable(*reserve, 59)));
    for (int k = 1; k <= kPatients; ++k) {
      const QString c = QString::number(k);
      ASSERT_TRUE(reserve->Exec("INSERT INTO reserve (Key, code, YMD) VALUES (?, ?, ?)", {kDay + c, c, kDay}));
      Clear_Person();
      Rec_Person.code = QString::number(k);
      Rec_Person.Nm = "환자" + QString::number(k);
      Rec_Person.Id = "9001011234567";
      Rec_Person.gb[1] = 0;  // the visit makes it 1
      ASSERT_EQ(Save_Data(17, QString::number(k), kPersons, 1), 0);
    }
    Data_CloseAll();
  }
  static int Count(const QString& path, const QString& sql, int k) {
    auto db = Database::Open(path, Database::ReadOnly);
    return db ? db->Scalar(sql, {QString::number(k)}).toInt() : -1;
  }
  // What is stored of visit k: page, amounts, kinds, side kind, audit row, reservation erased, night mark
  // (1 or 0 each).
  static std::array<int, kParts> Stored(int k) {
    return {Count(kMonthChart, "SELECT count(*) FROM slip WHERE code = ? AND ymd = '20261217'", k) > 0,
            Count(kAmounts, "SELECT count(*) FROM clspr WHERE ChtNo = ? AND wdate = '20261217'", k) > 0,
            Count(kPersons, "SELECT count(*) FROM person WHERE code = ? AND gb1 = 1", k) > 0,
            Count(Person_SidePath(kPersons), "SELECT count(*) FROM personsub WHERE code = ?", k) > 0,
            Count(kAudit, "SELECT count(*) FROM ListLog WHERE ChartNo = ? AND YMD = '20261217' AND job = 'B'", k) > 0,
            Count(Db_Reserve + ".mdb", "SELECT count(*) FROM reserve WHERE code = ?", k) == 0,
            Count(kNights, "SELECT count(*) FROM ask_tj WHERE chartno_t = ? AND ymd_t = '20261217'", k) > 0};
  }
};

// Save k opens patient k, types a diagnosis and two orders and saves with the command bar; it is told
// saved when the settlement opens. Half the kills fall while the amounts file's journal stands.
TEST_F(VisitSaveKill, AKilledVisitSaveLeavesItsAmountsKindsAndAuditRowWithTheVisit) {
  frmchart& w = *w_;
  auto open = [&w](int k) {
    w.ChtMask_GotFocus(0);
    w.ChtMask[0]->SetText(QString::number(k));
    w.ChtMask[1]->SetText(kDay);
    w.ChtMask_KeyDown(0, vbKeyReturn);
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  };
  Write_Path p;
  p.name = "chart visit save";
  p.save = [&](Desk_Log& log, int, int k) {
    open(k);
    w.ChtComBo[0]->setCurrentIndex(1);
    w.ChtComBo[1]->setCurrentIndex(4);
    w.ChtSp[ChtGrid::Dis]->SetText(1, 1, "J00");
    Spread& o = *w.ChtSp[ChtGrid::Order];
    int row = 2;
    for (const char* code : {"AA254", "640001"}) {
      o.SetText(row, OrdCol::Code, code);
      o.SetActiveCell(row, OrdCol::Code);
      int key = vbKeyReturn;
      w.ChtSp_KeyDown(ChtGrid::Order, key, 0);
      o.SetText(row, OrdCol::Dos, "1");
      o.SetText(row, OrdCol::Day, "1");
      ++row;
    }
    o.SetText(3, OrdCol::NightTime, "23:10");
    w.Visit_Dirty = true;
    bool settled = false;
    Visit_SaveHooks.frmPrice_Show = [&settled](frmchart& c) {
      settled = true;
      c.Close_Sw = true;
    };
    log.Start(k);
    w.ChtComSpread_ButtonClicked(8, 1, 0);
    if (settled) log.Ok(QString::number(k), k);
    else log.Refused(k);
  };
  p.check = [](const QString&, int, int k) {
    for (int v : Stored(k))
      if (v != 1) return Held::Lost;
    return Held::Whole;
  };
  int apart[kParts] = {};
  p.half = [&] {
    int n = 0;
    for (int k = 1; k <= kPatients; ++k) {
      const std::array<int, kParts> s = Stored(k);
      bool mixed = false;
      for (int i = 1; i < kParts; ++i)
        if (s[size_t(i)] != s[0]) ++apart[i], mixed = true;
      n += mixed;
    }
    return n;
  };
  Kill_Plan plan;
  plan.kills = 20;
  plan.each = 2;
  plan.spread = 2000;
  plan.journal = root_->Local(kAmounts) + "-journal";
  plan.seed = 168;
  ASSERT_LE(plan.kills * plan.each, kPatients);
  bool failed = true;
  const Race_Tally t = Kill_Loop(p, plan, root_->Local("c:\\qel"), &failed);
  std::printf("visit saves under kills: %s; visits apart from their amounts %d, kinds %d, side kind %d, audit row %d, "
              "reservation %d, night mark %d\n",
              qPrintable(t.Text()), apart[1], apart[2], apart[3], apart[4], apart[5], apart[6]);
  EXPECT_FALSE(failed);
  EXPECT_GT(t.kills, plan.kills / 3);
  EXPECT_GT(t.acknowledged, 0);
  EXPECT_TRUE(t.Clean()) << t.Text().toStdString();
}

// The pre-claim review's recalculation with its itemised amounts (save k recalculates patient k's stored
// visit): the re-priced page and the amounts are one write, so after any kill a page priced again has
// its amounts and a page not yet priced has none.
TEST_F(VisitSaveKill, AKilledRecalculationLeavesThePricedPageWithItsAmounts) {
  frmchart& w = *w_;
  for (int k = 1; k <= kPatients; ++k) {
    Clear_Slip();
    Rec_Slip.Key = kDay + QString::number(k) + "^01";
    Rec_Slip.code = QString::number(k);
    Rec_Slip.YMD = kDay;
    Rec_Slip.No = "01";
    Rec_Slip.gb[1] = 1;
    Rec_Slip.gb[2] = 4;
    Rec_Slip.Ln[1].code = "AA254";
    Rec_Slip.Ln[1].nm = "처방";
    Rec_Slip.Ln[1].dos = 1;
    Rec_Slip.Ln[1].day = 1;
    ASSERT_EQ(Save_Data(35, Rec_Slip.Key, kMonthChart, 1), 0);
  }
  Data_CloseAll();
  Write_Path p;
  p.name = "review recalculation";
  p.save = [&](Desk_Log& log, int, int k) {
    Visit_SaveHooks.frmPrice_SaveOnly = [](frmchart&) {};
    Simsa_Visits = {{kDay, QString::number(k)}};
    Simsa_Clspr = true;
    Simsa_PsOpt = false;
    Calc_Mode = 1;
    const qsizetype told = script_->Messages().size();
    log.Start(k);
    Simsa_Recalc(w);
    if (script_->Messages().size() > told) log.Refused(k);
    else log.Ok(QString::number(k), k);
  };
  auto priced = [](int k) {
    return Count(kMonthChart, "SELECT count(*) FROM slip WHERE code = ? AND ymd = '20261217' AND Tot > 0", k) > 0;
  };
  auto amounts = [](int k) {
    return Count(kAmounts, "SELECT count(*) FROM clspr WHERE ChtNo = ? AND wdate = '20261217'", k) > 0;
  };
  p.check = [&](const QString&, int, int k) { return priced(k) && amounts(k) ? Held::Whole : Held::Lost; };
  p.half = [&] {
    int apart = 0;
    for (int k = 1; k <= kPatients; ++k) apart += priced(k) != amounts(k);
    return apart;
  };
  Kill_Plan plan;
  plan.kills = 20;
  plan.each = 2;
  plan.spread = 2000;
  plan.journal = root_->Local(kAmounts) + "-journal";
  plan.seed = 1684;
  bool failed = true;
  const Race_Tally t = Kill_Loop(p, plan, root_->Local("c:\\qel"), &failed);
  std::printf("review recalculations under kills: %s\n", qPrintable(t.Text()));
  EXPECT_FALSE(failed);
  EXPECT_GT(t.kills, plan.kills / 3);
  EXPECT_GT(t.acknowledged, 0);
  EXPECT_TRUE(t.Clean()) << t.Text().toStdString();
}

}  // namespace visit_save_kill
}  // namespace qel::test
