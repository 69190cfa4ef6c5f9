// A person typing a date into a calendar box of a window: the box entered by a click from another
// control, by a click while it holds the focus, or focused with its text selected or its caret at the
// day; then eight digits or the date with separators. The box takes the typed date, or refuses it with
// a message naming the box and keeps its date.
#pragma once
#include <QAbstractSpinBox>
#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "platform/ui/date_typing.h"
#include "core/record_store.h"
#include "core/settings.h"
#include "platform/ui/dialogs.h"
#include "platform/win/clock.h"
#include "tests/support/temp_root.h"
#include "tests/support/typing.h"

namespace qel::test {

// Puts the page holding box in front in every tab control above it.
inline void DateBox_PageShow(QWidget* box) {
  for (QWidget* w = box; w && w->parentWidget(); w = w->parentWidget())
    if (auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget())) {
      if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget())) tabs->setCurrentWidget(w);
      else stack->setCurrentWidget(w);
    }
}

// The control before box in the focus chain that a person can enter (not a part of a date box).
inline QWidget* DateBox_ControlBefore(QDateEdit* box) {
  QWidget* before = box->previousInFocusChain();
  while (before != box && (qobject_cast<QAbstractSpinBox*>(before->parentWidget()) || qobject_cast<QAbstractSpinBox*>(before) ||
                           !(before->isVisible() && before->isEnabled() && (before->focusPolicy() & Qt::TabFocus))))
    before = before->previousInFocusChain();
  return before;
}

// A click on the box's day, at the right end of its shown text.
inline void DateBox_ClickDay(QDateEdit* box) {
  QLineEdit* line = box->findChild<QLineEdit*>();
  ASSERT_NE(line, nullptr);
  const int x = line->fontMetrics().horizontalAdvance(line->text());
  QTest::mouseClick(line, Qt::LeftButton, {}, QPoint(std::max(4, std::min(x, line->width() - 4)), line->height() / 2));
}

// How the box holds the focus when the typing starts.
enum class DateBoxEntry {
  ClickFromOther,     // a click on its day from another control
  ClickWhileFocused,  // already focused (as a window leaves it), then a click on its day
  FocusedSelected,    // already focused, its whole text selected
  FocusedCaretAtDay   // already focused, the caret after the day with nothing selected
};
inline const char* DateBox_EntryName(DateBoxEntry e) {
  switch (e) {
    case DateBoxEntry::ClickFromOther: return "click from another control";
    case DateBoxEntry::ClickWhileFocused: return "click while focused";
    case DateBoxEntry::FocusedSelected: return "focused, text selected";
    case DateBoxEntry::FocusedCaretAtDay: return "focused, caret at the day";
  }
  return "";
}

inline void DateBox_Enter(QWidget& window, QDateEdit* box, DateBoxEntry entry) {
  window.activateWindow();
  if (entry == DateBoxEntry::ClickFromOther) {
    QWidget* before = DateBox_ControlBefore(box);
    ASSERT_NE(before, box);
    before->setFocus(Qt::OtherFocusReason);
    ASSERT_FALSE(box->hasFocus());
    DateBox_ClickDay(box);
  } else {
    box->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return box->hasFocus(); }));
    QCoreApplication::processEvents();
    QLineEdit* line = box->findChild<QLineEdit*>();
    ASSERT_NE(line, nullptr);
    if (entry == DateBoxEntry::ClickWhileFocused) DateBox_ClickDay(box);
    if (entry == DateBoxEntry::FocusedSelected) line->selectAll();
    if (entry == DateBoxEntry::FocusedCaretAtDay) {
      line->deselect();
      line->setCursorPosition(int(line->text().size()));
    }
  }
  ASSERT_TRUE(QTest::qWaitFor([&] { return box->hasFocus(); })) << DateBox_EntryName(entry);
  QCoreApplication::processEvents();
}

