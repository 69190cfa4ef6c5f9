// The chart's payments list SuNapSpread: the day's visits that carry an amount, newest first, read
// from the year's visit list for the date box's day.
#pragma once
#include <QString>
#include <QStringList>

namespace qel {

class Spread;

// Fills grid with the visits of visitDate (yyyymmdd) by settings 197 and 305: name, the entry of
// insClasses for gb1 (empty outside the list), SPrice, chart number; the count in row 0, column 0;
// 30 empty rows after the last visit. Returns the panel caption "yyyy-mm-dd". A missing visit-list
// file leaves the list empty; a step that keeps failing past setting 553 ends the fill with the
// warning box naming the database.
QString SuNap_List(Spread& grid, const QString& visitDate, const QStringList& insClasses);

// The header click: the filled list sorted on column col ascending.
void SuNap_Sort(Spread& grid, int col);

// The day a right click opens: the panel caption without its "-" when that leaves 8 characters,
// else "" (the date box keeps its day).
QString SuNap_ListedDay(const QString& panelCaption);

}  // namespace qel
