// The differential consultation fee: the ratio bands, the month's figures from the claim databases
// under the rule from 2005-11 and the one before it, and the cases that leave the grid alone.
#include <gtest/gtest.h>

#include <QVariantMap>
#include <memory>

#include "tests/fee/print_qstring.h"

#include "core/record_store.h"
#include "core/schema_base.h"
#include "core/settings.h"
#include "fee/diff_consult.h"
#include "fee/fee_window.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "tests/support/db_rows.h"
#include "tests/support/temp_root.h"

namespace qel {
namespace {

TEST(ChadungRatio, Bands) {
  const struct {
    int d;
    double r;
  } cases[] = {
      {0, 1},
      {75, 1},
      {76, 0.9986842},   // 75.9 / 76
      {80, 0.99375},     // the 1,600 consultations over 20 doctor-days
      {100, 0.975},
      {101, 0.9727723},  // 98.25 / 101
      {150, 0.9},
      {151, 0.8973510},  // 135.5 / 151
      {300, 0.7},
      {-10, -5.5},       // (135 - 80) / -10: below 0 falls to the last band
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(Chadung_Ratio(c.d), c.r) << c.d;
}

class Chadung : public ::testing::Test {
 protected:
  void SetUp() override {
    Setup_Ary.Clear();
    root_ = std::make_unique<test::TempRoot>();
    script_ = std::make_unique<Dialog_Script>();
    Setup_Ary(13) = QStringLiteral("04.의원(보호1차진료기관)");
    Setup_Ary(381) = QStringLiteral("20010701");
    Setup_Ary(382) = QStringLiteral("1");
    Setup_Ary(43) = QStringLiteral("C:\\QEL\\DB\\ASKWORK");
  }
  void TearDown() override {
    Data_CloseAll();
    script_.reset();
    root_.reset();
    Setup_Ary.Clear();
  }

  // A claim database with the claim week column the claim run writes.
  QString MakeDb(const QString& month, int16_t type) {
    const QString path = Chadung_DbPath(month, type);
    auto db = Database::Open(path, Database::Create);
    EXPECT_TRUE(db && Schema_CreateTable(*db, 25));
    EXPECT_TRUE(db->Exec(QStringLiteral("ALTER TABLE ask_head ADD COLUMN ju INTEGER DEFAULT 0")));
    return path;
  }
  struct Stmt {
    int bun, he2, he3;
    double i2, i3, cho;
    int ju = 0;
    QString tx2 = QStringLiteral(" ");
    QString naewon = QStringLiteral(" ");
  };
  void Add(const QString& path, const Stmt& s) {
    static int n = 0;
    test::Insert_Row(path, QStringLiteral("ask_head"),
                     {{"Key", QStringLiteral("K%1").arg(++n)}, {"Nae_Bun", s.bun}, {"he2", s.he2}, {"he3", s.he3},
                      {"i2", s.i2}, {"i3", s.i3}, {"Cho", s.cho}, {"ju", s.ju}, {"tx2", s.tx2}, {"NaeWon", s.naewon}});
  }
  Spread& Grid() {
    Spread& g = *win_.SpCha(0);
    if (g.MaxRows() < 8) g.SetMaxRows(8);
    if (g.MaxCols() < 2) g.SetMaxCols(2);
    return g;
  }
  QStringList Rows() {
    QStringList r;
    for (int row = 2; row <= 8; ++row) r << Grid().GetText(row, 2);
    return r;
  }
  void Fill(const QString& text) {
    for (int row = 2; row <= 8; ++row) Grid().SetText(row, 2, text);
  }

  std::unique_ptr<test::TempRoot> root_;
  std::unique_ptr<Dialog_Script> script_;
  FeeModelWindow win_{FeeWin_Claim};
};

// 1,600 consultations over 20 doctor-days: d = 80, r = 0.99375; each statement adds
// cho - 0.00625 x (i2 + i3) to whole won; other kinds and other weeks count nowhere. The 20 doctor-days
// over the 8 days with outpatient visits: 2.5 doctors on an average day.
TEST_F(Chadung, MonthOfEightyPerDoctorDay) {
  const QString ask = MakeDb("202611", 0);
  Add(ask, {1, 600, 400, 1000000, 500000, 1234567, 0, " ", "3,4,5"});            // 1234567 - 9375
  Add(ask, {16, 500, 100, 333333, 0, 100005, 0, " ", "5,6,7,8,9,10"});          // 100005 - 2083.33125 -> 97922
  Add(ask, {2, 999, 0, 900000, 0, 5000000, 0, " ", "11,12"});                   // not an outpatient kind
  Add(ask, {1, 777, 0, 900000, 0, 5000000, 1, " ", "13"});                      // week 1
  Grid().SetText(1, 2, QStringLiteral("20"));
  Fill(QStringLiteral("x"));

  Rip_Chadung(QStringLiteral("202611"), win_, 0, 0);

  EXPECT_EQ(Rows(), QStringList({"x", "20", "1600", "80", "0.99375", "2.5", "1323110"}));
  EXPECT_TRUE(script_->Shown().empty());
}

TEST_F(Chadung, WeekAndBoundaries) {
  const QString ask = MakeDb("202611", 0);
  Add(ask, {1, 1000, 500, 100000, 0, 12345});
  Add(ask, {1, 9, 0, 100000, 0, 50001, 2});
  Grid().SetText(1, 2, QStringLiteral("20"));

  // 1,500 over 20: d = 75 gives r = 1 and A is the sum of cho
  Rip_Chadung(QStringLiteral("202611"), win_, -1, 0);
  EXPECT_EQ(Rows().mid(1), QStringList({"20", "1500", "75", "1", "0", "12340"}));  // no visit days recorded

  // the claim week counts only its own statements
  Grid().SetText(1, 2, QStringLiteral("3"));
  Rip_Chadung(QStringLiteral("202611"), win_, 0, 0, QStringLiteral("2"));
  EXPECT_EQ(Rows().mid(1), QStringList({"3", "9", "3", "1", "0", "50000"}));

  // no doctor-days: d = 0 and r = 1
  Grid().SetText(1, 2, QString());
  Rip_Chadung(QStringLiteral("202611"), win_, 0, 0);
  EXPECT_EQ(Rows().mid(1), QStringList({"0", "1500", "0", "1", "0", "12340"}));
}

// A claim database as the claim program makes it, without the week column: the month's claim is
// counted whole (no stop of the claim run), and a week's claim finds none of its statements.
TEST_F(Chadung, ClaimDatabaseWithoutTheWeekColumn) {
  const QString ask = Chadung_DbPath("202611", 0);
  {
    auto db = Database::Open(ask, Database::Create);
    ASSERT_TRUE(db && Schema_CreateTable(*db, 25));
    ASSERT_FALSE(db->Columns("ask_head").contains("ju", Qt::CaseInsensitive));
  }
  test::Insert_Row(ask, "ask_head", {{"Key", "W1"}, {"Nae_Bun", 1}, {"he2", 1000}, {"he3", 500}, {"i2", 100000},
                                     {"i3", 0}, {"Cho", 12345}});
  Grid().SetText(1, 2, QStringLiteral("20"));
  Rip_Chadung(QStringLiteral("202611"), win_, 0, 0);
  EXPECT_EQ(Rows().mid(1), QStringList({"20", "1500", "75", "1", "0", "12340"}));
  EXPECT_TRUE(script_->Shown().empty());
  Rip_Chadung(QStringLiteral("202611"), win_, 0, 0, QStringLiteral("2"));
  EXPECT_EQ(Rows().mid(1), QStringList({"20", "0", "0", "1", "0", "0"}));
  EXPECT_TRUE(script_->Shown().empty());
}

// tx2 is deducted from the general claim's count; the omitted claim adds its own consultations and
// its statements make the reduction.
TEST_F(Chadung, DeductionAndOmittedClaim) {
  const QString ask = MakeDb("202611", 0);
  const QString dr = MakeDb("202611", 3);
  Add(ask, {1, 2000, 0, 0, 0, 0, 0, QStringLiteral("100")});
  Add(ask, {16, 0, 0, 0, 0, 0, 1, QStringLiteral("50")});  // other week: still deducted
  Add(dr, {1, 150, 0, 10000, 0, 20000});
  Grid().SetText(1, 2, QStringLiteral("20"));

  Rip_Chadung(QStringLiteral("202611"), win_, 0, 3);

  // C = 2000 - 150 + 150 = 2000, d = 100, r = 0.975; A = 20000 - 0.025 x 10000
  EXPECT_EQ(Rows().mid(1), QStringList({"20", "2000", "100", "0.975", "0", "19750"}));
}

TEST_F(Chadung, CasesThatLeaveTheGridAlone) {
  MakeDb("202611", 0);
  Grid().SetText(1, 2, QStringLiteral("20"));
  const QStringList filled(7, QStringLiteral("x"));
  for (const auto& [s13, s381] : {std::pair{"03.병원", "20010701"}, std::pair{"06.요양병원", "20010701"},
                                  std::pair{"04.의원", "20261201"}, std::pair{"04.의원", " "}}) {
    Setup_Ary(13) = QString::fromUtf8(s13);
    Setup_Ary(381) = QString::fromUtf8(s381);
    Fill(QStringLiteral("x"));
    Rip_Chadung(QStringLiteral("202611"), win_, 0, 0);
    EXPECT_EQ(Rows(), filled) << s13 << " " << s381;
  }
  EXPECT_TRUE(script_->Shown().empty());
}

TEST_F(Chadung, MissingDatabaseClearsQuietly) {
  MakeDb("202611", 0);
  Grid().SetText(1, 2, QStringLiteral("20"));
  Fill(QStringLiteral("x"));
  Rip_Chadung(QStringLiteral("202611"), win_, 0, 2);  // no additional-claim database
  EXPECT_EQ(Rows(), QStringList({"x", "", "", "", "", "", ""}));
  Fill(QStringLiteral("x"));
  Rip_Chadung(QStringLiteral("202610"), win_, 0, 0);
  EXPECT_EQ(Rows(), QStringList({"x", "", "", "", "", "", ""}));
  EXPECT_TRUE(script_->Shown().empty());
}

TEST_F(Chadung, FailingReadIsReported) {
  auto db = Database::Open(Chadung_DbPath("202611", 0), Database::Create);
  ASSERT_TRUE(db && db->Exec(QStringLiteral("CREATE TABLE other (a INTEGER)")));
  db.reset();
  Grid().SetText(1, 2, QStringLiteral("20"));
  Rip_Chadung(QStringLiteral("202611"), win_, 0, 0);
  ASSERT_EQ(script_->Messages().size(), 1);
  EXPECT_TRUE(script_->Messages()[0].startsWith(
      QStringLiteral("실행이 중단되었습니다.\n확인후 다시 실행하시기 바랍니다. [Rip_Chadung/C:\\QEL\\DB\\ASKWORK\\ask2611.mdb]")))
      << script_->Messages()[0].toStdString();
  EXPECT_TRUE(script_->Messages()[0].contains(QStringLiteral("오류설명 : ")));
}

// Before 2005-11: working days from the visit days of kind-1 statements, doctors per day from
// setting 382 and the doctor-days over the days of the month.
TEST_F(Chadung, EarlierRule) {
  const QString ask = MakeDb("200502", 0);
  Add(ask, {1, 100, 50, 10000, 0, 30000, 0, " ", "1,2,3"});
  Add(ask, {1, 40, 10, 0, 0, 0, 0, " ", "3,4,40,0"});
  Add(ask, {16, 0, 0, 0, 0, 0, 0, " ", "5,6,7"});  // its days do not count
  Grid().SetText(1, 2, QStringLiteral("40"));

  // one doctor: P = 1, row 2 blank; C = 200 over G = 4 days: d = 50, r = 1
  Rip_Chadung(QStringLiteral("200502"), win_, 0, 0);
  EXPECT_EQ(Rows(), QStringList({"", "4", "200", "50", "1", "1", "30000"}));

  // two doctors: P = 40 / 28 = 1.43; d = Fix(200 / 5.72) = 34
  Setup_Ary(382) = QStringLiteral("2");
  Rip_Chadung(QStringLiteral("200502"), win_, 0, 0);
  EXPECT_EQ(Rows(), QStringList({"28", "4", "200", "34", "1", "1.43", "30000"}));

  // row 2 given: P = 40 / 10 = 4, d = Fix(200 / 16) = 12
  Grid().SetText(2, 2, QStringLiteral("10"));
  Rip_Chadung2(QStringLiteral("200502"), win_, 0, 0);
  EXPECT_EQ(Rows(), QStringList({"10", "4", "200", "12", "1", "4", "30000"}));
}

}  // namespace
}  // namespace qel
