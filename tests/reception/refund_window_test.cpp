// The refund tab worked by clicks: a general visit checked, recalculated and refunded as insured. A
// visit list that refuses the row keeps the chart page as it was too, and the visit is told; once the
// list takes it, the page and the row are rewritten together and the next visit rebilled with them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "core/fee_rates.h"
#include "core/paths.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "core/setting_names.h"
#include "platform/db/database.h"
#include "platform/ui/spread_view.h"
#include "reception/frmperson.h"
#include "reception/misu_banner.h"
#include "reception/person_checks.h"
#include "tests/reception/person_window_fixture.h"
#include "tests/support/grid_mouse.h"
#include "tests/support/typing.h"

namespace qel::test::refund_window {

class RefundWindow : public PersonWindowTest {
 public:
  void SetUp() override {
    PersonWindowTest::SetUp();
    Zx_TablesClear();
    for (int item : {51, 53}) {
      Zx_TabJk(item, 5) = 19900101;
      Zx_Tab1(item, 5) = item == 51 ? 10000 : 7000;
    }
    for (const QString yymm : {"2401", "2402"}) {
      DbError e;
      ASSERT_TRUE(Schema_Create(SchemaFamily::Chart, Chart(yymm), &e)) << e.text.toStdString();
    }
  }
  void TearDown() override {
    Zx_TablesClear();
    PersonWindowTest::TearDown();
  }
  static QString Chart(const QString& yymm) { return Setting_ChartDb() + yymm; }
  static QString List() { return Trim(Setup_Ary(28)) + "2024.mdb"; }
  static void Exec(const QString& path, const QString& sql, const QVariantList& args = {}) {
    auto db = Database::Open(path, Database::ReadWrite);
    ASSERT_TRUE(db && db->Exec(sql, args)) << sql.toStdString();
  }
  static void Visit(const QString& ymd, int gb1, int tn1, int price) {
    Exec(List(), "INSERT INTO list (Key, code, YMD, Nm, gb1, tn1, SPrice, TotPrice) VALUES (?, '1001', ?, '홍길동', ?, ?, ?, ?)",
         {ymd + "1001", ymd, gb1, tn1, price, price});
    Exec(Chart(ymd.mid(2, 4)) + ".mdb",
         "INSERT INTO slip (Key, code, YMD, No, gb1, gb2, gb3, Tot, so1, so2, bu, Cho, YulYek) "
         "VALUES (?, '1001', ?, '01', ?, ?, 0, ?, ?, 0, 0, 0, 1)",
         {ymd + "1001^01", ymd, gb1, tn1, price, price});
  }
  static int Page(const QString& ymd, const QString& col) {
    Data_CloseAll();
    auto db = Database::Open(Chart(ymd.mid(2, 4)) + ".mdb", Database::ReadOnly);
    return db->Scalar("SELECT " + col + " FROM slip WHERE Key = ?", {ymd + "1001^01"}).toInt();
  }
  static int Row(const QString& ymd, const QString& col) {
    Data_CloseAll();
    auto db = Database::Open(List(), Database::ReadOnly);
    return db->Scalar("SELECT " + col + " FROM list WHERE Key = ?", {ymd + "1001"}).toInt();
  }
  // The grid row of a visit date, 0 when it is not shown.
  static int GridRow(frmperson& w, const QString& shown) {
    for (int r = 1; r <= w.PersonSpread[4]->MaxRows(); ++r)
      if (Trim(w.PersonSpread[4]->GetText(r, kPayDate)) == shown) return r;
    return 0;
  }
  // The clerk's road: the visits checked, the class and insurance typed, "계 산" and "환 불" clicked.
  void Refund(frmperson& w, const QStringList& dates = {"2024-01-30"}, bool byKeys = false) {
    Type_Key(Qt::Key_F12);
    ASSERT_EQ(w.SSTab1->currentIndex(), 3);
    SpreadView* view = Grid_View(&w, w.PersonSpread[4]);
    for (const QString& date : dates) {
      const int row = GridRow(w, date);
      ASSERT_GT(row, 0);
      if (Trim(w.PersonSpread[4]->GetText(row, kPayCheck)) != "1") {
        ASSERT_TRUE(Grid_Click(view, row, kPayCheck, Qt::LeftButton));
        if (Trim(w.PersonSpread[4]->GetText(row, kPayCheck)) != "1") {
          Type_Keys("1");
          Type_Key(Qt::Key_Return);
        }
      }
      ASSERT_EQ(Trim(w.PersonSpread[4]->GetText(row, kPayCheck)), "1");
    }
    w.PersonCombo[0]->setCurrentIndex(1);
    Spread& ins = *w.PersonSpread[0];
    ins.SetText(5, kInsDate, "2020-01-01");
    ins.SetText(5, kInsCode, "12345678");
    ins.SetText(5, kInsCard, "7770000");
    QTest::mouseClick(w.Command3, Qt::LeftButton);
    if (!byKeys) {
      QTest::mouseClick(w.Command4, Qt::LeftButton);
      return;
    }
    // Enter in the refund amount goes on to "환 불", and Enter there presses it
    QTest::mouseClick(w.PersonMask[5], Qt::LeftButton);
    Type_Key(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), w.Command4);
    Type_Key(Qt::Key_Return);
  }
};

