// The waiting list of the chart and room windows on a fixture day: statuses, appointments and their
// time window, filters, the inpatient list, the consulting-room marks and a missing year.
#include <gtest/gtest.h>

#include "core/list_search2.h"
#include "core/patient_helpers.h"
#include "core/record_store.h"
#include "core/schema_base.h"
#include "core/settings.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "tests/support/db_rows.h"
#include "tests/support/temp_root.h"

namespace qel {
namespace {

const QString kDay = QStringLiteral("20240305");

using test::Insert_Row;

class ListSearch2Test : public ::testing::Test {
 protected:
  void SetUp() override {
    Setup_Ary.Clear();
    Clock_Set(QDateTime(QDate(2024, 3, 5), QTime(10, 15, 0)));
    Setup_Ary(28) = "c:\\qel\\db\\LIST";
    Setup_Ary(553) = "2";
    Setup_Ary(82) = "수술";  // reception classification 3
    Db_Reserve = "c:\\qel\\db\\reserve";
    Db_Person = "c:\\qel\\db\\person";
    Db_IpInf = "c:\\qel\\db\\ipinf";
    MakeDb(List(), 19);
    MakeDb(Db_Reserve + ".mdb", 59);
    MakeDb(Db_Person + ".mdb", 17);
    MakeDb(Db_IpInf + ".mdb", 61);

    Visit("1001", "김하나", 1, 0, 1, "09:10:00");
    Visit("1002", "이둘", 2, 0, 2, "09:20:00", {{"Nw", -1}});
    Visit("1003", "박셋", 1, 3, 1, "09:30:00");
    Visit("1004", "최넷", 1, 0, 3, "09:05:00", {{"tt2", "2"}, {"tt4", "1"}});
    Visit("1005", "정다섯", 9, 0, 1, "08:50:00");
    Visit("1006", "강여섯", 3, 0, 2, "08:40:00", {{"tt2", "1"}});
    Insert_Row(Db_Person + ".mdb", "person", {{"code", "2001"}, {"Nm", "예약일"}, {"Id", "9001011234567"}});
    Appointment("2001", "예약일", 1, "10:00:00", 1);
    Appointment("2002", "예약이", 2, "10:30:00", 1);
    Appointment("2003", "예약삼", 1, "09:00:00", 0);

    grid_.SetMaxRows(500);
    grid_.SetMaxCols(13);
  }
  void TearDown() override {
    Data_CloseAll();
    Setup_Ary.Clear();
    Clock_Set(QDateTime());
  }

  static QString List() { return "c:\\qel\\db\\LIST2024.mdb"; }
  void MakeDb(const QString& path, int16_t table) {
    auto db = Database::Open(path, Database::Create);
    ASSERT_TRUE(db);
    ASSERT_TRUE(Schema_CreateTable(*db, table));
  }
  void Visit(const QString& code, const QString& name, int sw1, int gb4, int gb5, const QString& tme,
             QVariantMap extra = {}) {
    QVariantMap row{{"Key", kDay + code}, {"code", code}, {"YMD", kDay}, {"Nm", name}, {"Id", "7501011234567"},
                    {"sw1", sw1},         {"gb2", 1},     {"gb4", gb4},  {"gb5", gb5}, {"Tme", tme}};
    for (auto it = extra.begin(); it != extra.end(); ++it) row[it.key()] = it.value();
    Insert_Row(List(), "list", row);
  }
  void Appointment(const QString& code, const QString& name, int room, const QString& tme, int active) {
    Insert_Row(Db_Reserve + ".mdb", "reserve",
           {{"Key", kDay + code}, {"code", code}, {"YMD", kDay}, {"Nm", name}, {"Tme", tme}, {"gb1", 1}, {"gb2", room},
            {"tn1", active}});
  }
  // Fills as the chart window does: the grid cleared first.
  void Fill(int status, int room = 0, const QString& name = "frmchart", const QString& kind = "0") {
    grid_.ClearRange(0, 0, grid_.MaxRows(), grid_.MaxCols(), false);
    ListSearch2Form form{name, &grid_, {status, 0, room}};
    List_Search2(form, kDay, kind);
  }
  QStringList Column(int col) {
    QStringList out;
    for (int r = 1; r <= grid_.MaxRows() && !grid_.GetText(r, 1).isEmpty(); ++r) out << grid_.GetText(r, col);
    return out;
  }
  int RowOf(const QString& code) {
    for (int r = 1; r <= grid_.MaxRows(); ++r)
      if (grid_.GetText(r, 7) == code) return r;
    return 0;
  }

