// The dated rate tables of the automatic fee codes (ZX) and the pharmacy-fee rates (ZD), copied from
// the fee schedule medi at start-up and read from memory on every priced line; Class_Zx, which adds
// automatic fee codes and newly dated values to the fee schedule; the fee schedule's layout number.
//
// Reading the tables: a rate row keeps five dated slots, ascending in date (slot 5 the newest, empty
// slots the lowest-numbered, an empty date counting as 0). The slot in force on a date is the highest
// one whose date is not after it: Zx_Slot / Zd_Slot give it, and the caller reads its value from the
// price table of its choice, e.g. Zx_Tab1(item, Zx_Slot(item, date)); slot 0 reads as 0 from every table.
// The tables are written only by Zx_TablesClear, Zx_LoadRows and Load_ZdRates (and by tests).
#pragma once
#include <QString>
#include <cstdint>

#include "core/currency.h"

namespace qel {

class Database;

// A rate table: items 0..Items by slots 0..5, addressed (item, slot) as the system's arrays are.
// Item 0 and slot 0 hold nothing and read as an empty value; an index outside the table reads and
// writes a scratch element, so a stray item number never touches memory it does not own.
template <typename T, int Items>
class RateGrid {
 public:
  static constexpr int kItems = Items;
  static constexpr int kSlots = 5;
  T& operator()(int item, int slot) {
    return (item >= 0 && item <= Items && slot >= 0 && slot <= kSlots) ? v_[item][slot] : scratch_ = T();
  }
  const T& operator()(int item, int slot) const {
    return (item >= 0 && item <= Items && slot >= 0 && slot <= kSlots) ? v_[item][slot] : empty_;
  }
  void Fill(const T& value) {
    for (auto& row : v_)
      for (auto& e : row) e = value;
  }

 private:
  T v_[Items + 1][kSlots + 1]{};
  T scratch_{};
  inline static const T empty_{};
};

// Automatic fee codes ZX1 to ZX154: effective dates as numbers yyyymmdd and price sets 1 to 5.
inline constexpr int Zx_ItemCount = 154;
inline RateGrid<int32_t, Zx_ItemCount> Zx_TabJk;
inline RateGrid<float, Zx_ItemCount> Zx_Tab1, Zx_Tab2, Zx_Tab3, Zx_Tab4, Zx_Tab5;

// Pharmacy-fee rates ZD001 to ZD100 (item 101 is only cleared): effective dates as stored, sets 1 and 2.
inline constexpr int Zd_ItemCount = 101;
inline RateGrid<QString, Zd_ItemCount> Zd_TabJk;
inline RateGrid<float, Zd_ItemCount> Zd_Tab1, Zd_Tab2;

// The number a lookup compares slot dates with: a text of exactly 10 characters (yyyy-mm-dd) is
// read as yyyymmdd, any other as it stands; its numeric value (Val), 0 for an empty text.
double Rate_DateNumber(const QString& date);
// The slot (1 to 5) of ZX item 1..154 in force on the date; 0 when none is or the item is outside.
int Zx_Slot(int item, double dateNumber);
int Zx_Slot(int item, const QString& date);
// The same over Zd_TabJk, item 1..101, the slot dates read by their numeric value.
int Zd_Slot(int item, double dateNumber);
int Zd_Slot(int item, const QString& date);

// Zeroes the ZX tables (dates and the five price sets).
void Zx_TablesClear();
// Copies the rows ZX1 to ZX<lastItem> (at most ZX154) of table medi of an open fee database into the
// ZX tables; rows numbered higher are passed over (the statistics program keeps ZX1 to ZX120). A code
// matches in any letter case and with trailing blanks; "ZX07" is not ZX7. Reports nothing.
void Zx_LoadRows(Database& medi, int lastItem = Zx_ItemCount);
// Fills the ZD tables from Db_Medi (after clearing them). A fee database that cannot be opened ends
// the program after "'수가자료'를 확인 하세요."; a missing table medi shows the message and leaves the
// tables empty. Afterwards setting 553 becomes "20" when its numeric value is 0.
void Load_ZdRates();
// Layout of the fee schedule of Db_Medi: 2 when medi has a column BR75, else 1;
// Medi_Ver unchanged when the database cannot be opened.
int16_t Medi_Format();

// Adds automatic fee codes and dated values to the fee schedule of Db_Medi. Set Code and the values,
// then call Insert or Update; each ends with Clear, so set them again before the next call.
class Class_Zx {
 public:
  Class_Zx() { Class_Initialize(); }

  QString Code;
  QString YCode;
  QString Jk;  // effective date yyyymmdd
  QString Nmk;
  Currency Price1, Price2, Price3, Price4, Price5;

  // Empties YCode, Jk and Nmk and zeroes the prices; Code stays.
  void Clear();
  // Adds the code with its value in slot 5 when the code is missing. True when it was added;
  // false when it exists or the addition failed (nothing is then written).
  bool Insert();
  // Adds the code, or writes a newly dated value into its slot: slots dated before the value move
  // down one place, the oldest value leaving. True when a row was added or a slot written. A date
  // already present is never overwritten (a different Price1 shows a warning); a date older than
  // every slot from 2 up has no place and is refused with a message, nothing written.
  bool Update();

 private:
  void Class_Initialize() { Clear(); }
  QString dbPath_;  // Db_Medi at the time of the call
};

// Adds the automatic fee codes of the 2007 and 2008 rules that are missing and the 2008 points-to-won
// factor of ZX30 (62.2 for hospital-type institutions, 62.1 otherwise), with a one-time notice.
void Zx_Update2008();

}  // namespace qel
