// The day's waiting list of the chart and room windows: visits of the visit list, the day's
// appointments merged in, or the open inpatient episodes, written into the window's grid ChtDeGi.
// Also the list readers' shared pieces: the retrying read of a statement and the marks of patients
// open in a consulting room.
#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <cstdint>
#include <vector>

namespace qel {

class Spread;

// The calling window as the fill sees it: its name ("frmchart", "frmlab", "FrmCast2", ...), its
// waiting-list grid and the chosen positions of its three filter lists DeGiComBo(0) status,
// (1) department and (2) consulting room (-1 when nothing is chosen).
struct ListSearch2Form {
  QString name;
  Spread* ChtDeGi = nullptr;
  int DeGiComBo[3] = {-1, 0, 0};
};

// The department as the visit list stores it: its place in the department lists, where the code
// 55 ("55.치과") is 26.
int16_t List_DeptPlace(int code);
// The visit list's department condition for a list place: " and gb2 = ?" with its value, and for
// 치과 (place 26) also the rows older chart saves stored under its code 55.
QString List_DeptCondition(int place, QVariantList* args);

// Fills form.ChtDeGi with the visits of visitDate (yyyymmdd) by the window's filters; roomKind "0" the
// chart window, "1" cast room, "2" laboratory, "3" physical therapy, "4" x-ray. The caller has cleared
// the grid; the fill never changes its size and never writes a database. Sets Db_List to the date's
// visit-list database. A step that keeps failing past setting 553 ends the fill with a warning box
// naming the database; the rows written so far stay.
void List_Search2(const ListSearch2Form& form, const QString& visitDate, const QString& roomKind);

// The refresh period of the waiting lists in seconds, from setting 117: the number after its first
// comma, 30 when there is no comma or the number is not above 0. Whether to refresh at all (the
// setting beginning with "YES") is the caller's test.
int List_RefreshPeriod();

// Rows of a statement, read whole (a snapshot).
struct ListRows {
  QStringList names;
  std::vector<QVariantList> rows;
  // Index of a column by name without regard to case; -1 when absent.
  int Col(const QString& name) const;
  // The value of a row's column ("" / 0 when the column is absent).
  QVariant At(size_t row, int col) const { return col >= 0 ? rows[row][col] : QVariant(); }
};

// The retry limit of the list readers: setting 553 as a number.
int List_RetryLimit();

// Opens the database at path (system path with ".mdb") read-only and reads the statement whole,
// with the values bound. A failing open or read is tried again; *failures counts the failures of
// the caller's stage, and when it exceeds List_RetryLimit() the warning box "오류번호 : ",
// "오류내용 : " and "(path)" is shown and false returned (out then empty). True when read.
bool List_ReadRows(const QString& path, const QString& sql, const QVariantList& args, ListRows* out, int* failures);

// The consulting-room marks: for each marker file matching trimmed setting 28 + "*.ini" (a room's
// file holding the chart number open there), the first grid row from row 1 whose trimmed text in
// chartCol equals the file's first line gets its name (column 1) in violet; a blank chart cell ends
// that file's walk. Files that cannot be read are passed over.
void Room_MarkOpen(Spread& grid, int chartCol);

// Colours of the waiting lists' names.
inline constexpr uint32_t WaitColor_Hold = 0x008000;     // on hold: RGB(0, 128, 0)
inline constexpr uint32_t WaitColor_Reserve = 0xFF0000;  // appointment: RGB(0, 0, 255)
inline constexpr uint32_t WaitColor_Open = 0xFF0080;     // open in a consulting room: RGB(128, 0, 255)

}  // namespace qel
