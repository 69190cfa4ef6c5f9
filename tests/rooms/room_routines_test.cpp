// Routines of a room: composing from the item grid, storing packed, showing, marking, deleting.
#include <gtest/gtest.h>

#include "core/schema_steps.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "rooms/room_routines.h"
#include "rooms/rooms_small.h"
#include "tests/support/temp_root.h"

namespace qel::test {
namespace {

class RoomRoutines : public ::testing::Test {
 public:
  void SetUp() override {
    root_ = std::make_unique<TempRoot>();
    script_ = std::make_unique<Dialog_Script>();
    DbError e;
    ASSERT_TRUE(Schema_Create(SchemaFamily::Room, QStringLiteral("c:\\qel\\db\\physio"), &e)) << e.text.toStdString();
    // the item grid: a head of group A with two items, a lone item of group B
    const char* rows[][5] = {{"1", "H1", "A", "1", "혈액검사"},
                             {"2", "C1", "A", "0", "CBC"},
                             {"3", "C2", "A", "0", "ESR"},
                             {"4", "X1", "B", "0", "소변"}};
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 5; ++c) items_.SetText(r + 1, c + 1, QString::fromUtf8(rows[r][c]));
  }
  void TearDown() override {
    script_.reset();
    root_.reset();
  }
  RoomRoutineGrids G() { return {list_, routine_, items_}; }
  QStringList Codes() {
    QStringList out;
    for (int r = 1; r <= routine_.MaxRows(); ++r)
      if (!routine_.GetText(r, 1).isEmpty()) out << routine_.GetText(r, 1) + "/" + routine_.GetText(r, 4);
    return out;
  }
  void Name(int row, const QString& code, const QString& group, const QString& name) {
    list_.SetText(row, 1, code);
    list_.SetText(row, 2, group);
    list_.SetText(row, 3, name);
    list_.SetActiveCell(row, 1);
  }
  const QString db_ = QStringLiteral("c:\\qel\\db\\physio.mdb");
  std::unique_ptr<TempRoot> root_;
  std::unique_ptr<Dialog_Script> script_;
  Spread list_{80, 4}, routine_{80, 4}, items_{50, 10};
};

TEST_F(RoomRoutines, ComposeKeepsOneCopyAndAHeadBringsItsGroup) {
  EXPECT_TRUE(Room_Routine_Compose(G(), 3));
  EXPECT_FALSE(Room_Routine_Compose(G(), 3));  // there already
  EXPECT_TRUE(Room_Routine_Compose(G(), 1));   // the head and CBC; ESR is there
  EXPECT_EQ(Codes(), (QStringList{"C2/ESR", "H1/혈액검사", "C1/CBC"}));
  EXPECT_FALSE(Room_Routine_Compose(G(), 9));  // no name
  // all 80 rows full: nothing more comes in
  Spread full(80, 4);
  for (int r = 1; r <= 80; ++r) full.SetText(r, 1, QStringLiteral("Z%1").arg(r));
  RoomRoutineGrids g{list_, full, items_};
  EXPECT_FALSE(Room_Routine_Compose(g, 4));
  EXPECT_EQ(full.GetText(80, 1), "Z80");
}

TEST_F(RoomRoutines, SavedPackedShownAgainAndMarked) {
  Room_Routines_Load(G(), db_);
  Name(1, "R1", "G", "기본검사");
  routine_.SetText(2, 1, "C1"), routine_.SetText(2, 2, "A"), routine_.SetText(2, 3, "0");
  routine_.SetText(5, 1, "X1"), routine_.SetText(5, 2, "B"), routine_.SetText(5, 3, "0");
  routine_.SetText(7, 1, "GONE"), routine_.SetText(7, 2, "A"), routine_.SetText(7, 3, "0");
  ASSERT_TRUE(Room_Routine_Save(G(), db_));
  EXPECT_EQ(list_.GetText(1, 4), "R1^G");
  auto db = Database::Open(db_, Database::ReadOnly);
  EXPECT_EQ(db->Scalar("select code1 || code2 || code3 || '|' || code4 || '|' || h80 from lab_routine").toString(),
            "C1X1GONE| |0");
  db.reset();
  Room_Routines_Load(G(), db_);
  EXPECT_EQ(list_.GetText(1, 1), "R1");
  EXPECT_EQ(list_.MaxRows(), 81);
  EXPECT_EQ(Codes(), (QStringList{"C1/CBC", "X1/소변", "GONE/"}));  // no gaps; an unknown code has no name
  // a changed group stores a second routine; the first stays
  list_.SetText(1, 2, "H");
  ASSERT_TRUE(Room_Routine_Save(G(), db_));
  db = Database::Open(db_, Database::ReadOnly);
  EXPECT_EQ(db->Scalar("select count(*) from lab_routine").toInt(), 2);
  db.reset();
  // marking: only items the grid holds, stopping at an empty routine row
  routine_.SetText(2, 1, QString());
  Room_RoutineItems_Change(routine_, 1, 2);
  EXPECT_TRUE(routine_.GetText(2, 2).isEmpty());
  Room_Routine_Mark(G());
  EXPECT_EQ(rooms_small::Back(items_, 2, 5), rooms_small::kMarked);
  EXPECT_NE(rooms_small::Back(items_, 4, 5), rooms_small::kMarked);  // X1 lies below the empty row
  // an empty code or group: nothing stored
  Name(3, "", "G", "x");
  EXPECT_FALSE(Room_Routine_Save(G(), db_));
  EXPECT_TRUE(script_->Messages().isEmpty());
}

TEST_F(RoomRoutines, DeleteAsksAndReloads) {
  Room_Routines_Load(G(), db_);
  Name(1, "R1", "G", "기본검사");
  routine_.SetText(1, 1, "X1"), routine_.SetText(1, 2, "B"), routine_.SetText(1, 3, "0");
  ASSERT_TRUE(Room_Routine_Save(G(), db_));
  script_->Answer(vbNo);
  EXPECT_FALSE(Room_Routine_Delete(G(), db_));
  script_->Answer(vbYes);
  EXPECT_TRUE(Room_Routine_Delete(G(), db_));
  EXPECT_EQ(script_->Messages().value(0), QStringLiteral("기본검사의 Lab_Routine을 지웁니다."));
  EXPECT_TRUE(list_.GetText(1, 1).isEmpty());
  EXPECT_TRUE(Codes().isEmpty());
}

TEST_F(RoomRoutines, AFailedSaveIsReported) {
  Name(1, "R1", "G", "기본검사");
  EXPECT_FALSE(Room_Routine_Save(G(), QStringLiteral("c:\\qel\\db\\nowhere\\x.mdb")));
  ASSERT_EQ(script_->Messages().size(), 1);
  EXPECT_TRUE(list_.GetText(1, 4).isEmpty());
}

}  // namespace
}  // namespace qel::test
