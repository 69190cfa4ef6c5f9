// The month calendar of the windows: named style sets (a back or text colour) that the window's
// handlers put on days, and a caption per day.
#pragma once
#include <QCalendarWidget>
#include <QHash>
#include <QList>
#include <QMap>

#include "platform/ui/vb_color.h"

namespace qel {

class MonthCalendar : public QCalendarWidget {
  Q_OBJECT

 public:
  explicit MonthCalendar(QWidget* parent = nullptr);

  // Defines a style set: its back colour (back true) or its text colour.
  void SetStyleSet(const QString& name, bool back, VbColor color);
  // Defines the style set that gives a day the calendar's own back colour.
  void SetClearStyleSet(const QString& name);

  // Puts a style set on a day (an unknown name gives the day its plain look).
  void SetDayStyle(const QDate& day, const QString& styleSet);
  QString DayStyle(const QDate& day) const { return dayStyle_.value(day); }
  // A caption of a day, shown as its tip.
  void SetDayCaption(const QDate& day, const QString& caption);

  // The selected days in the order they were chosen: a day the user picks or the code sets as the
  // calendar's date joins the end (once). They are drawn framed.
  QList<QDate> SelectedDays() const { return selectedDays_; }
  void SelectedDays_RemoveFirst();
  // The calendar's date: shows its month and selects it.
  void SetDate(const QDate& day) { setSelectedDate(day); }

 protected:
  void paintCell(QPainter* painter, const QRect& rect, QDate date) const override;

 private:
  struct StyleSet {
    bool back = true;
    bool clear = false;
    VbColor color = 0;
  };
  void Apply(const QDate& day);

  QHash<QString, StyleSet> sets_;
  QMap<QDate, QString> dayStyle_;
  QMap<QDate, QString> dayCaption_;
  QList<QDate> selectedDays_;
};

}  // namespace qel