TEST_F(RefundWindow, APageIsRewrittenOnlyTogetherWithItsListRow) {
  AddPatient("1001", "홍길동", "8001011234567");
  Visit("20240110", 1, 1, 18000);
  Visit("20240130", 0, 1, 20000);
  Visit("20240215", 1, 1, 25000);
  Exec(List(), "CREATE TRIGGER refuse BEFORE UPDATE ON list WHEN old.YMD = '20240130' BEGIN SELECT RAISE(ABORT, 'in use'); END");
  frmperson& w = Open();
  LookUp("1001");
  Refund(w);
  ASSERT_FALSE(script_->Messages().isEmpty());
  EXPECT_TRUE(script_->Messages().last().startsWith("환불하지 못한 진료일이 있습니다: 2024-01-30"))
      << script_->Messages().join("|").toStdString();
  EXPECT_EQ(Page("20240130", "gb1"), 0);
  EXPECT_EQ(Row("20240130", "gb1"), 0);

  // the list takes the row again: page and row together, the next visit rebilled as a return visit
  Exec(List(), "DROP TRIGGER refuse");
  script_ = std::make_unique<Dialog_Script>();
  Refund(w, {"2024-01-30"}, true);
  EXPECT_EQ(script_->Messages().value(script_->Messages().size() - 1), "환불 완료") << script_->Messages().join("|").toStdString();
  EXPECT_EQ(Page("20240130", "gb1"), 1);
  EXPECT_EQ(Row("20240130", "gb1"), 1);
  EXPECT_EQ(Page("20240130", "gb2"), 4);
  EXPECT_EQ(Row("20240130", "tn1"), 4);
  EXPECT_EQ(Page("20240215", "gb2"), 4);
  EXPECT_EQ(Page("20240215", "Tot"), 22000);
  EXPECT_EQ(Row("20240215", "tn1"), 4);
}

