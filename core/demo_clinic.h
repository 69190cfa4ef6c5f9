// Makes the demo clinic under QEL_ROOT: its settings database and small code tables, from data/demo.
#pragma once
#include <QString>

namespace qel {

// Loads every table listed in <folder>/tables.tsv into its database (created when missing, from
// the table's record layout; an existing table is filled only when empty), and copies the files
// listed with "@file" (name, system path) when they are missing. False and *err on the
// first failure; a database that failed half-way is removed, so nothing half-written remains.
bool Demo_Create(const QString& folder, QString* err);

}  // namespace qel
