// The chart's usage dialog: loaded hidden at start with the hot-key tables, opened for one row or
// for every drug row, and its hot-key save reloading the chart's tables.
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>

#include "chart/order_grid.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/win/codepage.h"
#include "tests/chart/chart_fixture.h"

namespace qel::test {
namespace {

class FrmChartUsage : public ChartTest {};

TEST_F(FrmChartUsage, LoadedAtStartAndOpenedForARow) {
  DurInstalled(true);
  root_->WriteFile(QStringLiteral("c:\\qel\\slipybsel.ini"),
                   QByteArray(70, ' ') + "3AB12   T    \r\n");
  QByteArray codes = "22" + QByteArray(2, ' ') + "AB" + Cp949_Encode(QStringLiteral("식후30분"));
  root_->WriteFile(QStringLiteral("c:\\qel\\slipyb.ini"), codes + QByteArray(68 - codes.size(), ' ') + "\r\n");
  frmchart& w = Open(QStringLiteral("<^1^20261217^>"));
  ASSERT_FALSE(w.Unloaded());
  ASSERT_TRUE(w.SlipYb);
  EXPECT_FALSE(w.SlipYb->isVisible());
  EXPECT_EQ(w.YbSel.Code[1], "3AB12");
  EXPECT_EQ(w.YbSel.Key[1], "T");

  Spread& order = *w.ChtSp[ChtGrid::Order];
  order.SetText(2, OrdCol::Name, QStringLiteral("타이레놀"));
  order.SetText(2, OrdCol::Br1, "12");
  order.SetText(2, OrdCol::Usage, "2AB00");
  QString caption;
  int page = -1;
  script_->Modal([&](QWidget* wnd) {
    auto* f = static_cast<FrmSlipYb*>(wnd);
    caption = f->windowTitle();
    page = f->CurYb;
    f->TextYb2[0]->setText("3");
    f->Ok();
  });
  w.SlipYb_Show(2);
  EXPECT_EQ(caption, QStringLiteral("타이레놀"));
  EXPECT_EQ(page, 1);
  EXPECT_EQ(order.GetText(2, OrdCol::Usage), "3AB00");

  // A click on the order grid's usage title opens it for every drug line without a usage.
  order.SetText(3, OrdCol::Name, QStringLiteral("아스피린"));
  order.SetText(3, OrdCol::Br1, "12");
  script_->Modal([&](QWidget* wnd) {
    auto* f = static_cast<FrmSlipYb*>(wnd);
    caption = f->windowTitle();
    page = f->CurYb;
    EXPECT_EQ(f->SlipRow, 0);
  });
  {
    QHeaderView* hh = w.ChtSpView[ChtGrid::Order]->horizontalHeader();
    QTest::mouseClick(hh->viewport(), Qt::LeftButton, {},
                      QPoint(hh->sectionViewportPosition(OrdCol::Usage - 1) + 5, hh->height() / 2));
  }
  EXPECT_EQ(caption, QStringLiteral("전체용법"));
  EXPECT_EQ(page, 1);

  // A new hot key saved in the dialog reaches the chart's tables.
  w.SlipYb->SpYbHot->SetText(1, 1, "Q");
  w.SlipYb->SaveHotKeys();
  EXPECT_EQ(w.YbSel.Key[1], "Q");
}

}  // namespace
}  // namespace qel::test
