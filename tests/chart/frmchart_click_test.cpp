// The chart window's clicks on the entry grids: the right click edits unless "Color" is ticked, a
// header click switches the right-hand tab, and the repeat-condition menu holds its entries.
#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QStackedWidget>

#include "chart/order_grid.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/win/clock.h"
#include "reception/mask_edit.h"
#include "tests/chart/chart_fixture.h"
#include "tests/support/grid_mouse.h"

namespace qel::test {
namespace {

class FrmChartClick : public ChartTest {};

TEST_F(FrmChartClick, RightClicksHeaderClicksAndTheRepeatMenu) {
  frmchart& w = Open(QStringLiteral("<^1^20261217^>"));
  ASSERT_FALSE(w.Unloaded());
  Spread& order = *w.ChtSp[ChtGrid::Order];
  order.SetText(2, OrdCol::Code, "A1");
  order.SetText(2, OrdCol::Dos, "2");
  emit order.RightClick(1, OrdCol::Dos, 2, 0, 0);
  EXPECT_EQ(order.GetText(2, OrdCol::Dos), "3");
  w.Check1->setChecked(true);  // the colour panel takes it
  emit order.RightClick(1, OrdCol::Dos, 2, 0, 0);
  EXPECT_EQ(order.GetText(2, OrdCol::Dos), "3");
  w.Check1->setChecked(false);

  QStackedWidget* tab = w.ChtTab[3];
  ASSERT_TRUE(tab);
  if (tab->count() > 4) {
    tab->setCurrentIndex(0);
    emit order.Click(1, 0);
    EXPECT_EQ(tab->currentIndex(), 4);
    emit order.Click(1, 0);
    EXPECT_EQ(tab->currentIndex(), 0);
  }

  QStringList entries;
  for (QAction* a : w.mnu_J_4->actions()) entries << (a->isSeparator() ? QStringLiteral("-") : a->text());
  EXPECT_EQ(entries, QStringList({"All", "내복", "외용", "주사", "내복+외용", "내복+주사", "내복+외용+주사",
                                  "내복+외용+주사+입원", "-", "취소"}));
}

// A right click on the title row's name opens the night/holiday panel on the clinic's clock (it read
// the machine's own time, past the clock the programs share).
TEST_F(FrmChartClick, TheNightPanelOpensOnTheClinicsClock) {
  frmchart& w = Open(QStringLiteral("<^1^20261217^>"));
  ASSERT_FALSE(w.Unloaded());
  Clock_Set(QDateTime(QDate(2026, 12, 17), QTime(23, 41, 0)));
  ASSERT_TRUE(Grid_Click(w.ChtSpView[ChtGrid::Order], 1, OrdCol::Name, Qt::RightButton));
  QCoreApplication::processEvents();
  EXPECT_TRUE(w.SSPanel2->isVisible());
  EXPECT_EQ(QString(w.MaskEdBox1->Text()).remove(QLatin1Char(':')), "2341");
}

}  // namespace
}  // namespace qel::test
