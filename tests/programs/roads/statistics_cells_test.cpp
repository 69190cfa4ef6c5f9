// The statistics program's lists on the demo clinic read whole: the claim statistics' amounts are not
// cut, and the treatment statistics show money in whole won, each tab opened by the user's clicks.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "core/vb_convert.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "statistics/claim/frm_tbl5.h"
#include "statistics/frame/frm_table.h"
#include "statistics/frame/tbl_program.h"
#include "statistics/treat/frm_tbl3.h"
#include "tests/programs/roads/demo_fixture.h"
#include "tests/support/grid_titles.h"

namespace qel::test {
namespace {

class StatisticsCells : public DemoRoads {
 protected:
  static void TurnTo(QTabWidget* tabs, int t) {
    QTabBar* bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(t).center());
    QCoreApplication::processEvents();
  }
  // "grid row,col amount" of every shown grid of the page whose amounts show cut (a long name shows
  // whole in its tooltip).
  static QStringList CutAmounts(QWidget* page) {
    static const QRegularExpression amount(QStringLiteral("^-?[0-9][0-9,]*(\\.[0-9]+)?$"));
    QStringList out;
    for (const SpreadView* v : page->findChildren<SpreadView*>()) {
      if (!v->isVisibleTo(page) || !v->Sheet() || qobject_cast<const SpreadView*>(v->parentWidget())) continue;
      for (const QString& c : Cut_Cells(v, 1, v->Sheet()->MaxRows()))
        if (amount.match(c.section(QLatin1Char(' '), 1)).hasMatch()) out << v->Sheet()->objectName() + QLatin1Char(' ') + c;
    }
    return out;
  }
  static QStringList Texts(QWidget* page, const QString& pattern) {
    QStringList out;
    const QRegularExpression re(pattern);
    for (const SpreadView* v : page->findChildren<SpreadView*>()) {
      if (!v->Sheet() || qobject_cast<const SpreadView*>(v->parentWidget())) continue;
      const Spread& g = *v->Sheet();
      for (int r = 1; r <= g.MaxRows(); ++r)
        for (int c = 1; c <= g.MaxCols(); ++c)
          if (re.match(g.GetText(r, c)).hasMatch())
            out << QStringLiteral("%1 %2,%3 %4").arg(g.objectName()).arg(r).arg(c).arg(g.GetText(r, c));
    }
    return out;
  }
};

TEST_F(StatisticsCells, ClaimTabsShowTheirAmountsWhole) {
  StatisticsProgram program;
  ASSERT_TRUE(program.Start());
  FrmTable& main = program.main;
  Dialog_Script& script = program.script;
  FrmTbl5* w = ClaimStats_November(main);
  ASSERT_TRUE(w);
  for (int t = 0; t < w->TabTbl->count(); ++t) {
    TurnTo(w->TabTbl, t);
    QTest::mouseClick(w->Cmdmain[4], Qt::LeftButton);  // 열기
    QCoreApplication::processEvents();
    EXPECT_EQ(CutAmounts(w->TabTbl->widget(t)).join("\n").toStdString(), "") << "tab " << t;
  }
  // the month was read: the insured outpatients' fees fill the kinds grid
  EXPECT_GT(Val(w->Sptbl[0]->GetValue(3, 5)), 1000000) << script.Messages().join("|").toStdString();
  main.close();
}

TEST_F(StatisticsCells, TreatmentTabsShowMoneyInWholeWon) {
  StatisticsProgram program;
  ASSERT_TRUE(program.Start());
  FrmTable& main = program.main;
  Dialog_Script& script = program.script;
  auto* w = program.Open<FrmTbl3>(5);
  ASSERT_TRUE(w);
  for (int t = 0; t < w->TabTbl->count(); ++t) {
    if (t == 5) continue;
    TurnTo(w->TabTbl, t);
    for (QDateEdit* d : w->TabTbl->widget(t)->findChildren<QDateEdit*>()) d->setDate(d->objectName().endsWith("_0") ? QDate(2026, 11, 1) : QDate(2026, 11, 30));
    QTest::mouseClick(w->Cmdmain[0], Qt::LeftButton);  // 열기
    QCoreApplication::processEvents();
    EXPECT_EQ(Texts(w->TabTbl->widget(t), "\\.00$").mid(0, 5).join("\n").toStdString(), "") << "tab " << t;
    if (t == 0) {
      // the patients of November with their sums, the period's totals above them shown whole
      ASSERT_GT(w->SpTbl1->MaxRows(), 1) << script.Messages().join("|").toStdString();
      EXPECT_EQ(w->SpTbl1->GetText(1, 7), QLocale(QLocale::English).toString(qlonglong(Val(w->SpTbl1->GetValue(1, 7)))));
      const QStringList cut = Cut_Cells(w->SpTbl1View, 1, 1);
      EXPECT_EQ(cut.filter(QRegularExpression("^1,(7|8|9) ")).join("|").toStdString(), "");
    }
  }
  main.close();
}

// The delivery tab's two lists, each turned to by a click on its tab: the due dates and the delivery
// notes show their titles whole, the two-line ones on two lines.
TEST_F(StatisticsCells, DeliveryTabShowsItsTitlesWhole) {
  StatisticsProgram program;
  ASSERT_TRUE(program.Start());
  FrmTable& main = program.main;
  auto* w = program.Open<FrmTbl3>(5);
  ASSERT_TRUE(w);
  TurnTo(w->TabTbl, 4);
  for (int s = 0; s < w->DeliveryTab->count(); ++s) {
    TurnTo(w->DeliveryTab, s);
    QStringList cut;
    for (const SpreadView* v : w->DeliveryTab->widget(s)->findChildren<SpreadView*>())
      if (v->isVisible() && !qobject_cast<const SpreadView*>(v->parentWidget())) cut << Cut_Titles(v);
    EXPECT_EQ(cut.join("\n").toStdString(), "") << w->DeliveryTab->tabText(s).toStdString();
  }
  main.close();
}

}  // namespace
}  // namespace qel::test
