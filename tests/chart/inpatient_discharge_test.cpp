// The chart's inpatient page: a confirmed discharge turns an inpatient back to the outpatient kind in
// the discharge's own write (a desk killed again and again never leaves them apart, a refused write
// turns nothing back), and a field changed at another desk is told even on a grid without row titles.
#include <gtest/gtest.h>

#include <memory>

#include "chart/chart_inpatient.h"
#include "core/record_store.h"
#include "core/records/person_records.h"
#include "core/schema_base.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "tests/support/db_rows.h"
#include "tests/support/temp_root.h"
#include "tests/support/write_race.h"

namespace qel::test {
namespace inpatient_discharge {

const QString kIpInf = QStringLiteral("c:\\qel\\db\\ipinf");
const QString kPerson = QStringLiteral("c:\\qel\\db\\person");
constexpr int kStays = 80;

QString Code(int k) { return QString::number(100 + k); }

class InpatientDischarge : public ::testing::Test {
 protected:
  void SetUp() override {
    Setup_Ary.Clear();
    Db_IpInf = kIpInf;
    Db_Person = kPerson;
    auto ip = Database::Open(kIpInf + ".mdb", Database::Create);
    auto person = Database::Open(kPerson + ".mdb", Database::Create);
    ASSERT_TRUE(ip && Schema_CreateTable(*ip, 61) && person && Schema_CreateTable(*person, 17));
    ip.reset();
    person.reset();
    for (int k = 1; k <= kStays; ++k) {
      Insert_Row(kPerson + ".mdb", "person", {{"code", Code(k)}, {"Nm", "홍길동"}, {"gb1", 7}});
      Insert_Row(kIpInf + ".mdb", "ipinf",
                 {{"Key", Code(k) + "^00001"}, {"code", Code(k)}, {"No", "00001"}, {"Nm", "홍길동"}, {"Inil", "20080105"},
                  {"tn1", 0}});
    }
    dir_ = root_.Local(QStringLiteral("c:\\qel"));
  }
  void TearDown() override {
    Data_CloseAll();
    Setup_Ary.Clear();
    Db_IpInf.clear();
    Db_Person.clear();
  }
  static int Value(const QString& path, const QString& sql, int k) {
    auto db = Database::Open(path, Database::ReadOnly);
    return db ? db->Scalar(sql, {Code(k)}).toInt() : -1;
  }
  static bool Discharged(int k) { return Value(kIpInf + ".mdb", "SELECT tn1 FROM ipinf WHERE code = ?", k) == 1; }
  static bool TurnedBack(int k) { return Value(kPerson + ".mdb", "SELECT gb1 FROM person WHERE code = ?", k) == 1; }
  // The page of patient k (an insured inpatient, kind 7), its grid laid out as the chart lays it.
  ChartInpatient& Page(int k, bool titles = true) {
    grid_ = std::make_unique<Spread>(30, 5);
    IpInf_Design(*grid_);
    if (!titles)
      for (int r = 1; r <= grid_->MaxRows(); ++r) grid_->SetText(r, 0, QString());
    page_ = std::make_unique<ChartInpatient>();
    page_->grid = grid_.get();
    page_->ChartNo = [k] { return Code(k); };
    page_->VisitDate = [] { return QStringLiteral("20080115"); };
    page_->Name = [] { return QStringLiteral("홍길동"); };
    page_->Gb1 = [] { return 7; };
    page_->Load(Code(k));
    return *page_;
  }

  TempRoot root_;
  Dialog_Script script_;
  QString dir_;
  std::unique_ptr<Spread> grid_;
  std::unique_ptr<ChartInpatient> page_;
};

// Save k discharges stay k on the chart's page; half the kills fall while the patient file's journal
// stands.
TEST_F(InpatientDischarge, AKilledDischargeLeavesTheStayAndThePatientsKindTogether) {
  Write_Path p;
  p.name = "chart inpatient discharge";
  p.save = [&](Desk_Log& log, int, int k) {
    ChartInpatient& page = Page(k);
    log.Start(k);
    grid_->SetText(IpRow::Discharged, 1, "1");
    const qsizetype told = script_.Messages().size();
    page.Change(1, IpRow::Discharged);
    if (script_.Messages().size() > told) log.Refused(k);
    else log.Ok(Code(k), k);
  };
  p.check = [](const QString&, int, int k) { return Discharged(k) && TurnedBack(k) ? Held::Whole : Held::Lost; };
  p.half = [] {
    int apart = 0;
    for (int k = 1; k <= kStays; ++k) apart += Discharged(k) != TurnedBack(k);
    return apart;
  };
  Kill_Plan plan;
  plan.kills = 30;
  plan.each = 2;
  plan.spread = 2000;
  plan.journal = root_.Local(kPerson + ".mdb") + "-journal";
  plan.seed = 1682;
  bool failed = true;
  const Race_Tally t = Kill_Loop(p, plan, dir_, &failed);
  std::printf("chart discharges under kills: %s\n", qPrintable(t.Text()));
  EXPECT_FALSE(failed);
  EXPECT_GT(t.kills, plan.kills / 3);
  EXPECT_GT(t.acknowledged, 0);
  EXPECT_TRUE(t.Clean()) << t.Text().toStdString();
}

// A discharge the inpatient file refuses (another program holds its write) is told and not stored, and
// the patient keeps the inpatient kind.
TEST_F(InpatientDischarge, ARefusedDischargeLeavesThePatientsKind) {
  ChartInpatient& page = Page(1);
  Data_CloseAll();
  auto holder = Database::Open(kIpInf + ".mdb", Database::ReadWrite);
  ASSERT_TRUE(holder && holder->Exec("BEGIN IMMEDIATE"));  // reads go on, writes wait
  grid_->SetText(IpRow::Discharged, 1, "1");
  page.Change(1, IpRow::Discharged);
  holder->Rollback();
  holder.reset();
  Data_CloseAll();
  EXPECT_FALSE(script_.Messages().isEmpty());
  EXPECT_FALSE(Discharged(1));
  EXPECT_FALSE(TurnedBack(1));
}

// Another desk changed the nurse after this page read the stay; this page changes the nurse too. The
// conflict is told and the other desk's nurse stays, with row titles and without.
TEST_F(InpatientDischarge, AFieldChangedElsewhereIsToldOnAGridWithOrWithoutTitles) {
  for (bool titles : {true, false}) {
    SCOPED_TRACE(titles ? "titled" : "untitled");
    ChartInpatient& page = Page(1, titles);
    {
      auto db = Database::Open(kIpInf + ".mdb", Database::ReadWrite);
      ASSERT_TRUE(db && db->Exec("UPDATE ipinf SET Nursenm = ? WHERE code = ?", {titles ? "N1" : "N2", Code(1)}));
    }
    const qsizetype told = script_.Messages().size();
    grid_->SetText(IpRow::Nurse, 1, "mine");
    page.Change(1, IpRow::Nurse);
    const QStringList shown = script_.Messages().mid(told);
    EXPECT_EQ(shown.filter("다른 곳에서 바뀌었습니다").size(), 1) << shown.join('|').toStdString();
    Data_CloseAll();
    auto db = Database::Open(kIpInf + ".mdb", Database::ReadOnly);
    EXPECT_EQ(Trim(db->Scalar("SELECT Nursenm FROM ipinf WHERE code = ?", {Code(1)}).toString()), titles ? "N1" : "N2");
    // the page read the stay again: what it holds is what is stored
    EXPECT_EQ(Trim(grid_->GetText(IpRow::Nurse, 1)), titles ? "N1" : "N2");
  }
}

}  // namespace inpatient_discharge
}  // namespace qel::test
