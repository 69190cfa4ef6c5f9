// The chart's side lists on their grid models: the waiting list's timer, minutes, hold alarm and
// colours; calling, moving and reordering with their stored values and datagrams (received on
// loopback); the payments and reservations of a day; the colour set.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <QUdpSocket>

#include "chart/chart_calendar.h"
#include "chart/chart_colors.h"
#include "chart/chart_pay.h"
#include "chart/chart_wait.h"
#include "core/record_store.h"
#include "core/schema_base.h"
#include "core/settings.h"
#include "core/startup_tables.h"
#include "fee/fee_grid.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "platform/win/codepage.h"
#include "reception/reception_globals.h"
#include "reception/waitsys.h"
#include "tests/support/db_rows.h"
#include "tests/support/temp_root.h"

namespace qel::test {
namespace {

const QString kDay = QStringLiteral("20261217");
const QString kList = QStringLiteral("c:\\qel\\db\\LIST2026.mdb");

class ChartWaitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Setup_Ary.Clear();
    keepIp_ = Local_IP;
    Clock_Set(QDateTime(QDate(2026, 12, 17), QTime(10, 0, 0)));
    Setup_Ary(28) = "c:\\qel\\db\\LIST";
    Setup_Ary(26) = "c:\\qel\\db\\person";
    Setup_Ary(14) = "01";
    Setup_Ary(12) = "01.내과";
    Setup_Ary(553) = "2";
    Db_Reserve = "c:\\qel\\db\\reserve";
    Db_Person = "c:\\qel\\db\\person";
    Make(kList, 19);
    Make(Db_Reserve + ".mdb", 59);
    Make(Db_Person + ".mdb", 17);
    Calc_Mode = 0;
    DeGi_Tick = 0;
    DeGi_DropRow = 0;
    grid.SetMaxRows(50);
    grid.SetMaxCols(13);
    w.ChtDeGi = &grid;
    w.vaSpread1 = &palette;
    w.ChtColor_Set = &colorSet;
    w.Timer1 = &timer;
    w.filters = [this] { return filters; };
    w.visitDate = [] { return kDay; };
    w.refreshOn = [this] { return refreshOn; };
    w.clock = [this](const QString& t) { clocks << t; };
    w.alarm = [this](const QString& c) { alarms << c; };
    w.beep = [this] { ++beeps; };
    w.openPatient = [this](const QString& c, bool peek) { opened << c + (peek ? "+peek" : ""); };
    w.announce = [this](int row) { announced << row; };
    for (int i = 0; i < 41; ++i) colorSet << QString();
    palette.SetMaxRows(9);
    palette.SetMaxCols(9);
  }
  void TearDown() override {
    WaitSys_Ports[0] = 9010, WaitSys_Ports[1] = 9020, WaitSys_Ports[2] = 9030;
    WaitSys_Src.chtDeGi = nullptr;
    Data_CloseAll();
    Setup_Ary.Clear();
    Clock_Set(QDateTime());
    Run_Part.clear();
    Local_IP = keepIp_;
  }
  static void Make(const QString& path, int16_t table) {
    auto db = Database::Open(path, Database::Create);
    ASSERT_TRUE(db && Schema_CreateTable(*db, table));
  }
  void Visit(const QString& code, const QString& name, int sw1, int gb5, const QString& tme, QVariantMap extra = {}) {
    QVariantMap row{{"Key", kDay + code}, {"code", code}, {"YMD", kDay}, {"Nm", name}, {"Id", "7501011234567"},
                    {"sw1", sw1},         {"gb2", 1},     {"gb5", gb5},  {"Tme", tme}};
    for (auto it = extra.begin(); it != extra.end(); ++it) row[it.key()] = it.value();
    Insert_Row(kList, "list", row);
  }
  QVariant Stored(const QString& path, const QString& sql, const QVariantList& args = {}) {
    auto db = Database::Open(path, Database::ReadOnly);
    return db ? db->Scalar(sql, args) : QVariant();
  }
  // The waiting system on loopback: one station, this workstation's three receivers.
  void Listen() {
    Setup_Ary(261) = "YES";
    Setup_Ary(262) = "127.0.0.1";
    Run_Part = "진료";
    Local_IP = "10.0.0.9";
    for (int i = 0; i < 3; ++i) {
      rx[i] = std::make_unique<QUdpSocket>();
      ASSERT_TRUE(rx[i]->bind(QHostAddress("127.0.0.1"), 0));
      WaitSys_Ports[i] = rx[i]->localPort();
    }
    WaitSys_Src.chtDeGi = &grid;
  }
  // The messages the chart programs' port received.
  QStringList Received(int expected) {
    QStringList got;
    QElapsedTimer t;
    t.start();
    auto drain = [&] {
      rx[0]->waitForReadyRead(10);
      while (rx[0]->hasPendingDatagrams()) {
        QByteArray b(int(rx[0]->pendingDatagramSize()), 0);
        rx[0]->readDatagram(b.data(), b.size());
        got << Cp949_Decode(b);
      }
    };
    while (got.size() < expected && t.elapsed() < 30000) drain();
    t.restart();
    while (t.elapsed() < 150) drain();
    return got;
  }
  void Row(int r, const QString& name, const QString& status, const QString& room, const QString& time,
           const QString& chart) {
    grid.SetText(r, 1, name), grid.SetText(r, 2, status), grid.SetText(r, 3, "1"), grid.SetText(r, 4, room);
    grid.SetText(r, 5, time), grid.SetText(r, 7, chart);
  }

