/*
 * Works on the claim window's list grids in place and keeps no state outside them. Rows picked in
 * one list pass the selection test, get a key from four of their columns and are appended to the
 * target list only when that key is new there. Column 44 then holds the row number from the source
 * list, so that number survives when the target is sorted by its last column and its row headers
 * are counted anew.
 */
#include "claim/cho_list.h"

#include <QCoreApplication>
#include <QSet>

#include "core/text_width.h"
#include "fee/claim_list.h"
#include "platform/ui/spread.h"

namespace qel {

namespace {
// Columns that tell two statements apart: category, chart number, co-payment type, visit days.
QString RowKey(const Spread& g, int row) {
  QString key;
  for (int col : {AskCol::Category, AskCol::ChartNo, AskCol::CoPayType, AskCol::Days}) {
    key += Trim(g.GetText(row, col));
    // The separator keeps neighbouring values apart: "1" and "23" must not give the same key as
    // "12" and "3".
    key += QChar(0x1f);
  }
  return key;
}
}  // namespace

void ChoList_Headings(Spread& grid) {
  static const char* const kNames[] = {
      "시작",       "끝",         "구분",       "챠트번호",   "성명",       "본인부담구분", "총진료비",
      "조합기호",   "본인부담금", "진료과",     "진료일",     "소계1",      "소계2",        "가산율",
      "가산금",     "청구액",     "내원일수",   "장애인의료비", "대불금",   "정산총액",     "정산본인부담",
      "정산청구액", "초진구분",   "입원일",     "퇴원일",     "정렬키",     "입원정보1",    "입원정보2",
      "입원정보3",  "입원정보4",  "입원정보5",  "입원정보6",  "입원정보7",  "예비1",        "표시9",
      "예비2",      "기간시작",   "기간끝",     "기간일수",   "주상병",     "상병한도",     "내원당평균",
      "예비3",      "원래번호"};
  const int named = int(sizeof(kNames) / sizeof(kNames[0]));
  for (int c = 1; c <= grid.MaxCols(); ++c) {
    QString name = Trim(grid.GetText(0, c));
    if (name.isEmpty()) {
      name = c <= named ? QString::fromUtf8(kNames[c - 1]) : QString();
      // The last column holds the serial group key, so this name wins over the table's; columns
      // past the 44 table names become "칸" and their number.
      if (c == grid.MaxCols()) name = QStringLiteral("일련번호구분");
      if (name.isEmpty()) name = QStringLiteral("칸") + QString::number(c);
      grid.SetText(0, c, name);
    }
    const double wide = Str_AnsiLenB(name) + 1;
    // A column of width 0 is hidden and must stay so, hence the first test.
    if (grid.ColWidth(c) > 0 && grid.ColWidth(c) < wide) grid.SetColWidth(c, wide);
  }
}

void ChoList_Clear(Spread& grid) {
  const int rows = grid.MaxRows(), cols = grid.MaxCols();
  if (rows >= 1 && cols >= 1) grid.ClearRange(1, 1, rows, cols, false);
  grid.ClearSelection();
  grid.SetActiveCell(1, 1);
}

bool ChoList_IsSelected(const Spread& grid, int row) {
  if (grid.SelBlockRow() > 0 || grid.SelBlockRow2() != 0) {
    const int r1 = std::max(1, grid.SelBlockRow());
    const int r2 = grid.SelBlockRow2() < 0 ? grid.MaxRows() : grid.SelBlockRow2();
    // A block may be stored from bottom to top: rows 7 to 3 still select row 5.
    return row >= std::min(r1, r2) && row <= std::max(r1, r2);
  }
  return row == grid.ActiveRow();
}

void ChoList_MoveSel(ClaimListHost& win, int from, int to) {
  Spread* src = win.ChoSpread(from);
  Spread* dst = win.ChoSpread(to);
  if (!src || !dst || src->MaxRows() < 1) return;
  int selected = 0;
  for (int r = 1; r <= src->MaxRows(); ++r)
    if (ChoList_IsSelected(*src, r)) ++selected;
  if (selected == 0) return;

  const QString caption = win.Caption();
  QSet<QString> held;  // rows the target holds, by the columns that tell statements apart
  held.reserve(dst->MaxRows() + selected);
  for (int r = 1; r <= dst->MaxRows(); ++r) held.insert(RowKey(*dst, r));
  const int lastCol = src->MaxCols();
  if (dst->MaxCols() < lastCol) dst->SetMaxCols(lastCol);
  int n = 0, shown = -1;
  for (int r = 1; r <= src->MaxRows(); ++r) {
    if (!ChoList_IsSelected(*src, r) || Trim(src->GetText(r, AskCol::Category)).isEmpty()) continue;
    ++n;
    // The divisor also counts selected rows without a category, so the progress may end below 100.
    const int percent = int(double(n) / selected * 100);
    if (percent != shown) {
      win.SetCaption(QStringLiteral("선택 List 넘기기...... ") + QString::number(percent) + QStringLiteral("%"));
      shown = percent;
    }
    const QString key = RowKey(*src, r);
    if (held.contains(key)) continue;
    // Noting the new key also stops a second, equal row of the same selection.
    held.insert(key);
    const int row = dst->MaxRows() + 1;
    dst->SetMaxRows(row);
    for (int c = 0; c <= lastCol; ++c) dst->SetText(row, c, src->GetText(r, c));
    // Written after the copy loop, which would otherwise overwrite column 44; row header "12"
    // becomes "00012".
    dst->SetText(row, 44, Right(QStringLiteral("00000") + src->GetText(r, 0), 5));
  }
  win.SetCaption(caption);
}

void ChoList_Renumber(Spread& grid) {
  const int rows = grid.MaxRows(), last = grid.MaxCols();
  if (rows < 1) return;
  grid.SortRows(1, 1, rows, last, {{last}});
  QCoreApplication::processEvents();
  int number = 0;
  QString group;
  for (int r = 1; r <= rows; ++r) {
    const QString g = Left(grid.GetText(r, last), 2);
    // Keys starting 01, 01, 02 give the numbers 1, 2, 1; this needs the sort above.
    number = (r == 1 || g != group) ? 1 : number + 1;
    group = g;
    grid.SetText(r, 0, QString::number(number));
  }
}

void ChoList_MarkOnly(Spread& grid, int col, int row) {
  if ((col != 1 && col != 2) || grid.GetText(row, col) != QLatin1String("1")) return;
  // Clears the clicked row's tick too, so it is set again below.
  grid.ClearRange(1, col, grid.MaxRows(), col, true);
  grid.SetText(row, col, QStringLiteral("1"));
  grid.SetActiveCell(row, col);
}

int ChoList_FindName(const Spread& grid, const QString& name, int after) {
  const QString want = Trim(name);
  auto hit = [&](int r) { return Trim(grid.GetText(r, AskCol::Name)) == want; };
  for (int r = after + 1; r <= grid.MaxRows(); ++r)
    if (hit(r)) return r;
  // The start row itself is tested last, so repeated searches step through equal names and a
  // single hit is found again.
  for (int r = 1; r <= std::min(after, grid.MaxRows()); ++r)
    if (hit(r)) return r;
  return 0;
}

}  // namespace qel
