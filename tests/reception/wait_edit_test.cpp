// Editing the reception's lists: payment confirmation (with the medical-aid co-payment and a store
// that fails), moves and drops that write the visit's room and time, the room filter, the refresh
// timer and the grid events.
#include <QFile>

#include "core/choice_dialogs.h"
#include "core/schema_steps.h"
#include "platform/win/path_local.h"
#include "reception/card_nhic_handover.h"
#include "reception/wait_edit.h"
#include "tests/reception/wait_fixture.h"

namespace qel::test {
namespace {

// Adds to the shared fixture what the editing tests measure: a log database, a counter of
// visit-row updates, a record of Change signals from the payment grid, and hooks that stay empty
// until a test fills them.
class WaitEdit : public WaitFixture {
 protected:
  void SetUp() override {
    WaitFixture::SetUp();
    Setup_Ary(584) = "1";
    // The name is given without an extension; Audit() opens the same path with ".mdb" added.
    ASSERT_TRUE(Create_ListLog("c:\\qel\\db\\ListLog2024"));
    // The signal passes the column first, then the row, while GetText takes row before column. The
    // active row is recorded too, so a test can show which row was selected when the signal came.
    QObject::connect(&pay_, &Spread::Change, [this](int col, int row) {
      changes << QStringLiteral("%1,%2,active %3").arg(col).arg(row).arg(pay_.ActiveRow());
    });
    // every write of a visit row is counted, so a confirmation's second write would show
    auto db = Database::Open(ListDb(), Database::ReadWrite);
    // The trigger fires per updated row, even when the new values equal the old ones, so a
    // redundant store is counted as well. Inserts made by Visit are not counted.
    ASSERT_TRUE(db && db->Exec("create table row_writes (code text)") &&
                db->Exec("create trigger row_written after update on list begin "
                         "insert into row_writes values (new.code); end"));
    // Comes last so that both grids are filled before a test looks up rows with WaitRow or PayRow.
    WaitList_Refresh(w);
  }
  // The service callbacks capture locals of the test body by reference, and Drop_Row is global.
  // Both are reset here so that the next test neither calls a dead lambda nor inherits a drop.
  void TearDown() override {
    MedAid_Services = {};
    Drop_Row = 0;
    WaitFixture::TearDown();
  }
  // The column name is joined into the statement because a placeholder cannot stand for an
  // identifier, so pass fixed names here and leave values to the two bound parameters.
  QVariant Visit_Value(const QString& code, const QString& column, const QString& day = kDay) {
    return Stored(ListDb(), "select \"" + column + "\" from list where code = ? and ymd = ?", {code, day});
  }
  // Gives one string per audit row, "chart,day,job,iu", in the order of writing. A database that
  // does not open yields a marker text instead of an empty list, so a check for "nothing audited"
  // cannot pass by mistake.
  QStringList Audit() {
    QStringList out;
    auto db = Database::Open("c:\\qel\\db\\ListLog2024.mdb", Database::ReadOnly);
    if (!db) return {"no audit database"};
    Query q(*db, "select ChartNo, Ymd, job, iu from ListLog order by rowid");
    while (q.Next())
      out << QStringList{q.Value(0).toString().trimmed(), q.Value(1).toString().trimmed(), q.Value(2).toString(),
                         q.Value(3).toString()}
                 .join(",");
    return out;
  }
  // A running total since SetUp, not since the last click, so expected values grow through a test.
  int RowWrites(const QString& code) {
    return Stored(ListDb(), "select count(*) from row_writes where code = ?", {code}).toInt();
  }
  // Entries read "column,row,active n", one per Change signal of the payment grid.
  QStringList changes;
  WaitGridHooks hooks;
};

TEST_F(WaitEdit, ConfirmingAPaymentTogglesTheFlagAndAudits) {
  const int row = PayRow("1005");
  // The number after the window selects the grid: 5 is the waiting list, 6 the payment list. The
  // click functions take column before row, the reverse of GetText.
  WaitGrids_Click(w, 6, PayCol::Mark, row, hooks);
  EXPECT_EQ(pay_.GetText(row, PayCol::Sw2), "1");
  EXPECT_EQ(pay_.GetText(row, PayCol::Mark), Picture_Check);
  EXPECT_EQ(pay_.Format(row, 1).backColor, PayColor_Marked);
  // the confirmation stores the flag with its audit row in one write of the row; the window's
  // change handler, which would write the flag a second time, is not raised
  EXPECT_EQ(Visit_Value("1005", "sw2").toInt(), 1);
  EXPECT_EQ(RowWrites("1005"), 1);
  EXPECT_TRUE(changes.isEmpty());
  EXPECT_EQ(Audit(), QStringList{"1005,20240305,C,I"});
  EXPECT_TRUE(timer_.isActive());

  // The second click on the same cell takes the confirmation back, and that is audited too, which
  // makes two audit rows.
  WaitGrids_Click(w, 6, PayCol::Mark, row, hooks);
  EXPECT_EQ(pay_.GetText(row, PayCol::Sw2), "0");
  EXPECT_EQ(pay_.GetText(row, PayCol::Mark), Picture_UnCheck);
  EXPECT_EQ(Visit_Value("1005", "sw2").toInt(), 0);
  EXPECT_EQ(Audit().size(), 2);

  // another column only marks the row; before 2007-07-01 column 2 only marks too
  WaitGrids_Click(w, 6, PayCol::Amount, row, hooks);
  w.receptionDate = "20070630";
  WaitGrids_Click(w, 6, PayCol::Mark, row, hooks);
  EXPECT_EQ(pay_.GetText(row, PayCol::Sw2), "0");
  // Still the two writes of the two toggles: neither the click on the amount nor the one under the
  // 2007 date stored anything.
  EXPECT_EQ(RowWrites("1005"), 2);
  EXPECT_EQ(Audit().size(), 2);
}

// For this visit the flag follows the number of approvals found and does not toggle with the
// click. The stubs read approvals and item34 by reference, so changing those variables changes
// what the next click sees.
TEST_F(WaitEdit, MedicalAidVisitTakesTheCoPaymentOfItsApproval) {
  QStringList calls;
  int approvals = 0;
  QString item34 = "1500";
  MedAid_Services.approvalOpen = [&](const QString& c, const QString& d) { calls << "open " + c + " " + d; };
  MedAid_Services.approvalCount = [&](const QString&, const QString&) { return approvals; };
  MedAid_Services.messageItem = [&](const QString&, const QString&, int item) {
    calls << QString("item %1").arg(item);
    return item34;
  };
  const int row = PayRow("1007");
  // no approval: not confirmed, priced with the approval message's co-payment
  WaitGrids_Click(w, 6, PayCol::Mark, row, hooks);
  // The order matters: the approval window is opened first and the message is read afterwards. The
  // count stub leaves no entry, so it does not show here.
  EXPECT_EQ(calls, (QStringList{"open 1007 20240305", "item 34"}));
  EXPECT_EQ(pay_.GetText(row, PayCol::Sw2), "0");
  EXPECT_EQ(pay_.GetText(row, PayCol::Mark), Picture_UnCheck);
  EXPECT_EQ(pay_.GetText(row, PayCol::Amount), "1500");
  EXPECT_EQ(MedAid_CoPay, Currency::FromWon(1500));
  EXPECT_EQ(Visit_Value("1007", "SHPrice").toInt(), 1500);
  EXPECT_EQ(Visit_Value("1007", "SPrice").toInt(), 1500);
  EXPECT_EQ(Visit_Value("1007", "SHPrice_CH").toInt(), 1100);  // less the card part 400
  EXPECT_EQ(RowWrites("1007"), 1);

  // approval found, same amount: the flag changes, so the row is written again
  approvals = 1;
  WaitGrids_Click(w, 6, PayCol::Mark, row, hooks);
  EXPECT_EQ(pay_.GetText(row, PayCol::Sw2), "1");
  EXPECT_EQ(Visit_Value("1007", "sw2").toInt(), 1);
  EXPECT_EQ(RowWrites("1007"), 2);
  // nothing changed: the row is not written, the confirmation still audited
  WaitGrids_Click(w, 6, PayCol::Mark, row, hooks);
  // A toggle would have cleared the flag on this click. Because the approval is still there and
  // the amount is still 1500, no column differs and the store is skipped.
  EXPECT_EQ(RowWrites("1007"), 2);
  // Three clicks, three audit rows, including the first click, which left the visit unconfirmed.
  EXPECT_EQ(Audit().size(), 3);
  EXPECT_TRUE(changes.isEmpty());

  // a message without the amount keeps the visit's amount
  approvals = 0;
  item34 = "";
  WaitGrids_Click(w, 6, PayCol::Mark, row, hooks);
  EXPECT_EQ(pay_.GetText(row, PayCol::Amount), "1500");
  EXPECT_EQ(Visit_Value("1007", "SHPrice").toInt(), 1500);
  // The approval count is back at 0, so the flag set earlier is cleared even though the amount
  // stays.
  EXPECT_EQ(pay_.GetText(row, PayCol::Sw2), "0");
}

// Checks that a price which could not be stored does not remain on screen: the grid must fall back
// to the stored values, with no audit row and with the refresh timer running.
TEST_F(WaitEdit, AFailedPriceStoreIsShownAndTheRowReadBack) {
  QStringList opened;
  MedAid_Services.approvalOpen = [&](const QString& c, const QString& d) { opened << c + " " + d; };
  MedAid_Services.approvalCount = [](const QString&, const QString&) { return 0; };
  MedAid_Services.messageItem = [](const QString&, const QString&, int) { return QString("700"); };
  // another workstation holds the visit list
  auto other = Database::Open(ListDb(), Database::ReadWrite);
  ASSERT_TRUE(other->Begin());
  // Assigning the name to itself alters no data but makes this connection hold the write lock. It
  // touches 1001, and the rollback also removes its row_writes entry, so the count for 1007 stays
  // clean.
  ASSERT_TRUE(other->Exec("update list set Nm = Nm where code = '1001'"));
  const int row = PayRow("1007");
  WaitGrids_Click(w, 6, PayCol::Mark, row, hooks);
  // Releases the lock before the checks, since the direct price update further down has to write
  // to the same database.
  other->Rollback();

  EXPECT_EQ(opened, QStringList{QString("1007 ") + kDay});  // the approval window is asked first
  ASSERT_EQ(script_.Messages().size(), 1);  // the store's message naming the held file
  EXPECT_TRUE(script_.Messages()[0].contains("c:\\qel\\db\\LIST2024.mdb")) << script_.Messages()[0].toStdString();
  EXPECT_EQ(pay_.GetText(row, PayCol::Amount), "1000");  // what the visit list holds
  EXPECT_EQ(pay_.GetText(row, PayCol::Sw2), "0");
  EXPECT_EQ(Visit_Value("1007", "SHPrice").toInt(), 1000);
  EXPECT_EQ(RowWrites("1007"), 0);
  EXPECT_TRUE(Audit().isEmpty());
  EXPECT_TRUE(timer_.isActive());

  DbError e;
  // With the lock gone the same price goes in: 700 less the card part of 400 leaves 300.
  EXPECT_TRUE(VisitPrice_Update("1007", kDay, Currency::FromWon(700), &e)) << e.text.toStdString();
  EXPECT_EQ(Visit_Value("1007", "SHPrice_CH").toInt(), 300);
  // The same chart number with a day in 2023 must return false and fill the error.
  EXPECT_FALSE(VisitPrice_Update("1007", "20230305", Currency::FromWon(700), &e));
  EXPECT_TRUE(e.Failed());
}

TEST_F(WaitEdit, MoveToAnotherRoomInBothLayouts) {
  // Seven columns come first because EightColumns changes the grid and the loop has no step back.
  for (bool seven : {true, false}) {
    if (!seven) EightColumns();
    WaitList_Refresh(w);
    sent.clear();
    const int row = WaitRow("1001");
    // The move takes its patient from the active row; no row is passed to it.
    wait_.SetActiveCell(row, 1);
    // The two passes use different rooms, 3 and then 2, so the second cannot pass on the value the
    // first one stored.
    EXPECT_TRUE(WaitList_MoveRoom(w, seven ? 3 : 2)) << seven;
    const int room = seven ? 3 : 2;
    EXPECT_EQ(Visit_Value("1001", "gb5").toInt(), room);
    EXPECT_EQ(Stored(Db_Person + ".mdb", "select gb5 from person where code = '1001'").toInt(), room);
    EXPECT_EQ(sent, QStringList{QString("Sort2|%1||%2|0").arg(row).arg(room)});
    // The row is looked up again by chart number, so the check does not depend on the patient
    // keeping the earlier position.
    EXPECT_EQ(wait_.GetText(WaitRow("1001"), WaitGrid_Col(seven, WaitRole::Room)), w.roomItems[room]);
    // An edit leaves the count at 30 and the interval at 100 ms, so the next tick comes soon and
    // refreshes. That tick sets the interval back to 1000.
    EXPECT_EQ(w.Refresh_Count, 30);
    EXPECT_EQ(timer_.interval(), 100);
    EXPECT_TRUE(timer_.isActive());
  }
  // a row without a chart number writes nothing and sends nothing
  sent.clear();
  wait_.SetActiveCell(15, 1);
  EXPECT_FALSE(WaitList_MoveRoom(w, 1));
  EXPECT_TRUE(sent.isEmpty());
}

// Works on a day of its own with four visits, 3001 and 3002 in room 1, 3003 and 3004 in room 2.
// The grid is not refilled here, so a test calls List_Search before it drops anything.
class WaitDrop : public WaitEdit {
 protected:
  void SetUp() override {
    WaitEdit::SetUp();
    w.receptionDate = "20240306";
    Visit("3001", "가", 1, 0, 1, "09:10:00", {}, "20240306");
    Visit("3002", "나", 1, 0, 1, "09:20:00", {}, "20240306");
    Visit("3003", "다", 1, 0, 2, "09:05:00", {}, "20240306");
    Visit("3004", "라", 1, 0, 2, "11:00:00", {}, "20240306");
  }
  // Reads the stored time, not the grid cell, so a drop counts only once it has reached the visit
  // list.
  QString Time(const QString& code) { return Visit_Value(code, "tme", "20240306").toString().trimmed(); }
  // Writes the time directly, past the drop code. A failed ASSERT here leaves this helper only;
  // the calling test runs on.
  void Update_Time(const QString& code, const QString& tme) {
    auto db = Database::Open(ListDb(), Database::ReadWrite);
    ASSERT_TRUE(db->Exec("update list set tme = ? where code = ? and ymd = '20240306'", {tme, code}));
  }
};

TEST_F(WaitDrop, DropsWriteTheTimeBetweenTheNewNeighbours) {
  // r is the row picked up and n the row it is dropped on, both counted before the move. dropRow
  // is where the patient stands afterwards: from row 1 to below row 4 gives 4, because the others
  // move up by one.
  struct Case {
    int r, n;
    const char* code;
    const char* time;
    int dropRow;
  };
  // order by time: 3003 09:05, 3001 09:10, 3002 09:20, 3004 11:00
  const Case cases[] = {
      {4, 3, "3004", "09:15:00", 3},  // between 09:10 and 09:20
      {3, 1, "3002", "09:04:00", 1},  // on the first row
      {1, 5, "3003", "11:01:00", 4},  // below the last
      {1, 7, "3003", "11:01:00", 4},  // far below: after the last filled row
  };
  for (bool seven : {true, false}) {
    if (!seven) EightColumns();
    for (const Case& c : cases) {
      List_Search(w);
      // Guards the starting order in either layout, and shows that the previous case really put
      // the times back.
      ASSERT_EQ(wait_.GetText(1, WaitGrid_Col(seven, WaitRole::Time)), "09:05:00");
      // Drop_Row is global and the last two cases both expect 4, so a leftover value could
      // otherwise satisfy the check.
      Drop_Row = 0;
      EXPECT_TRUE(WaitList_Drop(w, c.r, c.n)) << c.code;
      EXPECT_EQ(Time(c.code), c.time) << c.code << " seven " << seven;
      EXPECT_EQ(Drop_Row, c.dropRow) << c.code;
      EXPECT_TRUE(w.Drop_Done);
      EXPECT_EQ(w.Refresh_Count, 30);
      // put the day back
      Update_Time("3001", "09:10:00");
      Update_Time("3002", "09:20:00");
      Update_Time("3003", "09:05:00");
      Update_Time("3004", "11:00:00");
    }
  }
}

TEST_F(WaitDrop, DropOntoTheNextRowAndTheChangeThatFollows) {
  List_Search(w);
  w.Drop_Done = false;
  // Row 2 dropped on row 3 would go in front of row 3, where it already is. Nothing is written and
  // the result is false, yet Drop_Done is set so that the change event which follows is recognised
  // as the end of a drop.
  EXPECT_FALSE(WaitList_Drop(w, 2, 3));
  EXPECT_TRUE(w.Drop_Done);
  EXPECT_EQ(Time("3001"), "09:10:00");
  // the change event after the drop only refreshes
  sent.clear();
  WaitList_AfterDrop(w);
  EXPECT_FALSE(w.Drop_Done);
  EXPECT_TRUE(sent.isEmpty());
  // a change with a drop row refreshes and tells the stations
  Drop_Row = 2;
  // Drop_Row was 0 at the first call, which therefore sent nothing. With 2 the message carries
  // that row number.
  WaitList_AfterDrop(w);
  EXPECT_EQ(sent, QStringList{"Sort1|2||0|0"});
}

// A drop that moved a patient tells the stations with the change that ends it, after the refill.
TEST_F(WaitDrop, TheChangeEndingAMoveTellsTheStationsAtOnce) {
  List_Search(w);  // 3003 09:05, 3001 09:10, 3002 09:20, 3004 11:00
  sent.clear();
  ASSERT_TRUE(WaitList_Drop(w, 4, 2));  // 3004 between 3003 and 3001
  // The drop has stored the new time but stays silent; the message waits for WaitList_AfterDrop.
  EXPECT_TRUE(sent.isEmpty());
  WaitList_AfterDrop(w);
  EXPECT_FALSE(w.Drop_Done);
  EXPECT_EQ(sent, QStringList{"Sort1|2||0|0"});
  EXPECT_EQ(wait_.GetText(2, 6), "3004");  // the row the message names holds the moved patient
}

TEST_F(WaitDrop, RoomOrderKeepsThePatientInItsRoom) {
  Setup_Ary(435) = "YES";
  List_Search(w);  // room 1: 3001, 3002; room 2: 3003, 3004
  ASSERT_EQ(Column(wait_, 6), (QStringList{"3001", "3002", "3003", "3004"}));
  // 3001 belongs to room 1 but lands among the rows of room 2. It goes to the end of its own room
  // instead: a minute after 3002 at 09:20 gives 09:21, in row 2.
  EXPECT_TRUE(WaitList_Drop(w, 1, 4));
  EXPECT_EQ(Time("3001"), "09:21:00");
  EXPECT_EQ(Drop_Row, 2);
  List_Search(w);
  // The opposite way: 3004 of room 2 is dropped on row 1. It becomes the first of room 2, a minute
  // before 3003 at 09:05, which is row 3.
  EXPECT_TRUE(WaitList_Drop(w, 4, 1));
  EXPECT_EQ(Time("3004"), "09:04:00");
  EXPECT_EQ(Drop_Row, 3);
}

TEST_F(WaitEdit, RoomFilterTimerAndDoctor) {
  WaitList_RoomFilter(w, 2);
  EXPECT_EQ(w.Room_Filter, "2");
  EXPECT_EQ(Column(wait_, 6), QStringList{"1002"});
  QFile f(Path_Local("c:\\qel\\PerSil.ini"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The chosen room is also kept in a file, as the number followed by CR LF.
  EXPECT_EQ(f.readAll(), "2\r\n");
  f.close();
  WaitList_RoomFilter(w, 5);  // no caption: all rooms
  EXPECT_EQ(w.Room_Filter, "0");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), "0\r\n");

  // the refresh period of setting 117
  struct Case {
    const char* s117;
    int period;
  };
  int serial = 0;
  // "YES" alone means 30 ticks, a number after the comma replaces that, and 0 falls back to 30.
  // With "NO" no refresh comes, so refreshedAt stays 0.
  for (const Case& c : {Case{"YES", 30}, Case{"YES,10", 10}, Case{"YES,0", 30}, Case{"NO", 0}}) {
    Setup_Ary(117) = c.s117;
    w.Refresh_Count = 0;
    int refreshedAt = 0;
    // Forty ticks reach past the longest period of 30, so "NO" is seen to stay quiet for longer
    // than the default would.
    for (int tick = 1; tick <= 40 && !refreshedAt; ++tick) {
      // A new visit is added before each tick, because a refresh shows here only as a changed
      // waitCount. The serial runs on across the cases to keep the keys distinct.
      Visit("4000", "새환자", 1, 0, 1, "10:0" + QString::number(tick % 10) + ":00",
            {{"Key", QString("20240305X%1").arg(++serial)}});
      const int before = w.waitCount;
      // The time text comes back from a tick whether or not that tick refreshes.
      EXPECT_EQ(WaitList_TimerTick(w), "10:15");
      if (w.waitCount != before) refreshedAt = tick;
    }
    EXPECT_EQ(refreshedAt, c.period) << c.s117;
    EXPECT_EQ(timer_.interval(), 1000);
  }
  // after an edit the next tick refreshes
  Setup_Ary(117) = "YES";
  w.Refresh_Count = 30;
  WaitList_TimerTick(w);
  EXPECT_EQ(w.Refresh_Count, 0);

  int reloads = 0;
  // When the choice returns false, the reload callback must not have run.
  EXPECT_FALSE(WaitList_DoctorChoose(w, "01.내과", [&] { ++reloads; }));
  EXPECT_EQ(reloads, 0);
}

TEST_F(WaitEdit, GridEvents) {
  QStringList opened;
  int formats = 0, filterMenus = 0, envelopes = 0;
  QStringList moveMenus, credits;
  hooks.openPatient = [&](const QString& c) { opened << c; };
  hooks.visitGridFormat = [&] { ++formats; };
  hooks.roomFilterMenu = [&] { ++filterMenus; };
  hooks.roomMoveMenu = [&](int room) { moveMenus << QString::number(room); };
  hooks.medicineEnvelope = [&] { ++envelopes; };
  hooks.credit = [&](const QString& amount, int y) { credits << amount + "@" + QString::number(y); };

  // Row 0 is the header. A click on it in the waiting list asks for the room filter menu.
  WaitGrids_Click(w, 5, 0, 0, hooks);
  EXPECT_EQ(filterMenus, 1);
  w.Refresh_Count = 12;
  Visit("1010", "새로", 1, 0, 1, "09:50:00");
  WaitGrids_Click(w, 6, 3, 0, hooks);
  // A click on the payment grid's header refreshes at once: the count goes from 12 to 0 and the
  // visit just added brings the waiting list from three to four.
  EXPECT_EQ(w.Refresh_Count, 0);
  EXPECT_EQ(w.waitCount, 4);

  WaitGrids_DblClick(w, 5, 1, WaitRow("1001"), hooks);
  WaitGrids_DblClick(w, 6, 1, PayRow("1006"), hooks);
  WaitGrids_DblClick(w, 5, 1, 19, hooks);  // empty row
  EXPECT_EQ(opened, (QStringList{"1001", "1006"}));
  // The double click on the empty row still asks for the visit grid's format, though it opens no
  // patient: three formats, two patients.
  EXPECT_EQ(formats, 3);

  WaitGrids_RightClick(w, 5, 0, 2, WaitRow("1002"), 300, hooks);
  // The menu is given the room the patient is in now, and the clicked row becomes the active one.
  EXPECT_EQ(moveMenus, QStringList{"2"});
  EXPECT_EQ(wait_.ActiveRow(), WaitRow("1002"));

  // payment grid: an envelope (setting 238), and the mark toggled by the right button
  Setup_Ary(238) = "YES";
  WaitGrids_RightClick(w, 6, 0, PayCol::Time, PayRow("1006"), 300, hooks);
  EXPECT_EQ(envelopes, 1);
  EXPECT_EQ(Sel_Code, "1006");
  EXPECT_EQ(Sel_Name, "강여섯");
  EXPECT_EQ(Sel_Date, kDay);
  const int row = PayRow("1005");
  WaitGrids_RightClick(w, 6, 0, PayCol::Mark, row, 300, hooks);
  // Unlike the left click, the right button raises the grid's Change signal. Confirming also calls
  // the credit hook with the amount and the 300 passed in as the vertical position; taking it back
  // does not.
  EXPECT_EQ(pay_.GetText(row, PayCol::Sw2), "1");
  EXPECT_EQ(credits, QStringList{"3000@300"});
  EXPECT_EQ(changes.size(), 1);
  WaitGrids_RightClick(w, 6, 0, PayCol::Mark, row, 300, hooks);
  EXPECT_EQ(pay_.GetText(row, PayCol::Sw2), "0");
  EXPECT_EQ(credits.size(), 1);

  // hand-over to the wireless prescription delivery, once per row
  Setup_Ary(369) = "1";
  const QString krd = Path_Local("c:\\qel\\krd.txt");
  WaitGrids_ButtonClicked(w, 6, PayCol::Mark, PayRow("1005"), 1);  // not confirmed
  EXPECT_FALSE(QFile::exists(krd));
  WaitGrids_ButtonClicked(w, 6, PayCol::Mark, PayRow("1006"), 1);
  QFile f(krd);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), "1 1006\r\n");
  f.close();
  EXPECT_EQ(pay_.GetText(PayRow("1006"), PayCol::HandOver), "1");
  // The file is removed so that a second hand-over would show by creating it again. The mark in
  // the HandOver cell is what holds it back.
  QFile::remove(krd);
  WaitGrids_ButtonClicked(w, 6, PayCol::Mark, PayRow("1006"), 1);
  EXPECT_FALSE(QFile::exists(krd));
}