  QString keepIp_;
  TempRoot root_;
  Dialog_Script script_;
  Spread grid, palette;
  QStringList colorSet;
  QTimer timer;
  ChartWait w;
  std::array<int, 3> filters{0, 0, 0};
  bool refreshOn = true;
  QStringList clocks, alarms, opened;
  QList<int> announced;
  int beeps = 0;
  std::unique_ptr<QUdpSocket> rx[3];
};

TEST_F(ChartWaitTest, RefreshPeriodOfSetting117) {
  const std::pair<const char*, int> cases[] = {{"YES", 30}, {"YES,10", 10}, {"10", 10}, {"", 30}, {"YES,0", 30}, {"YES,-5", 30}};
  for (const auto& [value, period] : cases) {
    Setup_Ary(117) = value;
    EXPECT_EQ(DeGi_Period(), period) << value;
  }
}

TEST_F(ChartWaitTest, WaitingMinutesAndHoldAlarmByTheClock) {
  Row(1, "김대기", "1대", "1", "09:58:30", "1001");
  Row(2, "이예약", "1대", "1", "10:30:00", "1002");
  Row(3, "박보류", "2보", "1", "10:00:30", "1003");
  Row(4, "최보류", "2보", "1", "09:40:00", "1004");
  DeGi_WaitMinutes(grid, "10:01:10");
  EXPECT_EQ(grid.GetText(1, 4), "2");
  EXPECT_EQ(grid.GetText(2, 4), "0");  // a reservation still ahead
  EXPECT_EQ(grid.GetText(4, 4), "21");
  // the first held patient whose time has come; the one still ahead is passed over
  EXPECT_EQ(DeGi_HoldAlarm(grid, "10:00:00"), "최보류 > 1004");
  EXPECT_EQ(DeGi_HoldAlarm(grid, "10:00:30"), "박보류 > 1003");
  EXPECT_EQ(DeGi_HoldAlarm(grid, "09:00:00"), "");
  // with the digits swapped (setting 317) the waiting "2대" rows are the ones alarmed
  grid.SetText(1, 2, "2대");
  EXPECT_EQ(DeGi_HoldAlarm(grid, "09:59:00"), "김대기 > 1001");
  // the walk ends at the first empty name
  grid.SetText(1, 1, "");
  EXPECT_EQ(DeGi_HoldAlarm(grid, "23:00:00"), "");
}

