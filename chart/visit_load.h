// The day's stored visit brought back into the chart's order grid: the symptom text of present,
// the order lines of the slip pages completed from the fee schedule of the visit date, the stored
// classification; and the two counters of the order grid's header.
#pragma once
#include <QString>
#include <array>
#include <cstdint>

namespace qel {

class Spread;

// What DayVisit_Read found, for the window's lists and flags.
struct DayVisitState {
  bool visitSaved = false;       // a present row or an order page exists
  bool orderPageFound = false;   // at least one order page exists
  int16_t orderPageCount = 0;    // pages found
  bool classFound = false;       // gb below come from the first page found
  std::array<int16_t, 4> gb{};   // gb1 to gb4: ChtComBo(0) to (3)
  int16_t gb5 = 0;               // the visit's consulting room
  int16_t gb6 = 0;               // ChtComBo(5): gb6 for pages from 2008-04-01, else 0
  bool marker = false;           // the visit marker (tn2 = 1)
  // The load stopped part-way (a database that kept failing): the grid has been emptied again and
  // the visit must not be saved over what is stored.
  bool failed = false;
  QString error;  // the message shown for it
};

// Empties the order grid (rows 2 on) and fills it with the visit of chartNo on visitDate
// (yyyymmdd): symptom lines (only when calcMode is 0), then the lines of every order page 01 to 10
// that exists. Nothing is read without an 8-character date or without a name. A month without a
// chart database holds no stored visit. Shows no message; a failure is returned in the state.
DayVisitState DayVisit_Read(Spread& order, const QString& chartNo, const QString& visitDate, const QString& name,
                            int16_t calcMode);

// Fills the fee-schedule columns 7 to 35 of an order row from Rec_Medi as it stands (the price
// slot in effect on visitDate) with its family prices, and colours the row by setting 376; the code
// as entered is in column 1.
void OrderLine_FillLoaded(Spread& order, int row, const QString& visitDate);


// The header text of the order grid's column 2 with the day's physical-therapy count (setting 232):
// "내  용 PT:" + count, or "내  용".
QString Pt_CountText(const QString& visitDate);
// The header text with the chronic-care count appended (setting 440): ", AH:" or " AH:", then the
// year count, "/" and the month count; the text unchanged without the side database.
QString Ah_CountText(const QString& current, const QString& chartNo, const QString& visitDate);

}  // namespace qel
