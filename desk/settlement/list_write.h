// The settled visit written into its row of the day's visit list (table list of the year's
// LIST<yyyy>.mdb, and its dBASE mirror list.dbf when the clinic keeps one).
#pragma once
#include <QString>
#include <cstdint>

namespace qel {

class Spread;
struct PriceChart;

// What List_Write reads of the settlement window.
struct ListWriteInput {
  const PriceChart* Chart = nullptr;
  const Spread* Amounts = nullptr;  // InPriceSpread: rows 1 to 4 of column 2
  const Spread* Spms = nullptr;     // the outstanding panel (row 3), read with setting 290
  float Received = 0;               // the amount received that the save command took
};

// Writes the visit's row: identity, classes, amounts, payment, status, the day's order number,
// time or hold time, co-payment kind and outstanding balance; then the mirror. visitDate as the
// chart shows it, chartNo trimmed. 0 when saved; above 0 when not (a message has been shown: the
// record store's, then "<Db_List> 데이타베이스 확인", or the stop message of a failing step); the
// caller then keeps its window open. *dailyNo receives the day's order number (tn3).
int16_t List_Write(const ListWriteInput& in, const QString& visitDate, const QString& chartNo, int16_t* dailyNo);

// The hold time: now ("HH:MM:SS") plus the minutes typed, the hour not wrapped at 24.
QString Hold_Time(const QString& now, const QString& minutesTyped);

// tn5: the outstanding balance in hundreds of won over the history rows from the first up to the
// visit date's row or the first empty date (halves to even; 0 below 1 won).
int32_t Balance_Tn5(const Spread& history, const QString& visitDate);

}  // namespace qel
