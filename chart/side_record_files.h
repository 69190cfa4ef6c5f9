// The side-record databases of the obstetric and ENT windows: where each file lies by the settings, and
// their tables for a new installation (the demo clinic and tests; the clinic's files come supplied).
#pragma once
#include <QString>

#include "core/records/delivery_records.h"

namespace qel {

// Prg_DbPath, Ob_Setting and Prg_DbCreate (the delivery database) are core's: the statistics read it too.
// Setting 271 followed by ".mdb": the obstetric record file (ob).
QString Ob_DbPath();
// Setting 309 followed by ".mdb": the ENT test file (entlab).
QString Ent_DbPath();

// Creates the file's tables when missing. False when the file cannot be created.
bool Ob_DbCreate(const QString& path);
bool Ent_DbCreate(const QString& path);

}  // namespace qel
