// A demo clinic with a patient, this year's visit list and the rooms' databases, for the room tests.
#pragma once
#include <gtest/gtest.h>

#include <QDateTime>
#include <QTest>
#include <memory>

#include "core/record_store.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "platform/db/database.h"
#include "platform/io/clipboard_channel.h"
#include "platform/ui/dialogs.h"
#include "platform/win/clock.h"
#include "reception/reception_globals.h"
#include "rooms/frm_room.h"
#include "rooms/frmipinf.h"
#include "rooms/room_status.h"
#include "services/insurer_lookups.h"
#include "tests/support/db_rows.h"
#include "tests/support/grid_mouse.h"
#include "tests/support/temp_root.h"

namespace qel::test {

// The ward list's row double-clicked as the staff do, on its chart-number cell; false when the
// window or the row is not shown.
inline bool Ward_DoubleClickRow(FrmIpInf& w, int row) {
  if (!QTest::qWaitForWindowExposed(&w)) return false;
  return Grid_DoubleClick(w.vaSpread1View, row, 3, Qt::LeftButton);
}

class RoomTest : public ::testing::Test {
 public:
  void SetUp() override {
    Setup_Ary.Clear();
    Clock_Set(QDateTime(QDate(2026, 12, 17), QTime(10, 11, 12)));
    root_ = std::make_unique<TempRoot>(true);
    Load_Setup();
    DbError e;
    ASSERT_TRUE(Schema_Create(SchemaFamily::List, Trim(Setup_Ary(28)) + "2026", &e)) << e.text.toStdString();
    Room_Status_Clear();
    Host_Loaded = 9;
    script_ = std::make_unique<Dialog_Script>();
    clip_ = std::make_unique<ClipboardFake>();
    Patient("1001", "홍길동", "8001011234567");
    // the ward's grid layout and past-chart panel come from the chart's table: stand-ins note them
    wardCalls_.clear();
    Frmipinf_Hooks.IpInf_Design = [this](Spread&) { wardCalls_ << "design"; };
    Frmipinf_Hooks.Months_Mark = [this](FrmIpInf&, const QString& ymd) { wardCalls_ << "months " + ymd; };
    Frmipinf_Hooks.PastChart = [this](FrmIpInf&, const QString& yymm, const QString& chartNo) {
      wardCalls_ << "past " + yymm + " " + chartNo;
    };
    Frmipinf_Hooks.Month_Clicked = [](const Spread&, int, int) { return QString(); };
    // the programs' table fills the past view and the laboratory's result save; stand-ins here
    Room_Results_Load = [](QWidget*) {};
    Room_Result_Save = [](QWidget*) {};
    GoDang_ProcInfoHook = [](Class_GoDang&) {};
  }
  void TearDown() override {
    clip_.reset();
    script_.reset();
    Data_CloseAll();
    root_.reset();
    Setup_Ary.Clear();
    Host_Loaded = 0;
    Room_Status_Clear();
    Room_EndProgram = nullptr;
    Room_Results_Load = nullptr;
    Room_Result_Save = nullptr;
    GoDang_ProcInfoHook = nullptr;
    Frmipinf_Hooks = {};
  }

  static QString ListPath() { return Trim(Setup_Ary(28)) + "2026.mdb"; }
  static QString LabDb() { return Trim(Setup_Ary(37)) + ".mdb"; }
  static QString CastDb() { return Trim(Setup_Ary(75)) + ".mdb"; }

  void Patient(const QString& code, const QString& name, const QString& id) {
    Insert_Row(Db_Person + ".mdb", "person",
               {{"code", code}, {"nm", name}, {"id", id}, {"tel", "02-123-4567"}, {"addr1", "서울"}, {"addr2", "중구"}});
  }
  // A visit row of the day with its status and room slots.
  void Visit(const QString& code, const QString& ymd, int sw1, const QVariantMap& more = {}) {
    QVariantMap row{{"key", ymd + code}, {"code", code}, {"ymd", ymd}, {"nm", "홍길동"}, {"id", " "},
                    {"tme", "09:00:00"},  {"sw1", sw1}};
    for (auto it = more.begin(); it != more.end(); ++it) row.insert(it.key(), it.value());
    Insert_Row(ListPath(), "list", row);
  }
  // A column of the stored visit row (null when there is none).
  QVariant ListValue(const QString& key, const QString& column) {
    Data_CloseAll();
    auto db = Database::Open(ListPath(), Database::ReadOnly);
    return db ? db->Scalar("select " + column + " from list where key = ?", {key}) : QVariant();
  }
  int ListCount(const QString& key) {
    Data_CloseAll();
    auto db = Database::Open(ListPath(), Database::ReadOnly);
    return db ? db->Scalar("select count(*) from list where key = ?", {key}).toInt() : -1;
  }

  std::unique_ptr<TempRoot> root_;
  std::unique_ptr<Dialog_Script> script_;
  std::unique_ptr<ClipboardFake> clip_;
  QStringList wardCalls_;
};

}  // namespace qel::test
