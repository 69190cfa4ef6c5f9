// The rooms' order save, result save and past view over a fixture room database, and the windows'
// commands that run them.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "core/choice_dialogs.h"
#include "core/hook_table.h"
#include "core/text_width.h"
#include "platform/ui/vb_keys.h"
#include "reception/tool_menu.h"
#include "platform/ui/spread.h"
#include "reception/mask_edit.h"
#include "reception/month_calendar.h"
#include "rooms/room_hooks.h"
#include "rooms/room_orders.h"
#include "rooms/rooms_small.h"
#include "tests/rooms/rooms_fixture.h"

namespace qel::test {
namespace {

using rooms_small::kMarked;

// Drives the order save, the result save and the past view on a grid of five items, then the same
// work through the room window's commands. A row is ordered by the back colour kMarked in column 5
// and carries its result in column 9. A save compares the grid with the snapshot spread, which
// holds what is stored for the visit, and writes the differences to lab_list. Snapshot and table
// therefore have to agree before a save, so tests that change the table directly also load or
// empty the snapshot. Helpers that read the table call Data_CloseAll before opening their own
// connection.
struct ItemRow {
  QString no, code, g, h, nm;
};
// Grid row n shows entry n - 1, and row 1 is a group head. B1010 stands in groups A and B under
// the same number, so only the group tells the two rows apart.
const ItemRow kItems[] = {{"0", "", "A", "1", "혈액"},        {"1", "B1010", "A", "0", "CBC"},
                          {"2", "B2570", "A", "0", "혈당"},   {"1", "B1010", "B", "0", "CBC 재검"},
                          {"3", "UA001", "B", "0", "요검사"}};

class RoomOrders : public RoomTest {
 public:
  void SetUp() override {
    RoomTest::SetUp();
    grid_ = std::make_unique<Spread>(20, 12);
    // A snapshot of zero rows means that nothing is stored yet for the visit.
    snap_ = std::make_unique<Spread>(0, kSnapCols);
    for (int i = 0; i < 5; ++i) {
      const ItemRow& it = kItems[i];
      const QString vals[5] = {it.no, it.code, it.g, it.h, it.nm};
      for (int c = 0; c < 5; ++c) grid_->SetText(i + 1, c + 1, vals[c]);
      rooms_small::Set_Back(*grid_, i + 1, 5, vbWhite);
    }
  }
  static QString Db(RoomKind k) { return Room_DbPath(Room_Def(k)); }
  // Every visit made here points to the same grid and snapshot, which is how a second save sees
  // what the first one left.
  RoomVisit VisitOf(RoomKind k) {
    RoomVisit v;
    v.kind = k;
    v.dbPath = Db(k);
    v.chartNo = "1001";
    v.date = "20261217";
    v.name = "홍길동";
    v.grid = grid_.get();
    v.snap = snap_.get();
    return v;
  }
  void Mark(int row, bool on = true) { rooms_small::Set_Back(*grid_, row, 5, on ? kMarked : vbWhite); }
  // key -> column of the stored rows
  QMap<QString, QString> Stored(RoomKind k, const QString& col) {
    // The map makes comparisons independent of row order, and trimming makes a stored blank equal
    // to an empty text.
    QMap<QString, QString> m;
    Data_CloseAll();
    auto db = Database::Open(Db(k), Database::ReadOnly);
    Query q(*db, "select key, " + col + " from lab_list order by key");
    while (q.Next()) m.insert(q.Value(0).toString(), q.Value(1).toString().trimmed());
    return m;
  }
  // Writes straight to the table and leaves the snapshot alone; a test that needs both loads the
  // snapshot afterwards. In tn1, 1 stands for ordered and 0 for not ordered; kulga is the result.
  void Store(RoomKind k, const QString& ymd, const QString& g, const QString& no, const QString& code,
             const QString& kulga, int tn1, const QVariantMap& more = {}) {
    QVariantMap row{{"key", ymd + "^1001^" + g + "^" + no + "^" + code},
                    {"no", no}, {"code", code}, {"g", g}, {"h", 0}, {"nm", code}, {"chtno", "1001"}, {"ymd", ymd},
                    {"kulga", kulga}, {"tn1", tn1}};
    // Inserting into the map replaces an existing value, so the extra columns can also override
    // the defaults above.
    for (auto it = more.begin(); it != more.end(); ++it) row.insert(it.key(), it.value());
    Insert_Row(Db(k), "lab_list", row);
  }