// The first right click on the header turns column resizing on, and the second turns it off and
// saves the layout. With 2 as the argument after the grid number, the template is loaded instead.
TEST_F(WaitEdit, HeaderCommandsSaveAndReloadTheLayout) {
  bool resize = false;
  bool drag = false;
  hooks.userResize = &resize;
  hooks.allowDrag = [&](bool on) { drag = on; };
  WaitGrids_RightClick(w, 5, 0, 3, 0, 0, hooks);
  EXPECT_TRUE(resize);
  wait_.SetColWidth(2, 17);
  WaitGrids_RightClick(w, 5, 0, 3, 0, 0, hooks);
  EXPECT_FALSE(resize);
  // Loaded into a separate grid, so the width of 17 is known to come from the file and not from
  // the grid on screen.
  Spread saved;
  ASSERT_TRUE(saved.LoadFromFile("c:\\qel\\persp5.ini"));
  EXPECT_EQ(saved.ColWidth(2), 17);
  EXPECT_EQ(saved.MaxRows(), 20);
  EXPECT_EQ(Column(wait_, 6).size(), 3);  // refilled

  // the template back: seven columns, the last hidden
  EightColumns();
  // The template is built with nine columns, while the grid must come back with seven, so the load
  // has to set the column count itself. The caption in column 3 reads "reception time".
  Spread templ(20, 9);
  templ.SetText(0, 3, "접수시간");
  root_.WriteFile("c:\\qel\\ss_tab\\PerSp5.ss2", templ.SaveToBytes());
  WaitGrids_RightClick(w, 5, 2, 3, 0, 0, hooks);
  EXPECT_TRUE(drag);
  EXPECT_EQ(wait_.MaxCols(), 7);
  EXPECT_TRUE(wait_.ColHidden(7));
  EXPECT_TRUE(w.WaitGrid_TimeLayout);
  EXPECT_EQ(Column(wait_, 6), (QStringList{"1003", "1001", "1002"}));
}

