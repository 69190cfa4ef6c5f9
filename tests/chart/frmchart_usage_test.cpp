// The chart's usage dialog: loaded hidden at start with the hot-key tables, opened for one row or
// for every drug row, and its hot-key save reloading the chart's tables; on the demo, opened by a
// click on a drug's usage cell, whole on the screen with the demo's lists.
#include <QHeaderView>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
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

TEST_F(FrmChartUsage, DemoDialogOnTheScreenWithTheDemoLists) {
  DurInstalled(true);
  frmchart& w = Open(QStringLiteral("<^1^20261217^>"));
  ASSERT_FALSE(w.Unloaded());
  Spread& order = *w.ChtSp[ChtGrid::Order];
  SpreadView* view = w.ChtSpView[ChtGrid::Order];
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->CellRect(2, OrdCol::Code).center());
  for (QChar c : QStringLiteral("640001")) QTest::keyClicks(QApplication::focusWidget(), QString(c));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QCoreApplication::processEvents();
  ASSERT_EQ(order.GetText(2, OrdCol::Code), "640001");
  order.SetText(2, OrdCol::Br1, QStringLiteral("12"));  // the demo item has no class on its dated slot

  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  bool shown = false;
  script_->Modal([&](QWidget* wnd) {
    auto* f = static_cast<FrmSlipYb*>(wnd);
    shown = true;
    EXPECT_TRUE(area.contains(f->frameGeometry())) << f->frameGeometry().x() << "," << f->frameGeometry().y() << " "
                                                   << f->frameGeometry().width() << "x" << f->frameGeometry().height();
    for (QPushButton* b : f->CmdYb) EXPECT_TRUE(area.contains(QRect(b->mapToGlobal(QPoint(0, 0)), b->size())));
    // the demo's lists: times, usages, takings and times of day beside their defaults
    for (QComboBox* c : f->ComboYb2) EXPECT_GT(c->count(), 2);
    EXPECT_GT(f->ListYb2[0]->count(), 5);
    // a frequent usage double-clicked is taken
    QListWidget* sel = f->ListYb2[1];
    int row = -1;
    for (int i = 0; i < sel->count(); ++i)
      if (sel->item(i)->text().contains(QStringLiteral("31110"))) row = i;
    ASSERT_GT(row, 0);
    const QRect item = sel->visualItemRect(sel->item(row));
    QTest::mouseClick(sel->viewport(), Qt::LeftButton, {}, item.center());
    QTest::mouseDClick(sel->viewport(), Qt::LeftButton, {}, item.center());
  });
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->CellRect(2, OrdCol::Usage).center());
  QCoreApplication::processEvents();
  ASSERT_TRUE(shown);
  EXPECT_EQ(order.GetText(2, OrdCol::Usage), "31110");
}

}  // namespace
}  // namespace qel::test
