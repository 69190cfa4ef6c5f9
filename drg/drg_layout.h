// The field layouts of every fixed-width line the DRG programs write (master file, grouper input,
// diskette and EDI claim records) and the grouper's result texts. Each build loads the table of
// its own claim form: 066 in the current build, 065 in the earlier one.
#pragma once
#include <QString>
#include <QStringList>
#include <array>

namespace qel {

// Layout columns: which line a column of the table describes.
enum DrgLayoutCol : int {
  DrgLay_Master = 2,     // master-file statement line
  DrgLay_Grouper = 3,    // grouper input line
  DrgLay_DiskHead = 4,   // diskette header
  DrgLay_DiskStmt = 5,   // diskette statement line
  DrgLay_H010 = 6,       // EDI claim header
  DrgLay_D0201 = 7,      // EDI statement general
  DrgLay_D0202 = 8,      // EDI diagnoses
  DrgLay_D0203 = 9,      // EDI treatment lines
  DrgLay_D0204 = 10,     // EDI specific details
  DrgLay_DiskDetail = 11 // diskette specific-detail line
};

// Drg_Layout[field][column]: "type,size" ("9,8", "X,13"), field 1..100, column 2..11; "" ends a line.
using DrgLayoutTable = std::array<std::array<QString, 12>, 101>;
inline DrgLayoutTable Drg_Layout;
// The grouper's result texts by result code 0..9.
inline std::array<QString, 10> Drg_GrouperMsg;

// The claim forms of the two builds.
enum class DrgForm { F065, F066 };
// The claim form of the running build (065 in Qel_RER3_200803, 066 otherwise).
DrgForm Drg_BuildForm();

// Empties and refills Drg_Layout and Drg_GrouperMsg for the form; the grouper line has its fields
// 44 and 45 only when claimYear (four characters) is "2003" or later.
void Drg_LoadLayout(DrgForm form, const QString& claimYear);

// The type ("9" or "X") and width of a field of a column; false past the line's last field.
bool Drg_LayoutField(int field, int column, QString* type, int* width);
// Number of fields and width in bytes of a column's line (without CR LF).
int Drg_LayoutFields(int column);
int Drg_LayoutWidth(int column);

// One field of a claim line: the text cut to its width keeping its beginning (never splitting a
// double-byte character), numbers right-aligned in "0", texts left-aligned in spaces. Nothing is
// validated: "-500" in a numeric field of 10 gives "000000-500".
QString Drg_LineField(const QString& type, int width, const QString& value);
// A whole line of a column from its field values in order (missing values are empty), without CR LF.
QString Drg_LineWrite(int column, const QStringList& values);

// The next free EDI claim number of a month (yyyymm) in the claim folder (setting 310): the highest
// number of the month's "H010" files plus one, "1" when there is none. "1000" follows 999.
QString Drg_NextClaimNo(const QString& month);

}  // namespace qel
