/*
 * Derives the delivery file's path from one setting, read afresh on each call, and creates its two
 * tables.
 */
#include "core/records/delivery_records.h"

#include <memory>

#include "core/records/table_layouts.h"
#include "core/schema_base.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "platform/db/database.h"
#include "core/setting_names.h"

namespace qel {

QString Prg_DbPath() { return Setting_ObstetricDb(); }
// The test uses the setting without an added extension: "data/ob" passes, "data/ob.mdb" does not.
bool Ob_Setting() { return Prg_DbPath().toUpper().endsWith(QLatin1String("OB")); }

QString Prg_DbFile() {
  const QString path = Prg_DbPath();
  return path.endsWith(QLatin1String(".mdb"), Qt::CaseInsensitive) ? path : path + QStringLiteral(".mdb");
}

bool Prg_DbCreate(const QString& path) {
  std::unique_ptr<Database> db = Database::Open(path, Database::Create);
  // A failure stops the chain, so dvnote is not tried after prgdata fails.
  return db && Schema_CreateTableLayout(*db, PrgData_Layout()) && Schema_CreateTableLayout(*db, DvNote_Layout());
}

}  // namespace qel
