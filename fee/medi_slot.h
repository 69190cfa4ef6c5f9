// The dated price slot of a fee-master row: one rule for every place that turns a row into a line
// (a typed order, a reloaded visit, a set expanded by the fee engine, a claim-review line).
#pragma once
#include <QString>
#include <array>
#include <cstdint>

#include "core/currency.h"
#include "core/records/master_records.h"

namespace qel {

// The one rule for the slot in force among five slot dates (index 1..5, yyyymmdd read as numbers, 0
// when empty) on a date: the highest dated slot not after it. 0 when none is: the item has no price
// that day, and a later slot's price is never taken. A row with no dated slot at all is priced by
// its slot 5 as it stands.
int Medi_SlotOfDates(const std::array<double, 6>& jk, double date);
// The same over slot dates as texts (yyyymmdd; the date also yyyy-mm-dd).
int Medi_SlotOfDateTexts(const std::array<QString, 6>& jk, const QString& date);
// The slot in force of a fee-master row on a date.
int Medi_SlotInForce(const MediRecord& row, const QString& date);

// What a line takes from a row on a date. Without a slot in force the line shows the item as its
// newest slot describes it (name, claim code, classes) with every price 0, and is marked.
struct MediSlot {
  int n = 5;            // the slot whose texts and classes the line takes
  bool priced = false;  // a slot is in force; false: no price, no family prices
  // Price set k (1..5) of the line.
  Currency Price(const MediRecord& row, int k) const { return priced ? row.price[k][n] : Currency(); }
  // Class Br k (1..4): the slot's own with dated classes (Medi_Ver 2), else the row's.
  int16_t Br(const MediRecord& row, int k) const;
  // The payment kind of the line (Medi_PayKind over its classes and prices 1 and 2).
  int16_t PayKind(const MediRecord& row) const;
};
MediSlot Medi_SlotOn(const MediRecord& row, const QString& date);

}  // namespace qel
