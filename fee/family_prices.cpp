/*
 * Finds the variants of a fee item in the fee master and files their prices by digit.
 * Family_Applies only compares its arguments, so a caller can test it before Family_Prices, which
 * opens the database on each call.
 */
#include "fee/family_prices.h"

#include <QStringList>

#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "fee/medi_slot.h"
#include "platform/db/database.h"

namespace qel {

bool Family_Applies(const QString& ymd, int br1, int br2, int payKind, const QString& claimCode) {
  return ymd >= QLatin1String("20080101") && br1 == 32 && payKind == 1 && Trim(claimCode).size() >= 5 &&
         br2 != 32 && br2 != 38;
}

FamilyPriceSet Family_Prices(const QString& claimCode, const QString& ymd) {
  FamilyPriceSet out;
  const QString ycode = Trim(claimCode).toUpper();
  auto db = Database::Open(Db_Medi + QStringLiteral(".mdb"), Database::ReadOnly);
  if (!db) return out;
  QStringList cols;
  // Three columns a slot, so slot s starts at (s - 1) * 3: slot 2 has jk at 3, ycode at 4 and the
  // price at 5.
  for (int s = 1; s <= 5; ++s)
    cols << QStringLiteral("jk%1").arg(s) << QStringLiteral("ycode%1").arg(s) << QStringLiteral("price2%1").arg(s);
  Query q(*db, QStringLiteral("SELECT ") + cols.join(QLatin1Char(',')) +
                   QStringLiteral(" FROM medi WHERE rtrim(code) LIKE ? ESCAPE '\\' AND length(rtrim(code)) = 7 ORDER BY rowid"));
  if (!q.Ok()) return out;
  // Claim code AB123 gives !!AB12_, seven characters; one under four characters gives a shorter
  // pattern and finds no row.
  q.Bind(1, QStringLiteral("!!") + Db_LikeEscape(ycode.left(4)) + QStringLiteral("_"));
  while (q.Next()) {
    std::array<QString, 6> jk{};
    for (int t = 1; t <= 5; ++t) jk[size_t(t)] = q.Value((t - 1) * 3).toString();
    // a family row not yet in force on the date carries no price
    const int s = Medi_SlotOfDateTexts(jk, ymd);
    if (!s) continue;
    const QString yc = Trim(q.Value((s - 1) * 3 + 1).toString());
    // digitValue is -1 for a non-digit, so the range test drops it like an empty code's 0.
    const int digit = yc.isEmpty() ? 0 : yc.back().digitValue();
    if (digit < 1 || digit > 5) continue;
    out[size_t(digit)] = Currency::FromDouble(q.Value((s - 1) * 3 + 2).toDouble());
  }
  return out;
}

}  // namespace qel
