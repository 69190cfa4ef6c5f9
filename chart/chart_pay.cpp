/*
 * Fills a grid with one day's visit rows from a yearly database, latest time first, and returns
 * the dashed date as a caption. Settings decide which rows qualify. SuNap_ListedDay turns such a
 * caption back into the eight-digit day.
 */
#include "chart/chart_pay.h"

#include <QFileInfo>

#include "core/list_search2.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/ui/spread.h"
#include "platform/win/path_local.h"
#include "reception/chart_cover.h"
#include "core/setting_names.h"

namespace qel {

QString SuNap_List(Spread& grid, const QString& visitDate, const QStringList& insClasses) {
  const QString date = Trim(visitDate);
  const QString caption = Format_Amp(visitDate, QStringLiteral("&&&&-&&-&&"));
  // Emptied before the early returns below, so a day without a database or with a failed read
  // leaves no rows of the previous list.
  grid.ClearRange(1, 1, grid.MaxRows(), grid.MaxCols(), true);
  grid.SetMaxRows(30);
  grid.SetActiveCell(1, 1);

  // The year picks the file: 20080105 reads 2008.mdb. Db_List keeps this path after the call.
  Db_List = Setting_WaitingDb() + date.left(4) + QStringLiteral(".mdb");
  if (!QFileInfo::exists(Path_Local(Db_List))) return caption;

  QString sql = QStringLiteral("select * from list where ymd = ?");
  const QString s197 = Setting_LedgerExcludeGeneral();
  if (Setup_Yes(s197)) sql += QStringLiteral(" and gb1 <> 0 ");
  // With exactly "NO", a row whose sw1 is above 1 qualifies even without an amount.
  if (s197 == QLatin1String("NO"))
    sql += QStringLiteral(" and (sw1 > 1 or (sprice > 0 or totprice > 0 or gb3 = 23))");
  else
    sql += QStringLiteral(" and (sprice > 0 or totprice > 0 or gb3 = 23)");
  // Joined by "and", this also removes the sw1 = 2 rows that the "NO" condition let in.
  if (!Setting_HeldInPaymentWaitingOn()) sql += QStringLiteral(" and sw1 <> 2");
  sql += QStringLiteral(" order by tme desc");

  ListRows rs;
  int failures = 0;
  if (!List_ReadRows(Db_List, sql, {date}, &rs, &failures)) return caption;
  grid.SetText(0, 0, QString::number(rs.rows.size()));
  const int cNm = rs.Col("Nm"), cGb1 = rs.Col("gb1"), cPrice = rs.Col("SPrice"), cCode = rs.Col("code");
  for (size_t i = 0; i < rs.rows.size(); ++i) {
    const int j = int(i) + 1;
    // One row is added per record to the initial 30, so 5 records leave 35 rows, 30 of them empty.
    grid.SetMaxRows(grid.MaxRows() + 1);
    grid.SetText(j, 1, Trim(rs.At(i, cNm).toString()));
    const int gb1 = int(Val(rs.At(i, cGb1).toString()));
    // A class number outside the list shows as blank.
    grid.SetText(j, 2, gb1 >= 0 && gb1 < insClasses.size() ? insClasses[gb1] : QString());
    grid.SetText(j, 3, QString::number(qlonglong(Val(rs.At(i, cPrice).toString()))));
    grid.SetText(j, 4, Trim(rs.At(i, cCode).toString()));
  }
  return caption;
}

void SuNap_Sort(Spread& grid, int col) {
  // Column 0 holds the row headers and is no sort key.
  if (col < 1) return;
  grid.SortRows(1, 1, grid.MaxRows(), grid.MaxCols(), {{col}});
}

QString SuNap_ListedDay(const QString& panelCaption) {
  QString d = panelCaption;
  d.remove(QLatin1Char('-'));
  // "2008-01-05" gives 20080105; a caption of another length gives "".
  return d.size() == 8 ? d : QString();
}

}  // namespace qel
