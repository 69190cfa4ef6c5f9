// The month calendar's selected days: chosen or set days join the list once, in order; the first
// goes on request (nothing happens on an empty list).
#include <gtest/gtest.h>

#include "reception/month_calendar.h"

namespace qel {
namespace {

TEST(MonthCalendarDays, SelectedDaysInOrderAndTheFirstRemoved) {
  MonthCalendar cal;
  EXPECT_TRUE(cal.SelectedDays().isEmpty());
  cal.SelectedDays_RemoveFirst();  // nothing to remove
  const QDate a(2026, 12, 3), b(2026, 12, 12), c(2027, 1, 4);
  cal.SetDate(a);
  cal.setSelectedDate(b);  // as a user's pick
  cal.SetDate(a);          // already listed
  cal.SetDate(c);
  EXPECT_EQ(cal.selectedDate(), c);
  EXPECT_EQ(cal.monthShown(), 1);
  EXPECT_EQ(cal.SelectedDays(), (QList<QDate>{a, b, c}));
  cal.SelectedDays_RemoveFirst();
  EXPECT_EQ(cal.SelectedDays(), (QList<QDate>{b, c}));
  cal.SetDate(a);  // back at the end once it has gone
  EXPECT_EQ(cal.SelectedDays(), (QList<QDate>{b, c, a}));
}

}  // namespace
}  // namespace qel
