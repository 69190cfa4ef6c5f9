// The chart's reservations list PersonSpread(0): the reservations of the calendar's chosen day,
// filtered by department, consulting room and examination room.
#pragma once
#include <QString>
#include <QStringList>

namespace qel {

class Spread;

// The filter lists of the reservations, as the window defines them (entry number = code).
QStringList YeYak_ExamRoomItems();  // YeYakComBo(2): "00.All", "01.검사실", "02.방사선실", "03.특수방사선실"

// Fills the list for day (yyyymmdd): name, memo, time, the department entry (deptItems[gb1]) and
// room entry (roomItems[gb2]) when above 0 and in the list, chart number; 30 empty rows after the
// last. filters: the entry numbers of the three lists (0 = all). While resetting the list is only
// emptied. A reservation database that cannot be read leaves the list empty.
void YeYak_List(Spread& grid, const QString& day, const int (&filters)[3], const QStringList& deptItems,
                const QStringList& roomItems, bool resetting);

}  // namespace qel