TEST_F(ChartWaitTest, TimerTickRefreshesAtItsPeriodOnlyWhileTheEngineIsIdle) {
  Setup_Ary(117) = "YES,3";
  Setup_Ary(159) = "YES";
  Setup_Ary(306) = "YES";
  Visit("1001", "김대기", 2, 1, "09:50:00");
  timer.setInterval(100);
  DeGi_TimerTick(w);
  DeGi_TimerTick(w);
  EXPECT_EQ(timer.interval(), 1000);
  EXPECT_TRUE(clocks.isEmpty());
  EXPECT_EQ(grid.GetText(1, 1), "");
  DeGi_TimerTick(w);  // the third second: the period
  EXPECT_EQ(clocks, QStringList({"10:00"}));
  EXPECT_EQ(grid.GetText(1, 1), "김대기");
  EXPECT_EQ(grid.GetText(1, 13), "1");  // room moved to column 13 by setting 306
  EXPECT_EQ(grid.GetText(1, 4), "10");  // the minutes written at tick 0 of the count
  EXPECT_EQ(alarms.last(), "김대기 > 1001");
  EXPECT_EQ(beeps, 2);

  // the fee engine running: the clock goes on, the list and the alarm wait
  Calc_Mode = 1;
  grid.SetText(1, 1, "");
  alarms.clear();
  for (int i = 0; i < 3; ++i) DeGi_TimerTick(w);
  EXPECT_EQ(clocks.size(), 2);
  EXPECT_EQ(grid.GetText(1, 1), "");
  EXPECT_TRUE(alarms.isEmpty());
  Calc_Mode = 0;

  // the refresh switched off: the minutes are still written every fifth second
  refreshOn = false;
  grid.SetText(1, 1, "김대기");
  grid.SetText(1, 4, "");
  Clock_Set(QDateTime(QDate(2026, 12, 17), QTime(10, 5, 0)));
  DeGi_Tick = 4;
  DeGi_TimerTick(w);
  EXPECT_EQ(grid.GetText(1, 4), "15");
}

TEST_F(ChartWaitTest, ColoursOfTheListComeFromSlot26) {
  palette.SetRow(3), palette.SetCol(2), palette.SetBackColor(0x123456), palette.SetForeColor(0x00FF00);
  palette.SetRow(0), palette.SetCol(0), palette.SetBackColor(0xABCDEF);
  grid.SetText(7, 3, "old");
  DeGi_Colors(grid, palette, colorSet);
  EXPECT_EQ(grid.MaxRows(), 500);
  EXPECT_EQ(grid.GetText(7, 3), "");
  EXPECT_EQ(grid.Format(499, 12).backColor, VbColor(0xABCDEF));  // empty slot: the corner cell
  colorSet[26] = "2,3";
  DeGi_Colors(grid, palette, colorSet);
  EXPECT_EQ(grid.Format(1, 1).backColor, VbColor(0x123456));
  EXPECT_EQ(grid.Format(1, 1).foreColor, VbColor(0x00FF00));
}

TEST_F(ChartWaitTest, FiltersReachTheList) {
  Visit("1001", "김일", 1, 1, "09:00:00");
  Visit("1002", "이이", 2, 2, "09:10:00");
  Visit("1003", "박삼", 1, 2, "09:20:00", {{"gb2", 55}});
  filters = {0, 0, 2};
  DeGi_Refresh(w);
  EXPECT_EQ(grid.GetText(0, 0), "2");
  filters = {2, 0, 0};
  DeGi_Refresh(w);
  EXPECT_EQ(grid.GetText(1, 1), "이이");
  EXPECT_EQ(grid.Format(1, 1).foreColor, VbColor(0x008000));  // on hold: green
  filters = {0, 55, 0};
  DeGi_Refresh(w);
  EXPECT_EQ(grid.GetText(0, 0), "1");
  EXPECT_EQ(grid.GetText(1, 1), "박삼");
}

