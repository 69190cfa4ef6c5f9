// The patient's dated text entries in the chart window: past history as lines of ChtSp(1) when a
// visit opens, reading opinions on the memo tab (every date in BangListSpread, the visit date's in
// ChtSp(11)), both grids ending in numbered blank rows for order entry's immediate saves; the
// opinion letter "소견서" printed from the reading list's header; and the family list's double-click.
#pragma once
#include <QString>

#include "platform/ui/vb_color.h"

namespace qel {

class Spread;
class frmchart;

// The background of an entry by the first character of its stored text ("*", "+", "-", "/");
// false for any other.
bool History_MarkerColor(const QString& text, VbColor* color);

// Past-history lines of the chart number into grid (already cleared), numbered blank rows after
// them for the visit date. Returns the counter: the highest number given on the visit date, or 0
// when the history cannot be read (no blank rows then: a number handed out blind could overwrite a
// stored entry). *topRow: the row to scroll to the top (0: no scroll).
int History_Chart_Fill(Spread& grid, const QString& chartNo, const QString& visitDate, int* topRow);

// Reading opinions (tn1 0) of the chart number: all dates into list, the visit date's into memo,
// then memo's numbered blank rows. Returns the counter as History_Chart_Fill does.
int History_List_Fill(Spread& memo, Spread& list, const QString& chartNo, const QString& visitDate);

// The chart window's loaders: the grids, the scroll and order entry's counters.
void History_Chart_Load(frmchart& w);
void History_List_Load(frmchart& w);

// What the opinion letter shows of the open patient.
struct OpinionPatient {
  QString chartNo, name, visitDate;
  QString status;  // panel 3 of the status bar: age and sex sign
  QString age;     // years.months
  QString regNo;   // 13 digits
  QString addr1, addr2;
};
// The letter from the memo grid (template c:\qel\pdprint.ss2) or, without the template, from the
// reading list; asks "소견서를 출력할까요?" first. True when a page went to the printer.
bool Opinion_Print(const Spread& memo, const Spread& list, const OpinionPatient& p);
// The reading list's right click: only click type 0 on the header row prints.
void BangListSpread_RightClick(frmchart& w, int clickType, int col, int row);

// Connects the reading list's right click and the family list's double-click of the window.
void History_Wire(frmchart& w);

// The chart number of a family-list row: column 3 without its "-" ("123456-7890" gives 1234567890);
// empty for an empty row.
QString Family_RowChartNo(const Spread& family, int row);
// The family list's double-click: opens the relative's chart as if typed into the chart-number box.
void ChtLabSp_DblClick(frmchart& w, int index, int col, int row);

}  // namespace qel
