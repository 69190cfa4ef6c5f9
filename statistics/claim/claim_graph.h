// The graph panel of the claim statistics window: the figures of tab 0, 1, 2 or 5 as shares of their
// total in percent, in one of seven chart types. The model (points, labels, titles, type) is built from
// the grids without a widget; the window's chart (the suite's chart renderer) only draws the model.
#pragma once
#include <QString>
#include <QStringList>
#include <vector>

namespace qel {

class Spread;
class FrmTbl5;
struct PlotData;

// The chart types in list order; the default is "3D 막대" (3).
const QStringList& ClaimGraph_Types();
inline constexpr int ClaimGraph_DefaultType = 3;

struct ClaimGraphModel {
  QString title, bottomTitle;
  QStringList labels;
  std::vector<double> points;  // percent of the total
  int type = ClaimGraph_DefaultType;
};

// The model as the chart renderer draws it: the type's kind ("3D 파이" and "3D 막대" with depth),
// the titles, and for a pie its legend and the share beside each slice.
PlotData ClaimGraph_Plot(const ClaimGraphModel& model);

// The measures of a tab in list order (tabs 2 and 5 read them from the grid's heading row) and the
// one chosen first; an empty list for the other tabs.
QStringList ClaimGraph_Measures(const Spread& grid, int tab, int* defaultIndex);

// Builds the model of a tab from its grid with the measure's list position. The bottom title is made
// of the year and month items and today (yyyy-mm-dd, the one form of every graph date). False,
// leaving *model as it was, when there is nothing to draw: a total of 0, tab 2 without a data row,
// tab 5 with fewer than two, another tab. Tab 2 first sorts its insurer rows by the measure, largest
// first, as its heading click does.
bool ClaimGraph_Build(int tab, Spread& grid, int measure, const QString& yearItem, const QString& monthItem,
                      ClaimGraphModel* model);

// The panel's parts on the window: the measure and type lists for a tab, and the drawings of the tabs
// (each draws nothing when ClaimGraph_Build finds nothing, so the previous graph stays).
void ClaimGraph_Setup(FrmTbl5& w, int tab);
void ClaimGraph_DrawKinds(FrmTbl5& w);
void ClaimGraph_DrawRatio(FrmTbl5& w);
void ClaimGraph_DrawInsurers(FrmTbl5& w);
void ClaimGraph_DrawDiseases(FrmTbl5& w);
// The graph button's work once the panel is shown: set up and draw the tab (other tabs: empty panel).
void ClaimGraph_Show(FrmTbl5& w, int tab);
// The model the window's chart shows now (empty before the first drawing).
const ClaimGraphModel& ClaimGraph_Current(FrmTbl5& w);
// How many times the window's chart was drawn (a type change redraws; a total of 0 does not).
int ClaimGraph_DrawCount(FrmTbl5& w);
// Prints the chart shown with its titles on the current printer; a refusal is named in a message.
bool ClaimGraph_Print(FrmTbl5& w);

}  // namespace qel
