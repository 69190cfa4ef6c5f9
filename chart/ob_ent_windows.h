// The obstetric and ENT side windows wired into the programs: the reception's F4 and F9, the chart's
// panel and tool cell, and the chart's pregnancy line at visit opening.
#pragma once
#include <QString>

namespace qel {

class HookTable;
class frmchart;

// The reception's F4 and F9 windows (chart and reception program).
void SideRecords_Hooks(HookTable& t);
// The chart's obstetric and ENT windows.
void SideRecords_ChartHooks(HookTable& t, frmchart& window);
// At visit opening, with the order grid's pregnancy cell empty: the gestational age of the pregnancy
// record written into it, or the obstetric record shown (by setting 271).
void Pregnancy_Line(frmchart& window, const QString& chartNo, const QString& visitDate);
// Unloads the obstetric and ENT windows (next patient, chart closing).
void SideRecords_Unload();

}  // namespace qel
