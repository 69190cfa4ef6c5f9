// Every report tab of the statistics program's windows on the demo clinic, opened twice by the user's
// clicks over the demo's last month: the second Open shows what the first showed, never the grid again
// under itself (the receipts tab with "수납일구분-누적" ticked as well).
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QRegularExpression>
#include <algorithm>
#include <functional>

#include "platform/print/page_printer.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "statistics/claim/frm_tbl5.h"
#include "statistics/dm/frm_tbl6.h"
#include "statistics/document/frm_tbl1.h"
#include "statistics/drugfee/frm_tbl2.h"
#include "statistics/frame/frm_table.h"
#include "statistics/income/frm_tbl4.h"
#include "statistics/treat/frm_tbl3.h"
#include "tests/programs/roads/demo_fixture.h"

namespace qel::test {
namespace {

class StatisticsReopen : public DemoRoads {
 protected:
  // The demo's last month in every period box and year and month list of the window.
  static void November(QWidget* w) {
    for (QDateEdit* d : w->findChildren<QDateEdit*>()) {
      const QString n = d->objectName();
      d->setDate(n.endsWith(QLatin1Char('1')) || n.endsWith(QLatin1Char('2')) ? QDate(2026, 11, 30) : QDate(2026, 11, 1));
    }
    for (QComboBox* c : w->findChildren<QComboBox*>()) {
      if (c->findText(QStringLiteral("2026년")) >= 0) c->setCurrentIndex(c->findText(QStringLiteral("2026년")));
      if (c->findText(QStringLiteral("11월")) >= 0) c->setCurrentIndex(c->findText(QStringLiteral("11월")));
    }
  }
  // Every cell of the page's grids, one text.
  static QString Grids(QWidget* page) {
    QString out;
    for (const SpreadView* v : page->findChildren<SpreadView*>()) {
      if (!v->Sheet()) continue;
      const Spread& g = *v->Sheet();
      out += g.objectName() + QStringLiteral(" %1x%2\n").arg(g.MaxRows()).arg(g.MaxCols());
      for (int r = 1; r <= g.MaxRows(); ++r) {
        for (int c = 1; c <= g.MaxCols(); ++c) out += g.GetText(r, c) + QLatin1Char('|');
        out += QLatin1Char('\n');
      }
    }
    return out;
  }
  // Each tab of the window opened twice; the tabs whose grids differ after the second Open.
  static QStringList Reopened(QWidget* w, QTabWidget* tabs, QPushButton* open, const std::vector<int>& skip = {}) {
    static const QRegularExpression kFilled(QStringLiteral("[^|\\n ]\\|"));
    QStringList grown;
    for (int t = 0; t < tabs->count(); ++t) {
      if (std::find(skip.begin(), skip.end(), t) != skip.end()) continue;
      QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(t).center());
      November(w);
      QTest::mouseClick(open, Qt::LeftButton);
      QCoreApplication::processEvents();
      const QString first = Grids(tabs->widget(t));
      QTest::mouseClick(open, Qt::LeftButton);
      QCoreApplication::processEvents();
      const QString second = Grids(tabs->widget(t));
      if (first != second) grown << w->objectName() + QStringLiteral(" tab ") + tabs->tabText(t);
      if (first.contains(kFilled)) ++filled_;
    }
    return grown;
  }
  static inline int filled_ = 0;  // tabs whose first Open showed something
};

TEST_F(StatisticsReopen, ASecondOpenShowsWhatTheFirstShowed) {
  StatisticsProgram program;
  ASSERT_TRUE(program.Start());
  FrmTable& main = program.main;
  QStringList grown;
  if (auto* w = program.Open<FrmTbl1>(3)) grown << Reopened(w, w->TabTbl, w->Cmdmain[0]);
  else ADD_FAILURE() << "FrmTbl1";
  if (auto* w = program.Open<FrmTbl2>(4)) grown << Reopened(w, w->TabTbl, w->Cmdmain[3]);
  else ADD_FAILURE() << "FrmTbl2";
  if (auto* w = program.Open<FrmTbl3>(5)) grown << Reopened(w, w->TabTbl, w->Cmdmain[0]);
  else ADD_FAILURE() << "FrmTbl3";
  if (auto* w = program.Open<FrmTbl4>(6)) {
    grown << Reopened(w, w->TabTbl, w->Cmdmain[4]);
    QTest::mouseClick(w->Chkday, Qt::LeftButton);
    EXPECT_TRUE(w->Chkday->isChecked());
    grown << Reopened(w, w->TabTbl, w->Cmdmain[4], {1, 2, 3, 4, 5, 6});
  } else {
    ADD_FAILURE() << "FrmTbl4";
  }
  if (auto* w = ClaimStats_November(main)) grown << Reopened(w, w->TabTbl, w->Cmdmain[4]);
  else ADD_FAILURE() << "FrmTbl5";
  if (auto* w = program.Open<FrmTbl6>(8)) grown << Reopened(w, w->TabTbl, w->SpCmd[0]);
  else ADD_FAILURE() << "FrmTbl6";
  EXPECT_GE(filled_, 12);  // the month's visits, claims, prescriptions and patients were read
  EXPECT_EQ(grown.join(QLatin1Char('\n')).toStdString(), "") << program.script.Messages().join("|").toStdString();
  main.close();
}


// A print names the period of the list it prints: a tab opened over November, its period boxes moved on
// afterwards, prints November (the patients of the treatment statistics, the claim statistics' kinds
// grid, the drug usage by day).
TEST_F(StatisticsReopen, PrintsNameThePeriodOpened) {
  StatisticsProgram program;
  ASSERT_TRUE(program.Start());
  FrmTable& main = program.main;
  const auto printed = [&](QPushButton* print) {
    Print_Recorder rec;
    QTest::mouseClick(print, Qt::LeftButton);
    QStringList texts;
    for (const PrintJob& j : rec.Jobs())
      for (const PrintStep& st : j.doc.Texts()) texts << st.text;
    return texts.join(QLatin1Char('\n'));
  };
  const auto turn = [](QTabWidget* tabs, int t) {
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(t).center());
  };
  {
    auto* w = program.Open<FrmTbl3>(5);
    ASSERT_TRUE(w);
    turn(w->TabTbl, 0);
    November(w);
    QTest::mouseClick(w->Cmdmain[0], Qt::LeftButton);
    ASSERT_GT(w->SpTbl1->MaxRows(), 1);
    w->SDate1[1]->setDate(QDate(2026, 12, 15));
    const QString paper = printed(w->Cmdmain[2]);
    EXPECT_TRUE(paper.contains(QStringLiteral("2026-11-01~2026-11-30"))) << paper.toStdString();
    EXPECT_FALSE(paper.contains(QStringLiteral("2026-12-15"))) << paper.toStdString();
  }
  {
    auto* w = ClaimStats_November(main);
    ASSERT_TRUE(w);
    turn(w->TabTbl, 1);
    QTest::mouseClick(w->Cmdmain[4], Qt::LeftButton);
    w->ComboM[0]->setCurrentIndex(w->ComboM[0]->findText(QStringLiteral("10월")));
    w->ComboM_Click();
    const QString paper = printed(w->Cmdmain[2]);
    EXPECT_TRUE(paper.contains(QStringLiteral("2026년 11월"))) << paper.toStdString();
    EXPECT_FALSE(paper.contains(QStringLiteral("10월"))) << paper.toStdString();
  }
  main.close();
}