// Reorders on a list sorted by time; each case drops one row and reads the stored time.
TEST_F(ChartWaitTest, DropWritesTheTimeBetweenTheNewNeighbours) {
  Listen();
  const char* times[6] = {"09:00:00", "09:02:00", "09:05:00", "09:07:00", "09:10:00", "09:20:00"};
  for (int i = 0; i < 6; ++i) Visit(QString::number(1001 + i), QStringLiteral("환자%1").arg(i + 1), 1, 1, times[i]);
  DeGi_Refresh(w);
  ASSERT_EQ(grid.GetText(6, 7), "1006");

  // row 3 between rows 5 (09:10:00) and 6 (09:20:00)
  EXPECT_TRUE(DeGi_Drop(w, 3, 6));
  EXPECT_EQ(Stored(kList, "select Tme from list where code = '1003'").toString(), "09:15:00");
  EXPECT_EQ(DeGi_DropRow, 5);
  EXPECT_EQ(timer.interval(), 100);
  EXPECT_TRUE(timer.isActive());
  DeGi_Change(w);
  EXPECT_EQ(grid.GetText(5, 7), "1003");  // the database order after the re-read
  QStringList got = Received(1);
  ASSERT_EQ(got.size(), 1);
  EXPECT_TRUE(got[0].startsWith("<10.0.0.9^Sort1^1003^환자3^1^1^091500^1")) << got[0].toStdString();

  // a drop just below writes nothing and reports no earlier reordering
  EXPECT_FALSE(DeGi_Drop(w, 2, 3));
  DeGi_Change(w);
  EXPECT_TRUE(Received(0).isEmpty());
  EXPECT_EQ(Stored(kList, "select Tme from list where code = '1002'").toString(), "09:02:00");

  // on row 1 (09:00:00): a minute before; after the last row (09:20:00): a minute after
  ASSERT_EQ(grid.GetText(3, 7), "1004");
  EXPECT_TRUE(DeGi_Drop(w, 3, 1));
  EXPECT_EQ(Stored(kList, "select Tme from list where code = '1004'").toString(), "08:59:00");
  DeGi_Change(w);
  Received(1);
  EXPECT_TRUE(DeGi_Drop(w, 1, 7));
  EXPECT_EQ(Stored(kList, "select Tme from list where code = '1004'").toString(), "09:21:00");
  EXPECT_EQ(DeGi_DropRow, 6);
}

TEST_F(ChartWaitTest, DropAtTheTopNeverGoesBeforeMidnight) {
  Visit("1001", "새벽", 1, 1, "00:00:30");
  Visit("1002", "아침", 1, 1, "08:00:00");
  DeGi_Refresh(w);
  EXPECT_TRUE(DeGi_Drop(w, 2, 1));
  EXPECT_EQ(Stored(kList, "select Tme from list where code = '1002'").toString(), "00:00:00");
}

TEST_F(ChartWaitTest, DropOnAnEmptyListOrWithoutAVisitRowReportsNothing) {
  Listen();
  grid.SetText(1, 1, "없는이");  // a row with no chart number
  grid.SetText(1, 5, "09:00:00");
  EXPECT_FALSE(DeGi_Drop(w, 1, 3));
  EXPECT_FALSE(w.DeGi_Dropped);
  EXPECT_TRUE(timer.isActive());
  // a reservation row: a chart number without a visit row; nothing is changed, nothing sent
  Row(1, "예약", "1대", "1", "09:00:00", "5001");
  Row(2, "예약2", "1대", "1", "09:30:00", "5002");
  EXPECT_FALSE(DeGi_Drop(w, 2, 1));
  EXPECT_EQ(DeGi_DropRow, 0);
  DeGi_Change(w);
  EXPECT_TRUE(Received(0).isEmpty());
}

