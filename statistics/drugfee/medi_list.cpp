/*
 * Turns the ticks of the class lists into one SQL statement with bound values and shows its result
 * in the fee grid. Medi_List_Query builds the statement without touching a database;
 * Medi_List_Fill runs it twice, first wrapped in a count for the progress maximum, then for the
 * rows. Medi_List_Layout has to run before the fill, which sets texts in columns 1 to 16 and
 * leaves the two check box columns alone.
 */
#include "statistics/drugfee/medi_list.h"

#include <memory>

#include "core/settings.h"
#include "core/text_width.h"
#include "platform/db/database.h"
#include "platform/ui/spread.h"
#include "statistics/drugfee/tbl2_lists.h"

namespace qel {

namespace {

// The order is tied to the column numbers written out in Medi_List_Fill.
const char* const kMediListHeads[MediList_Cols] = {
    "수가코드", "적용일", "한글명칭", "영문명칭", "연합코드", "재료대", "행위대", "행위대2", "산재가",
    "자보가",   "단  위", "분류항목", "확장분류", "일반분류", "추가분류", "마약분류", "시작", "끝"};

QString MediList_Text(const Query& q, const char* name) { return q.Value(QString::fromLatin1(name)).toString(); }

// A price as the grid shows it: the stored number without trailing zeros.
QString MediList_Price(const Query& q, const char* name) {
  // 1250.0 shows as "1250"; a null price stays empty instead of showing 0.
  const QVariant v = q.Value(QString::fromLatin1(name));
  return v.isNull() ? QString() : QString::number(v.toDouble(), 'g', 15);
}

}  // namespace

// With items 1 and 3 of list 0 ticked and item 0 ticked in the others, the condition is "(br1 = ?
// or br1 = ?)" with two bound values.
MediListQuery Medi_List_Query(const std::array<std::vector<bool>, 5>& checked, bool ownCodesOnly) {
  MediListQuery q;
  const std::vector<bool>& first = checked[0];
  bool anyFirst = false;
  for (bool b : first) anyFirst = anyFirst || b;
  if (!anyFirst) return q;
  q.run = true;
  QStringList groups;
  for (int n = 0; n < 5; ++n) {
    const std::vector<bool>& items = checked[size_t(n)];
    // Item 0 overrides other ticks in its list. A later list with nothing ticked adds no condition
    // either, since its ors stays empty.
    if (!items.empty() && items[0]) continue;  // "00.전체선택": no condition
    QStringList ors;
    for (size_t p = 1; p < items.size(); ++p) {
      if (!items[p]) continue;
      // Placeholder and value are added in the same step, which keeps args in the order of the
      // question marks.
      ors << QStringLiteral("br%1 = ?").arg(n + 1);
      q.args << Tbl2_ClassValue(n, int(p));
    }
    if (!ors.isEmpty()) groups << QStringLiteral("(") + ors.join(QStringLiteral(" or ")) + QStringLiteral(")");
  }
  if (ownCodesOnly) groups << QStringLiteral("tn1 = 1");
  q.sql = QStringLiteral("select * from medi");
  if (!groups.isEmpty()) q.sql += QStringLiteral(" where ") + groups.join(QStringLiteral(" and "));
  q.sql += QStringLiteral(" order by code asc");
  return q;
}

void Medi_List_Layout(Spread& grid) {
  Spread::Batch batch(&grid);
  grid.SetMaxRows(0);
  grid.SetMaxCols(MediList_Cols);
  for (int c = 1; c <= MediList_Cols; ++c) grid.SetText(0, c, QString::fromUtf8(kMediListHeads[c - 1]));
  // Row -1 addresses the whole column, so the check box type can be set while the grid has no
  // rows.
  grid.SetRow(-1);
  for (int c : {MediList_ColStart, MediList_ColEnd}) {
    grid.SetCol(c);
    grid.SetCellType(CellType::CheckBox);
    grid.SetColWidth(c, 4);
  }
  grid.SetColWidth(1, 9);
  grid.SetColWidth(2, 12);
  grid.SetColWidth(3, 24);
  grid.SetColWidth(4, 20);
  for (int c = 12; c <= 16; ++c) grid.SetColWidth(c, 14);
}

bool Medi_List_Fill(Spread& grid, const MediListQuery& q, const std::function<void(int, int)>& progress) {
  // Nothing to search counts as success, and the old rows stay.
  if (!q.run) return true;
  auto report = [&](int max, int value) {
    if (progress) progress(max, value);
  };
  auto db = Database::Open(Db_Medi + QStringLiteral(".mdb"), Database::ReadOnly);
  // Emptied before the open is checked, so a failed open does not leave the former result on show.
  grid.SetMaxRows(0);
  if (!db) return false;
  // the count first, for the progress bar, as the dynaset's record count gave it
  const QString countSql = QStringLiteral("select count(*) from (") + q.sql + QStringLiteral(")");
  DbError err;
  const int total = db->Scalar(countSql, q.args, &err).toInt();
  if (err.Failed()) return false;
  if (total == 0) return true;
  Query rows(*db, q.sql);
  if (!rows.Ok()) return false;
  rows.BindAll(q.args);
  report(total, 0);
  int n = 0;
  bool ok = true;
  while (rows.Next()) {
    const int r = grid.MaxRows() + 1;
    grid.SetMaxRows(r);
    const QString jk = Trim(MediList_Text(rows, "jk5"));
    grid.SetText(r, 1, Trim(MediList_Text(rows, "code")));
    // Eight digits are split for display: "20240301" becomes "2024-03-01".
    grid.SetText(r, 2, jk.isEmpty() ? QString() : jk.left(4) + QLatin1Char('-') + jk.mid(4, 2) + QLatin1Char('-') + jk.mid(6));
    grid.SetText(r, 3, Trim(MediList_Text(rows, "nmk5")));
    grid.SetText(r, 4, Trim(MediList_Text(rows, "nme5")));
    grid.SetText(r, 5, Trim(MediList_Text(rows, "ycode5")));
    grid.SetText(r, 6, MediList_Price(rows, "price15"));
    grid.SetText(r, 7, MediList_Price(rows, "price25"));
    grid.SetText(r, 8, MediList_Price(rows, "price35"));
    grid.SetText(r, 9, MediList_Price(rows, "price45"));
    grid.SetText(r, 10, MediList_Price(rows, "price55"));
    grid.SetText(r, 11, Trim(MediList_Text(rows, "Unit")));
    // Classes br1 to br5 go to columns 12 to 16, translated from stored number to text.
    for (int k = 0; k < 5; ++k)
      grid.SetText(r, 12 + k, Tbl2_ClassText(k, rows.Value(QStringLiteral("br%1").arg(k + 1)).toInt()));
    report(total, ++n);
  }
  // Next also returns false on an error, so the end of the loop alone does not prove that the rows
  // are complete.
  if (rows.Error().Failed()) ok = false;
  // The returns above come before the first report, so only a started progress display needs this
  // reset.
  report(0, 0);
  return ok;
}

}  // namespace qel
