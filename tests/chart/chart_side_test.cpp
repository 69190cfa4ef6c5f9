// The chart window's information panels and side column on the demo clinic: pages switched by the
// panels and loaded the first time they show, the stepping panel of the side tab, the Remark page's
// episode default, the colour panel saving and applying a colour, and the timer's clock.
#include <QCheckBox>
#include <QDate>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

#include "chart/chart_side.h"
#include "chart/chart_wait.h"
#include "core/startup_tables.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "reception/chart_cover_menu.h"
#include "reception/mask_edit.h"
#include "reception/month_calendar.h"
#include "tests/chart/chart_fixture.h"

namespace qel::test {
namespace {

class ChartSideTest : public ChartTest {
 public:
  void TearDown() override {
    Chart_SideHooks = ChartSideHooks();
    ChartTest::TearDown();
  }
  frmchart& Loaded() {
    DurInstalled(true);
    frmchart& w = Open();
    EXPECT_FALSE(w.Unloaded());
    return w;
  }
  // A patient on screen as an opened visit leaves it.
  static void Patient(frmchart& w, const QString& chartNo, const QString& name) {
    w.ChtMask[0]->SetText(chartNo);
    w.Text1->setText(name);
  }
};

TEST_F(ChartSideTest, PanelsSwitchPagesAndLoadThemOnce) {
  frmchart& w = Loaded();
  int items = 0, results = 0, history = 0;
  Chart_SideHooks.HotLab_Items_Load = [&](Spread&) { ++items; };
  Chart_SideHooks.HotLab_Results_Load = [&](Spread&, const QString& c) {
    EXPECT_EQ(c, "1001");
    ++results;
  };
  Chart_SideHooks.History_List_Load = [&](Spread&, const QString&) { ++history; };
  Patient(w, "1001", "김환자");
  ChartSide& side = *w.Side;

  side.ChtPan_Click(8);
  EXPECT_EQ(w.ChtTab[1]->currentIndex(), 4);
  EXPECT_TRUE(side.Panel_Selected(8));
  EXPECT_FALSE(side.Panel_Selected(4));
  side.ChtPan_Click(4);
  side.ChtPan_Click(8);
  EXPECT_EQ(items, 1);
  EXPECT_EQ(results, 1);
  side.ChtPan_Click(6);
  side.ChtPan_Click(4);
  side.ChtPan_Click(6);
  EXPECT_EQ(history, 2);  // the memo list is read each time its page shows
  // the next patient loads the results again; the items stay loaded for the window's life
  side.Patient_Reset();
  side.ChtPan_Click(8);
  EXPECT_EQ(results, 2);
  EXPECT_EQ(items, 1);

  // a right click never switches the page; the left click does
  QTest::mouseClick(w.ChtPan[16], Qt::RightButton);
  EXPECT_EQ(w.ChtTab[4]->currentIndex(), 0);
  QTest::mouseClick(w.ChtPan[16], Qt::LeftButton);
  EXPECT_EQ(w.ChtTab[4]->currentIndex(), 1);
  EXPECT_EQ(w.Panel_YMD_SuNap->text(), "2026-12-17");  // the payments list loaded with its page
  EXPECT_TRUE(side.Panel_Selected(16));
}

TEST_F(ChartSideTest, SidePanelStepsThroughItsPagesBySetting218) {
  frmchart& w = Loaded();
  Setup_Ary(218) = "YES1";
  QStringList captions;
  for (int i = 0; i < 4; ++i) {
    w.Side->ChtPan_Click(15);
    captions << w.ChtPan[15]->text();
  }
  EXPECT_EQ(captions, QStringList({"수납", "예약", "   대기", "수납"}));
  Setup_Ary(218) = "";
  w.Side->ChtPan_Click(15);
  EXPECT_EQ(w.ChtTab[4]->currentIndex(), 0);
  EXPECT_TRUE(w.Side->Panel_Selected(15));
}

TEST_F(ChartSideTest, RemarkPageDefaultsTheAdmissionKind) {
  frmchart& w = Loaded();
  int changed = 0;
  Chart_SideHooks.IpInfSpread_Change = [&](int col, int row) {
    EXPECT_EQ(col, 1);
    EXPECT_EQ(row, 2);
    ++changed;
  };
  w.ChtComBo[0]->setCurrentIndex(8);
  w.IpInfSpread->SetActiveCell(1, 1);
  w.Side->ChtPan_Click(7);
  EXPECT_EQ(w.IpInfSpread->GetText(1, 1), "8.보호1입원");
  EXPECT_EQ(w.IpInfSpread->GetText(10, 1), "2.의료보호");
  EXPECT_EQ(changed, 1);
  w.Side->ChtPan_Click(4);
  w.Side->ChtPan_Click(7);  // chosen already: nothing more
  EXPECT_EQ(changed, 1);
}

TEST_F(ChartSideTest, ColourPanelSavesAndAppliesAColour) {
  frmchart& w = Loaded();
  w.Check1->setChecked(true);
  emit w.ChtDeGi->RightClick(0, 1, 3, 0, 0);
  EXPECT_TRUE(w.inf_color->isVisible());
  EXPECT_EQ(w.Side->ChtColor_Slot, 26);
  const VbColor chosen = w.vaSpread1->Format(3, 2).backColor;
  w.vaSpread1->SetActiveCell(3, 2);
  QTest::mouseClick(w.SSCommand1, Qt::LeftButton);
  EXPECT_FALSE(w.inf_color->isVisible());
  EXPECT_EQ(w.ChtColor_Set.value(26), "2,3");
  EXPECT_EQ(Load_ChartColors().value(26), "2,3");
  EXPECT_EQ(w.ChtDeGi->Format(5, 2).backColor, chosen);
  // the list keeps the colour at every clearing
  emit w.ChtDeGi->Click(1, 0);
  EXPECT_EQ(w.ChtDeGi->Format(400, 1).backColor, chosen);

  // closing the panel after another pick changes nothing
  emit w.ChtDeGi->RightClick(0, 1, 3, 0, 0);
  EXPECT_EQ(w.vaSpread1->ActiveRow(), 3);  // the stored cell is the palette's active one
  w.vaSpread1->SetActiveCell(5, 5);
  QTest::mouseClick(w.SSCommand2, Qt::LeftButton);
  EXPECT_FALSE(w.inf_color->isVisible());
  EXPECT_EQ(Load_ChartColors().value(26), "2,3");
  EXPECT_EQ(w.ChtDeGi->Format(5, 2).backColor, chosen);

  // a right click on a panel in colour mode opens the panel's group and switches nothing
  QTest::mouseClick(w.ChtPan[17], Qt::RightButton);
  EXPECT_EQ(w.Side->ChtColor_Slot, 30);
  EXPECT_EQ(w.ChtTab[4]->currentIndex(), 0);
}

TEST_F(ChartSideTest, FeeClassColoursFromTheOrderGridsHeader) {
  frmchart& w = Loaded();
  w.Check1->setChecked(true);
  emit w.ChtSp[3]->RightClick(0, 2, 0, 0, 0);  // the press
  EXPECT_TRUE(w.Side->ChtColor_FeeMode);
  EXPECT_EQ(w.Side->ChtColor_Slot, 3);
  w.vaSpread2->SetActiveCell(2, 1);
  emit w.vaSpread1->Click(4, 5);
  const VbColor picked = w.vaSpread1->Format(5, 4).backColor;
  EXPECT_EQ(w.vaSpread2->Format(2, 1).foreColor, picked);
  QTest::mouseClick(w.SSCommand1, Qt::LeftButton);
  EXPECT_FALSE(w.inf_color->isVisible());
  EXPECT_EQ(Color_Tab(2), QString::number(picked));
  // another grid's body: its body slot, outside fee mode
  emit w.ChtSp[5]->RightClick(0, 3, 4, 0, 0);
  EXPECT_FALSE(w.Side->ChtColor_FeeMode);
  EXPECT_EQ(w.Side->ChtColor_Slot, 16);
  emit w.ChtSp[0]->RightClick(0, 1, 4, 0, 0);
  EXPECT_EQ(w.Side->ChtColor_Slot, 0);
}

TEST_F(ChartSideTest, TimerKeepsTheClockAtItsPeriod) {
  frmchart& w = Loaded();
  Setup_Ary(117) = "YES,2";
  DeGi_Tick = 0;
  w.StatusPanel[1]->clear();
  DeGi_TimerTick(w.Side->Wait);
  EXPECT_EQ(w.StatusPanel[1]->text(), "");
  DeGi_TimerTick(w.Side->Wait);
  EXPECT_EQ(w.StatusPanel[1]->text(), "09:30");
  EXPECT_EQ(w.Timer1->interval(), 1000);
}

// The appointment window "진료예약" opens for the patient on screen by a right click on the side
// column's "예약" panel or on the command bar's "예약F3"; the panel's left click shows the reservations.
TEST_F(ChartSideTest, AppointmentWindowOnTheRightClicks) {
  frmchart& w = Loaded();
  QStringList opened;
  FrmRes_Show = [&](const QString& code, const QString& name, const QDate& day) {
    opened << code + " " + name + " " + day.toString("yyyyMMdd");
  };
  QTest::mouseClick(w.ChtPan[18], Qt::RightButton);
  EXPECT_TRUE(opened.isEmpty());  // no patient on screen
  Patient(w, "1001", "김환자");
  QTest::mouseClick(w.ChtPan[18], Qt::LeftButton);
  EXPECT_TRUE(opened.isEmpty());
  EXPECT_EQ(w.ChtTab[4]->currentIndex(), 3);  // the reservations list
  QTest::mouseClick(w.ChtPan[18], Qt::RightButton);
  ASSERT_EQ(opened.size(), 1);
  EXPECT_EQ(opened[0], "1001 김환자 " + w.SSMonth1->selectedDate().toString("yyyyMMdd"));
  // the command bar's button, found by its caption
  SpreadView* bar = w.ChtComSpreadView;
  int col = 0;
  for (int c = 1; c <= w.ChtComSpread->MaxCols(); ++c)
    if (w.Button_Text(c) == "예약F3") col = c;
  ASSERT_EQ(col, 6);
  QTest::mouseClick(bar->viewport(), Qt::RightButton, {}, bar->visualRect(bar->model()->index(0, col - 1)).center());
  EXPECT_EQ(opened.size(), 2);
  FrmRes_Show = nullptr;
}

}  // namespace
}  // namespace qel::test
