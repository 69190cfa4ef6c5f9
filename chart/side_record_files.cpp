/*
 * Forms each database path from its setting and creates each file through one shared helper that
 * is handed the table layout to apply.
 */
#include "chart/side_record_files.h"

#include "core/records/table_layouts.h"
#include "core/schema_base.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "platform/db/database.h"
#include "core/setting_names.h"

namespace qel {

namespace {
// The database handle lives only inside this call, so it is released on return even when the
// layout fails.
bool SideDb_Create(const QString& path, const TableLayout& layout) {
  std::unique_ptr<Database> db = Database::Open(path, Database::Create);
  return db && Schema_CreateTableLayout(*db, layout);
}
}  // namespace

QString Ob_DbPath() { return Setting_ObstetricDb() + QStringLiteral(".mdb"); }
QString Ent_DbPath() { return Setting_EntTestDb() + QStringLiteral(".mdb"); }

bool Ob_DbCreate(const QString& path) { return SideDb_Create(path, Ob_Layout()); }

bool Ent_DbCreate(const QString& path) { return SideDb_Create(path, EntLab_Layout()); }

}  // namespace qel
