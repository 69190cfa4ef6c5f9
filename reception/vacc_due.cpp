/*
 * Looks up a patient's open vaccination dates and words them as a notice. VaccDue_Notice drives
 * the other two: VaccDue_Find fills a VaccDue from the database, VaccDue_Text turns it into a
 * message, and an empty text means no box is shown.
 */
#include "reception/vacc_due.h"

#include "core/settings.h"
#include "core/text_width.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/win/clock.h"

#include "reception/reception_small.h"

namespace qel {

namespace {
// "20240305" becomes "2024-03-05"; a value that does not come down to eight digits is shown
// trimmed, as stored.
QString Digits_Dashed(const QString& ymd) {
  const QString d = Digits_Of(ymd);
  return d.size() == 8 ? d.left(4) + "-" + d.mid(4, 2) + "-" + d.mid(6, 2) : Trim(ymd);
}
}  // namespace

bool VaccDue_Find(const QString& chartNo, bool withOverdue, const QDate& today, VaccDue* out) {
  *out = VaccDue{};
  auto db = Database::Open(Trim(Db_Vac) + ".mdb", Database::ReadOnly);
  if (!db) return false;
  // The column order matters: ymd1 to ymd15 take positions 0 to 14 and chk1 to chk15 positions 15
  // to 29, so i and 15 + i belong to one slot.
  QStringList cols;
  for (int i = 1; i <= 15; ++i) cols << QStringLiteral("ymd%1").arg(i);
  for (int i = 1; i <= 15; ++i) cols << QStringLiteral("chk%1").arg(i);
  Query q(*db, "SELECT " + cols.join(", ") + " FROM vac_list WHERE code = ?");
  if (!q.Ok()) return false;
  q.Bind(1, chartNo);
  const QString now = today.toString(QStringLiteral("yyyyMMdd"));
  while (q.Next()) {
    for (int i = 0; i < 15; ++i) {
      if (q.Value(15 + i).toInt() != 0) continue;
      const QString d = Trim(q.Value(i).toString());
      if (d.isEmpty()) continue;
      // Text comparison gives date order because both sides are yyyymmdd. With today 20240310 and
      // open slots 20240215, 20240301, 20240401 and 20240501, next is 20240401 and overdue
      // 20240301. A slot dated today counts as next.
      if (d >= now) {
        if (out->next.isEmpty() || d < out->next) out->next = d;
      } else if (withOverdue) {
        if (out->overdue.isEmpty() || d > out->overdue) out->overdue = d;
      }
    }
  }
  // An error that ends the row loop early also makes the result false.
  return !q.Error().Failed();
}

QString VaccDue_Text(const QString& name, bool withOverdue, const VaccDue& due) {
  const QString crlf = QStringLiteral("\r\n");
  const bool overdue = withOverdue && !due.overdue.isEmpty();
  if (!due.next.isEmpty()) {
    QString t = name + QStringLiteral("님의 ") + crlf + crlf;
    if (overdue) t += QStringLiteral(" 미접종 백신 예정일은 [") + Digits_Dashed(due.overdue) + "]," + crlf;
    return t + QStringLiteral(" 차기 백신 예정일은 [") + Digits_Dashed(due.next) + QStringLiteral("]입니다.");
  }
  if (overdue)
    return name + QStringLiteral("님의 ") + crlf + crlf + QStringLiteral(" 차기 백신 예정일은 [") + Digits_Dashed(due.overdue) +
           QStringLiteral("]입니다.");
  return QString();
}

void VaccDue_Notice(const QString& chartNo, const QString& name, int overdueFlag) {
  VaccDue due;
  // Without a vaccine database there is nothing to tell; the registration has been saved already.
  if (!VaccDue_Find(chartNo, overdueFlag != 0, Clock_Today(), &due)) return;
  const QString text = VaccDue_Text(name, overdueFlag != 0, due);
  if (!text.isEmpty()) Msg_Box(text, vbInformation, QStringLiteral("백신접종확인"));
}

}  // namespace qel
