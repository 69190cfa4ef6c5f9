/*
 * Loads the numbered settings into the shared Setup_Data, raising Setup_DataUnread first and
 * lowering it only after a read without error, so each early return leaves the flag set for the
 * code that works out paid amounts.
 */
#include "tools/mend_setup.h"

#include "core/settings.h"
#include "core/text_width.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"

namespace qel {

bool Setup_Read() {
  for (QString& s : Setup_Data) s.clear();
  Setup_DataUnread = true;
  const QString refused = QStringLiteral("'C:\\QEL\\SETUP.MDB'를 확인 하세요.");
  auto db = Database::Open(Setup_MainFile, Database::ReadOnly);
  if (!db) {
    Msg_Box(refused);
    return false;
  }
  Query q(*db, QStringLiteral("select * from setup where code <= ? order by code"));
  const int ci = q.ColumnIndex("code"), vi = q.ColumnIndex("Nm");
  if (!q.Ok() || ci < 0 || vi < 0) {
    Msg_Box(refused);
    return false;
  }
  q.Bind(1, 500);
  while (q.Next()) {
    const int code = int(q.Value(ci).toLongLong());
    // Code k goes to slot k - 1, so code 0 would fall before the array. A null text leaves its
    // slot empty.
    if (code < 1 || code > 500 || q.Value(vi).isNull()) continue;
    const QString t = Trim(q.Value(vi).toString());
    Setup_Data[size_t(code - 1)] = code == 356 ? t : t.toUpper();
  }
  if (q.Error().Failed()) {
    // Rows read before the error are dropped, so no half-filled settings remain.
    for (QString& s : Setup_Data) s.clear();
    Msg_Box(refused);
    return false;
  }
  Setup_DataUnread = false;
  return true;
}

}  // namespace qel
