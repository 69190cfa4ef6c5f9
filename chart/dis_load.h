// The chart's diagnosis grid ChtSp(2) for the open visit: the dated list DisDay (day layout) or the
// patient's standing list dis (month layout), with the carry-over from an earlier visit day or from
// the chronic diagnoses of the past-chart list when nothing is stored yet.
#pragma once
#include <QString>
#include <cstdint>
#include <functional>

namespace qel {

class Spread;

// The visit and the window parts the load works on.
struct DisLoadContext {
  Spread* dx = nullptr;    // ChtSp(2)
  Spread* past = nullptr;  // ChtSp(10), the past-chart list
  QString chartNo, visitDate, name;  // ChtMask(0), ChtMask(1) yyyymmdd, Text1
  int16_t gb1 = 0, gb3 = 0, gb6 = 0;  // list places of ChtComBo(0), (2), (5)
  int16_t calcMode = 0;
  QString* layoutKind = nullptr;  // DisLayout_Kind of the window: "day" or "month"
  // Loads a layout file into ChtSp(2).
  std::function<void(const QString& file)> loadLayout;
  // Enter on ChtSp(2) at column 1 of a row: resolves the code written there as typed.
  std::function<void(int row)> codeEnter;
  // Out: a database that kept failing; the grid has been emptied and the visit must not be saved.
  bool failed = false;
  QString error;
};

// The layout file of a kind by setting 119.
QString DisLayout_File(const QString& kind);
// True when the visit uses the day layout: from 2007-07-01, class 0 to 5 or 16, not hospital-type.
bool DisLayout_IsDay(const QString& visitDate, int16_t gb1);

// Chooses the layout and fills the grid.
void ChtDis_Load(DisLoadContext& c);
// Fills the grid from the dated list; true when it did (or carried an earlier day over), false
// when the standing list is to be tried.
bool DisDay_Load(DisLoadContext& c);
// Writes the 12 diagnoses of Rec_ChtDis into the grid.
void ChtDis_Show(Spread& dx);

}  // namespace qel
