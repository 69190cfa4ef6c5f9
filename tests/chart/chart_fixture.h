// The chart window on the demo clinic, loaded through its whole start-up with a dialog script; the
// outside programs' starts recorded instead of run.
#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QTest>
#include <memory>
#include <utility>
#include <vector>

#include "chart/chart_globals.h"
#include "chart/chart_listener.h"
#include "chart/chart_side.h"
#include "chart/chart_startup.h"
#include "chart/command_bar.h"
#include "chart/frmchart.h"
#include "chart/visit_save.h"
#include "core/app_build.h"
#include "core/ini_files.h"
#include "core/machine.h"
#include "core/record_store.h"
#include "core/records/chart_records.h"
#include "core/records/person_records.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "platform/outside/dur_client.h"
#include "platform/outside/outside_program.h"
#include "platform/outside/pds_client.h"
#include "platform/ui/dialogs.h"
#include "platform/win/clock.h"
#include "reception/command_bar.h"
#include "reception/mask_edit.h"
#include "reception/reception_globals.h"
#include "reception/tool_menu.h"
#include "rooms/frm_room.h"
#include "services/insurer_lookups.h"
#include "tests/support/db_rows.h"
#include "tests/support/temp_root.h"
#include "tests/support/typing.h"

namespace qel::test {

struct StartRecord {
  QString program;
  QStringList args;
};

class ChartTest : public ::testing::Test {
 public:
  void SetUp() override {
    App_Build = AppBuild::Qel;
    Setup_Ary.Clear();
    Clock_Set(QDateTime(QDate(2026, 12, 17), QTime(9, 30, 0)));
    root_ = std::make_unique<TempRoot>(true);
    Chart_ListenerPort = 0;  // any free port: a chart may be running on this machine
    App_EndHook = [this] { ++ended_; };
    Outside_StartHook = [this](const QString& program, const QStringList& args) -> qint64 {
      starts_.push_back({program, args});
      return 4242;
    };
    AutoUpdate_StartHook = [](const QString&, const QStringList&, bool) { return true; };
    StandIns_Install();
    Reset_Globals();
    script_ = std::make_unique<Dialog_Script>();
  }
  void TearDown() override {
    w_.reset();
    script_.reset();
    frmchart::Instance_Release();
    App_EndHook = nullptr;
    Outside_StartHook = nullptr;
    AutoUpdate_StartHook = nullptr;
    // a test's stand-ins for the windows of other parts
    FrmList_Show = nullptr;
    Frmvac_Show = nullptr;
    RoomWindow_Show = nullptr;
    Frmipinf_Show = nullptr;
    FrmSend_BannerSw = nullptr;
    StandIns_Clear();
    Dur_SetClient(nullptr);
    Pds_SetClient(nullptr);
    Data_CloseAll();
    root_.reset();
    Setup_Ary.Clear();
    Reset_Globals();
    Chart_ListenerPort = 9070;
  }
  // The chart program's table fills these; the window calls them as they stand, so a test that does
  // not build the table finds stand-ins that do nothing (a test that checks one puts its own there).
  static void StandIns_Install() {
    ChartSideHooks& side = Chart_SideHooks;
    side.History_List_Load = [](Spread&, const QString&) {};
    side.HotLab_Items_Load = [](Spread&) {};
    side.HotLab_Results_Load = [](Spread&, const QString&) {};
    side.Capture_List_Load = [](Spread&, const QString&) {};
    side.Drawing_List_Load = [](bool) {};
    side.ChtMonth_Mark = [](const QString&) {};
    Chart_BarHooks.Simsa_Run = [] { return QString(); };
    Chart_BarHooks.FrmDv1_Unload = [] {};
    Visit_SaveHooks.Pds_Send = [](const QString&, const QString&, const QString&) {};
    Visit_SaveHooks.PsHead_SendClear = [](const QString&, const QString&, const QString&) {};
    Visit_SaveHooks.Capture_Save = [](const QString&, const QString&, int, const QString&) {};
    Room_Results_Load = [](QWidget*) {};
    Room_Result_Save = [](QWidget*) {};
    GoDang_ProcInfoHook = [](Class_GoDang&) {};
  }
  static void StandIns_Clear() {
    ChartSideHooks& side = Chart_SideHooks;
    side.History_List_Load = nullptr;
    side.HotLab_Items_Load = nullptr;
    side.HotLab_Results_Load = nullptr;
    side.Capture_List_Load = nullptr;
    side.Drawing_List_Load = nullptr;
    side.ChtMonth_Mark = nullptr;
    Chart_BarHooks.Simsa_Run = nullptr;
    Chart_BarHooks.FrmDv1_Unload = nullptr;
    Visit_SaveHooks.Pds_Send = nullptr;
    Visit_SaveHooks.PsHead_SendClear = nullptr;
    Visit_SaveHooks.Capture_Save = nullptr;
    Room_Results_Load = nullptr;
    Room_Result_Save = nullptr;
    GoDang_ProcInfoHook = nullptr;
  }
  static void Reset_Globals() {
    Run_Part.clear();
    Host_Chart = Host_Loaded = Host_Setup = 0;
    Chart_Loaded = 0;
    Chart_Relayout = false;
    Quiet_Exit = false;
    Relay_TaskId = 0;
    Clip_OpenChart = 0;
    Clip_ChartNo.clear();
    Exit_ByChart = false;
    MainForm_Open = false;
    CardPanel_On = false;
    Eps_On = false;
  }