  std::unique_ptr<Spread> grid_, snap_;
};

TEST_F(RoomOrders, NothingMarkedAndNothingStoredTouchesNothing) {
  // Seven digits, nine digits and eight blanks: the length alone doesn't make a date.
  for (const QString& d : {"2026121", "202612171", "        "}) {
    RoomVisit v = VisitOf(RoomKind::Lab);
    v.date = d;
    EXPECT_FALSE(Room_Visit_Ready(v)) << d.toStdString();
  }
  RoomVisit noName = VisitOf(RoomKind::Lab);
  // A name of one blank counts as no name.
  noName.name = " ";
  EXPECT_FALSE(Room_Visit_Ready(noName));
  EXPECT_TRUE(Room_Visit_Ready(VisitOf(RoomKind::Lab)));
  for (RoomKind k : {RoomKind::Lab, RoomKind::Physio, RoomKind::Cast}) {
    // Neither a mark nor a snapshot row exists, so the save has nothing to compare and reports
    // that.
    const RoomSaveResult r = Room_Order_Save(VisitOf(k));
    EXPECT_TRUE(r.nothing);
    EXPECT_FALSE(r.wrote);
    EXPECT_TRUE(Stored(k, "tn1").isEmpty());
  }
}

TEST_F(RoomOrders, MarkedRowsAreStoredAndHandedOverPerRoom) {
  struct Case {
    RoomKind kind;
    QString count, detail, tt2, hand;
  };
  // In physical therapy a blank count, 0 and 0.0 are all stored as 1, while 2.5 stays. The cast
  // room stores count and detail joined in Tt2, and the laboratory hands over bare codes.
  const Case cases[] = {
      {RoomKind::Lab, "", "", "", "LAB^B1010^B2570"},
      {RoomKind::Physio, "0", "핫팩", "1", "Cast^B1010^1^핫팩^B2570^1^핫팩"},
      {RoomKind::Physio, "", "", "1", "Cast^B1010^1^^B2570^1^"},
      {RoomKind::Physio, "0.0", "", "1", "Cast^B1010^1^^B2570^1^"},
      {RoomKind::Physio, "2.5", "", "2.5", "Cast^B1010^2.5^^B2570^2.5^"},
      {RoomKind::Cast, "", "좌측 상완", "1^좌측 상완", "Cast^B1010^1^좌측 상완^B2570^1^좌측 상완"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hand.toStdString());
    Data_CloseAll();
    { auto db = Database::Open(Db(c.kind), Database::ReadWrite); db->Exec("delete from lab_list"); }
    // The rows were just deleted behind the save's back. A snapshot left from the previous case
    // would make the save take them for stored.
    snap_->SetMaxRows(0);
    for (int r : {2, 3}) {
      Mark(r);
      grid_->SetText(r, 6, c.count);
      grid_->SetText(r, 7, c.detail);
      grid_->SetText(r, 10, "3");  // a therapist chosen, but no check box ticked
    }
    const RoomSaveResult r = Room_Order_Save(VisitOf(c.kind));
    EXPECT_TRUE(r.wrote);
    EXPECT_TRUE(r.ordered);
    EXPECT_EQ(r.handText, c.hand);
    const auto tt2 = Stored(c.kind, "Tt2");
    ASSERT_EQ(tt2.size(), 2);
    EXPECT_EQ(tt2.value("20261217^1001^A^1^B1010"), c.tt2);
    EXPECT_EQ(Stored(c.kind, "tn1").value("20261217^1001^A^2^B2570"), "1");
    // Tt4 holds the therapist. The order save leaves it empty although column 10 has a choice.
    if (c.kind == RoomKind::Physio) EXPECT_EQ(Stored(c.kind, "Tt4").value("20261217^1001^A^1^B1010"), "");
    // the snapshot now holds what was stored
    EXPECT_EQ(snap_->MaxRows(), 2);
  }
}

TEST_F(RoomOrders, SavingAgainUnchangedWritesNothingAndASecondChangedSaveWithdrawsTheFirst) {
  for (RoomKind k : {RoomKind::Lab, RoomKind::Physio}) {
    SCOPED_TRACE(int(k));
    Data_CloseAll();
    { auto db = Database::Open(Db(k), Database::ReadWrite); db->Exec("delete from lab_list"); }
    snap_->SetMaxRows(0);
    Mark(2);
    Mark(3);
    Mark(4, false);
    // as the past view shows a stored count
    for (int r : {2, 3}) grid_->SetText(r, 6, k == RoomKind::Physio ? "1" : "");
    ASSERT_TRUE(Room_Order_Save(VisitOf(k)).wrote);
    const RoomSaveResult again = Room_Order_Save(VisitOf(k));
    EXPECT_FALSE(again.wrote);
    // The codes are handed over even when nothing is written. For the laboratory the text then
    // begins with "Lab", where a save that writes begins with "LAB".
    EXPECT_EQ(again.handText, k == RoomKind::Lab ? "Lab^B1010^B2570" : "Cast^B1010^1^^B2570^1^");
    // in the same visit: B2570 no longer marked, group B's CBC marked instead
    Mark(3, false);
    // Row 4 has the number and code of row 2 but belongs to group B. The save must add it as a row
    // of its own, keep group A's and withdraw B2570.
    Mark(4);
    const RoomSaveResult second = Room_Order_Save(VisitOf(k));
    EXPECT_TRUE(second.wrote);
    EXPECT_EQ(Stored(k, "tn1").keys(),
              QStringList({"20261217^1001^A^1^B1010", "20261217^1001^B^1^B1010"}));
  }
}

TEST_F(RoomOrders, AVisitsSaveThatFailsMidwayLeavesTheVisitAsItWas) {
  // the order save and the laboratory's result save: one stored row, then a change that withdraws it
  // and adds two rows, the second of which the file refuses
  for (bool results : {false, true}) {
    SCOPED_TRACE(results ? "results" : "orders");
    Data_CloseAll();
    {
      auto db = Database::Open(Db(RoomKind::Lab), Database::ReadWrite);
      db->Exec("delete from lab_list");
      // Both rounds use the same file, so the trigger of the first would refuse rows in the
      // second.
      db->Exec("drop trigger if exists refuse_ua");
    }
    snap_->SetMaxRows(0);
    for (int r = 1; r <= 5; ++r) {
      Mark(r, false);
      grid_->SetText(r, 9, "");
    }
    // One lambda for both saves lets the same steps and checks run on either.
    auto save = [&] { return results ? Lab_Result_Save(VisitOf(RoomKind::Lab)) : Room_Order_Save(VisitOf(RoomKind::Lab)); };
    if (results) grid_->SetText(2, 9, "5.0");
    else Mark(2);
    ASSERT_TRUE(save().wrote);
    const auto before = Stored(RoomKind::Lab, results ? "kulga" : "tn1");
    ASSERT_EQ(before.size(), 1);
    {
      auto db = Database::Open(Db(RoomKind::Lab), Database::ReadWrite);
      // Only UA001 is refused, so the withdrawal and the insert of B2570 can succeed before the
      // failure. In SQLite, raise(abort) undoes just the failing statement; the earlier changes go
      // back only if the save rolls back its own transaction.
      ASSERT_TRUE(db->Exec("create trigger refuse_ua before insert on lab_list when new.code = 'UA001' "
                           "begin select raise(abort, 'refused'); end"));
    }
    Data_CloseAll();
    if (results) {
      // Emptying the result of row 2 withdraws its stored row, which has no order to keep it; rows
      // 3 and 5 are the two to be added.
      grid_->SetText(2, 9, "");
      grid_->SetText(3, 9, "90");
      grid_->SetText(5, 9, "음성");
    } else {
      Mark(2, false);
      Mark(3);
      Mark(5);
    }
    // A fresh script starts with no messages, so the check below counts those of the failing save
    // alone.
    script_ = std::make_unique<Dialog_Script>();
    const RoomSaveResult r = save();
    EXPECT_TRUE(r.dbFailed);
    EXPECT_FALSE(r.reachedEnd);
    // The table must equal the copy taken before: the withdrawn row is back and B2570 is not
    // there.
    EXPECT_EQ(Stored(RoomKind::Lab, results ? "kulga" : "tn1"), before);
    EXPECT_EQ(script_->Messages(), QStringList{Db(RoomKind::Lab) + " 데이타베이스 확인"});
  }
}

TEST_F(RoomOrders, NothingMarkedWithStoredRowsWithdrawsThemAndHandsOverNoCode) {
  Store(RoomKind::Lab, "20261217", "A", "1", "B1010", "", 1);
  Store(RoomKind::Lab, "20261217", "A", "2", "B2570", "95", 1);
  // The rows went straight into the table, so the snapshot has to be loaded before the save can
  // see that they are to be withdrawn.
  Room_Snapshot_Load(RoomKind::Lab, Db(RoomKind::Lab), "1001", "20261217", *snap_);
  ASSERT_EQ(snap_->MaxRows(), 2);
  const RoomSaveResult r = Room_Order_Save(VisitOf(RoomKind::Lab));
  EXPECT_FALSE(r.ordered);
  EXPECT_EQ(r.handText, "LAB");
  // A withdrawn order without a result loses its row. B2570 has the result 95, so its row stays
  // and only tn1 falls to 0.
  EXPECT_EQ(Stored(RoomKind::Lab, "tn1"), (QMap<QString, QString>{{"20261217^1001^A^2^B2570", "0"}}));
  // the result stays in the snapshot; the withdrawn order does not
  EXPECT_EQ(snap_->MaxRows(), 1);
}

TEST_F(RoomOrders, UaItemsHandOverOneTierCode) {
  Setup_Ary(161) = "UA4";
  Setup_Ary(162) = "UA7";
  Setup_Ary(163) = " ";
  // The number of marked UA items picks the setting: 1 to 4 take 161, 5 to 7 take 162 and 8 to 10
  // take 163. None or more than 10 gives no code, and neither does a blank setting, as for 8 here.
  const std::pair<int, QString> cases[] = {{0, ""},    {1, "UA4"}, {4, "UA4"}, {5, "UA7"},
                                           {7, "UA7"}, {8, ""},    {10, ""},   {11, ""}};
  for (const auto& [n, code] : cases) EXPECT_EQ(Lab_UaTier(n), code) << n;
  Setup_Ary(163) = "UA10";
  EXPECT_EQ(Lab_UaTier(8), "UA10");
  EXPECT_EQ(Lab_UaTier(10), "UA10");
  Mark(2);
  Mark(5);
  // One UA item is in the lowest tier, so UA4 is handed over in place of its own code UA001.
  EXPECT_EQ(Room_Order_Save(VisitOf(RoomKind::Lab)).handText, "LAB^B1010^UA4");
  EXPECT_EQ(Stored(RoomKind::Lab, "code").size(), 2);  // the UA row is stored all the same
}

TEST_F(RoomOrders, ResultSaveGathersDownToTheFirstBlankRowAndClearsDroppedResults) {
  Store(RoomKind::Lab, "20261217", "A", "2", "B2570", "95", 1);
  Room_Snapshot_Load(RoomKind::Lab, Db(RoomKind::Lab), "1001", "20261217", *snap_);
  grid_->SetText(2, 9, "4.5");
  // B2570 has no result any more; below a blank row nothing is gathered
  grid_->SetText(7, 1, "9");
  grid_->SetText(7, 2, "Z9");
  grid_->SetText(7, 9, "1");
  const RoomSaveResult r = Lab_Result_Save(VisitOf(RoomKind::Lab));
  EXPECT_TRUE(r.reachedEnd);
  // B2570 loses its result but keeps its row because it was ordered. B1010 was not ordered, so its
  // new row has tn1 0.
  EXPECT_EQ(Stored(RoomKind::Lab, "kulga"),
            (QMap<QString, QString>{{"20261217^1001^A^1^B1010", "4.5"}, {"20261217^1001^A^2^B2570", ""}}));
  EXPECT_EQ(Stored(RoomKind::Lab, "tn1"),
            (QMap<QString, QString>{{"20261217^1001^A^1^B1010", "0"}, {"20261217^1001^A^2^B2570", "1"}}));
  // with every stored row resulted, finishing again unchanged writes nothing
  grid_->SetText(3, 9, "96");
  EXPECT_TRUE(Lab_Result_Save(VisitOf(RoomKind::Lab)).wrote);
  const RoomSaveResult again = Lab_Result_Save(VisitOf(RoomKind::Lab));
  EXPECT_TRUE(again.reachedEnd);
  // The end is reached without a write: grid and snapshot agree, and an unchanged finish still
  // counts as a completed one.
  EXPECT_FALSE(again.wrote);
}

TEST_F(RoomOrders, PhysioFinishUnchangedStoresEveryTherapist) {
  for (int r : {2, 3}) {
    Mark(r);
    grid_->SetText(r, 6, "1");
  }
  Room_Order_Save(VisitOf(RoomKind::Physio));
  grid_->SetText(2, 10, "2");
  // A therapist of -1 means no choice and is stored as an empty Tt4.
  grid_->SetText(3, 10, "-1");
  Lab_Result_Save(VisitOf(RoomKind::Physio));
  grid_->SetText(2, 10, "4");  // changed on the first row only
  const RoomSaveResult r = Lab_Result_Save(VisitOf(RoomKind::Physio));
  // A changed therapist doesn't count as a change of the rows, so wrote stays false. Tt4 is stored
  // all the same, here going from 2 to 4 on the first row.
  EXPECT_FALSE(r.wrote);
  EXPECT_EQ(Stored(RoomKind::Physio, "Tt4"),
            (QMap<QString, QString>{{"20261217^1001^A^1^B1010", "4"}, {"20261217^1001^A^2^B2570", ""}}));
}

TEST_F(RoomOrders, LabPeriodsBoundTheDates) {
  // Period 0 starts on the first of the previous month, 4 on the first of the current one, 5 two
  // months back and 6 five months back; 1 and 2 go back one and two years to the same day. The
  // January dates check the step over the year: 20080115 with period 0 starts at 20071201.
  const std::tuple<int, QString, QString> cases[] = {
      {0, "20080115", "20071201"}, {0, "20080315", "20080201"}, {1, "20080115", "20070115"}, {2, "20080115", "20060115"},
      {4, "20080115", "20080101"}, {5, "20080115", "20071101"}, {6, "20080115", "20070801"}};
  for (const auto& [p, date, from] : cases) {
    EXPECT_EQ(Lab_PeriodBounds(p, date).first, from) << p;
    EXPECT_EQ(Lab_PeriodBounds(p, date).second, date) << p;
  }
  // Period 3 and an unknown number have no lower bound, which shows as an empty text.
  EXPECT_TRUE(Lab_PeriodBounds(3, "20080115").first.isEmpty());
  EXPECT_TRUE(Lab_PeriodBounds(9, "20080115").first.isEmpty());
}

// Adds the list and the calendar that the past view takes besides the grid and snapshot of the
// order tests.
class RoomPast : public RoomOrders {
 public:
  RoomPastView View(RoomKind k) {
    RoomPastView p;
    p.kind = k;
    p.dbPath = Db(k);
    p.chartNo = "1001";
    p.date = "20261217";
    p.grid = grid_.get();
    p.list = list_.get();
    p.snap = snap_.get();
    p.calendar = &cal_;
    return p;
  }
  std::unique_ptr<Spread> list_ = std::make_unique<Spread>(5, 7);
  MonthCalendar cal_;
};

TEST_F(RoomPast, LabViewLimitsDatesColoursResultsAndMatchesGroupsApart) {
  grid_->SetMaxCols(10);  // as the laboratory window's grid: no column 11 yet
  // Columns 7 and 8 hold the lower and upper bound of the normal range.
  grid_->SetText(2, 7, "70");
  grid_->SetText(2, 8, "110");
  grid_->SetText(3, 8, "200");  // one bound only: no range colour
  Store(RoomKind::Lab, "20261217", "A", "2", "B2570", "150", 1);
  Store(RoomKind::Lab, "20261217", "A", "3", "C3750", "", 0);  // no result and not ordered: not in the snapshot
  Store(RoomKind::Lab, "20261210", "A", "1", "B1010", "1", 1);
  Store(RoomKind::Lab, "20261210", "B", "1", "B1010", "", 1);
  Store(RoomKind::Lab, "20261201", "A", "2", "B2570", "90", 1);
  Store(RoomKind::Lab, "20261101", "A", "2", "B2570", "80", 1);
  // Setting 429 limits how many dates are shown. With 2, the working date and 20261210 remain, so
  // one past column is added after column 10.
  Setup_Ary(429) = "2";
  Room_PastView_Load(View(RoomKind::Lab));
  // the working date counts as one of the two dates
  EXPECT_EQ(grid_->MaxCols(), 11);
  EXPECT_EQ(grid_->GetText(0, 11), "2026-12-10");
  EXPECT_GT(grid_->ColWidth(11), 0);
  EXPECT_EQ(grid_->GetText(1 + 1, 11), "1");
  EXPECT_EQ(grid_->GetText(4, 11), "");  // group B's CBC was only ordered
  // A past order without a result gets one back colour and a row with a result another. Group B's
  // B1010 must not take the result of group A's.
  EXPECT_EQ(rooms_small::Back(*grid_, 4, 11), 0xC0E0FFu);
  EXPECT_EQ(rooms_small::Back(*grid_, 2, 11), 0xC0C0FFu);
  EXPECT_EQ(grid_->GetText(3, 9), "150");
  EXPECT_EQ(rooms_small::Back(*grid_, 3, 5), kMarked);
  EXPECT_EQ(rooms_small::Fore(*grid_, 3, 9), vbWindowText);
  // Of the two rows of the working date, only the ordered one with a result enters the snapshot.
  EXPECT_EQ(snap_->MaxRows(), 1);
  EXPECT_EQ(list_->MaxRows(), 22);
  EXPECT_EQ(list_->GetText(1, 1), "20261217");
  EXPECT_EQ(list_->GetText(3, 3), "1");
  // An order without a result shows this word in the list where a result would stand.
  EXPECT_EQ(list_->GetText(4, 3), "지시");
  // every date: the colours of the range
  Setup_Ary(429) = "";
  grid_->SetText(3, 7, "70");
  Room_PastView_Load(View(RoomKind::Lab));
  // With the setting empty all three earlier dates get a column: 10 + 3 = 13.
  EXPECT_EQ(grid_->MaxCols(), 13);
  EXPECT_EQ(rooms_small::Fore(*grid_, 3, 9), 0xFF0000u);  // 150 within 70 to 200
  EXPECT_EQ(rooms_small::Fore(*grid_, 2, 11), 0x0000C0u);  // 1 below 70
}


TEST_F(RoomPast, CastViewDateColumnsMarksAndTheVisitsSnapshot) {
  // no rows: 22 empty rows, no date column, the caption back at once
  QStringList captions;
  RoomPastView v = View(RoomKind::Cast);
  v.keptCaption = "캐스트";
  // The view may change the window's caption while it loads; the callback records each text so
  // that the last one can be checked against the kept caption.
  v.caption = [&](const QString& t) { captions << t; };
  Room_PastView_Load(v);
  EXPECT_EQ(list_->MaxRows(), 22);
  EXPECT_EQ(grid_->MaxCols(), 10);
  EXPECT_EQ(snap_->MaxRows(), 0);
  // three earlier dates: columns 11 to 13, newest first; the visit's unordered row without a result
  // marks nothing but is in the snapshot
  Store(RoomKind::Cast, "20261217", "A", "2", "B2570", "", 0);
  Store(RoomKind::Cast, "20261210", "A", "1", "B1010", "", 1);
  Store(RoomKind::Cast, "20261201", "A", "1", "B1010", "양호", 1);
  Store(RoomKind::Cast, "20261101", "A", "2", "B2570", "", 1);
  Room_PastView_Load(v);
  EXPECT_EQ(grid_->MaxCols(), 13);
  EXPECT_EQ(grid_->GetText(0, 11), "2026-12-10");
  EXPECT_EQ(grid_->GetText(0, 12), "2026-12-01");
  EXPECT_EQ(grid_->GetText(0, 13), "2026-11-01");
  EXPECT_EQ(grid_->GetText(2, 12), "양호");
  EXPECT_EQ(rooms_small::Back(*grid_, 2, 12), 0xC0C0FFu);
  EXPECT_EQ(rooms_small::Back(*grid_, 2, 11), 0xC0E0FFu);
  // The visit's row is stored with tn1 0, so it takes no mark, yet the snapshot still needs it for
  // the next save to compare with.
  EXPECT_NE(rooms_small::Back(*grid_, 3, 5), kMarked);
  EXPECT_EQ(grid_->GetText(3, 9), "");
  EXPECT_EQ(snap_->MaxRows(), 1);
  EXPECT_EQ(captions.last(), "캐스트");
}

TEST_F(RoomPast, PhysioViewShowsEveryRowOfTheDayAndTheDayTotals) {
  grid_->SetText(1, 2, "B1010");  // the head row takes a code here so the totals walk reaches row 2
  Store(RoomKind::Physio, "20261217", "A", "1", "B1010", "", 0, {{"Tt2", "2"}, {"Tt3", "핫팩"}, {"tt5", "09:00~09:20"}});
  Store(RoomKind::Physio, "20261210", "A", "1", "B1010", "좋음", 1, {{"Tt2", "1"}});
  // Store writes chart number 1001 throughout, so the second patient's row is inserted by hand.
  Insert_Row(Db(RoomKind::Physio), "lab_list",
             {{"key", "20261217^1002^A^1^B1010"}, {"no", "1"}, {"code", "B1010"}, {"g", "A"}, {"chtno", "1002"},
              {"ymd", "20261217"}, {"Tt2", "3"}, {"tn1", 1}});
  Room_PastView_Load(View(RoomKind::Physio));
  EXPECT_EQ(grid_->GetText(2, 6), "2");
  EXPECT_EQ(grid_->GetText(2, 7), "핫팩");
  EXPECT_EQ(grid_->GetText(2, 8), "09:00~09:20");
  EXPECT_NE(rooms_small::Back(*grid_, 2, 5), kMarked);  // stored, not ordered
  EXPECT_EQ(snap_->MaxRows(), 1);  // physical therapy keeps every row of the day
  EXPECT_EQ(snap_->GetText(1, 7), "2");
  // Column 12 is taken by the day totals here, so the past dates begin at column 13.
  EXPECT_EQ(grid_->MaxCols(), 13);
  EXPECT_EQ(grid_->GetText(0, 13), "2026-12-10");
  // A past cell joins four parts with a caret: the count comes first, the result last, and the two
  // between are empty for this row.
  EXPECT_EQ(grid_->GetText(2, 13), "1^^^좋음");
  // The total runs over the patients of the day: 2 for 1001 and 3 for 1002. The row of 20261210 is
  // not added.
  EXPECT_EQ(grid_->GetText(2, 12), "5");
  EXPECT_EQ(list_->GetText(2, 10), "A002");
  EXPECT_EQ(list_->GetText(2, 9), "20261210");
  // With setting 388 on YES the totals column stays empty.
  Setup_Ary(388) = "YES";
  Room_PastView_Load(View(RoomKind::Physio));
  EXPECT_EQ(grid_->GetText(2, 12), "");
}

// Runs the real windows, which load their items from lab_setup and reach the saves through the
// registered hooks.
class RoomCommands : public RoomOrders {
 public:
  void SetUp() override {
    RoomOrders::SetUp();
    Room_Hooks(hooks_);
    for (RoomKind k : {RoomKind::Lab, RoomKind::Cast})
      for (int i = 0; i < 3; ++i) {
        const ItemRow& it = kItems[i];
        Insert_Row(Db(k), "lab_setup", {{"key", it.g + "^" + it.no + "^" + it.code}, {"no", it.no}, {"code", it.code},
                                          {"g", it.g}, {"h", it.h.toInt()}, {"nm", it.nm}});
      }
  }
  void TearDown() override {
    // The window goes before the hooks it may call, and the global hook pointers are emptied so
    // that a later test doesn't find them set.
    w_.reset();
    hooks_.Clear();
    Room_Results_Load = nullptr;
    Room_Result_Save = nullptr;
    RoomWindow_Show = nullptr;
    Room_OrderOnly = false;
    RoomOrders::TearDown();
  }
  FrmRoom& Open(RoomKind kind, const QString& clip) {
    // The clipboard decides how the window opens, so it is filled before the window is made. A
    // Search text stands for a call from the chart; with an empty one the chart number is typed
    // and Enter loads the patient.
    clip_->text = clip;
    w_ = Room_Make(kind);
    w_->Form_Load();
    w_->show();
    QCoreApplication::processEvents();
    if (clip.isEmpty()) {
      w_->LabMask[0]->SetText("1001");
      w_->LabMask_KeyDown(0, vbKeyReturn);
    }
    return *w_;
  }
  // The row of the item code in the window's grid.
  static int RowOf(FrmRoom& w, const QString& code) {
    for (int r = 1; r <= w.LabSpread->MaxRows(); ++r)
      if (Trim(w.LabSpread->GetText(r, 2)) == code) return r;
    return 0;
  }
  HookTable hooks_;
  std::unique_ptr<FrmRoom> w_;
};

TEST_F(RoomCommands, OrderFromTheChartHandsOverWithoutTouchingTheVisit) {
  Visit("1001", "20261217", 1);
  FrmRoom& w = Open(RoomKind::Lab, "Search^1^1001");
  // Without this stop, a result of 0 would mark row 0 instead of an item.
  ASSERT_GT(RowOf(w, "B2570"), 0);
  rooms_small::Set_Back(*w.LabSpread, RowOf(w, "B2570"), 5, kMarked);
  w.SSCommand4_Click();
  EXPECT_TRUE(Room_OrderOnly);
  EXPECT_EQ(clip_->text, "LAB^B2570");
  EXPECT_EQ(Sel_Code, "11");
  EXPECT_FALSE(w.isVisible());
  // The order row is stored, but the visit keeps its empty tt2 and sw1 of 1; Room_OrderOnly tells
  // the caller that only an order was made.
  EXPECT_EQ(Trim(ListValue("202612171001", "tt2").toString()), "");
  EXPECT_EQ(ListValue("202612171001", "sw1").toInt(), 1);
  EXPECT_EQ(Stored(RoomKind::Lab, "tn1").size(), 1);
}

TEST_F(RoomCommands, StandaloneOrderWritesRowsAndStatusAndStaysOpen) {
  Visit("1001", "20261217", 1);
  FrmRoom& w = Open(RoomKind::Lab, "");
  ASSERT_EQ(w.Text1->text(), "홍길동");
  rooms_small::Set_Back(*w.LabSpread, RowOf(w, "B1010"), 5, kMarked);
  w.SSCommand1_Click();
  EXPECT_TRUE(w.isVisible());
  // Opened on its own, the window updates the visit itself: tt2 becomes 1 and sw1 goes from 1 to
  // 3.
  EXPECT_EQ(Trim(ListValue("202612171001", "tt2").toString()), "1");
  EXPECT_EQ(ListValue("202612171001", "sw1").toInt(), 3);
  EXPECT_FALSE(Room_OrderOnly);
  // every mark taken off: the rows are withdrawn and the slot emptied, not left at "ordered"
  rooms_small::Set_Back(*w.LabSpread, RowOf(w, "B1010"), 5, vbWhite);
  w.SSCommand1_Click();
  EXPECT_TRUE(Stored(RoomKind::Lab, "tn1").isEmpty());
  EXPECT_EQ(Trim(ListValue("202612171001", "tt2").toString()), "0");
  // loading the patient again shows nothing stored
  w.LabMask_KeyDown(0, vbKeyReturn);
  EXPECT_EQ(w.TempSpread[0]->MaxRows(), 0);
  EXPECT_TRUE(script_->Messages().isEmpty());
}

TEST_F(RoomCommands, ARefusedClipboardStillClosesButTellsTheUser) {
  FrmRoom& w = Open(RoomKind::Cast, "Search^1^1001");
  rooms_small::Set_Back(*w.LabSpread, RowOf(w, "B1010"), 5, kMarked);
  clip_->refuse = true;
  w.SSCommand1_Click();
  EXPECT_FALSE(w.isVisible());
  ASSERT_EQ(script_->Messages().size(), 1);
  // The message carries the hand-over text that the clipboard refused, so the codes are not lost
  // with the closing window.
  EXPECT_TRUE(script_->Messages()[0].contains("Cast^B1010^1^"));
}

TEST_F(RoomCommands, FinishOfTheCastRoomOnlyMarksTheSlotAndABadDateDoesNothing) {
  Visit("1001", "20261217", 1);
  FrmRoom& w = Open(RoomKind::Cast, "");
  rooms_small::Set_Back(*w.LabSpread, RowOf(w, "B1010"), 5, kMarked);
  w.LabSpread->SetText(RowOf(w, "B1010"), 9, "done");
  // the date box takes 8 characters at most; a 9-character date is the guard's (below)
  w.LabMask[1]->SetText("2026121");
  // With seven digits neither the finish nor the order may touch the visit, so tt1 is still empty
  // after both commands.
  w.SSCommand2_Click();
  w.SSCommand1_Click();
  EXPECT_EQ(Trim(ListValue("202612171001", "tt1").toString()), "");
  w.LabMask[1]->SetText("20261217");
  w.SSCommand2_Click();
  EXPECT_EQ(Trim(ListValue("202612171001", "tt1").toString()), "2");
  // The row is marked and has a result, yet the cast room's finish stores no row; it only sets tt1
  // to 2.
  EXPECT_TRUE(Stored(RoomKind::Cast, "tn1").isEmpty());
}

TEST_F(RoomCommands, LaboratoryFinishStoresResultsAndConfirmKeepsThree) {
  Visit("1001", "20261217", 3, {{"tt2", "1"}});
  FrmRoom& w = Open(RoomKind::Lab, "");
  w.LabSpread->SetText(RowOf(w, "B2570"), 9, "101");
  w.SSCommand2_Click();
  EXPECT_EQ(Stored(RoomKind::Lab, "kulga").value("20261217^1001^A^2^B2570"), "101");
  // The visit's tt2 moves from 1 for ordered to 2 at the finish and 3 at the confirmation, which
  // also sets sw1 to 9.
  EXPECT_EQ(Trim(ListValue("202612171001", "tt2").toString()), "2");
  w.SSCommand11_Click();
  EXPECT_EQ(Trim(ListValue("202612171001", "tt2").toString()), "3");
  EXPECT_EQ(ListValue("202612171001", "sw1").toInt(), 9);
}

}  // namespace
}  // namespace qel::test
