// The drug usage lists' print names the period its tab was opened for: the period boxes moved after
// the Open leave the printed period as the list holds it.
#include <gtest/gtest.h>

#include <QDateEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "platform/print/page_printer.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "statistics/drugfee/frm_tbl2.h"
#include "statistics/frame/tbl_margins.h"
#include "statistics/frame/tbl_setup.h"
#include "tests/support/temp_root.h"

namespace qel::test {
namespace {

class DrugUsagePaper : public ::testing::Test {
 protected:
  void SetUp() override {
    Clock_Set(QDateTime(QDate(2026, 12, 18), QTime(9, 0)));
    ASSERT_TRUE(Tbl_Setup_Load(0));
    Tbl_MarginLeft.fill(0);
    Tbl_MarginTop.fill(0);
  }
  void TearDown() override { Clock_Set(QDateTime()); }
  TempRoot root_{true};
};

TEST_F(DrugUsagePaper, UsagePrintNamesThePeriodOpened) {
  Dialog_Script script;
  FrmTbl2 w;
  w.TabTbl->setCurrentIndex(1);
  w.SDate[0]->setDate(QDate(2026, 11, 1));
  w.SDate[1]->setDate(QDate(2026, 11, 30));
  QTest::mouseClick(w.Cmdmain[3], Qt::LeftButton);  // 열기
  // the list as a search of November left it, then the period moved on
  Spread& byDay = *w.Sptbl1[0];
  byDay.SetMaxRows(1);
  byDay.SetText(1, 1, QStringLiteral("2026-11-02"));
  w.SDate[1]->setDate(QDate(2026, 12, 18));
  w.TabSub->setCurrentIndex(0);
  script.Answer(vbNo);
  Print_Recorder rec;
  QTest::mouseClick(w.Cmdmain[2], Qt::LeftButton);  // 프린트
  ASSERT_EQ(rec.Jobs().size(), 1u);
  QStringList texts;
  for (const PrintStep& s : rec.Jobs()[0].doc.Texts()) texts << s.text;
  const QString paper = texts.join(QLatin1Char('\n'));
  EXPECT_TRUE(paper.contains(w.SDate[0]->text() + QStringLiteral("~2026-11-30"))) << paper.toStdString();
  EXPECT_FALSE(paper.contains(QStringLiteral("2026-12-18"))) << paper.toStdString();
}

}  // namespace
}  // namespace qel::test
