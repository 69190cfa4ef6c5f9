/*
 * Cuts the receipts setting at its last separator of either kind to get the folder, or drops its
 * last five characters to rebuild an older path.
 */
#include "reception/payment_paths.h"

#include <algorithm>

#include "core/setting_names.h"
#include "core/settings.h"

namespace qel {

QString Payment_Folder() {
  const QString s = Setting_ReceiptScreenDb();
  const qsizetype cut = std::max(s.lastIndexOf(QLatin1Char('\\')), s.lastIndexOf(QLatin1Char('/')));
  return cut < 0 ? QString() : s.left(cut + 1);
}

QString Payment_OldPath(const QString& name) {
  const QString s = Setting_ReceiptScreenDb();
  return s.left(std::max<qsizetype>(0, s.size() - 5)) + name;
}

}  // namespace qel