class CardNhic : public WaitEdit {
 protected:
  // The window functions are globals holding lambdas that refer to locals of the test, so they are
  // cleared before the base class tears down.
  void TearDown() override {
    frmCard_Show = nullptr;
    FrmNewNhic_Show = nullptr;
    FrmNhicpw_Show = nullptr;
    WaitEdit::TearDown();
  }
};

TEST_F(CardNhic, CardPaymentHandsTheRowOverAndTakesTheResultBack) {
  int reloads = 0;
  auto reload = [&] { ++reloads; };
  QStringList seen;
  // nothing chosen; an inpatient class: the card window does not open
  frmCard_Show = [&](QWidget*) { seen << "opened"; };
  // Row 19 is empty, which brings the first of the two messages expected below.
  pay_.SetActiveCell(19, 1);
  Card_Handover(w, nullptr, "1005", reload);
  // The value 7 in gb1 makes this an inpatient visit; its card approval is refused with the second
  // message.
  Visit("1012", "입원칠", 9, 0, 1, "08:10:00", {{"gb1", 7}});
  Setup_Ary(330) = "YES";
  PayWait_Search(w);
  pay_.SetActiveCell(PayRow("1012"), 1);
  Card_Handover(w, nullptr, "1005", reload);
  EXPECT_EQ(script_.Messages(), (QStringList{"수납할 환자가 선택되지 않았습니다.",
                                              "입원 수납내역의 카드 승인은 영수증화면에서 가능합니다."}));
  EXPECT_EQ(script_.Shown()[0].title, "에러..");
  EXPECT_TRUE(seen.isEmpty());
  pay_.SetActiveCell(PayRow("1005"), 1);

  // Stands in for the card window: the CardIn values must be set before it opens, and the CardOut
  // values are read once it returns. The last entry recorded is the timer state, expected to be 0
  // while the window is open.
  frmCard_Show = [&](QWidget*) {
    seen << CardIn_ChartNo << CardIn_Ymd << CardIn_VisitAmt.ToString() << CardIn_MisuAmt.ToString() << CardIn_Name
         << CardIn_IpWe << QString::number(timer_.isActive());
    CardOut_Done = 1;
    CardOut_JrAmt = Currency::FromWon(3000);
    CardOut_Tn5 = 5;
  };
  timer_.start(1000);
  const int row = PayRow("1005");
  Card_Handover(w, nullptr, "1005", reload);
  EXPECT_EQ(seen, (QStringList{"1005", kDay, "3000", "0", "정다섯(7501)", "1", "0"}));
  EXPECT_EQ(pay_.GetText(row, PayCol::Card), "1");
  EXPECT_EQ(pay_.Format(row, PayCol::Amount).backColor, 15453660u);
  EXPECT_EQ(pay_.GetText(row, PayCol::Misu), "500");
  EXPECT_EQ(pay_.GetText(row, PayCol::Sw2), "1");
  EXPECT_EQ(pay_.GetText(row, PayCol::Mark), Picture_Check);
  // The Change signal comes once, for the mark column, with the paid row active. The plain click
  // on the mark raises none.
  EXPECT_EQ(changes, QStringList{QString("2,%1,active %1").arg(row)});
  // The third argument is the chart number on screen. It matches the paid row's 1005, so the
  // history is reloaded; the next call passes 1006 while the active row is still 1005.
  EXPECT_EQ(reloads, 1);
  EXPECT_TRUE(timer_.isActive());
  // another family member's row: the history on screen stays
  Card_Handover(w, nullptr, "1006", reload);
  EXPECT_EQ(reloads, 1);
}

