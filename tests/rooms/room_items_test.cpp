// The item master in the item grid: load order, the store of edited rows in setup mode, and the marks,
// group index, entry highlight and column view of the entry grid.
#include <QWidget>

#include "core/choice_dialogs.h"
#include "core/text_width.h"
#include "platform/ui/spread.h"
#include "platform/ui/vb_color.h"
#include "rooms/room_grid.h"
#include "rooms/room_items.h"
#include "tests/rooms/rooms_fixture.h"

namespace qel::test {
namespace {

class RoomItems : public RoomTest {
 public:
  void SetUp() override {
    RoomTest::SetUp();
    g_.LabSpread = &lab_;
    g_.LabHeadSpread = &head_;
    g_.keyCol = 10;
    g_.setupMode = true;
  }
  // Types text into a cell as the user does and lets the grid's change run.
  RoomItemChange Type(int row, int col, const QString& text) {
    lab_.SetText(row, col, text);
    return Room_Item_Change(g_, CastDb(), col, row, nullptr);
  }
  QStringList Keys() {
    Data_CloseAll();
    QStringList keys;
    auto db = Database::Open(CastDb(), Database::ReadOnly);
    Query q(*db, "select key from lab_setup order by rowid");
    while (q.Next()) keys << Trim(q.Value(0).toString());
    return keys;
  }
  QVariant Column(const QString& key, const QString& col) {
    Data_CloseAll();
    auto db = Database::Open(CastDb(), Database::ReadOnly);
    return db->Scalar("select " + col + " from lab_setup where key = ?", {key});
  }

