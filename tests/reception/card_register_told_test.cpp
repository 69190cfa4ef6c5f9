// A patient card read at the reception registers the visit; a visit it could not store is told (before,
// the list was read again as if the patient were waiting).
#include <gtest/gtest.h>

#include "reception/card_device.h"
#include "tests/reception/person_window_fixture.h"

namespace qel::test {
namespace {

class CardRegisterTold : public PersonWindowTest {};

TEST_F(CardRegisterTold, AVisitTheCardCouldNotStoreIsTold) {
  AddPatient("1001", "홍길동", "8001011234567");
  frmperson& w = Open();
  ASSERT_TRUE(w.Card && w.Card->cardRead);
  const QString list = Trim(Setup_Ary(28)) + "2024.mdb";
  auto count = [&] {
    Data_CloseAll();
    auto db = Database::Open(list, Database::ReadOnly);
    return db->Scalar("SELECT count(*) FROM list WHERE Key = '202403051001'").toInt();
  };

  // another workstation holds the visit list past the wait: told, naming the file; nothing stored
  {
    auto other = Database::Open(list, Database::ReadWrite);
    ASSERT_TRUE(other && other->Exec("BEGIN IMMEDIATE"));
    w.Card->cardRead("1001");
    other->Exec("ROLLBACK");
  }
  ASSERT_FALSE(script_->Messages().isEmpty());
  EXPECT_TRUE(script_->Messages().last().contains("진료카드 접수를 저장하지 못했습니다")) << script_->Messages().last().toStdString();
  EXPECT_TRUE(script_->Messages().last().contains("LIST2024.mdb", Qt::CaseInsensitive));
  EXPECT_EQ(count(), 0);

  // the list free again: the reading registers the visit and says nothing
  const qsizetype told = script_->Messages().size();
  w.Card->cardRead("1001");
  EXPECT_EQ(script_->Messages().size(), told);
  EXPECT_EQ(count(), 1);
}

}  // namespace
}  // namespace qel::test
