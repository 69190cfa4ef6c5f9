// The side-record databases of the obstetric and ENT windows: where each file lies by the settings, and
// their tables for a new installation (the demo clinic and tests; the clinic's files come supplied).
#pragma once
#include <QString>

namespace qel {

// Setting 271 trimmed: the pregnancy record and delivery notes file (prgdata, dvnote).
QString Prg_DbPath();
// Whether setting 271 names the obstetric record file (it ends in "OB").
bool Ob_Setting();
// Setting 271 followed by ".mdb": the obstetric record file (ob).
QString Ob_DbPath();
// Setting 309 followed by ".mdb": the ENT test file (entlab).
QString Ent_DbPath();

// Creates the file's tables when missing. False when the file cannot be created.
bool Prg_DbCreate(const QString& path);
bool Ob_DbCreate(const QString& path);
bool Ent_DbCreate(const QString& path);

}  // namespace qel