  Spread lab_{50, 10};
  Spread head_{20, 4};
  RoomItemGrids g_;
};

TEST_F(RoomItems, ARowKeepsItsTableRowWhileGroupNumberAndCodeChange) {
  Room_Items_Load(g_, CastDb());
  EXPECT_EQ(lab_.MaxRows(), 50);
  EXPECT_EQ(Type(1, 1, "1"), RoomItemChange::Stored);
  EXPECT_EQ(Keys(), QStringList{"^1^"});
  Type(1, 3, "G");
  Type(1, 2, "B1010");
  EXPECT_EQ(Keys(), QStringList{"G^1^B1010"});
  EXPECT_EQ(lab_.GetText(1, 10), "G^1^B1010");
  EXPECT_EQ(Trim(lab_.GetText(1, 5)), "일반혈액검사(CBC)");  // setting 111 "YES" (the demo): the Korean name
  // moving the item to another group rewrites the same row
  Type(1, 3, "H");
  EXPECT_EQ(Keys(), QStringList{"H^1^B1010"});
  // a row without item number is not stored
  Type(2, 5, "메모");
  EXPECT_EQ(Keys().size(), 1);
  // emptying the number deletes the item and reloads the grids
  EXPECT_EQ(Type(1, 1, ""), RoomItemChange::Reloaded);
  EXPECT_TRUE(Keys().isEmpty());
  EXPECT_EQ(lab_.GetText(1, 5), "");
  EXPECT_TRUE(script_->Messages().isEmpty());
}

TEST_F(RoomItems, CancelledFeeSearchKeepsTheQuestionMarkAndKoreanNamesFollowSetting111) {
  int searches = 0;
  script_->Modal([&](QWidget* w) {
    ++searches;
    EXPECT_EQ(Sel_Kind, 4);
    EXPECT_STREQ(w->metaObject()->className(), "qel::FrmMediList");
  });
  Type(1, 1, "1");
  Type(1, 2, "?");
  EXPECT_EQ(searches, 1);
  EXPECT_EQ(lab_.GetText(1, 2), "?");
  EXPECT_EQ(lab_.GetText(1, 5), "");
  EXPECT_EQ(Keys(), QStringList{"^1^?"});

  Insert_Row(Db_Medi + ".mdb", "medi", {{"code", "ZZ001"}, {"nmk5", " "}, {"nme5", "English only"}});
  Setup_Ary(111) = "YES";
  Type(1, 2, "B1010");
  EXPECT_EQ(Trim(lab_.GetText(1, 5)), "일반혈액검사(CBC)");
  Type(1, 2, "ZZ001");
  EXPECT_EQ(Trim(lab_.GetText(1, 5)), "English only");
  EXPECT_EQ(Trim(Column("^1^ZZ001", "nm").toString()), "English only");
}

TEST_F(RoomItems, AFailedStoreKeepsTheOldKeySoTheNextChangeRewritesTheSameRow) {
  Type(1, 1, "1");
  Type(1, 3, "A");
  ASSERT_EQ(Keys(), QStringList{"A^1^"});
  const int wait = Db_BusyTimeoutMs;
  Db_BusyTimeoutMs = 20;
  {
    // another workstation holds the room database
    auto other = Database::Open(CastDb(), Database::ReadWrite);
    ASSERT_TRUE(other->Begin());
    EXPECT_EQ(Type(1, 2, "B1010"), RoomItemChange::Failed);
    other->Rollback();
  }
  Db_BusyTimeoutMs = wait;
  EXPECT_EQ(script_->Messages(), QStringList{CastDb() + " 데이타베이스 확인"});
  EXPECT_EQ(lab_.GetText(1, 10), "A^1^");
  Type(1, 7, "x");
  EXPECT_EQ(Keys(), QStringList{"A^1^B1010"});
}

TEST_F(RoomItems, LoadShowsEachGroupHeadFirstThenItsItemsByNumber) {
  for (const auto& [key, no, g, h, nm] : std::vector<std::tuple<QString, QString, QString, int, QString>>{
           {"B^2^X", "2", "B", 0, "b2"}, {"A^1^X", "1", "A", 0, "a1"}, {"B^1^Y", "1", "B", 0, "b1"},
           {"B^0^", "0", "B", 1, "B head"}, {"A^0^", "0", "A", 1, "A head"}})
    Insert_Row(CastDb(), "lab_setup", {{"key", key}, {"no", no}, {"g", g}, {"h", h}, {"nm", nm}});
  Room_Items_Load(g_, CastDb());
  QStringList names;
  for (int r = 1; r <= 5; ++r) names << Trim(lab_.GetText(r, 5));
  EXPECT_EQ(names, QStringList({"A head", "a1", "B head", "b1", "b2"}));
  EXPECT_EQ(lab_.MaxRows(), 55);
  EXPECT_EQ(head_.MaxRows(), 22);  // 20 empty rows follow the two heads
  EXPECT_EQ(Trim(head_.GetText(2, 4)), "B head");
  EXPECT_EQ(lab_.Format(1, 5).foreColor, VbColor(0xC00000));
  EXPECT_TRUE(lab_.Format(1, 5).bold);
  EXPECT_EQ(lab_.GetText(3, 10), "B^0^");
}

TEST_F(RoomItems, HeadClickMarksItsGroupAndTheIndexFindsTheHead) {
  // A head, a1, a2, B head, b1, then a stray item of group A below group B
  const QStringList rows[] = {{"0", "", "A", "1", "A head"}, {"1", "", "A", "0", "a1"}, {"2", "", "A", "0", "a2"},
                              {"0", "", "B", "1", "B head"}, {"1", "", "B", "0", "b1"}, {"3", "", "A", "0", "a3"}};
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 5; ++c) lab_.SetText(r + 1, c + 1, rows[r][c]);
  const VbColor marked = 0x0080FF;
  const auto backs = [&] {
    QList<bool> on;
    for (int r = 1; r <= 6; ++r) on << (lab_.Format(r, 5).backColor == marked);
    return on;
  };
  EXPECT_TRUE(Room_Mark_Click(lab_, 5, 6));  // a3 marked on its own
  EXPECT_TRUE(Room_Mark_Click(lab_, 5, 2));  // a1 too
  EXPECT_TRUE(Room_Mark_Click(lab_, 5, 1));  // the head marks its group down to the next group
  EXPECT_EQ(backs(), QList<bool>({true, true, true, false, false, true}));
  EXPECT_TRUE(Room_Mark_Click(lab_, 5, 1));  // and unmarks all of them, a1 too
  EXPECT_EQ(backs(), QList<bool>({false, false, false, false, false, true}));
  EXPECT_FALSE(Room_Mark_Click(lab_, 4, 2));
  EXPECT_FALSE(Room_Mark_Click(lab_, 5, 0));
  EXPECT_FALSE(Room_Mark_Click(lab_, 5, 7));  // empty name