  test::TempRoot root_;
  Dialog_Script script_;
  Spread grid_;
};

TEST_F(ListSearch2Test, AllStatusesWithAppointmentsSortByStatusThenTime) {
  Setup_Ary(100) = "YES1";
  Fill(0);
  // 10:15: the 10:30 appointment and the cancelled one stay out
  EXPECT_EQ(Column(7), (QStringList{"1003", "1001", "2001", "1002", "1006", "1004"}));
  EXPECT_EQ(Column(2), (QStringList{"0수술", "1대", "1대", "2보", "3검지", "3방지"}));
  EXPECT_EQ(grid_.GetText(0, 0), "6");
  EXPECT_EQ(Column(1)[3], "이둘(신");
  EXPECT_EQ(grid_.Format(RowOf("1002"), 1).foreColor, Rgb(0, 128, 0));
  EXPECT_EQ(grid_.Format(RowOf("2001"), 1).foreColor, Rgb(0, 0, 255));
  EXPECT_EQ(grid_.Format(RowOf("1001"), 1).foreColor, vbBlack);
  // columns of a visit and of an appointment
  const int v = RowOf("1004");
  EXPECT_EQ(grid_.GetText(v, 4), "3");
  EXPECT_EQ(grid_.GetText(v, 5), "09:05:00");
  EXPECT_EQ(grid_.GetText(v, 9), "2");
  EXPECT_EQ(grid_.GetText(v, 11), "1");
  EXPECT_EQ(grid_.GetText(RowOf("2001"), 6), "9001011234567");
  EXPECT_EQ(Ins_Id, "9001011234567");
  EXPECT_EQ(Db_List, List());

  Setup_Ary(100) = "YES";
  Fill(0);
  EXPECT_EQ(grid_.GetText(0, 0), "7");
  const int late = RowOf("2002");
  ASSERT_GT(late, 0);
  EXPECT_EQ(grid_.GetText(late, 6), "");  // not in the patient master
}

TEST_F(ListSearch2Test, SettingsChangeTextsOrderAndColumns) {
  Setup_Ary(317) = "YES";
  Setup_Ary(306) = "YES";
  Fill(0);
  // without appointments the rows keep the statement's order: gb4 desc, sw1, tme
  EXPECT_EQ(Column(7), (QStringList{"1003", "1004", "1001", "1002", "1006"}));
  EXPECT_EQ(Column(2), (QStringList{"0수술", "3방지", "2대", "1보", "3검지"}));
  EXPECT_EQ(grid_.GetText(2, 13), "3");
  EXPECT_EQ(grid_.GetText(2, 4), "");

  Setup_Ary(319) = "3";  // waiting and on hold only
  Fill(0);
  EXPECT_EQ(Column(7), (QStringList{"1003", "1004", "1001", "1002"}));
}

TEST_F(ListSearch2Test, FiltersByStatusRoomAndRoomKind) {
  Setup_Ary(100) = "YES";
  Fill(1, 1);  // waiting, room 1: the appointment of room 1 joins
  EXPECT_EQ(Column(7), (QStringList{"1003", "1001", "2001"}));
  Fill(2);  // held patients with the day's appointments, which sort as waiting
  EXPECT_EQ(Column(7), (QStringList{"2001", "2002", "1002"}));
  Fill(3);  // ordered to a room: any slot "1"; no appointments
  EXPECT_EQ(Column(7), (QStringList{"1006", "1004"}));
  Fill(4);  // finished in a room: any slot "2"
  EXPECT_EQ(Column(7), (QStringList{"1004"}));
  // the x-ray room sees only its own slot; no appointments from status 3 on
  Fill(0, 0, "FrmXray", "4");
  EXPECT_EQ(Column(7), (QStringList{"2001", "2002", "1004"}));
  Fill(3, 0, "FrmXray", "4");
  EXPECT_EQ(Column(7), (QStringList{"1004"}));
}

TEST_F(ListSearch2Test, LaboratoryConfirmedAndInpatients) {
  Visit("1008", "한확인", 9, 0, 1, "08:00:00", {{"tt2", "3"}});
  Fill(5, 0, "frmlab", "2");
  EXPECT_EQ(Column(7), (QStringList{"1008"}));

  Insert_Row(Db_IpInf + ".mdb", "ipinf",
         {{"Key", "A1"}, {"code", "3002"}, {"Nm", "입원이"}, {"Bun", 3}, {"AsCodeBun", 7}, {"IpBil", "2병동"},
          {"Inil", "20240301"}, {"tn1", 0}, {"tt1", "x"}});
  Insert_Row(Db_IpInf + ".mdb", "ipinf",
         {{"Key", "A2"}, {"code", "3001"}, {"Nm", "입원일"}, {"Bun", 1}, {"Inil", "20240302"}, {"tn1", 0}});
  Insert_Row(Db_IpInf + ".mdb", "ipinf",
         {{"Key", "A3"}, {"code", "3000"}, {"Nm", "퇴원"}, {"Bun", 1}, {"Inil", "20240201"}, {"tn1", 1}});
  Fill(5, 2);  // the room filter does not apply
  EXPECT_EQ(Column(7), (QStringList{"3001", "3002"}));
  EXPECT_EQ(grid_.GetText(2, 5), "3자입");
  EXPECT_EQ(grid_.GetText(2, 2), "3");
  EXPECT_EQ(grid_.GetText(2, 3), "7");
  EXPECT_EQ(grid_.GetText(2, 4), "2병동");
  EXPECT_EQ(grid_.GetText(2, 6), "x");
  EXPECT_EQ(grid_.GetText(0, 0), "2");
}

TEST_F(ListSearch2Test, MarkerFilesColourThePatientOpenInARoom) {
  Setup_Ary(333) = "YES";
  root_.WriteFile("c:\\qel\\db\\LIST01.ini", "9999\r\n");  // not listed: colours nothing
  root_.WriteFile("c:\\qel\\db\\list02.ini", "1001\r\n");
  Fill(0);
  EXPECT_EQ(grid_.Format(RowOf("1001"), 1).foreColor, Rgb(128, 0, 255));
  EXPECT_EQ(grid_.Format(RowOf("1003"), 1).foreColor, vbBlack);
  // only the chart window marks
  Fill(0, 0, "FrmXray", "4");
  EXPECT_EQ(grid_.Format(RowOf("1004"), 1).foreColor, vbBlack);
}

// Setting 333 "진료중확인" read as the chart window and the reception read it: on for "YES", blanks
// trimmed; off for any other spelling.
TEST_F(ListSearch2Test, InExamSettingOnOnlyForYes) {
  root_.WriteFile("c:\\qel\\db\\list02.ini", "1001\r\n");
  struct Case {
    const char* value;
    bool on;
  };
  const Case cases[] = {{"YES", true}, {" YES ", true}, {"Yes", false}, {"yes", false}, {"", false}};
  for (const Case& k : cases) {
    Setup_Ary(333) = k.value;
    Fill(0);
    EXPECT_EQ(grid_.Format(RowOf("1001"), 1).foreColor == Rgb(128, 0, 255), k.on) << k.value;
  }
}

TEST_F(ListSearch2Test, EmptyDayAndMissingYear) {
  ListSearch2Form form{"frmchart", &grid_, {0, 0, 0}};
  List_Search2(form, "20240306", "0");
  EXPECT_EQ(grid_.GetText(0, 0), "0");
  EXPECT_EQ(grid_.GetText(1, 1), "");
  EXPECT_TRUE(script_.Messages().isEmpty());

  List_Search2(form, "20230306", "0");
  ASSERT_EQ(script_.Messages().size(), 1);
  const QString m = script_.Messages()[0];
  EXPECT_TRUE(m.startsWith("오류번호 : ")) << m.toStdString();
  EXPECT_TRUE(m.contains("\r\n오류내용 : "));
  EXPECT_TRUE(m.endsWith("(c:\\qel\\db\\LIST2023.mdb)")) << m.toStdString();
  EXPECT_EQ(Db_List, "c:\\qel\\db\\LIST2023.mdb");
}

TEST_F(ListSearch2Test, FilterValuesAreBoundNotSpliced) {
  // a date box holding quotes reads nothing and breaks nothing
  ListSearch2Form form{"frmchart", &grid_, {0, 0, 0}};
  List_Search2(form, "2024' or '1'='1", "0");
  EXPECT_EQ(grid_.GetText(1, 1), "");
  EXPECT_EQ(Column(7).size(), 0);
}

}  // namespace
}  // namespace qel
