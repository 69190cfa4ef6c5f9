/*
 * Keeps a style set name, a caption and a selected mark per day and shows them on Qt's calendar.
 * Setting a style or caption records it in a map, then Apply builds the one text format Qt holds
 * for that day. Style sets are looked up at that moment, so a set has to be defined before the
 * days that use it.
 */
#include "platform/ui/month_calendar.h"

#include <QPainter>
#include <QTextCharFormat>

namespace qel {

MonthCalendar::MonthCalendar(QWidget* parent) : QCalendarWidget(parent) {
  setGridVisible(true);
  setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  connect(this, &QCalendarWidget::selectionChanged, this, [this] {
    const QDate d = selectedDate();
    if (d.isValid() && !selectedDays_.contains(d)) {
      selectedDays_.append(d);
      updateCell(d);
    }
  });
}

void MonthCalendar::SelectedDays_RemoveFirst() {
  if (selectedDays_.isEmpty()) return;
  const QDate d = selectedDays_.takeFirst();
  updateCell(d);
}

void MonthCalendar::paintCell(QPainter* painter, const QRect& rect, QDate date) const {
  QCalendarWidget::paintCell(painter, rect, date);
  if (!selectedDays_.contains(date)) return;
  painter->save();
  painter->setPen(palette().color(QPalette::Highlight));
  // An outline drawn with drawRect reaches one pixel past the rectangle's right and bottom edges,
  // so the shrink keeps the frame inside its own cell.
  painter->drawRect(rect.adjusted(0, 0, -1, -1));
  painter->restore();
}

void MonthCalendar::SetStyleSet(const QString& name, bool back, VbColor color) {
  sets_.insert(name, StyleSet{back, false, color});
}

void MonthCalendar::SetClearStyleSet(const QString& name) { sets_.insert(name, StyleSet{true, true, 0}); }

void MonthCalendar::SetDayStyle(const QDate& day, const QString& styleSet) {
  dayStyle_.insert(day, styleSet);
  Apply(day);
}

void MonthCalendar::SetDayCaption(const QDate& day, const QString& caption) {
  if (caption.isEmpty())
    dayCaption_.remove(day);
  else
    dayCaption_.insert(day, caption);
  Apply(day);
}

void MonthCalendar::Apply(const QDate& day) {
  QTextCharFormat f;
  const auto it = sets_.constFind(dayStyle_.value(day));
  if (it != sets_.constEnd() && !it->clear) {
    if (it->back)
      f.setBackground(To_QColor(it->color));
    else
      f.setForeground(To_QColor(it->color));
  }
  const QString caption = dayCaption_.value(day);
  if (!caption.isEmpty()) f.setToolTip(caption);
  // Replaces the day's whole format, so colour and caption must both be in it.
  setDateTextFormat(day, f);
}

}  // namespace qel
