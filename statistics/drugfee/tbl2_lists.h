// The drug and fee window's fixed lists: the code lists of its choosers (departments, rooms, visit
// classes, consultation kinds, special cases, insurance kinds), the five class lists of the fee
// master's br1 to br5 and the print-margin slot of each tab. A list item's value is its position, not
// the number written in front of it.
#pragma once
#include <QString>
#include <QStringList>

namespace qel {

// Code list 1 departments, 2 rooms, 3 visit classes, 4 consultation kinds, 5 special cases: "ALL"
// first, then the items; empty for any other number.
QStringList Tbl2_CodeList(int list);
// The insurance kinds of the usage tab: "All", "00.구분없음" .. "06.공상".
QStringList Tbl2_InsuranceKinds();

// The class list of br1 .. br5 (n 0 to 4): "00.전체선택" first, "99.구분없음" last; empty for another n.
QStringList Tbl2_ClassList(int n);
// The value stored in br(n+1) for the item at position (0 "all", the last item 0, else the position).
int Tbl2_ClassValue(int n, int position);
// The item text shown for a stored class value: the item at that position, the last item for 0; ""
// for a value the list does not reach.
QString Tbl2_ClassText(int n, int value);

// The margin slot of a tab (tab 1 with its result tab 0 to 2): 11, 12 + sub, 15, 16, 17, 18.
int Tbl2_MarginSlot(int tab, int subTab);

}  // namespace qel