  head_.SetText(1, 1, "0");
  head_.SetText(1, 3, "B");
  EXPECT_EQ(Room_HeadIndex_Find(lab_, head_, 1), 4);
  EXPECT_EQ(lab_.ActiveRow(), 4);
  EXPECT_EQ(Room_HeadIndex_Find(lab_, head_, 2), 0);
}

TEST_F(RoomItems, EntryHighlightAndColumnView) {
  lab_.SetText(1, 4, "1");
  lab_.SetText(2, 4, "0");
  Room_Entry_Leave(lab_, 0, 9, 1);
  EXPECT_EQ(lab_.Format(1, 5).foreColor, VbColor(0x0000C0));
  Room_Entry_Leave(lab_, 1, 9, 2);
  EXPECT_EQ(lab_.Format(1, 5).foreColor, VbColor(0xFF0000));
  EXPECT_EQ(lab_.Format(2, 5).foreColor, VbColor(0x0000C0));
  Room_Entry_Leave(lab_, 2, 5, 3);
  EXPECT_EQ(lab_.Format(2, 5).foreColor, vbWindowText);
  EXPECT_NE(lab_.Format(3, 5).foreColor, VbColor(0x0000C0));

  Room_ColumnView(lab_, 7, 0);
  EXPECT_EQ(Room_LabView_Bits(lab_), 2);
  Room_ColumnView(lab_, 6, 1);  // a data row does nothing
  Room_ColumnView(lab_, 6, 0);
  Room_ColumnView(lab_, 8, 0);
  EXPECT_EQ(Room_LabView_Bits(lab_), 7);
  Room_ColumnView(lab_, 5, 0);
  EXPECT_EQ(Room_LabView_Bits(lab_), 0);
}


TEST_F(RoomItems, TherapistOnAHeadRowIsPassedToItsGroup) {
  Spread physio(50, 12);
  RoomItemGrids g;
  g.LabSpread = &physio;
  g.LabHeadSpread = &head_;
  g.keyCol = 11;
  g.setupMode = true;
  const QString db = Trim(Setup_Ary(74)) + ".mdb";
  Room_TherapistList = "김\t이\t";
  Room_TherapistCombo = true;
  Room_Items_Load(g, db);
  EXPECT_FALSE(Room_TherapistCombo);
  ASSERT_EQ(Trim(physio.GetText(1, 5)), "열치료");
  ASSERT_EQ(physio.GetText(2, 11), "A^1^MM010");
  EXPECT_EQ(physio.GetText(2, 10), "");  // Tt1 one space: the empty first entry
  // in order mode the choice only fills the cells
  g.setupMode = false;
  physio.SetText(1, 10, "김");
  Room_Therapist_Change(g, db, 1, nullptr);
  EXPECT_EQ(physio.GetText(1, 10), "");
  EXPECT_EQ(physio.GetText(2, 10), "김");
  Data_CloseAll();
  EXPECT_EQ(Trim(Database::Open(db, Database::ReadOnly)->Scalar("select Tt1 from lab_setup where key = 'A^1^MM010'").toString()), "");
  // in setup mode every item of the group is stored with the therapist's index
  g.setupMode = true;
  physio.SetText(1, 10, "이");
  Room_Therapist_Change(g, db, 1, nullptr);
  EXPECT_EQ(physio.GetText(2, 10), "이");
  Data_CloseAll();
  EXPECT_EQ(Trim(Database::Open(db, Database::ReadOnly)->Scalar("select Tt1 from lab_setup where key = 'A^1^MM010'").toString()), "2");
  Room_TherapistCombo = true;
  Room_Items_Load(g, db);
  EXPECT_EQ(physio.GetText(2, 10), "이");
  Room_TherapistList.clear();
}

}  // namespace
}  // namespace qel::test
