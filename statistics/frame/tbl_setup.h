// The statistics program's program-wide values and its own settings load: one doctor's settings
// database of the install folder read with the letter case kept, its database paths, the data folder
// and the ZX rate tables; the department list of its settings window and a direct read of one setting.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class QComboBox;

namespace qel {

// Prefixes of the yearly visit lists (setting 28) and monthly chart databases (setting 30): the
// windows append yyyy or yymm and ".mdb".
inline QString Tbl_DbListPrefix, Tbl_DbChartPrefix;
// The data folder with its trailing backslash: setting 30 less its last three characters, then "\".
inline QString Tbl_DataFolder;
// Today's year (4 characters) and month (2), set once at start-up.
inline QString Tbl_TodayYear, Tbl_TodayMonth;

// The report period: a window sets it from its date fields before it runs a report.
struct TblPeriod {
  QString FromYear, FromMonth, FromDay;  // 4, 2, 2 characters
  QString ToYear, ToMonth, ToDay;
};
inline TblPeriod Tbl_Period;
// The statistics program's work folder: "c:\qel\Temp" once the treatment statistics window has loaded.
inline QString Tbl_TempFolder;
// The code chosen in a search window (the patient search puts the chart number); "" when none.
inline QString Tbl_SelCode;
// True when a result grid had the input focus last, false when a chart-number field had it: the name
// searches move to a grid row or fill the field by it.
inline bool Tbl_GridFocus = false;
// A period's start and end as yyyymmdd, set by the windows that search by whole dates.
inline QString Tbl_FromDate, Tbl_ToDate;

// The ZX rows the statistics program keeps: ZX1 to ZX120.
inline constexpr int Tbl_ZxItems = 120;

// The settings databases of the install folder ("setup*.mdb") in name order: File1 of FrmTable,
// whose positions are the settings-database numbers. Empty when there is none.
QStringList Tbl_SetupFiles();

// Loads settings database n of Tbl_SetupFiles: Setup_Ary (trimmed, letter case kept; codes 1 to
// 700), the database paths, Tbl_DataFolder and the ZX rate tables ZX1 to ZX120 of the fee database.
// False, after a message naming the file, when the settings database or the fee database is missing
// or cannot be read: the settings, paths and rate tables then stay as they were (empty at start-up),
// never half replaced.
bool Tbl_Setup_Load(int16_t n);

// One entry of the settings window's department list: setting 12 of a settings database, and the
// position of that database in Tbl_SetupFiles.
struct TblDept {
  QString name;
  int16_t file = 0;
};
// Setting 12 of every settings database in list order ("16.진단방사선과" shown as "16.영상의학과");
// a database without the row adds nothing; one that cannot be read is named in a message and passed over.
std::vector<TblDept> Tbl_DeptList();
// Fills ComboSetup with Tbl_DeptList (each item's data is its file position) and selects the first.
void Tbl_DeptList_Fill(QComboBox* ComboSetup);

// The trimmed value of one code read directly from "c:\qel\setup.mdb"; "" when the row is missing.
// A missing file shows "Setup.mdb 파일경로를 확인하세요.", a failed read the error number and text.
QString Tbl_SetupName_Read(int16_t code);

// The Zx_Tab1 rate of ZX row n (1 to 120) in force on ymd (yyyymmdd; yyyy-mm-dd is read as the same
// day): the slot with the latest start date not after it; 0 when no slot has begun or n is outside.
float Tbl_ZxPrice_At(int16_t n, const QString& ymd);

}  // namespace qel