TEST_F(ChartWaitTest, MoveToAnotherRoomWritesBoundValuesAndTellsTheStations) {
  Listen();
  Visit("10'01", "김따옴", 1, 1, "09:00:00");
  Insert_Row(Db_Person + ".mdb", "person", {{"code", "10'01"}, {"Nm", "김따옴"}, {"gb5", 1}});
  DeGi_Refresh(w);
  grid.SetActiveCell(1, 4);
  EXPECT_TRUE(DeGi_MoveRoom(w, 3));
  EXPECT_EQ(Stored(kList, "select gb5 from list where code = ?", {"10'01"}).toInt(), 3);
  EXPECT_EQ(Stored(Db_Person + ".mdb", "select gb5 from person where code = ?", {"10'01"}).toInt(), 3);
  const QStringList got = Received(1);
  ASSERT_EQ(got.size(), 1);
  // the row still showed the old room: old room in field 4, the new one after field 5
  EXPECT_TRUE(got[0].startsWith("<10.0.0.9^Sort2^10'01^김따옴^1^1^090000^3^1")) << got[0].toStdString();
  EXPECT_EQ(grid.GetText(1, 4), "3");  // re-read
  EXPECT_EQ(timer.interval(), 100);

  // a row without a visit (a reservation): the patient's room is kept, the stations hear nothing
  Row(2, "예약", "1대", "1", "10:00:00", "7777");
  grid.SetActiveCell(2, 4);
  filters = {0, 0, 0};
  EXPECT_FALSE(DeGi_MoveRoom(w, 2));
  EXPECT_TRUE(Received(0).isEmpty());
}

TEST_F(ChartWaitTest, DoubleClickOpensAndCallsTheRow) {
  Listen();
  Visit("1001", "김일", 1, 2, "09:00:00");
  Visit("1002", "이이", 1, 2, "09:10:00");
  filters = {0, 0, 2};  // another room than this workstation's room 1
  DeGi_Refresh(w);
  DeGi_DblClick(w, 1, 2);
  EXPECT_EQ(opened, QStringList({"1002"}));
  EXPECT_EQ(announced, QList<int>({2}));
  const QStringList got = Received(2);
  ASSERT_EQ(got.size(), 2);
  EXPECT_EQ(got[0], "<10.0.0.9^List>");
  EXPECT_TRUE(got[1].startsWith("<10.0.0.9^Call^1002^이이^1^2-1^")) << got[1].toStdString();
  // a row without a chart number does nothing
  DeGi_DblClick(w, 1, 9);
  EXPECT_EQ(opened.size(), 1);
  // the right click opens without touching the room file, and offers the menu on column 4
  int ticked = -2;
  w.roomMenuNamed = [] { return true; };
  w.roomMenu = [&](int t) { ticked = t; };
  DeGi_RightClick(w, 0, 4, 1);
  EXPECT_EQ(opened.last(), "1001+peek");
  EXPECT_EQ(ticked, 2);
  grid.SetText(1, 4, "15");  // minutes in column 4: no item is ticked
  DeGi_RightClick(w, 0, 4, 1);
  EXPECT_EQ(ticked, -1);
  w.roomMenuNamed = [] { return false; };
  ticked = -2;
  DeGi_RightClick(w, 0, 4, 1);
  EXPECT_EQ(ticked, -2);
}

class ChartPayTest : public ChartWaitTest {};

TEST_F(ChartPayTest, PaymentsOfTheDayBySettings197And305) {
  const QStringList classes{"00.일반외래", "01.보험외래", "02.보호1외래"};
  Visit("1001", "일반", 3, 1, "09:00:00", {{"gb1", 0}, {"SPrice", 5000}});
  Visit("1002", "보험", 3, 1, "09:10:00", {{"gb1", 1}, {"SPrice", 3000}});
  Visit("1003", "보류", 2, 1, "09:20:00", {{"gb1", 1}, {"SPrice", 2000}});
  Visit("1004", "무료", 3, 1, "09:30:00", {{"gb1", 1}});
  Visit("1005", "바깥", 3, 1, "09:40:00", {{"gb1", 99}, {"TotPrice", 100}});
  Visit("1006", "어제", 3, 1, "09:50:00", {{"YMD", "20261216"}, {"Key", "20261216x"}, {"SPrice", 1}});
  Spread g(50, 4);
  struct Case {
    const char* s197;
    const char* s305;
    QStringList codes;
  } cases[] = {
      {"", "", {"1005", "1002", "1001"}},
      {"YES", "", {"1005", "1002"}},
      {"NO", "", {"1005", "1004", "1002", "1001"}},
      {"", "YES", {"1005", "1003", "1002", "1001"}},
  };
  for (const Case& c : cases) {
    Setup_Ary(197) = c.s197;
    Setup_Ary(305) = c.s305;
    EXPECT_EQ(SuNap_List(g, kDay, classes), "2026-12-17");
    QStringList codes;
    for (int r = 1; !g.GetText(r, 4).isEmpty(); ++r) codes << g.GetText(r, 4);
    EXPECT_EQ(codes, c.codes) << c.s197 << "/" << c.s305;
    EXPECT_EQ(g.GetText(0, 0).toInt(), c.codes.size());
    EXPECT_EQ(g.MaxRows(), 30 + c.codes.size());
  }
  Setup_Ary(197) = "";
  Setup_Ary(305) = "";
  SuNap_List(g, kDay, classes);
  EXPECT_EQ(g.GetText(1, 2), "");  // gb1 99: beyond the list
  EXPECT_EQ(g.GetText(2, 2), "01.보험외래");
  EXPECT_EQ(g.GetText(2, 3), "3000");
  SuNap_Sort(g, 1);
  QStringList names;
  for (int r = 1; r <= g.MaxRows(); ++r)
    if (!g.GetText(r, 1).isEmpty()) names << g.GetText(r, 1);
  EXPECT_EQ(names, QStringList({"바깥", "보험", "일반"}));
  EXPECT_EQ(SuNap_ListedDay("2008-04-01"), "20080401");
  EXPECT_EQ(SuNap_ListedDay("2008-04"), "");
  // a year without a visit list: the list stays empty, no box
  EXPECT_EQ(SuNap_List(g, "20300101", classes), "2030-01-01");
  EXPECT_EQ(g.GetText(1, 1), "");
  EXPECT_TRUE(script_.Shown().empty());
}

