// Every grid of the shipped programs' windows, opened on the demo clinic as a user opens them, reads
// as its designers titled it: no column shows the grid view's own letters ("A", "B", ...) or a bare "."
// where no title was given. A column the window's own design titles "." or hides is listed as allowed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include "chart/chart_program.h"
#include "chart/frmchart.h"
#include "desk/ledger/frm_list.h"
#include "drg/frm_drg.h"
#include "platform/ui/dialogs.h"
#include "reception/frmperson.h"
#include "reception/reception_globals.h"
#include "reception/relay_reply.h"
#include "rooms/frm_report.h"
#include "rooms/frm_room.h"
#include "rooms/frm_xray_report.h"
#include "rooms/frmipinf.h"
#include "statistics/frame/frm_table.h"
#include "statistics/income/frm_tbl4.h"
#include "statistics/treat/frm_tbl3.h"
#include "statistics/frame/tbl_program.h"
#include "tests/programs/roads/demo_fixture.h"
#include "tests/support/grid_titles.h"

namespace qel::test {
namespace {

std::string Faults(const QStringList& l) { return l.join(QStringLiteral("\n")).toStdString(); }

// The statistics program's income grids by day show measures 5 and 6 under "." by design, and their
// values in the background colour until a right click reveals them.
const QSet<QString> kIncomeDots{QStringLiteral("SpTbl1_0:."), QStringLiteral("SpTbl1_1:."), QStringLiteral("SpTbl1_2:."),
                                QStringLiteral("SpTbl1_3:."), QStringLiteral("SpTbl1_4:."), QStringLiteral("SpTbl1_5:."),
                                QStringLiteral("SpTbl1_6:.")};

// The exam grids title a value column "." where its setting is blank (the demo names the values it uses).
const QSet<QString> kExamDots{QStringLiteral("PersonSpread_2:."), QStringLiteral("PersonSpread_3:."),
                              QStringLiteral("LabEtcSp:."), QStringLiteral("SpWideLabetc:.")};

// The treatment statistics' conversion rules: its two narrow separator columns are titled ".".
const QSet<QString> kTreatDots{QStringLiteral("SpTbl6:.")};

class GridTitles : public DemoRoads {};

// The chart program's window with a patient's visit open: order grids, side tabs, picture page, exam
// grids, claim list.
TEST_F(GridTitles, ChartWindow) {
  ChartProgram program;
  ASSERT_TRUE(program.Start());
  frmchart& w = program.w;
  Dialog_Script& script = program.script;
  QTest::mouseClick(w.ChtMask[0], Qt::LeftButton);
  QTest::keyClicks(QApplication::focusWidget(), "1");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_EQ(Faults(Placeholder_Titles(&w, kExamDots)), "");
  // the pages that load their lists and layouts when first turned to: family, memo, laboratory
  for (const int panel : {1, 6, 8}) {
    QTest::mouseClick(w.ChtPan[size_t(panel)], Qt::LeftButton, {}, w.ChtPan[size_t(panel)]->rect().center());
    QCoreApplication::processEvents();
  }
  w.HotPanel[2]->show();
  EXPECT_EQ(Faults(Placeholder_Titles(&w, kExamDots)), "") << "after the family, memo and laboratory pages";
  w.HotPanel[2]->hide();
  // the eye exam's values are titled by the demo's settings, as the glasses prescription heads them
  const Spread& eye = *w.PersonSpread[3];
  QStringList heads;
  for (int c = 3; c <= 8; ++c) heads << eye.GetText(0, c);
  EXPECT_EQ(heads.join(","), "SPH,CYL,AXIS,ADD,PD,VA");
  w.Visit_Dirty = false;
  script.Answer(vbNo);
  w.close();
}

// The ward window opened from the chart with the demo's admitted patient.
TEST_F(GridTitles, WardWindow) {
  App_Build = AppBuild::Qel;
  Dialog_Script script;
  frmchart chart;
  const HookTable hooks = ChartProgram_Hooks(chart);
  FrmIpInf w;
  w.Form_Load();
  w.show();
  for (int r = 1; r <= w.vaSpread1->MaxRows(); ++r)
    if (!Trim(w.vaSpread1->GetText(r, 3)).isEmpty()) {
      w.Patient_OpenListed(r);
      break;
    }
  QCoreApplication::processEvents();
  EXPECT_EQ(Faults(Placeholder_Titles(&w)), "");
  w.close();
}

// The room windows: laboratory, physical therapy, cast room and x-ray, and the two reading-report windows.
TEST_F(GridTitles, RoomWindows) {
  App_Build = AppBuild::Qel;
  Dialog_Script script;
  frmchart chart;
  const HookTable hooks = ChartProgram_Hooks(chart);
  for (const RoomKind kind : {RoomKind::Lab, RoomKind::Physio, RoomKind::Cast, RoomKind::Xray}) {
    std::unique_ptr<FrmRoom> w = Room_Make(kind);
    w->Form_Load();
    w->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(Faults(Placeholder_Titles(w.get())), "") << w->objectName().toStdString();
    w->close();
  }
  {
    Frm_XrayReport w(&chart);
    w.Form_Load();
    w.Form_Activate();
    EXPECT_EQ(Faults(Placeholder_Titles(&w)), "") << "Frm_XrayReport";
  }
  {
    FrmReport w;
    w.Form_Load();
    EXPECT_EQ(Faults(Placeholder_Titles(&w)), "") << "FrmReport";
  }
}

// The reception program's window and the chart's payment ledger.
TEST_F(GridTitles, ReceptionAndLedger) {
  App_Build = AppBuild::Qel_Person;
  Dialog_Script script;
  Relay_ReplyPort = 0;
  {
    frmperson w;
    w.Form_Load();
    w.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(Faults(Placeholder_Titles(&w)), "");
    w.close();
  }
  Relay_ReplyPort = 9090;
  App_Build = AppBuild::Qel;
  {
    frmList w;
    w.Form_Load();
    w.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(Faults(Placeholder_Titles(&w)), "");
    // the payment confirmation's labels (진료일자 (진료기간), 구분 (입원,외래), 사업장소재지) show whole
    EXPECT_EQ(Faults(Cut_Cells(w.YoungSuSpreadView[0], 6, 8) + Cut_Cells(w.YoungSuSpreadView[0], 24, 25)), "");
    w.close();
  }
}

// The statistics program: every window of its menu.
TEST_F(GridTitles, StatisticsWindows) {
  StatisticsProgram program;
  ASSERT_TRUE(program.Start());
  FrmTable& main = program.main;
  Dialog_Script& script = program.script;
  for (int i = 3; i <= 8; ++i) QTest::mouseClick(main.Com_Menu[size_t(i)], Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_EQ(Faults(Placeholder_Titles(&main, kIncomeDots + kTreatDots)), "");

  // the income list of the demo's last month: its visit dates show whole
  auto* income = main.findChild<FrmTbl4*>();
  ASSERT_TRUE(income);
  income->TabTbl->setCurrentIndex(0);
  income->SDate0[0]->setDate(QDate(2026, 11, 1));
  income->SDate0[1]->setDate(QDate(2026, 11, 30));
  QTest::mouseClick(income->Cmdmain[4], Qt::LeftButton);
  ASSERT_GT(income->Sptbl0[0]->MaxRows(), 1) << script.Messages().join("|").toStdString();
  EXPECT_EQ(Faults(Cut_Cells(income->Sptbl0View[0], 1, 5)).find("-11-"), std::string::npos)
      << Faults(Cut_Cells(income->Sptbl0View[0], 1, 5));

  // the treatment statistics' date boxes show the whole date on every tab
  auto* treat = main.findChild<FrmTbl3*>();
  ASSERT_TRUE(treat);
  treat->show();
  for (int t = 0; t < treat->TabTbl->count(); ++t) {
    treat->TabTbl->setCurrentIndex(t);
    QCoreApplication::processEvents();
    for (QDateEdit* d : treat->TabTbl->currentWidget()->findChildren<QDateEdit*>()) {
      if (!d->isVisible()) continue;
      const QLineEdit* e = d->findChild<QLineEdit*>();
      ASSERT_TRUE(e);
      EXPECT_GE(e->width(), e->fontMetrics().horizontalAdvance(d->text())) << d->objectName().toStdString();
    }
  }
  main.close();
}

// The DRG program with the demo's stay listed.
TEST_F(GridTitles, DrgWindow) {
  App_Build = AppBuild::Qel_RER3;
  Dialog_Script script;
  script.Input("");
  const HookTable hooks = DrgProgram_Hooks();
  FrmDRG w;
  w.Form_Load();
  ASSERT_FALSE(w.Unloaded());
  w.show();
  QTest::mouseClick(w.CmdTool[0], Qt::LeftButton);  // 열기
  QCoreApplication::processEvents();
  EXPECT_EQ(Faults(Placeholder_Titles(&w)), "");
  w.close();
}

}  // namespace
}  // namespace qel::test
