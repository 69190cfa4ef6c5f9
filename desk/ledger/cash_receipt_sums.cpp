/*
 * Answers two questions of the ledger from read-only databases: the sum of approved cash receipts
 * in a period, and the split of each listed visit's saved receipt into card, cash receipt, cash
 * and total. Neither shows a message; the first reports through err, the second leaves zeros.
 */
#include "desk/ledger/cash_receipt_sums.h"

#include <QFileInfo>
#include <array>

#include "core/settings.h"
#include "desk/cashreceipt/payment_records.h"
#include "desk/ledger/visit_ledger.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/spread.h"
#include "platform/win/path_local.h"
#include "core/setting_names.h"

namespace qel {

int32_t SumPayment_L(const QString& chartNo, const QString& first, const QString& last, DbError* err) {
  DbError local;
  DbError* e = err ? err : &local;
  e->Clear();
  auto db = Database::Open(Payment_DbPath(), Database::ReadOnly, e);
  if (!db) return 0;
  const QVariant v = db->Scalar(QStringLiteral("SELECT SUM(TradePrice) FROM payment WHERE code = ? AND ymd >= ? AND ymd <= ? "
                                               "AND SentenceKind = '0200' AND TradeKind = '900'"),
                                {chartNo, first, last}, e);
  // SUM over no rows is NULL in SQL, so a period without receipts gives 0 with err still clear.
  if (v.isNull()) return 0;
  return int32_t(v.toLongLong());
}

void YS_To_SuNapList(Spread& grid, const QString& chartNo, const QString& paidNowDay) {
  if (grid.MaxRows() < kLedgerFirstRow) return;
  const QString path = Setting_ReceiptScreenDb() + QStringLiteral(".mdb");
  auto db = Database::Open(path, Database::ReadOnly);
  // The receipt of the day is the latest one: highest date, then highest count.
  std::unique_ptr<Query> q;
  if (db)
    q = std::make_unique<Query>(
        *db, QStringLiteral("SELECT h.HDate, h.HCount, b.bno, b.bval FROM Incmnh h JOIN Incmnb b "
                            "ON b.bDate = h.HDate AND b.bcount = h.HCount "
                            "WHERE h.hpno = ? AND h.hseday = ? AND b.bno IN (314, 331, 332, 333) "
                            "ORDER BY h.HDate DESC, h.HCount DESC"));
  for (int row = kLedgerFirstRow; row <= grid.MaxRows(); ++row) {
    const QString d = grid.GetText(row, LedCol::Date);
    // items 331 card, 332 cash receipt, 333 cash, 314 total
    std::array<int64_t, 4> amount{0, 0, 0, 0};
    if (q && q->Ok() && !Trim(d).isEmpty()) {
      q->Reset();
      // A one-day receipt is found by a period with equal ends: "2024-03-05" is looked up as
      // "2024-03-05~2024-03-05".
      q->BindAll({chartNo, d + QLatin1Char('~') + d});
      QString firstDate;
      qint64 firstCount = -1;
      while (q->Next()) {
        const QString hd = q->Value(0).toString();
        const qint64 hc = q->Value(1).toLongLong();
        // Rows come newest receipt first, so the first row fixes the receipt and a row with
        // another date or count ends the reading.
        if (firstCount < 0) {
          firstDate = hd;
          firstCount = hc;
        } else if (hd != firstDate || hc != firstCount) {
          break;
        }
        const int bno = q->Value(2).toInt();
        const int at = bno == 331 ? 0 : bno == 332 ? 1 : bno == 333 ? 2 : 3;
        // The first non-zero amount of an item stays; a repeated item number is not added up.
        if (amount[size_t(at)] == 0) amount[size_t(at)] = int64_t(Round_HalfUp(q->Value(3).toDouble()));
      }
    }
    // the stored copy was made before the payment changed: the visit row holds the split now
    const bool paidNow = !Trim(paidNowDay).isEmpty() && QString(d).remove(QLatin1Char('-')) == Trim(paidNowDay);
    // Same order as amount: card, cash receipt, cash, total.
    static constexpr std::array<int, 4> kCols{LedCol::RcptCard, LedCol::RcptCashApproved, LedCol::RcptCash,
                                              LedCol::RcptTotal};
    for (int i = 0; i < 4; ++i) {
      // Index 1, the cash receipt, is the one still filled for the day just paid.
      if (paidNow && i != 1) continue;
      const int col = kCols[size_t(i)];
      if (Val(grid.GetValue(row, col)) == 0) grid.SetText(row, col, QString::number(amount[size_t(i)]));
    }
  }
}

}  // namespace qel
