// Tab 1 of the document window: the laboratory results of a period listed per patient and date with
// their reference ranges, and printed as result sheets (one or two items a row, with or without the
// ranges) on the lab-sheet templates of FrmPrintForm, one print job per patient.
#pragma once
#include <QString>
#include <functional>
#include <vector>

#include "platform/print/grid_print.h"

namespace qel {

class Spread;
class FrmTbl1;

// The result grid SpTbl1: 1 "챠트번호", 2 "이    름", 3 "검사일자", 4 to 6 the left item ("명칭",
// "결과", "참고치"), 7 to 9 the right item, 10 "시작", 11 "끝".
inline constexpr int LabList_Cols = 11;
void Lab_Grid_Layout(Spread& grid);

// Fills the grid from lab_list of the laboratory database (setting 37) for the dates from..to
// (yyyymmdd) and, when not empty, the chart number; every value bound. False, with the grid empty, when
// the database cannot be read.
bool Lab_List_Fill(Spread& grid, const QString& chartNo, const QString& from, const QString& to,
                   const std::function<void(int max, int value)>& progress = {});
// The window's search: Tbl_FromDate, Tbl_ToDate and SMask1.
void Lab_List_Search(FrmTbl1& w);

// One sheet as printed: its template copy and its rules.
struct LabSheet {
  QString chartNo;
  std::vector<GridFrame> rules;
  int lastRow = 0;     // the last row printed
  int lastCol = 16;
};

// The sheets of the grid's print range (bottom-most "시작" to bottom-most "끝"): split (two items a
// row) or not, with or without reference ranges. Each sheet is handed to print as it is finished, on
// the template grid it was built on. Nothing when the end lies above the start or the grid is empty.
void Lab_Sheets(const Spread& grid, bool split, bool withRanges,
                const std::function<bool(const Spread& sheet, const LabSheet& info)>& print);

// The prints of the window: one job per sheet on the statistics printer, margins of entry 2; a missing
// template or a refused job is named in a message and ends the run.
void Lab_Sheet_Print(FrmTbl1& w);
void Lab_Sheet_PrintSplit(FrmTbl1& w);

}  // namespace qel