TEST_F(CardNhic, EligibilityQueryChecksTheEntryFirst) {
  QStringList focus;
  bool changed = false;
  auto to = [&](const QString& name) { focus << name; };
  timer_.start(1000);
  // Twelve digits are one short, so the number is refused; the next call has all thirteen but no
  // name. Each refusal moves the focus to the field concerned and leaves the timer running.
  Nhic_Handover(w, nullptr, "750101123456", "김하나", &changed, to);
  Nhic_Handover(w, nullptr, "7501011234567", "", &changed, to);
  EXPECT_EQ(script_.Messages(), (QStringList{"수진자 주민등록번호를 확인하세요", "수진자 성명을 확인하세요"}));
  EXPECT_EQ(focus, (QStringList{"PersonMask_2", "PersonText_0"}));
  EXPECT_TRUE(timer_.isActive());

  // Plays the eligibility window. It sees the entry through the global NhicCall and answers in its
  // Done field; -1 makes the caller set its changed flag.
  FrmNewNhic_Show = [&](QWidget*) {
    EXPECT_FALSE(timer_.isActive());
    EXPECT_EQ(NhicCall.Jumin, "7501011234567");
    EXPECT_EQ(NhicCall.Name, "김하나");
    EXPECT_EQ(NhicCall.Date, kDay);
    NhicCall.Done = -1;
  };
  Nhic_Handover(w, nullptr, "7501011234567", "김하나", &changed, to);
  EXPECT_TRUE(changed);
  EXPECT_EQ(focus.last(), "PersonText_1");
  EXPECT_TRUE(timer_.isActive());

  // the login window opens with the refresh held, and the count starts again
  w.Refresh_Count = 9;
  int logins = 0;
  FrmNhicpw_Show = [&](QWidget*) {
    EXPECT_FALSE(timer_.isActive());
    ++logins;
  };
  NhicLogin_Handover(w, nullptr);
  EXPECT_EQ(logins, 1);
  EXPECT_EQ(w.Refresh_Count, 0);
  EXPECT_TRUE(timer_.isActive());
}

}  // namespace
}  // namespace qel::test
