// The open visit priced after each entry when setting 154 is "YES": the total in the order grid's
// header, and nothing without the setting.
#include <QTest>

#include "chart/order_grid.h"
#include "chart/visit_calc.h"
#include "core/settings.h"
#include "fee/fee_grid.h"
#include "fee/stmt_totals.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "tests/chart/chart_fixture.h"

namespace qel::test {
namespace {

class VisitCalc : public ChartTest {};

TEST_F(VisitCalc, AutoRecalcShowsTheTotal) {
  frmchart& w = Open(QStringLiteral("<^1^20261217^>"));
  ASSERT_FALSE(w.Unloaded());
  Spread& order = *w.ChtSp[ChtGrid::Order];
  const QString header = order.GetText(0, 1);
  Setup_Ary(154) = QStringLiteral("NO");
  Auto_Recalc(w);
  EXPECT_EQ(order.GetText(0, 1), header);
  // A drug typed into the order grid with its dose and days: the entry recalculates.
  Setup_Ary(154) = QStringLiteral("YES");
  Setup_Ary(351) = QStringLiteral("0");  // dispensed here, not on an outside prescription: the drug is billed
  Calc_Mode = 0;
  SpreadView* view = w.ChtSpView[ChtGrid::Order];
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  view->setFocus();
  QCoreApplication::processEvents();
  order.SetActiveCell(2, OrdCol::Code);
  QCoreApplication::processEvents();
  auto type = [&](const QString& text) {
    for (QChar c : text) QTest::keyClicks(QApplication::focusWidget(), QString(c));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
  };
  type(QStringLiteral("640001"));
  type(QStringLiteral("2"));
  type(QStringLiteral("3"));
  EXPECT_EQ(order.GetText(2, OrdCol::Claim), "645100400");
  Auto_Recalc(w);
  EXPECT_EQ(Calc_Mode, 0);
  EXPECT_EQ(order.GetText(0, 1), QString::number(Sum_Tot, 'f', 0));
  // 51 won x 2 x 3 days and its drug-management fee of three days (340 won), covered, cut to tens.
  EXPECT_EQ(Sum_Bi, 0);
  EXPECT_EQ(Sum_Tot, 640);
  EXPECT_EQ(w.SumPriceSpread->GetText(SumRow_Total, 5).toDouble(), Sum_Tot);
}

}  // namespace
}  // namespace qel::test
