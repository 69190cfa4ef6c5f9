// A fixture day of the reception's waiting lists (2024-03-05, 10:15): visits of every status, two
// appointments, the patient master, and a ReceptionWait over two grid models.
#pragma once
#include <gtest/gtest.h>

#include <QTimer>

#include "core/record_store.h"
#include "core/schema_base.h"
#include "core/settings.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "reception/person_lists.h"
#include "reception/wait_lists.h"
#include "tests/support/db_rows.h"
#include "tests/support/temp_root.h"

namespace qel::test {

// The same day as the clock set in SetUp, in the yyyymmdd form of the YMD columns. Its year must
// also match the LIST2024.mdb that ListDb returns, or the searches look in another file.
inline const QString kDay = QStringLiteral("20240305");

using test::Insert_Row;

// SetUp writes the day into real database files, and the tests then run searches on w and read the
// two grids. Settings, clock and database paths are globals, so a test changes them before the
// search it wants to affect.
class WaitFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Setup_Ary.Clear();
    Clock_Set(QDateTime(QDate(2024, 3, 5), QTime(10, 15, 0)));
    // The visit database is named by this base plus the year of the reception date: 20240305 leads
    // to LIST2024.mdb.
    Setup_Ary(28) = "c:\\qel\\db\\LIST";
    Setup_Ary(26) = "c:\\qel\\db\\person";
    Setup_Ary(553) = "2";
    Db_Reserve = "c:\\qel\\db\\reserve";
    Db_Person = "c:\\qel\\db\\person";
    MakeDb(ListDb(), 19);
    MakeDb(Db_Reserve + ".mdb", 59);
    MakeDb(Db_Person + ".mdb", 17);

    // Codes 1001 to 1003 wait, 1002 of them on hold; 1004 is the exam patient; 1005 to 1008 have
    // sw1 9. Only 1006 has sw2 set, and 1008 has the inpatient class 7.
    Visit("1001", "김하나", 1, 0, 1, "09:10:00");
    Visit("1002", "이둘", 2, 0, 2, "09:20:00", {{"Nw", -1}, {"Id", "8002021234567"}});
    Visit("1003", "박셋", 1, 3, 1, "09:30:00");
    Visit("1004", "최넷", 3, 0, 3, "09:05:00");
    Visit("1005", "정다섯", 9, 0, 1, "08:50:00", {{"SHPrice", 3000}});
    Visit("1006", "강여섯", 9, 0, 1, "08:40:00",
          {{"sw2", 1}, {"gb1", 1}, {"SHPrice", 5000}, {"SHPrice_CD", 2000}, {"tn5", 15}});
    Visit("1007", "윤일곱", 9, 0, 2, "08:30:00", {{"gb1", 3}, {"SHPrice", 1000}, {"SHPrice_CD", 400}});
    Visit("1008", "입원팔", 9, 0, 1, "08:20:00", {{"gb1", 7}});
    Appointment("2001", "예약일", 1, "10:00:00");
    Appointment("2002", "예약이", 2, "10:30:00");
    // Every patient gets default room 1, although the visit of 1002 is in room 2. A test that
    // compares the two rooms has to align them first.
    for (const char* code : {"1001", "1002", "1003"})
      Insert_Row(Db_Person + ".mdb", "person", {{"code", code}, {"Nm", "x"}, {"gb5", 1}});

