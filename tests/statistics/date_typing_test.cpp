// The period boxes of the statistics windows take a date typed by keyboard, however the box was
// entered: eight digits, or the date with its separators, as the chart's date box takes it.
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <memory>

#include "platform/ui/dialogs.h"
#include "platform/win/clock.h"
#include "statistics/dm/frm_tbl6.h"
#include "statistics/document/frm_tbl1.h"
#include "statistics/drugfee/frm_tbl2.h"
#include "statistics/frame/tbl_setup.h"
#include "statistics/treat/frm_tbl3.h"
#include "tests/support/temp_root.h"

namespace qel::test {
namespace {

// Puts the page holding box in front in every tab control above it.
void Page_Show(QWidget* box) {
  for (QWidget* w = box; w && w->parentWidget(); w = w->parentWidget())
    if (auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget())) {
      if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget())) tabs->setCurrentWidget(w);
      else stack->setCurrentWidget(w);
    }
}

// Types each entry into the box after entering it by a click on its day (and by Tab from the control
// before it), and checks the date the box then holds.
void Expect_TypedDates(QWidget& window, QDateEdit* box, const char* what, bool alsoByTab) {
  ASSERT_NE(box, nullptr) << what;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window)) << what;
  Page_Show(box);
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
      QWidget* before = box->previousInFocusChain();
      while (before != box && (qobject_cast<QAbstractSpinBox*>(before->parentWidget()) || qobject_cast<QAbstractSpinBox*>(before) || !(before->isVisible() && before->isEnabled() && (before->focusPolicy() & Qt::TabFocus))))
        before = before->previousInFocusChain();
      ASSERT_NE(before, box) << what;
      before->setFocus(Qt::OtherFocusReason);
      ASSERT_FALSE(box->hasFocus()) << what;
      if (byClick) {
        // on the day, at the right end of the shown text
        QLineEdit* line = box->findChild<QLineEdit*>();
        ASSERT_NE(line, nullptr);
        const int x = line->fontMetrics().horizontalAdvance(line->text());
        QTest::mouseClick(line, Qt::LeftButton, {}, QPoint(std::min(x, line->width() - 4), line->height() / 2));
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
    ASSERT_TRUE(Tbl_Setup_Load(0));
  }
  void TearDown() override { Clock_Set(QDateTime()); }
  TempRoot root_{true};
  Dialog_Script script_;
};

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
