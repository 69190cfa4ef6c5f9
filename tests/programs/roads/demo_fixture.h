// A demo clinic made once for the tests of this folder, as scripts/run.sh makes it, on the day the demo
// is made for; each test points the root at it, with the clock on that day.
#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "core/app_build.h"
#include "core/hook_table.h"
#include "core/paths.h"
#include "core/record_store.h"
#include "core/settings.h"
#include "platform/ui/mask_edit.h"
#include "platform/ui/spread_view.h"
#include "platform/win/clock.h"
#include "platform/win/path_local.h"
#include "statistics/claim/frm_tbl5.h"
#include "chart/chart_program.h"
#include "chart/frmchart.h"
#include "statistics/frame/frm_table.h"
#include "statistics/frame/tbl_program.h"
#include "platform/ui/dialogs.h"
#include "tests/support/demo_wait.h"

namespace qel::test {

// The demo is made for this day: its last month is November 2026.
const QDate kToday(2026, 12, 17);

// The statistics program as its main() starts it: its build, a script for its dialogs, its hooks and
// its main window; Start loads and shows the window (false when it did not come up ready).
struct StatisticsProgram {
  StatisticsProgram() : build((App_Build = AppBuild::QelTable, true)), hooks(TableProgram_Hooks()) {}
  bool Start() {
    if (main.Form_Load() != FrmTable::Start::Ready) return false;
    main.show();
    return true;
  }
  // Clicks the menu's item, as the user opens a window of the program; the window opened, or nullptr.
  template <class Window>
  Window* Open(int item) {
    QTest::mouseClick(main.Com_Menu[size_t(item)], Qt::LeftButton);
    return main.findChild<Window*>();
  }
  bool build;
  Dialog_Script script;
  HookTable hooks;
  FrmTable main;
};

// The chart program as its main() starts it: its build, a script for its dialogs, its window and its
// hooks; Start loads, shows and activates the window (false when it did not come up ready).
struct ChartProgram {
  ChartProgram() : build((App_Build = AppBuild::Qel, true)), hooks(ChartProgram_Hooks(w)) {}
  bool Start() {
    w.Form_Load(QString());
    if (w.Unloaded()) return false;
    w.show();
    w.activateWindow();
    return QTest::qWaitForWindowActive(&w);
  }
  // a chart number typed into the chart-number box, as the doctor opens a patient's visit
  void OpenChart(const QString& chartNo) {
    QTest::mouseClick(w.ChtMask[0], Qt::LeftButton);
    QTest::keyClicks(QApplication::focusWidget(), chartNo);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
  }
  bool build;
  Dialog_Script script;
  frmchart w;
  HookTable hooks;
};

class DemoRoads : public ::testing::Test {
 public:
  static void SetUpTestSuite() {
    dir_ = new QTemporaryDir;
    QProcess demo;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QEL_ROOT", dir_->path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("QEL_DEMO_TODAY", kToday.toString("yyyyMMdd"));
    demo.setProcessEnvironment(env);
    demo.start(QStringLiteral(QEL_PROGRAMS_DIR "/qel_demo"), {QStringLiteral(QEL_SOURCE_DIR "/data/demo")});
    ASSERT_TRUE(Wait_WhileWriting(demo, dir_->path()));  // the demo makes a month of visits
    ASSERT_EQ(demo.exitCode(), 0) << demo.readAllStandardError().toStdString();
  }
  static void TearDownTestSuite() {
    delete dir_;
    dir_ = nullptr;
  }

 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_);
    Qel_SetRoot(dir_->path());
    Clock_Set(QDateTime(kToday, QTime(10, 0)));
    Setup_Ary.Clear();
    App_EndHook = [] {};  // a window's closing would end the test program
  }
  void TearDown() override {
    App_EndHook = nullptr;
    Data_CloseAll();
    Setup_Ary.Clear();
    App_Build = AppBuild::Qel;
    Clock_Set(QDateTime());
    Qel_SetRoot(QString());
  }
  static void Click(SpreadView* view, int row, int col) {
    ASSERT_FALSE(view->CellRect(row, col).isEmpty()) << row << "," << col;
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->CellRect(row, col).center());
  }
  // The claim statistics window, opened from the statistics program's menu on the demo's last month
  // (November 2026); null when the menu opened none.
  static FrmTbl5* ClaimStats_November(FrmTable& main) {
    QTest::mouseClick(main.Com_Menu[7], Qt::LeftButton);
    auto* w = main.findChild<FrmTbl5*>();
    if (!w) return nullptr;
    w->ComboY[0]->setCurrentIndex(w->ComboY[0]->findText("2026년"));
    w->ComboY_Click();
    w->ComboM[0]->setCurrentIndex(w->ComboM[0]->findText("11월"));
    w->ComboM_Click();
    return w;
  }
  static inline QTemporaryDir* dir_ = nullptr;
};

}  // namespace qel::test
