// The settled visit written into its row of the day's visit list (table list of the year's
// LIST<yyyy>.mdb, and its dBASE mirror list.dbf when the clinic keeps one).
#pragma once
#include <QString>
#include <cstdint>
#include <functional>

namespace qel {

class Spread;
struct PriceChart;

// A settlement that would lower what a visit has received: the figures of the row as it is stored.
struct RefundQuestion {
  int32_t Received = 0;  // what the visit's row has received (SPrice)
  int32_t Total = 0;     // what the settlement makes the visit's amount received
  int32_t Refund = 0;    // Received - Total: given back today
};

// What a settlement stored of the visit's payment, as its papers print it (filled on a save).
struct ListSettled {
  bool Stored = false;    // a payment was written (not a review's save of amounts only)
  int32_t Total = 0;      // the visit's amount received after the settlement, less a refund (OdPrice)
  int32_t PaidBefore = 0; // what the visit's row had received before it, as read for the write
  int32_t Taken = 0;      // taken now (below 0 with a refund)
  int32_t Refund = 0;     // given back today
};

// What List_Write reads of the settlement window.
struct ListWriteInput {
  const PriceChart* Chart = nullptr;
  const Spread* Amounts = nullptr;  // InPriceSpread: rows 1 to 4 of column 2
  const Spread* Spms = nullptr;     // the outstanding panel (row 3), read with setting 290
  float Received = 0;               // the amount received that the save command took
  // Above 0 when the window took what the visit had paid off its amount due (a visit settled before,
  // opened again): Received is then what is taken now, added to what the row holds when it is written.
  int32_t Paid = 0;
  // Asked, outside the write, when the settlement would lower what the visit has received; false:
  // nothing is written. Unset: never agreed.
  std::function<bool(const RefundQuestion&)> AskRefund;
  // Where the saved payment goes (may be null).
  ListSettled* Settled = nullptr;
};

// List_Write's result when the cashier did not agree to the refund: nothing written, nothing shown.
inline constexpr int16_t kListWrite_Declined = 8;

// The visit's amount received as a settlement leaves it, from the stored row's SPrice and OdPrice.
// A total below what the row has received is a refund: the row keeps what it received (the refund is
// booked on the day's row), and OdPrice takes the total, so that the same settlement again changes nothing.
struct ListPayment {
  bool Changes = false;  // SPrice and SHPrice follow the total (or the refund is booked)
  int32_t Total = 0;     // the visit's amount received after the settlement (OdPrice)
  int32_t Refund = 0;    // above 0: given back today
};
ListPayment List_Payment(int32_t storedSPrice, int32_t storedOdPrice, int32_t taken, int32_t paid, bool before200707);

// Writes the visit's row: identity, classes, amounts, payment, status, the day's order number,
// time or hold time, co-payment kind and outstanding balance; then the mirror. visitDate as the
// chart shows it, chartNo trimmed. 0 when saved; above 0 when not (a message has been shown: the
// record store's, then "<Db_List> 데이타베이스 확인", or the stop message of a failing step), or
// kListWrite_Declined; the caller then keeps its window open. *dailyNo receives the day's order number
// (tn3). What was paid is read from the row, and the write goes on only over the row as it was read
// (another desk may have taken money meanwhile: the row is read, decided and asked again). A refund
// is booked on the patient's row of today in the same write; an earlier day's row keeps its time.
int16_t List_Write(const ListWriteInput& in, const QString& visitDate, const QString& chartNo, int16_t* dailyNo);

// The hold time: now ("HH:MM:SS") plus the minutes typed, the hour not wrapped at 24.
QString Hold_Time(const QString& now, const QString& minutesTyped);

// tn5: the outstanding balance in hundreds of won over the history rows from the first up to the
// visit date's row or the first empty date (halves to even; 0 below 1 won).
int32_t Balance_Tn5(const Spread& history, const QString& visitDate);

}  // namespace qel
