// The single clicks and right clicks of the chart's entry grids on the Spread models of a
// ChartEntry: header switches, the usage dialog of a line, pick-list rows and routine lines taken
// into the entry grids, past lines taken over and past visits repeated at today's prices, picture
// and claim-memo rows of the past-chart list, and the quick right-click edits. The window supplies
// its tabs, dialogs and focus through the hooks.
#pragma once
#include <QString>
#include <QStringList>
#include <functional>

namespace qel {

class ChartEntry;
class Spread;

// Back colour of a marked past-chart row (light yellow).
inline constexpr unsigned kPastMarkColor = 0x80FFFF;

// Loads the picture file (a system path) into the cell's picture; false when it does not read.
bool PictureCell_Load(Spread& grid, int row, int col, const QString& path);
// A past-chart picture kept in an older numbered folder: for a folder ending in a number N (pic3)
// the folders N-1 down to 1 and then the one without a number are searched for the file; the first
// found goes into the cell (made a picture cell of height 120 when formatCell). False when the
// folder has no final digit, a text is empty or no folder holds the file.
bool ChtSp_Picture_Put(Spread& past, int col, int row, const QString& folder, const QString& file, bool formatCell);
// The repeat condition K (0 to 7) for the classes of a fee line; any other K takes every line.
bool Repeat_Takes(int k, int br1, int br3);
// The repeat condition of the repeat-condition menu's entry (0 to 7); -1 for the separator and cancel.
int Repeat_MenuKind(int index);
// The usage dialog of one order line applies: (Br1 12 or 13, or Br1 0/1 with Br3 3 or 4) and Br2
// outside 16 to 27.
bool Line_TakesUsage(int br1, int br2, int br3);
// The last used row of the order grid (column 1 or 2 not empty, from row 2 on); 1 when none.
int Order_LastUsed(const Spread& order);
// The wide exam grid's cursor row for setting 287 (its first character 1 or 2).
int WideLab_Row(const Spread& wide, const QString& s287);
// The marker after code's marker in the cycle none, "+", "-", the special-order marker, none.
QString Marker_Cycle(const QString& code);

class OrderClick {
 public:
  explicit OrderClick(ChartEntry& entry) : Entry(entry) {}
  ChartEntry& Entry;

  // --- the window ---------------------------------------------------------------------------
  // Page shown by ChtTab(tab) (-1 when it cannot be read) and showing a page.
  std::function<int(int tab)> Tab_Page;
  std::function<void(int tab, int page)> Tab_Show;
  std::function<void(int index)> Grid_Focus;
  // Lets the grids repaint between written lines.
  std::function<void()> Events;
  // The immediate save of a written line (grids 1 and 11).
  std::function<void(int index, int col, int row)> ChtSp_Change;
  // The usage dialog: caption, current usage, row (0: all lines), CurYb.
  std::function<void(const QString& caption, const QString& usage, int row, int curYb)> Usage_Show;
  std::function<void(const QString& code, const QString& date)> Memo_Show;
  // The exam grid under the header; the wide exam grid (visible?, hide, show at row).
  std::function<void()> LabEtc_Show;
  std::function<bool()> WideLab_Visible;
  std::function<void()> WideLab_Hide;
  std::function<void(int row)> WideLab_ShowAt;
  Spread* WideLab = nullptr;
  // The order grid's top and placing it (top, height), in twips.
  std::function<int()> OrderGrid_CurTop;
  std::function<void(int top, int height)> OrderGrid_Place;
  int OrderGrid_Top = 4140, OrderGrid_Height = 4215;
  // Picture rows: true when the picture file loads into column 5 of the row (unset: it loads
  // straight from the file); the picture of the store into the row (folder, file name).
  std::function<bool(int row, const QString& path)> Picture_Load;
  std::function<bool(int row, const QString& folder, const QString& file)> Picture_Put;
  // Right clicks: the usage-clear menu, the night/holiday panel, the repeat menu, the picture viewer
  // (the collected paths; false when it is not installed).
  std::function<void()> UsageMenu_Show, NightPanel_Show, RepeatMenu_Show;
  std::function<void(const QString& paths)> Viewer_Show;
  // The picture page and its waiting phrase.
  bool PicTab_Open = false;
  QString PicTab_Text;

  // The repeat-condition menu's state for one repeat.
  bool Repeat_ByMenu = false;
  int Repeat_Kind = 0;
  int Repeat_Row = 0;

  void ChtSp_Click(int p, int c, int r);
  void mnu_J4_Click(int index);
  // A single right click (clickType 1) on grid index at col, row.
  void ChtSp_RightClick(int index, int clickType, int col, int row);

 private:
  void Header(int p, int c);
  void Pick_Edit(int p);
  bool Pick_Jump(Spread& list, int r);
  void Pick_Past(int c, int r);
  void Pick_Dis(int c, int r);
  void Pick_Medi(int c, int r);
  void Pick_Pre(int c, int r);
  void Pick_Routine(int c, int r);
  void Work_Line(int r);
  void Past_Click(int c, int r);
  void Past_Line(int r);
  void Past_Repeat(int r);
  void Picture_Row(int c, int r);
  void Recalc();
  void Yield() const {
    if (Events) Events();
  }
  void Focus(int index) const {
    if (Grid_Focus) Grid_Focus(index);
  }
  void Show(int tab, int page) const {
    if (Tab_Show) Tab_Show(tab, page);
  }
};

}  // namespace qel