struct DateBoxCase {
  const char* typed;
  bool enterAfter;  // the entry is ended by Enter (else by its last digit)
  QDate date;       // invalid: refused, the box keeps its date
};
inline const DateBoxCase kDateBoxCases[] = {
    {"20261101", false, QDate(2026, 11, 1)},    {"2025-03-04", false, QDate(2025, 3, 4)},
    {"2023.11.30", false, QDate(2023, 11, 30)}, {"2026/2/6", false, QDate(2026, 2, 6)},
    {"2026-2-3", true, QDate(2026, 2, 3)},      {"20261331", false, QDate()},
    {"20260230", false, QDate()},               {"202611", true, QDate()},
};

// Every case typed into box by every entry: the typed date, or a message naming the box and the box's
// date kept. otherMessages: the window may itself say something when a date is set (a load that finds
// nothing); then only the refusal is looked for.
inline void Expect_DateTypedOrRefused(QWidget& window, QDateEdit* box, Dialog_Script& script, bool otherMessages = false) {
  ASSERT_NE(box, nullptr);
  if (!window.isVisible()) window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  DateBox_PageShow(box);
  const QString name = box->accessibleName();
  ASSERT_FALSE(name.isEmpty()) << box->objectName().toStdString();
  const QString refusal = DateEdit_Refusal(box, QString()).section(QLatin1Char(':'), 0, 0);
  auto refusals = [&] { return script.Messages().filter(refusal).size(); };
  const QDate start(2026, 12, 18);
  for (DateBoxEntry entry : {DateBoxEntry::ClickFromOther, DateBoxEntry::ClickWhileFocused, DateBoxEntry::FocusedSelected,
                             DateBoxEntry::FocusedCaretAtDay}) {
    for (const DateBoxCase& c : kDateBoxCases) {
      const std::string what = box->objectName().toStdString() + " " + DateBox_EntryName(entry) + " " + c.typed;
      box->setDate(start);
      DateBox_Enter(window, box, entry);
      const qsizetype shown = script.Messages().size();
      const qsizetype refused = refusals();
      Type_Keys(QString::fromLatin1(c.typed));
      if (c.enterAfter) Type_Key(Qt::Key_Return);
      if (c.date.isValid()) {
        EXPECT_EQ(box->date(), c.date) << what;
        QCoreApplication::processEvents();
        if (otherMessages) EXPECT_EQ(refusals(), refused) << what;
        else EXPECT_EQ(script.Messages().size(), shown) << what;
        continue;
      }
      EXPECT_TRUE(QTest::qWaitFor([&] { return refusals() > refused; })) << what;
      EXPECT_EQ(box->date(), start) << what;
      if (refusals() > refused) EXPECT_TRUE(script.Messages().filter(refusal).last().startsWith(name)) << what;
      EXPECT_TRUE(QTest::qWaitFor([&] { return box->hasFocus(); }))
          << what << " focus on " << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
    }
  }
}

// A window of a date-box test and its boxes: open makes the window afresh and names its box i.
struct DateBoxWindow {
  const char* name;
  std::function<std::unique_ptr<QWidget>(QDateEdit**, int)> open;
  int boxes = 1;
};

// Every box of every window, each in a window of its own, typed into as Expect_DateTypedOrRefused types.
inline void Expect_WindowDatesTyped(std::initializer_list<DateBoxWindow> windows, Dialog_Script& script) {
  for (const DateBoxWindow& c : windows)
    for (int i = 0; i < c.boxes; ++i) {
      SCOPED_TRACE(std::string(c.name) + " " + std::to_string(i));
      QDateEdit* box = nullptr;
      std::unique_ptr<QWidget> w = c.open(&box, i);
      Expect_DateTypedOrRefused(*w, box, script, true);
    }
}

// The clinic of a date-box test: the settings of a fresh root loaded, today 2026-12-18, dialogs answered.
class DateBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Setup_Ary.Clear();
    Clock_Set(QDateTime(QDate(2026, 12, 18), QTime(9, 0)));
    root_ = std::make_unique<TempRoot>(true);
    ASSERT_TRUE(Load_Setup());
    script_ = std::make_unique<Dialog_Script>();
  }
  void TearDown() override {
    script_.reset();
    Data_CloseAll();
    root_.reset();
    Setup_Ary.Clear();
    Clock_Set(QDateTime());
  }
  std::unique_ptr<TempRoot> root_;
  std::unique_ptr<Dialog_Script> script_;
};

}  // namespace qel::test
