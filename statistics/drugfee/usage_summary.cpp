/*
 * Sums usage lines into two result grids by control break: the day grid is sorted so that equal
 * keys lie together, then read once, and a change of key opens a new result row. The result cells
 * hold the running sums themselves, as text that is read back, added to and rounded. Rows are
 * appended after those already there, so the layout, which empties a grid, has to come before a
 * summary.
 */
#include "statistics/drugfee/usage_summary.h"

#include <QApplication>
#include <QString>

#include "core/grid_helpers.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/ui/spread.h"
#include "statistics/frame/tbl_grid.h"

namespace qel {

namespace {

const char* const kPerCodeHeads[7] = {"코  드", "명  칭", "제약회사", "총사용량", "금  액", "시작", "끝"};
const char* const kPerPatientHeads[8] = {"챠트번호", "수진자", "코  드", "명  칭", "총사용량", "금액", "시작", "끝"};

// Rounding to 4 decimals drops binary noise, so 0.1 + 0.2 gives "0.3"; 15 digits keep large sums
// out of exponent form.
QString UsageSum_Num(double v) { return QString::number(Vb_Round(v, 4), 'g', 15); }

void UsageSum_Add(Spread& g, int r, int c, double v) { g.SetText(r, c, UsageSum_Num(Val(g.GetText(r, c)) + v)); }

// Sorts every row over every column by one or two key columns, ascending.
void UsageSum_Sort(Spread& g, int key1, int key2) {
  if (g.MaxRows() < 1) return;
  g.SortRows(1, 1, g.MaxRows(), g.MaxCols(), {{key1}, {key2}});
}

}  // namespace

int UsageMark_Start(int which) { return which == 0 ? 11 : which == 1 ? 6 : 7; }

void UsageSum_Layout(Spread& grid, int which) {
  Spread::Batch batch(&grid);
  grid.SetMaxRows(0);
  const int cols = which == 1 ? 7 : 8;
  grid.SetMaxCols(cols);
  for (int c = 1; c <= cols; ++c)
    grid.SetText(0, c, QString::fromUtf8(which == 1 ? kPerCodeHeads[c - 1] : kPerPatientHeads[c - 1]));
  // No rows exist yet, so the check box type is set through row -1, for the column as a whole.
  grid.SetRow(-1);
  for (int c : {UsageMark_Start(which), UsageMark_Start(which) + 1}) {
    grid.SetCol(c);
    grid.SetCellType(CellType::CheckBox);
    grid.SetColWidth(c, 4);
  }
  grid.SetColWidth(which == 1 ? 2 : 4, 22);
}

void Usage_Summarize(Spread& day, Spread& perCode, Spread& perPatient, bool byCode, bool byPatient,
                     const std::function<void(const QString&)>& status) {
  auto show = [&](const QString& text, int r) {
    // The text appears every 100th row, but events run on each one; user input is held back so
    // that no click can sort or change a grid in mid-sum.
    if (r % 100 == 0 && status) status(text + QString::number(r));
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  };
  if (byCode) {
    UsageSum_Sort(day, 4, 0);
    QString previous;
    for (int r = 1; r <= day.MaxRows(); ++r) {
      const QString code = Trim(day.GetText(r, 4));
      if (code != previous) {
        previous = code;
        perCode.SetMaxRows(perCode.MaxRows() + 1);
      }
      const int t = perCode.MaxRows();
      // Written again for each line of the code, so the texts of its last line remain.
      for (int c = 0; c < 3; ++c) perCode.SetText(t, 1 + c, day.GetText(r, 4 + c));
      UsageSum_Add(perCode, t, 4, Val(day.GetText(r, 9)));
      UsageSum_Add(perCode, t, 5, Val(day.GetText(r, 10)));
      show(QStringLiteral("약품별 사용량 계산중..  "), r);
    }
    // the totals row: the sums of the rows above (kept as the formula's value)
    const int total = perCode.MaxRows() + 1;
    perCode.SetMaxRows(total);
    perCode.SetText(total, 2, QStringLiteral("                   총  계"));
    for (int c : {4, 5}) {
      double sum = 0;
      // Stops before the totals row: three codes give total 4, and rows 1 to 3 are added. With no
      // lines the totals row stands alone with sums of 0.
      for (int r = 1; r < total; ++r) sum += Val(perCode.GetText(r, c));
      perCode.SetText(total, c, UsageSum_Num(sum));
    }
  }
  if (byPatient) {
    UsageSum_Sort(day, 2, 4);
    QString prevChart, prevCode;
    // A blank chart number in the first line equals the empty prevChart; this flag still opens a
    // row for it.
    bool first = true;
    for (int r = 1; r <= day.MaxRows(); ++r) {
      const QString chart = Trim(day.GetText(r, 2)), code = Trim(day.GetText(r, 4));
      // Chart and code pairs (10, A), (10, A), (10, B), (11, B) give three rows: the new chart
      // opens one even though the code stays B.
      if (first || chart != prevChart) {
        prevChart = chart;
        prevCode = code;
        perPatient.SetMaxRows(perPatient.MaxRows() + 1);
      } else if (code != prevCode) {
        prevCode = code;
        perPatient.SetMaxRows(perPatient.MaxRows() + 1);
      }
      first = false;
      const int t = perPatient.MaxRows();
      for (int c = 0; c < 4; ++c) perPatient.SetText(t, 1 + c, day.GetText(r, 2 + c));
      UsageSum_Add(perPatient, t, 5, Val(day.GetText(r, 9)));
      UsageSum_Add(perPatient, t, 6, Val(day.GetText(r, 10)));
      show(QStringLiteral("개인별 사용량 계산중..  "), r);
    }
  }
}

void MarkGrid_Click(Spread& g, int start, int col, int row) {
  const bool mark = col == start || col == start + 1;
  if (row == 0) {
    if (col < 1) return;
    if (mark) {
      g.SetOperationMode(g.OperationMode() == Spread::OperationModeNormal ? Spread::OperationModeSingle
                                                                          : Spread::OperationModeNormal);
      g.SetBlockMode(false);
    } else if (g.MaxRows() > 0) {
      Sp_SortOnColumn(g, col);
    }
    return;
  }
  if (mark) Grid_OneMark(g, col, row);
}

}  // namespace qel
