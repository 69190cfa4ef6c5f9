// The statistics program's own settings load: one doctor's settings database of the install folder
// read with the letter case kept, its database paths, the data folder and the ZX rate tables.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

namespace qel {

// Prefixes of the yearly visit lists (setting 28) and monthly chart databases (setting 30): the
// windows append yyyy or yymm and ".mdb".
inline QString Tbl_DbListPrefix, Tbl_DbChartPrefix;
// The data folder with its trailing backslash: setting 30 less its last three characters, then "\".
inline QString Tbl_DataFolder;
// Today's year (4 characters) and month (2), set once at start-up.
inline QString Tbl_TodayYear, Tbl_TodayMonth;

// The settings databases of the install folder ("setup*.mdb") in name order: File1 of FrmTable,
// whose positions are the settings-database numbers. Empty when there is none.
QStringList Tbl_SetupFiles();

// Loads settings database n of Tbl_SetupFiles: Setup_Ary (trimmed, letter case kept; codes 1 to
// 700), the database paths, Tbl_DataFolder and the ZX rate tables of the fee database. False when
// there is no such database or it cannot be read; the settings are then empty.
bool Tbl_Setup_Load(int16_t n);

}  // namespace qel
