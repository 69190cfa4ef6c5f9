// The delivery database of setting 271: the pregnancy rows (prgdata) and the items of the delivery
// notes (dvnote) that the chart's pregnancy and delivery-note windows write and the treatment
// statistics read; where the file lies and its tables for a new installation.
#pragma once
#include <QString>

namespace qel {

// The items of one delivery note: dvnote.rowid runs 1 to 20, item 20 the doctor.
inline constexpr int Dv_NoteItems = 20;

// Setting 271 trimmed: the pregnancy record and delivery notes file (prgdata, dvnote), as the chart
// windows open it.
QString Prg_DbPath();
// Whether setting 271 names the obstetric record file (it ends in "OB", any letter case).
bool Ob_Setting();
// Setting 271 trimmed with ".mdb" appended unless it already ends so: the file the statistics read.
QString Prg_DbFile();

// Creates the file's tables (prgdata, dvnote) when missing. False when the file cannot be created.
bool Prg_DbCreate(const QString& path);

}  // namespace qel
