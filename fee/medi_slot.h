// The dated price slot of a fee-master row: one rule for every place that turns a row into a line
// (a typed order, a reloaded visit, a set expanded by the fee engine, a claim-review line).
#pragma once
#include <QString>
#include <cstdint>

#include "core/currency.h"
#include "core/records/master_records.h"

namespace qel {

// The price slot in force on a date: the highest of 5 down to 1 whose date, read as a number, is
// not after it (an empty date reads 0). 0 when none is: the item has no price on that day.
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
