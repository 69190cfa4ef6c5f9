// Write paths of the desk not tried elsewhere, under kill -9 and two desks through the shared harness:
// the settled visit's list row and the patient's share on its chart page are one write; two desks
// settling visits of one day never share a day number.
#include <memory>

#include "desk/settlement/list_write.h"
#include "tests/desk/settle_fixture.h"
#include "tests/support/write_race.h"

namespace qel::test {
namespace desk_write_paths {

const QString kChart = QStringLiteral("C:\\QEL\\DB\\CH2612.mdb");
constexpr int kVisits = 120;  // visits of the day with their first page, settled one a save
constexpr int kPageShare = 7500;

QString Code(int desk, int k) { return QString::number(desk * 1000 + k); }
int Received(int k) { return 1000 + k; }

class DeskWritePaths : public SettleTest {
 public:
  void SetUp() override {
    SettleTest::SetUp();
    DbError e;
    ASSERT_TRUE(Schema_Create(SchemaFamily::Chart, "C:\\QEL\\DB\\CH2612", &e)) << e.text.toStdString();
    auto db = Database::Open(kChart, Database::ReadWrite);
    ASSERT_TRUE(db && db->Begin());
    for (int desk = 1; desk <= 2; ++desk)
      for (int k = 1; k <= kVisits; ++k)
        ASSERT_TRUE(db->Exec("INSERT INTO slip (Key, code, ymd, bu) VALUES (?, ?, '20261217', ?)",
                             {"20261217" + Code(desk, k) + "^01", Code(desk, k), kPageShare}));
    ASSERT_TRUE(db->Commit());
    amounts_ = std::make_unique<Spread>(500, 2);
    spms_ = std::make_unique<Spread>(3, 5);
    amounts_->SetText(1, 2, "25000");
    amounts_->SetText(2, 2, "17500");
    amounts_->SetText(3, 2, QString::number(kPageShare));
    amounts_->SetText(4, 2, "0");
    Totals(25000, 17500, kPageShare, 0);
    Hira_UnderSelf = true;  // the share received below the page's: the page is corrected
  }

  // Save k of a desk: settles visit Code(desk, k), received less than the page's share.
  Write_Path Path() {
    Write_Path p;
    p.save = [this](Desk_Log& log, int desk, int k) {
      Dialog_Script quiet;
      ListWriteInput in;
      in.Chart = &chart_;
      in.Amounts = amounts_.get();
      in.Spms = spms_.get();
      in.Received = float(Received(k));
      chart_.ChartNo = Code(desk, k);
      int16_t dayNo = 0;
      log.Start(k);
      if (List_Write(in, "20261217", Code(desk, k), &dayNo) == 0)
        log.Ok(QString::number(dayNo), k);
      else
        log.Refused(k);
    };
    p.check = [](const QString& dayNo, int desk, int k) {
      if (!Row("20261217", Code(desk, k))) return Held::Lost;
      if (Rec_List.SPrice != Received(k) || QString::number(Rec_List.tn[3]) != dayNo) return Held::Overwritten;
      return Page_Share(desk, k) == Received(k) ? Held::Whole : Held::Overwritten;
    };
    // a page corrected without its list row, or a row without its page's correction
    p.half = [] {
      int half = 0;
      for (int desk = 1; desk <= 2; ++desk)
        for (int k = 1; k <= kVisits; ++k) half += Row("20261217", Code(desk, k)) != (Page_Share(desk, k) != kPageShare);
      return half;
    };
    p.doubled = [] {
      return Count(List2026(), "SELECT count(*) FROM (SELECT tn3 FROM list WHERE YMD = '20261217' AND tn3 > 0 "
                               "GROUP BY tn3 HAVING count(*) > 1)")
          .toInt();
    };
    return p;
  }
  static int Page_Share(int desk, int k) {
    auto db = Database::Open(kChart, Database::ReadOnly);
    return db ? db->Scalar("SELECT bu FROM slip WHERE Key = ?", {"20261217" + Code(desk, k) + "^01"}).toInt() : -1;
  }

  std::unique_ptr<Spread> amounts_, spms_;
};

// Kills while the list row is written (its journal) or anywhere in a save, a second desk settling beside.
TEST_F(DeskWritePaths, SettledRowAndItsPageTogetherUnderKills) {
  Kill_Plan plan;
  plan.kills = 40;
  plan.each = 3;
  plan.steady = 40;
  plan.journal = root_->Local(List2026()) + "-journal";
  plan.seed = 168;
  bool failed = true;
  const Race_Tally t = Kill_Loop(Path(), plan, root_->Local("C:\\QEL"), &failed);
  std::printf("settlements under kills: %s\n", qPrintable(t.Text()));
  EXPECT_FALSE(failed);
  EXPECT_GT(t.kills, plan.kills / 3) << "the kills fell inside the saves";
  EXPECT_GE(t.acknowledged, plan.steady);
  EXPECT_TRUE(t.Clean()) << t.Text().toStdString();
  EXPECT_EQ(Integrity(List2026()), "ok");
  EXPECT_EQ(Integrity(kChart), "ok");
}

TEST_F(DeskWritePaths, TwoDesksSettlingOneDayShareNoDayNumber) {
  bool failed = true;
  const Race_Tally t = Two_Desks(Path(), 30, root_->Local("C:\\QEL"), &failed);
  std::printf("settlements of two desks: %s\n", qPrintable(t.Text()));
  EXPECT_FALSE(failed);
  EXPECT_EQ(t.acknowledged, 60);
  EXPECT_TRUE(t.Clean()) << t.Text().toStdString();
}

}  // namespace desk_write_paths
}  // namespace qel::test
