// The chart window's entry grids worked by keyboard: a code typed into a cell of the order grid and
// Enter fill the line, a disease code moves to the diagnosis grid, Enter walks through the cells.
#include <QTest>

#include "chart/order_grid.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "reception/mask_edit.h"
#include "tests/chart/chart_fixture.h"

namespace qel::test {
namespace {

class FrmChartEntry : public ChartTest {};

TEST_F(FrmChartEntry, TypedCodesAndEnterThroughTheCells) {
  DurInstalled(true);
  frmchart& w = Open(QStringLiteral("<^1^20261217^>"));
  ASSERT_FALSE(w.Unloaded());
  Spread& order = *w.ChtSp[ChtGrid::Order];
  Spread& dis = *w.ChtSp[ChtGrid::Dis];
  SpreadView* view = w.ChtSpView[ChtGrid::Order];
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  view->setFocus();
  QCoreApplication::processEvents();
  ASSERT_EQ(Focus(), QStringLiteral("ChtSp_3"));
  EXPECT_EQ(order.OperationMode(), Spread::OperationModeNormal);  // editable while it has the focus
  order.SetActiveCell(2, OrdCol::Code);
  QCoreApplication::processEvents();
  const auto shownAtStart = script_->Shown().size();
  auto type = [&](const QString& text) {
    for (QChar c : text) QTest::keyClicks(QApplication::focusWidget(), QString(c));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
  };
  type(QStringLiteral("640001"));
  EXPECT_EQ(order.GetText(2, OrdCol::Code), "640001");
  EXPECT_EQ(order.GetText(2, OrdCol::Claim), "645100400");
  EXPECT_EQ(order.GetText(2, OrdCol::Price1), "51");
  EXPECT_EQ(order.ActiveCol(), OrdCol::Dos);
  type(QStringLiteral("2"));
  EXPECT_EQ(order.GetText(2, OrdCol::Dos), "2");
  EXPECT_EQ(order.ActiveCol(), OrdCol::Day);
  type(QStringLiteral("3"));
  EXPECT_EQ(order.ActiveCol(), OrdCol::Usage);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(order.ActiveRow(), 3);
  EXPECT_EQ(order.ActiveCol(), OrdCol::Code);
  type(QStringLiteral("j069"));
  EXPECT_EQ(order.GetText(3, OrdCol::Code), "");
  EXPECT_EQ(dis.GetText(1, DisCol::Code), "J06.9");
  EXPECT_EQ(dis.GetText(1, DisCol::Day), "20261217");
  EXPECT_EQ(script_->Shown().size(), shownAtStart);

  order.SetText(2, OrdCol::Br1, QStringLiteral("12"));  // the demo item has no class on its dated slot
  // a double click on the code of a line offers to delete its class; Cancel keeps it
  script_->Answer(vbCancel);
  QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, view->CellRect(2, OrdCol::Code).center());
  QCoreApplication::processEvents();
  ASSERT_EQ(script_->Shown().size(), shownAtStart + 1);
  EXPECT_EQ(script_->Shown().back().title, QStringLiteral("삭제"));
  EXPECT_EQ(order.GetText(2, OrdCol::Code), "640001");
  // Alt+Enter on that line moves it down
  order.SetActiveCell(2, OrdCol::Name);
  QCoreApplication::processEvents();
  QTest::keyClick(view, Qt::Key_Return, Qt::AltModifier);
  EXPECT_EQ(order.GetText(2, OrdCol::Code), "");
  EXPECT_EQ(order.GetText(3, OrdCol::Code), "640001");
}

}  // namespace
}  // namespace qel::test