TEST_F(ChartPayTest, PaymentsFailureStopsWithTheWarningBox) {
  Setup_Ary(553) = "0";
  QFile f(root_.Local(kList));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write("not a database");
  f.close();
  Spread g(50, 4);
  SuNap_List(g, kDay, {});
  ASSERT_EQ(script_.Shown().size(), 1u);
  EXPECT_TRUE(script_.Shown()[0].text.startsWith("오류번호 : "));
  EXPECT_TRUE(script_.Shown()[0].text.contains("(c:\\qel\\db\\LIST2026.mdb)"));
}

TEST_F(ChartPayTest, ReservationsOfTheChosenDay) {
  auto res = [&](const QString& code, const QString& nm, const QString& tme, int gb1, int gb2, int gb3,
                 const QString& day = kDay) {
    Insert_Row(Db_Reserve + ".mdb", "reserve",
               {{"Key", day + code}, {"code", code}, {"YMD", day}, {"Nm", nm}, {"Tme", tme}, {"Mem", "메모 " + nm},
                {"gb1", gb1}, {"gb2", gb2}, {"gb3", gb3}});
  };
  res("1", "늦게", "11:00", 1, 2, 1);
  res("2", "일찍", "09:00", 0, 1, 0);
  res("3", "치과", "10:00", 55, 9, 2);
  res("4", "다른날", "08:00", 1, 1, 1, "20261218");
  QStringList dept{"00.All"};
  for (int i = 1; i <= 55; ++i) dept << (i == 1 ? "01.내과" : i == 55 ? "55.치과" : "");
  const QStringList rooms{"0.ALL", "1.제1진료실", "2.제2진료실"};
  Spread g(50, 6);
  int all[3] = {0, 0, 0};
  YeYak_List(g, kDay, all, dept, rooms, false);
  EXPECT_EQ(g.GetText(1, 1), "일찍");
  EXPECT_EQ(g.GetText(2, 1), "치과");
  EXPECT_EQ(g.GetText(3, 1), "늦게");
  EXPECT_EQ(g.MaxRows(), 33);
  EXPECT_EQ(g.GetText(1, 4), "");  // gb1 0
  EXPECT_EQ(g.GetText(2, 4), "55.치과");
  EXPECT_EQ(g.GetText(2, 5), "");  // room 9 beyond the list
  EXPECT_EQ(g.GetText(3, 5), "2.제2진료실");
  EXPECT_EQ(g.GetText(3, 2), "메모 늦게");
  EXPECT_EQ(g.GetText(3, 6), "1");
  int exam[3] = {0, 0, 2};
  YeYak_List(g, kDay, exam, dept, rooms, false);
  EXPECT_EQ(g.GetText(1, 1), "치과");
  EXPECT_EQ(g.GetText(2, 1), "");
  YeYak_List(g, kDay, all, dept, rooms, true);  // resetting: emptied and left empty
  EXPECT_EQ(g.GetText(1, 1), "");
  EXPECT_EQ(g.MaxRows(), 30);
  EXPECT_EQ(YeYak_ExamRoomItems().size(), 4);
}

