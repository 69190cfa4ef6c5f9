// The treatment-notices tab of the document window on the demo clinic, worked by the user's clicks and
// keys: the months it offers list patients who reach the minimum of visit days.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "core/paths.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "statistics/document/frm_tbl1.h"
#include "tests/programs/roads/demo_fixture.h"

namespace qel::test {
namespace {

class TreatmentNotices : public DemoRoads {
 protected:
  // Tab 2 turned to, "전체선택" ticked, the month chosen by keys in its list, the minimum typed and
  // "열기" clicked: the names listed with their kind and days.
  static QStringList Listed(FrmTbl1& w, const QDate& month, int minimum) {
    QTabBar* bar = w.TabTbl->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
    QCoreApplication::processEvents();
    if (!w.ChkJhap->isChecked()) QTest::mouseClick(w.ChkJhap, Qt::LeftButton, {}, QPoint(4, w.ChkJhap->height() / 2));
    QComboBox* months = w.ComboDate[1];
    months->setFocus();
    const int want = month.month() - 1;
    // the list of insurers is made again when a month is chosen, ticked as "전체선택" now says
    if (months->currentIndex() == want) QTest::keyClick(months, want > 0 ? Qt::Key_Up : Qt::Key_Down);
    while (months->currentIndex() < want) QTest::keyClick(months, Qt::Key_Down);
    while (months->currentIndex() > want) QTest::keyClick(months, Qt::Key_Up);
    QTest::mouseClick(w.TxtDefDay, Qt::LeftButton);
    w.TxtDefDay->selectAll();
    QTest::keyClicks(w.TxtDefDay, QString::number(minimum));
    QTest::mouseClick(w.Cmdmain[0], Qt::LeftButton);  // 열기
    QCoreApplication::processEvents();
    QStringList out;
    const Spread& p = *w.SpTbl2[1];
    for (int r = 1; r <= p.MaxRows(); ++r) out << p.GetText(r, 1) + QLatin1Char(' ') + p.GetText(r, 8) + QLatin1Char(' ') + p.GetText(r, 10);
    return out;
  }
};

// This month (no claim yet) counts the chart's visit pages: the ward's patient, charted every day since
// the first, is listed. Last month's claim holds one statement per outpatient visit, as a clinic
// claims its outpatients, so from it nobody reaches two days; the claim month of the claim statistics,
// with its stay of four days, lists that inpatient.
TEST_F(TreatmentNotices, TheDemoMonthsListTheirPatients) {
  StatisticsProgram program;
  ASSERT_TRUE(program.Start());
  auto* w = program.Open<FrmTbl1>(3);
  ASSERT_TRUE(w);
  ASSERT_EQ(w->ComboDate[0]->currentText(), QStringLiteral("2026년"));

  const QStringList ward = Listed(*w, kToday, 4);
  ASSERT_EQ(ward.size(), 1) << program.script.Messages().join("|").toStdString();
  EXPECT_TRUE(ward[0].endsWith(QStringLiteral(" 입원 %1").arg(kToday.day()))) << ward[0].toStdString();
  EXPECT_FALSE(ward[0].startsWith(QLatin1Char(' '))) << ward[0].toStdString();

  // last month: one statement per visit, each of one day
  const QDate last = kToday.addMonths(-1);
  {
    auto ask = Database::Open(Trim(Setup_ReadMain(33)) + last.toString("yyMM") + ".mdb", Database::ReadOnly);
    ASSERT_TRUE(ask);
    EXPECT_EQ(ask->Scalar("select count(*) from ask_head where tn5 <> 1").toInt(), 0);
    EXPECT_GT(ask->Scalar("select count(*) from ask_head").toInt(), ask->Scalar("select count(distinct code) from ask_head").toInt());
  }
  const int told = int(program.script.Messages().size());
  EXPECT_EQ(Listed(*w, last, 2).join("|").toStdString(), "");
  // the empty list is told, naming the month and the minimum
  ASSERT_EQ(program.script.Messages().size(), told + 1) << program.script.Messages().join("|").toStdString();
  EXPECT_EQ(program.script.Messages().last(),
            QStringLiteral("%1년 %2월 청구자료에 내원일수 2일 이상인 환자가 없습니다.").arg(last.year()).arg(last.month(), 2, 10, QLatin1Char('0')));

  // the claim statistics' month (three months back on the demo): the four days' stay
  const QStringList stay = Listed(*w, kToday.addMonths(-3), 4);
  ASSERT_EQ(stay.size(), 1) << stay.join("|").toStdString();
  EXPECT_TRUE(stay[0].endsWith(QStringLiteral(" 입원 4"))) << stay[0].toStdString();
  program.main.close();
}

}  // namespace
}  // namespace qel::test
