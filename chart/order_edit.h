// Editing the chart's entry grids beyond the code column: the double clicks (the diagnosis side-mark
// panel, the marking of a diagnosis, a routine spread into the grids, deleting a class of orders or
// one line) and the keys of the order grid's other columns (inserting a line, free text, phrases,
// several codes at once, bulk dose and days, usage abbreviations, the free-text Backspace). Works on
// the Spread models of a ChartEntry; the chart window installs it as the entry's hooks.
#pragma once
#include <QString>
#include <functional>

namespace qel {

class ChartEntry;
class Spread;
struct YbSelLists;

// Back colour of a marked diagnosis row (orange).
inline constexpr unsigned kDisMarkColor = 33023;

// The usage abbreviation for u (setting 483 "YES": a leading character is kept in front of the
// code); empty when none matches.
QString YbSel_Resolve(const YbSelLists& lists, const QString& u);

class OrderEdit {
 public:
  OrderEdit(ChartEntry& entry, const YbSelLists& ybSel) : Entry(entry), YbSel(ybSel) {}

  ChartEntry& Entry;
  const YbSelLists& YbSel;

  // Shows the side-mark panel with List1 on the index (-1: no selection).
  std::function<void(int listIndex)> MarkerPanel_Show;
  // The order grid takes the focus.
  std::function<void()> Order_Focus;
  // The change handler of a history line written into ChtSp(1) (saved at once there).
  std::function<void(int col, int row)> History_Change;
  // The text of the order grid's open cell editor (the cell's text when none is open).
  std::function<QString()> Edit_Text;

  // Double click on grid index at col, row.
  void ChtSp_DblClick(int index, int col, int row);
  // The keys of the order grid that the code column leaves (installed as ChartEntry::OrderLineKeys).
  void Order_LineKeys(int& keyCode, int shift);

 private:
  void Dis_Mark(int row);
  void Routine_Expand(int row);
  void Routine_Bands(int r, int j, double routineDos, double routineDay);
  void Class_Delete(int row);
  void Line_Delete(int row);
  void Insert_Line(int r);
  void Name_Enter(int r);
  void Count_Enter(int r, int c);
  void Usage_Enter(int r);
  void Other_Key(int& keyCode, int shift);
  bool Drug_Line(int r) const;
  void Recalc();
};

}  // namespace qel
