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
#include "tests/support/temp_root.h"
#include "tests/support/typing.h"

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

// The control before box in the focus chain that a person can enter (not a part of a date box).
QWidget* Control_Before(QDateEdit* box) {
  QWidget* before = box->previousInFocusChain();
  while (before != box && (qobject_cast<QAbstractSpinBox*>(before->parentWidget()) || qobject_cast<QAbstractSpinBox*>(before) || !(before->isVisible() && before->isEnabled() && (before->focusPolicy() & Qt::TabFocus))))
    before = before->previousInFocusChain();
  return before;
}

// A click on the box's day, at the right end of its shown text.
void Click_Day(QDateEdit* box) {
  QLineEdit* line = box->findChild<QLineEdit*>();
  ASSERT_NE(line, nullptr);
  const int x = line->fontMetrics().horizontalAdvance(line->text());
  QTest::mouseClick(line, Qt::LeftButton, {}, QPoint(std::min(x, line->width() - 4), line->height() / 2));
}

// How the box holds the focus when the typing starts.
enum class Entry {
  ClickFromOther,    // a click on its day from another control
  ClickWhileFocused, // already focused (as a window leaves it), then a click on its day
  FocusedSelected,   // already focused, its whole text selected
  FocusedCaretAtDay  // already focused, the caret after the day with nothing selected
};
const char* Entry_Name(Entry e) {
  switch (e) {
    case Entry::ClickFromOther: return "click from another control";
    case Entry::ClickWhileFocused: return "click while focused";
    case Entry::FocusedSelected: return "focused, text selected";
    case Entry::FocusedCaretAtDay: return "focused, caret at the day";
  }
  return "";
}

void Enter_Box(QWidget& window, QDateEdit* box, Entry entry) {
  window.activateWindow();
  QWidget* before = Control_Before(box);
  ASSERT_NE(before, box);
  if (entry == Entry::ClickFromOther) {
    before->setFocus(Qt::OtherFocusReason);
    ASSERT_FALSE(box->hasFocus());
    Click_Day(box);
  } else {
    box->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return box->hasFocus(); }));
    QCoreApplication::processEvents();
    QLineEdit* line = box->findChild<QLineEdit*>();
    ASSERT_NE(line, nullptr);
    if (entry == Entry::ClickWhileFocused) Click_Day(box);
    if (entry == Entry::FocusedSelected) line->selectAll();
    if (entry == Entry::FocusedCaretAtDay) {
      line->deselect();
      line->setCursorPosition(int(line->text().size()));
    }
  }
  ASSERT_TRUE(QTest::qWaitFor([&] { return box->hasFocus(); })) << Entry_Name(entry);
  QCoreApplication::processEvents();
}

struct TypedCase {
  const char* typed;
  bool enterAfter;  // the entry is ended by Enter (else by its last digit)
  QDate date;       // invalid: refused, the box keeps its date
};
const TypedCase kTypedCases[] = {
    {"20261101", false, QDate(2026, 11, 1)},   {"2025-03-04", false, QDate(2025, 3, 4)},
    {"2023.11.30", false, QDate(2023, 11, 30)}, {"2026/2/6", false, QDate(2026, 2, 6)},
    {"2026-2-3", true, QDate(2026, 2, 3)},     {"20261331", false, QDate()},
    {"20260230", false, QDate()},              {"202611", true, QDate()},
};

// Every case typed into box by every entry: the typed date, or a message naming the box and the
// box's date kept.
void Expect_TypedOrRefused(QWidget& window, QDateEdit* box, Dialog_Script& script) {
  ASSERT_NE(box, nullptr);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  Page_Show(box);
  const QString name = box->accessibleName();
  ASSERT_FALSE(name.isEmpty()) << box->objectName().toStdString();
  for (Entry entry : {Entry::ClickFromOther, Entry::ClickWhileFocused, Entry::FocusedSelected, Entry::FocusedCaretAtDay}) {
    for (const TypedCase& c : kTypedCases) {
      const std::string what = box->objectName().toStdString() + " " + Entry_Name(entry) + " " + c.typed;
      box->setDate(QDate(2026, 12, 18));
      Enter_Box(window, box, entry);
      const qsizetype shown = script.Messages().size();
      Type_Keys(QString::fromLatin1(c.typed));
      if (c.enterAfter) Type_Key(Qt::Key_Return);
      if (c.date.isValid()) {
        EXPECT_EQ(box->date(), c.date) << what;
        QCoreApplication::processEvents();
        EXPECT_EQ(script.Messages().size(), shown) << what;
        continue;
      }
      EXPECT_TRUE(QTest::qWaitFor([&] { return script.Messages().size() > shown; })) << what;
      EXPECT_EQ(box->date(), QDate(2026, 12, 18)) << what;
      if (script.Messages().size() > shown) EXPECT_TRUE(script.Messages().last().contains(name)) << what << " " << script.Messages().last().toStdString();
      EXPECT_TRUE(QTest::qWaitFor([&] { return box->hasFocus(); })) << what;
    }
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
      QWidget* before = Control_Before(box);
      ASSERT_NE(before, box) << what;
      before->setFocus(Qt::OtherFocusReason);
      ASSERT_FALSE(box->hasFocus()) << what;
      if (byClick) {
        Click_Day(box);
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

// The windows where typed dates were taken wrong, each over every entry and case.
TEST_F(DateTyping, IncomeTakesTypedOrRefuses) {
  FrmTbl4 w;
  Expect_TypedOrRefused(w, w.SDate0[0], script_);
  Expect_TypedOrRefused(w, w.SDate0[1], script_);
}

TEST_F(DateTyping, DirectMailTakesTypedOrRefuses) {
  FrmTbl6 w;
  Expect_TypedOrRefused(w, w.DateFind3[0], script_);
  Expect_TypedOrRefused(w, w.DateFind4[1], script_);
}

TEST_F(DateTyping, TreatmentTakesTypedOrRefuses) {
  FrmTbl3 w;
  Expect_TypedOrRefused(w, w.SDate1[0], script_);
  Expect_TypedOrRefused(w, w.SDate1[1], script_);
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
  Expect_TypedOrRefused(w, box, script_);
  box->setDate(QDate(2026, 12, 18));
  Enter_Box(w, box, Entry::ClickWhileFocused);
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
