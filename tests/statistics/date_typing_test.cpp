// The period boxes of the statistics windows take a date typed by keyboard, however the box was
// entered and wherever its caret stood: eight digits, or the date with its separators, as the chart's
// date box takes it; a date that cannot be is refused with a message naming the box, never changed.
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <memory>

#include "platform/ui/date_typing.h"
#include "platform/ui/dialogs.h"
#include "platform/win/clock.h"
#include "statistics/dm/frm_tbl6.h"
#include "statistics/document/frm_tbl1.h"
#include "statistics/income/frm_tbl4.h"
#include "statistics/drugfee/frm_tbl2.h"
#include "statistics/frame/tbl_setup.h"
#include "statistics/treat/frm_tbl3.h"
#include "tests/support/date_box.h"
#include "tests/support/temp_root.h"
#include "tests/support/typing.h"

namespace qel::test {
namespace {

// Types each entry into the box after entering it by a click on its day (and by Tab from the control
// before it), and checks the date the box then holds.
void Expect_TypedDates(QWidget& window, QDateEdit* box, const char* what, bool alsoByTab) {
  ASSERT_NE(box, nullptr) << what;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window)) << what;
  DateBox_PageShow(box);
  struct Case {
    const char* typed;
    QDate date;
  };
  const Case cases[] = {{"20241201", QDate(2024, 12, 1)}, {"2025-03-04", QDate(2025, 3, 4)}, {"2023.11.30", QDate(2023, 11, 30)}};
  for (const Case& c : cases) {
    for (const bool byClick : {true, false}) {
      if (!byClick && !alsoByTab) continue;
      box->setDate(QDate(2026, 12, 18));
      window.activateWindow();
      // the box is entered from another control (Tab in a date box moves between its parts)
      QWidget* before = DateBox_ControlBefore(box);
      ASSERT_NE(before, box) << what;
      before->setFocus(Qt::OtherFocusReason);
      ASSERT_FALSE(box->hasFocus()) << what;
      if (byClick) {
        DateBox_ClickDay(box);
      } else {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      }
      ASSERT_TRUE(QTest::qWaitFor([&] { return box->hasFocus(); }))
          << what << " from " << before->metaObject()->className() << " " << before->objectName().toStdString() << " to "
          << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "");
      QCoreApplication::processEvents();
      QTest::keyClicks(QApplication::focusWidget(), c.typed);
      EXPECT_EQ(box->date(), c.date) << what << " " << c.typed << (byClick ? " by click" : " by Tab");
    }
  }
}

class DateTyping : public ::testing::Test {
 protected:
  void SetUp() override {
    Clock_Set(QDateTime(QDate(2026, 12, 18), QTime(9, 0)));
    // the windows open on the clock's year and month: none another fixture set stands in for them
    Tbl_TodayYear.clear();
    Tbl_TodayMonth.clear();
    ASSERT_TRUE(Tbl_Setup_Load(0));
  }
  void TearDown() override { Clock_Set(QDateTime()); }
  TempRoot root_{true};
  Dialog_Script script_;
};

// The windows where typed dates were taken wrong, each over every entry and case.
TEST_F(DateTyping, IncomeTakesTypedOrRefuses) {
  FrmTbl4 w;
  Expect_DateTypedOrRefused(w, w.SDate0[0], script_);
  Expect_DateTypedOrRefused(w, w.SDate0[1], script_);
}

TEST_F(DateTyping, DirectMailTakesTypedOrRefuses) {
  FrmTbl6 w;
  Expect_DateTypedOrRefused(w, w.DateFind3[0], script_);
  Expect_DateTypedOrRefused(w, w.DateFind4[1], script_);
}

TEST_F(DateTyping, TreatmentTakesTypedOrRefuses) {
  FrmTbl3 w;
  Expect_DateTypedOrRefused(w, w.SDate1[0], script_);
  Expect_DateTypedOrRefused(w, w.SDate1[1], script_);
}

// The control alone: the window hears of the typed date once, never of the half-typed ones.
TEST_F(DateTyping, ControlTellsOnlyTheTypedDate) {
  QWidget w;
  auto* lay = new QVBoxLayout(&w);
  auto* other = new QLineEdit(&w);
  auto* box = new QDateEdit(QDate(2026, 12, 18), &w);
  box->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
  box->setAccessibleName(QStringLiteral("접수일"));
  lay->addWidget(other);
  lay->addWidget(box);
  DateEdit_Typing(box);
  Expect_DateTypedOrRefused(w, box, script_);
  box->setDate(QDate(2026, 12, 18));
  DateBox_Enter(w, box, DateBoxEntry::ClickWhileFocused);
  QSignalSpy told(box, &QDateEdit::dateChanged);
  Type_Keys(QStringLiteral("20270305"));
  ASSERT_EQ(told.size(), 1);
  EXPECT_EQ(told[0][0].toDate(), QDate(2027, 3, 5));
  // Escape gives the entry up
  Type_Keys(QStringLiteral("2028"));
  Type_Key(Qt::Key_Escape);
  EXPECT_EQ(box->date(), QDate(2027, 3, 5));
  EXPECT_EQ(told.size(), 1);
}

TEST_F(DateTyping, TreatmentStatistics) {
  FrmTbl3 w;
  Expect_TypedDates(w, w.SDate1[0], "SDate1_0", true);
  Expect_TypedDates(w, w.SDate1[1], "SDate1_1", false);
}

TEST_F(DateTyping, Documents) {
  FrmTbl1 w;
  Expect_TypedDates(w, w.SDate0[0], "SDate0_0", true);
  Expect_TypedDates(w, w.SDate1[1], "SDate1_1", false);
}

TEST_F(DateTyping, Usage) {
  FrmTbl2 w;
  Expect_TypedDates(w, w.SDate[0], "SDate_0", true);
  Expect_TypedDates(w, w.SDate0[1], "SDate0_1", false);
}

TEST_F(DateTyping, DirectMail) {
  FrmTbl6 w;
  Expect_TypedDates(w, w.DateFind3[0], "DateFind3_0", true);
  Expect_TypedDates(w, w.DateFind4[1], "DateFind4_1", false);
}

}  // namespace
}  // namespace qel::test