    wait_.SetMaxRows(20);
    wait_.SetMaxCols(7);
    wait_.SetColHidden(7, true);
    pay_.SetMaxRows(20);
    pay_.SetMaxCols(12);
    w.waitGrid = &wait_;
    w.payGrid = &pay_;
    w.receptionDate = kDay;
    w.WaitGrid_TimeLayout = true;
    w.insClassItems = InsClass_Items();
    w.deptItems = Dept_Items();
    w.regClassItems = {"0.구분없음", "1.건강검진", "2.예방접종", "3.수술"};
    w.roomItems = {"0.ALL", "1.제1진료실", "2.제2진료실", "3.제3진료실"};
    // Indexed by room number and used for the caption prefix, while roomItems supplies the cell
    // texts: room 1 reads "1진료실" in one and "1.제1진료실" in the other.
    w.roomMenu = {"All", "1진료실", "2진료실", "3진료실", "", "", "", "", "", "", ""};
    w.Timer1 = &timer_;
    w.notify = [this](const QString& verb, int32_t row, const QString& text, int16_t n, int16_t flag) {
      sent << QStringLiteral("%1|%2|%3|%4|%5").arg(verb).arg(row).arg(text).arg(n).arg(flag);
    };
  }
  // Runs before the members are destroyed, so the databases are closed while root_ still exists.
  void TearDown() override {
    Data_CloseAll();
    Setup_Ary.Clear();
    Clock_Set(QDateTime());
  }

  static QString ListDb() { return "c:\\qel\\db\\LIST2024.mdb"; }
  void MakeDb(const QString& path, int16_t table) {
    auto db = Database::Open(path, Database::Create);
    ASSERT_TRUE(db);
    ASSERT_TRUE(Schema_CreateTable(*db, table));
  }
  // Entries in extra replace defaults of the same name, as the Id of 1002 does. The key is day
  // plus code, for example 202403051001, so one code stands for one visit a day.
  void Visit(const QString& code, const QString& name, int sw1, int gb4, int gb5, const QString& tme,
             QVariantMap extra = {}, const QString& day = kDay) {
    QVariantMap row{{"Key", day + code}, {"code", code}, {"YMD", day}, {"Nm", name}, {"Id", "7501011234567"},
                    {"sw1", sw1},        {"gb2", 1},     {"gb4", gb4}, {"gb5", gb5}, {"Tme", tme}};
    for (auto it = extra.begin(); it != extra.end(); ++it) row[it.key()] = it.value();
    Insert_Row(ListDb(), "list", row);
  }
  void Appointment(const QString& code, const QString& name, int room, const QString& tme) {
    Insert_Row(Db_Reserve + ".mdb", "reserve",
               {{"Key", kDay + code}, {"code", code}, {"YMD", kDay}, {"Nm", name}, {"Tme", tme}, {"gb1", 1},
                {"gb2", room}, {"tn1", 1}});
  }
  // Gives an invalid QVariant when the file does not open; toInt() then turns it into 0.
  QVariant Stored(const QString& path, const QString& sql, const QVariantList& args = {}) {
    auto db = Database::Open(path, Database::ReadOnly);
    return db ? db->Scalar(sql, args) : QVariant();
  }
  // The texts of a column over the filled rows.
  static QStringList Column(Spread& g, int col) {
    // Stops at the first row with an empty column 1, so the spare rows below the entries are left
    // out.
    QStringList out;
    for (int r = 1; r <= g.MaxRows() && !g.GetText(r, 1).isEmpty(); ++r) out << g.GetText(r, col);
    return out;
  }
  // Rows count from 1, so 0 means that the code is not listed.
  int WaitRow(const QString& code) {
    const int c = WaitGrid_Col(w.WaitGrid_TimeLayout, WaitRole::ChartNo);
    for (int r = 1; r <= wait_.MaxRows(); ++r)
      if (wait_.GetText(r, c) == code) return r;
    return 0;
  }
  int PayRow(const QString& code) {
    for (int r = 1; r <= pay_.MaxRows(); ++r)
      if (pay_.GetText(r, PayCol::ChartNo) == code) return r;
    return 0;
  }
  // The eight-column layout of the waiting grid.
  void EightColumns() {
    // The grid's columns and the layout flag must change together, because WaitRow and the fill
    // take their columns from the flag. The hidden status moves from column 7 to 8.
    wait_.SetMaxCols(8);
    wait_.SetColHidden(7, false);
    wait_.SetColHidden(8, true);
    w.WaitGrid_TimeLayout = false;
  }

  TempRoot root_;
  Dialog_Script script_;
  // Declared before w, which points to them, and so destroyed after it.
  Spread wait_, pay_;
  QTimer timer_;
  ReceptionWait w;
  QStringList sent;
};

}  // namespace qel::test