  // Settings rows of the main settings file, written before the load reads them.
  void Settings(const std::vector<std::pair<int, QString>>& rows) { Put_Setup(Setup_MainFile, rows); }
  // The drug-review client as installed and registered, so that the start-up goes on.
  void DurInstalled(bool registered) {
    ASSERT_TRUE(DurClient_SimInstall(Dur_Library));  // the demo's installation: the simulator reviews
    root_->WriteFile(Dur_DataFile, "data");
    if (registered) Reg_WriteStr(HKEY_LOCAL_MACHINE, "Software\\Tarvo\\Install", "dur", "20260101");
  }

  // Loads the window (the whole start-up) and shows it active; the first paint focuses the chart box.
  frmchart& Open(const QString& commandLine = QString()) {
    w_ = std::make_unique<frmchart>();
    w_->Form_Load(commandLine);
    if (w_->Unloaded()) return *w_;
    w_->show();
    w_->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w_.get()));
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    return *w_;
  }
  // A patient with a stored visit of 2026-12-17: a symptom line and one order.
  void Patient_WithVisit(const QString& code, const QString& name) {
    DbError e;
    Schema_Create(SchemaFamily::Chart, "C:\\QEL\\DB\\CH2612", &e);
    Clear_Person();
    Rec_Person.code = code;
    Rec_Person.Nm = name;
    Rec_Person.Id = "9001011234567";
    Rec_Person.Tel = "02-111-2222";
    Rec_Person.gb[1] = 1;
    Rec_Person.jk[5] = "20200101";
    Rec_Person.jh[5] = "J1";
    Rec_Person.jhnm[5] = "건강보험";
    Rec_Person.jhid[5] = "12345";
    Rec_Person.pnm[5] = name;
    ASSERT_EQ(Save_Data(17, code, "C:\\QEL\\DB\\PERSON.mdb", 1), 0);
    Clear_Present();
    Rec_Present.Key = "20261217" + code;
    Rec_Present.code = code;
    Rec_Present.YMD = "20261217";
    Rec_Present.pre[1] = "기침";
    ASSERT_EQ(Save_Data(37, Rec_Present.Key, "C:\\QEL\\DB\\CH2612.mdb", 1), 0);
    Clear_Slip();
    Rec_Slip.Key = "20261217" + code + "^01";
    Rec_Slip.code = code;
    Rec_Slip.YMD = "20261217";
    Rec_Slip.DefDay = "2026-12-17";
    Rec_Slip.gb[1] = 1;
    Rec_Slip.gb[2] = 4;
    Rec_Slip.gb[4] = 1;
    Rec_Slip.Ln[1].code = "AA254";
    Rec_Slip.Ln[1].nm = "재진진찰료";
    Rec_Slip.Ln[1].dos = 1;
    Rec_Slip.Ln[1].day = 1;
    ASSERT_EQ(Save_Data(35, Rec_Slip.Key, "C:\\QEL\\DB\\CH2612.mdb", 1), 0);
  }
  // The patient by the keys: a click into the chart-number box, the number and Enter.
  void OpenByKeys(frmchart& w, const QString& chartNo) {
    QTest::mouseClick(w.ChtMask[0], Qt::LeftButton);
    QCoreApplication::processEvents();
    Type_Keys(chartNo);
    Type_Key(Qt::Key_Return);
    QCoreApplication::processEvents();
  }
  bool Exists(const QString& systemPath) const { return QFileInfo::exists(root_->Local(systemPath)); }
  QString Focus() const { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }

  std::unique_ptr<TempRoot> root_;
  std::unique_ptr<Dialog_Script> script_;
  std::unique_ptr<frmchart> w_;
  std::vector<StartRecord> starts_;
  int ended_ = 0;
};

}  // namespace qel::test