// A click on the chosen option of a group keeps it chosen, in every window of the program: a radio
// nested deeper in the same page must not make the group give up its choice.
TEST_F(StatisticsReopen, AChosenOptionStaysChosenWhenClicked) {
  StatisticsProgram program;
  ASSERT_TRUE(program.Start());
  FrmTable& main = program.main;
  QList<QWidget*> windows;
  windows << program.Open<FrmTbl1>(3) << program.Open<FrmTbl2>(4) << program.Open<FrmTbl3>(5) << program.Open<FrmTbl4>(6)
          << ClaimStats_November(main) << program.Open<FrmTbl6>(8);
  QStringList lost;
  int tried = 0;
  for (QWidget* w : windows) {
    ASSERT_TRUE(w);
    for (QRadioButton* b : w->findChildren<QRadioButton*>()) {
      if (!b->isChecked() || !b->isEnabled() || b->isHidden()) continue;  // a hidden option is no one's to click
      ++tried;
      b->click();  // as a click on it
      if (!b->isChecked()) lost << w->objectName() + QLatin1Char(' ') + b->objectName() + QLatin1Char(' ') + b->text();
      b->setChecked(true);
    }
  }
  EXPECT_GT(tried, 10);
  EXPECT_EQ(lost.join(QLatin1Char('\n')).toStdString(), "");
  main.close();
}

}  // namespace
}  // namespace qel::test
