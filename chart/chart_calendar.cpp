/*
 * Rebuilds the reservation grid for one day: the grid is emptied first, then a query is put
 * together from the day and the filters in use, and each row read becomes one grid row. An early
 * return therefore leaves an empty list, not the previous day's. Stored department and room codes
 * become texts by their position in the caller's lists.
 */
#include "chart/chart_calendar.h"

#include <QFileInfo>

#include "core/list_search2.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/ui/spread.h"
#include "platform/win/path_local.h"

namespace qel {

QStringList YeYak_ExamRoomItems() {
  return {QStringLiteral("00.All"), QStringLiteral("01.검사실"), QStringLiteral("02.방사선실"),
          QStringLiteral("03.특수방사선실")};
}

void YeYak_List(Spread& grid, const QString& day, const int (&filters)[3], const QStringList& deptItems,
                const QStringList& roomItems, bool resetting) {
  grid.ClearRange(1, 1, grid.MaxRows(), grid.MaxCols(), true);
  grid.SetMaxRows(30);
  grid.SetActiveCell(1, 1);
  if (resetting) return;
  const QString path = Db_Reserve + QStringLiteral(".mdb");
  // Db_Reserve is tested by itself because the path built from an empty one would still read
  // ".mdb".
  if (Trim(Db_Reserve).isEmpty() || !QFileInfo::exists(Path_Local(path))) return;

  QString sql = QStringLiteral("select * from reserve where ymd = ?");
  QVariantList args{Trim(day)};
  static const char* const kCols[3] = {"gb1", "gb2", "gb3"};
  for (int i = 0; i < 3; ++i)
    if (filters[i] != 0) {
      // Values are bound in the order of the question marks: filters {2, 0, 1} add gb1 = 2 and gb3
      // = 1.
      sql += QStringLiteral(" and %1 = ?").arg(QLatin1String(kCols[i]));
      args << filters[i];
    }
  sql += QStringLiteral(" order by ymd desc,tme asc");
  ListRows rs;
  int failures = 0;
  if (!List_ReadRows(path, sql, args, &rs, &failures)) return;
  const int cNm = rs.Col("nm"), cMem = rs.Col("Mem"), cTme = rs.Col("tme"), cGb1 = rs.Col("gb1"), cGb2 = rs.Col("gb2"),
            cCode = rs.Col("code");
  auto entry = [](const QStringList& items, int n) { return n > 0 && n < items.size() ? items[n] : QString(); };
  for (size_t i = 0; i < rs.rows.size(); ++i) {
    const int r = int(i) + 1;
    // Grows from the 30 spare rows, so 3 reservations end with 33.
    grid.SetMaxRows(grid.MaxRows() + 1);
    grid.SetText(r, 1, Trim(rs.At(i, cNm).toString()));
    grid.SetText(r, 2, Trim(rs.At(i, cMem).toString()));
    grid.SetText(r, 3, Trim(rs.At(i, cTme).toString()));
    grid.SetText(r, 4, entry(deptItems, int(Val(rs.At(i, cGb1).toString()))));
    grid.SetText(r, 5, entry(roomItems, int(Val(rs.At(i, cGb2).toString()))));
    grid.SetText(r, 6, Trim(rs.At(i, cCode).toString()));
  }
}

}  // namespace qel