TEST_F(ChartWaitTest, ColourSetAppliedAndSaved) {
  EXPECT_EQ(ChtColor_Cell("3,4").col, 3);
  EXPECT_EQ(ChtColor_Cell("3,4").row, 4);
  EXPECT_EQ(ChtColor_Cell("12,3").col, 1);  // one digit each: a two-digit column reads back by its first
  EXPECT_EQ(ChtColor_Cell("12,3").row, 0);
  EXPECT_EQ(ChtColor_Cell("").col, 0);

  palette.SetRow(2), palette.SetCol(1), palette.SetBackColor(vbWhite);
  palette.SetRow(3), palette.SetCol(2), palette.SetBackColor(0x112233);
  Spread order(20, 10), month(2, 13), deGi(20, 13);
  deGi.SetRow(1), deGi.SetCol(1), deGi.SetBackColor(0x777777);
  ChartColorParts parts;
  parts.ChtSp[3] = &order;
  parts.chtmonth = &month;
  parts.ChtDeGi = &deGi;
  std::vector<std::tuple<int, int, VbColor>> panels;
  parts.panels = [&](int a, int b, VbColor back, std::optional<VbColor> fore) {
    panels.emplace_back(a, b, fore.value_or(back));
  };
  Setup_Ary(205) = "YES";
  colorSet[3] = "1,2";    // header of the order grid: white, so black text
  colorSet[14] = "2,3";   // the order grid's body: columns 1 to 5
  colorSet[22] = "2,3";   // month grid row 1
  colorSet[28] = "2,3";   // panels 4 to 8
  ChtColor_Apply(colorSet, palette, parts);
  EXPECT_EQ(order.Format(0, 2).backColor, vbWhite);
  EXPECT_EQ(order.Format(0, 2).foreColor, vbBlack);
  EXPECT_EQ(order.Format(20, 5).backColor, VbColor(0x112233));
  EXPECT_NE(order.Format(20, 6).backColor, VbColor(0x112233));
  EXPECT_EQ(month.Format(1, 12).backColor, VbColor(0x112233));
  EXPECT_NE(month.Format(2, 12).backColor, VbColor(0x112233));
  EXPECT_EQ(deGi.Format(1, 1).backColor, VbColor(0x777777));  // slot 26 empty: kept
  ASSERT_EQ(panels.size(), 1u);
  EXPECT_EQ(panels[0], std::make_tuple(4, 8, ChtColor_Inverse(0x112233)));

  // stored in the workstation's settings file and read back by the load
  {
    auto db = Database::Open(Setup_MainFile, Database::Create);
    ASSERT_TRUE(db && db->Exec("create table setup (code integer primary key, Nm text)"));
  }
  EXPECT_TRUE(ChtColor_SaveSlot(colorSet, 26, ChtColor_Entry(2, 3)));
  EXPECT_EQ(colorSet[26], "2,3");
  EXPECT_EQ(Stored(Setup_MainFile, "select trim(Nm) from setup where code = 527").toString(), "2,3");

  // the fee-class colours
  Spread classes(14, 1);
  for (int r = 1; r <= 14; ++r) classes.SetRow(r), classes.SetCol(-1), classes.SetForeColor(VbColor(r * 100));
  EXPECT_TRUE(ChtColor_SaveFee(classes));
  EXPECT_EQ(Color_Tab(3), "300");
  QFile ini(root_.Local("c:\\qel\\Color_y.ini"));
  ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
  EXPECT_TRUE(ini.readAll().startsWith("100\r\n200\r\n300\r\n"));
}

}  // namespace
}  // namespace qel::test
