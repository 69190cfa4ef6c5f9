// The card reader's visit registration beside another desk writing the same visit rows: a card read
// changes only what it sets (the time, the waiting mark, the patient's classes), so amounts another
// desk stored while the card was read stay.
#include <gtest/gtest.h>

#include <QFileInfo>

#include "core/record_store.h"
#include "platform/db/database.h"
#include "reception/card_device.h"
#include "tests/reception/visit_fixture.h"
#include "tests/support/write_race.h"

namespace qel::test {
namespace card_list_two_desks {

constexpr int kRows = 30;   // patients, one visit row each
constexpr int kReads = 20;  // card reads of one patient while the other desk settles it

QString Code(int k) { return QStringLiteral("%1").arg(2000 + k); }

class CardDesks : public VisitTest {
 public:
  void SetUp() override {
    VisitTest::SetUp();
    MakePerson();
    MakeList("2024");
    for (int k = 1; k <= kRows; ++k) {
      Clear_Person();
      Rec_Person.code = Code(k);
      Rec_Person.Nm = "환자" + QString::number(k);
      Rec_Person.gb[1] = 1;
      Rec_Person.gb[5] = 2;
      ASSERT_EQ(Save_Data(17, Code(k), "C:\\QEL\\DB\\PERSON.mdb", 1), 0);
      AddVisit("20240305", Code(k), {{"sw1", 9}});
    }
    Data_CloseAll();
    dir_ = root_->Local("c:\\qel");
  }
  // Both desks reached patient k: each marks it and waits for the other's mark.
  void Meet(int desk, int k) {
    QFile mark(dir_ + QStringLiteral("/at%1.%2").arg(desk).arg(k));
    mark.open(QIODevice::WriteOnly);
    mark.close();
    const QString other = dir_ + QStringLiteral("/at%1.%2").arg(3 - desk).arg(k);
    for (int i = 0; i < 200000 && !QFileInfo::exists(other); ++i) usleep(50);
  }
  QString dir_;
};

// Desk 1 reads patient k's card again and again while desk 2 settles the visit (its amount and
// settled mark, one commit): the settlement stands after the reads, and every read registered.
TEST_F(CardDesks, ACardReadNeverPutsBackAnAmountAnotherDeskStored) {
  Write_Path p;
  p.save = [&](Desk_Log& log, int d, int k) {
    log.Start(k);
    Meet(d, k);
    if (d == 1) {
      bool all = true;
      for (int i = 0; i < kReads; ++i) all = WriteCard2List(Code(k)) && all;
      if (all) log.Ok("read" + Code(k), k);
      else log.Refused(k);
      return;
    }
    auto db = Database::Open(ListPath("2024"), Database::ReadWrite);
    if (db && db->Exec("UPDATE list SET TPrice = ?, SPrice = ? WHERE Key = ?",
                       {10000 + k, 3000 + k, "20240305" + Code(k)}))
      log.Ok("paid" + Code(k), k);
    else
      log.Refused(k);
  };
  p.check = [&](const QString&, int d, int k) {
    if (d == 1) return VisitCol("20240305", Code(k), "sw1").toInt() == 1 ? Held::Whole : Held::Lost;
    return VisitCol("20240305", Code(k), "TPrice").toInt() == 10000 + k &&
                   VisitCol("20240305", Code(k), "SPrice").toInt() == 3000 + k
               ? Held::Whole
               : Held::Overwritten;
  };
  p.doubled = [&] { return int(Count(ListPath("2024"), "SELECT COUNT(*) FROM list")) - kRows; };
  bool failed = false;
  const Race_Tally t = Two_Desks(p, kRows, dir_, &failed);
  EXPECT_FALSE(failed);
  EXPECT_TRUE(t.Clean()) << t.Text().toStdString();
  EXPECT_EQ(t.acknowledged, 2 * kRows) << t.Text().toStdString();
  std::printf("card reads beside settlements: %s\n", qPrintable(t.Text()));
}

// A card read of a patient without a row today makes the row; read again, it keeps one row and
// puts the visit back to waiting with the new time, its amounts kept.
TEST_F(CardDesks, ACardReadMakesOrChangesTheDaysRowOnly) {
  Clock_Set(QDateTime(QDate(2024, 3, 6), QTime(9, 0, 0)));
  ASSERT_TRUE(WriteCard2List(Code(1)));
  EXPECT_EQ(VisitCol("20240306", Code(1), "sw1").toInt(), 1);
  EXPECT_EQ(Trim(VisitCol("20240306", Code(1), "Nm").toString()), "환자1");
  {
    auto db = Database::Open(ListPath("2024"), Database::ReadWrite);
    ASSERT_TRUE(db->Exec("UPDATE list SET sw1 = 9, TPrice = 777, gb5 = 0 WHERE Key = ?", {"20240306" + Code(1)}));
  }
  Clock_Set(QDateTime(QDate(2024, 3, 6), QTime(9, 30, 0)));
  ASSERT_TRUE(WriteCard2List(Code(1)));
  EXPECT_EQ(Count(ListPath("2024"), "SELECT COUNT(*) FROM list WHERE YMD = '20240306'"), 1);
  EXPECT_EQ(VisitCol("20240306", Code(1), "sw1").toInt(), 1);
  EXPECT_EQ(VisitCol("20240306", Code(1), "TPrice").toInt(), 777);
  EXPECT_EQ(VisitCol("20240306", Code(1), "gb5").toInt(), 2);
  EXPECT_EQ(VisitCol("20240306", Code(1), "Tme").toString(), "09:30:00");
  EXPECT_FALSE(WriteCard2List("9999"));
}

}  // namespace card_list_two_desks
}  // namespace qel::test
