// The edits of the measurement and eye-exam grids, shared by the chart's four exam grids and the
// reception's two: numbering a newly dated row, storing every value change at once, deleting a row
// whose date is cleared, moving a stored row whose date or side changes, and the Enter key of the
// eye grids.
#pragma once
#include <QString>
#include <functional>

#include "reception/side_records.h"

namespace qel {

class Spread;

// The open visit a grid's rows are stored under, and how its rows reach the database.
struct ExamEdit {
  QString chartNo, visitDate, name;  // visitDate yyyymmdd
  bool basic = true;                 // basic rows, else left/right pairs
  // Writes (or, with an empty row date, deletes) the row; onlyIfStored: a move of a stored row.
  std::function<LabEtcWrite(int row, const QString& kind, const QString& rowDate, const QString& key, bool onlyIfStored)>
      write;
  // Shows a refusal (a date that is no day, a day's numbers used up, a measure that is no number, a
  // move onto a record already there); empty: a message box.
  std::function<void(const QString& text)> refuse;
};

// What a change did.
enum class ExamChange { Nothing, Numbered, Written, Deleted, Moved, Refused, Failed };

// The change of one cell. Column 1: a dated row without key is numbered and keyed (a pair for
// left/right rows), a keyed row whose date is cleared is deleted and the grid reloaded, a keyed row
// given another date is moved when stored; column 2 of a keyed left/right row: a new side moves a
// stored row; columns 3 and later: the row is written. A basic row whose weight, height, head or
// chest column (by its title) holds what is no number is refused, naming the column, and nothing is
// written. A move onto a date and number (or side) that hold another record is refused and the row
// shows its stored date and side again. A row whose record was changed or deleted at another desk
// since it was read is refused and told, and the grid is loaded again; a new row whose number another
// desk took meanwhile is stored under the day's next one. A write that fails paints the row's text red
// and is told once until a write succeeds again. A value typed into a row without a date (or key) is
// refused at once with a message naming it, and the cell emptied: it could never be stored.
ExamChange ExamGrid_Change(Spread& grid, const ExamEdit& edit, int col, int row);

// The kind of rows a chart exam view holds: left/right when the title of column 2 reads "좌우" or
// "우좌".
bool ExamGrid_IsEye(const Spread& grid);

// Enter in an eye grid (activeCol, activeRow: the active cell). On the side column of a dated
// first-side row the row below gets the date and the other side. withSkip (the patient's eye grid):
// in another column of a dated row whose next column is titled ".", the active cell goes to the
// side column of the next row (returns true: the caller scrolls back to the first column).
bool ExamGrid_Enter(Spread& grid, int activeCol, int activeRow, bool withSkip);

// The row colour of a row whose write failed.
inline constexpr unsigned kExamFailedColor = 255;

}  // namespace qel