// Another desk refunds the visit while this form still shows it as a general visit: the refund here is
// refused naming the date, and nothing is rewritten, rebilled or booked a second time (before, "환불 완료"
// and the received amount booked again on today's row: paid out twice).
TEST_F(RefundWindow, AVisitRefundedAtAnotherDeskIsNotRefundedAgain) {
  AddPatient("1001", "홍길동", "8001011234567");
  Visit("20240110", 1, 1, 18000);
  Visit("20240130", 0, 1, 20000);
  Visit("20240215", 1, 1, 25000);
  frmperson& w = Open();
  LookUp("1001");
  Exec(List(), "UPDATE list SET gb1 = 1, tn1 = 4, BPrice = 7000 WHERE Key = '202401301001'");
  Exec(Chart("2401") + ".mdb", "UPDATE slip SET gb1 = 1, gb2 = 4, bu = 7000 WHERE Key = '202401301001^01'");
  Refund(w);
  ASSERT_FALSE(script_->Messages().isEmpty());
  EXPECT_TRUE(script_->Messages().last().startsWith("이미 환불된 진료일입니다: 2024-01-30"))
      << script_->Messages().join("|").toStdString();
  EXPECT_EQ(Row("20240130", "BPrice"), 7000);
  EXPECT_EQ(Page("20240130", "bu"), 7000);
  EXPECT_EQ(Page("20240215", "gb2"), 1);
  EXPECT_EQ(Page("20240215", "Tot"), 25000);
  EXPECT_EQ(Row("20240305", "HPrice"), 0);
}

// Another desk refunds the second visit in the very moment this desk rewrites the first (a trigger stands
// in for it, past the check made before the writes): the refund here writes nothing at all, names the
// visit refunded elsewhere, and neither a refund nor the next visit's rebilling is recorded (before, the
// first visit stayed rewritten here with no refund booked for it).
TEST_F(RefundWindow, AVisitRefundedElsewhereDuringTheRefundIsLeftAndTold) {
  AddPatient("1001", "홍길동", "8001011234567");
  Visit("20240110", 1, 1, 18000);
  Visit("20240130", 0, 1, 20000);
  Visit("20240131", 0, 4, 9000);
  Visit("20240215", 1, 1, 25000);
  frmperson& w = Open();
  LookUp("1001");
  Exec(List(), "CREATE TRIGGER other AFTER UPDATE ON list WHEN new.YMD = '20240130' BEGIN "
               "UPDATE list SET gb1 = 1, BPrice = 2700 WHERE YMD = '20240131'; END");
  Refund(w, {"2024-01-30", "2024-01-31"});
  ASSERT_FALSE(script_->Messages().isEmpty());
  const QString told = script_->Messages().last();
  EXPECT_TRUE(told.startsWith("이미 환불된 진료일입니다: 2024-01-31")) << told.toStdString();
  EXPECT_TRUE(told.contains("(환불하지 않았습니다.)")) << told.toStdString();
  EXPECT_FALSE(told.contains("이 자리에서 바꾼")) << told.toStdString();
  EXPECT_EQ(Row("20240130", "gb1"), 0);
  EXPECT_EQ(Page("20240130", "gb1"), 0);
  EXPECT_EQ(Page("20240131", "gb1"), 0);
  EXPECT_EQ(Page("20240215", "gb2"), 1);
  EXPECT_EQ(Page("20240215", "Tot"), 25000);
  EXPECT_EQ(Row("20240305", "HPrice"), 0);
}

// A refund stores the patient with the class it was worked out under: the next patient then opens
// without the unsaved-data question, and the refund box no longer shows the amount worked out before
// (before, both stood: a No kept the old patient, a Yes showed his refund beside the next one).
TEST_F(RefundWindow, TheNextPatientOpensWithoutTheRefundBefore) {
  AddPatient("1001", "홍길동", "8001011234567");
  AddPatient("1002", "김철수", "8202021234567");
  Visit("20240110", 1, 1, 18000);
  Visit("20240130", 0, 1, 20000);
  frmperson& w = Open();
  LookUp("1001");
  Refund(w);
  ASSERT_EQ(script_->Messages().value(script_->Messages().size() - 1), "환불 완료") << script_->Messages().join("|").toStdString();
  ASSERT_FALSE(Trim(w.PersonMask[5]->Text()).isEmpty());
  script_ = std::make_unique<Dialog_Script>();
  LookUp("1002");
  EXPECT_EQ(script_->Messages(), QStringList{});
  EXPECT_EQ(Trim(w.PersonText[0]->text()), "김철수");
  EXPECT_EQ(Trim(w.PersonMask[5]->Text()), "");
}

}  // namespace qel::test::refund_window
