// Where the viewer finds a month's claim files and what their first line says: the names built from
// the window's choices (EDI and diskette, new style with the claim-week digit and old style without),
// the EDI claim numbers present, the form version and claim-unit code, and the partial-read range.
// Widget-free: the window hands in its combo texts; folders are system paths (c:\edi), mapped by
// Path_Local when a file is looked for.
#pragma once
#include <QString>
#include <QStringList>

namespace qel {

// Splits at the first character of sep (a blank when sep is empty): each piece before a separator,
// trimmed, is an element; the rest after the last separator only when it is not blank.
QStringList Text_Split(const QString& text, const QString& sep = QString());

// The EDI tab's choices as their selected items' texts.
struct EdiChoice {
  QString folder;     // TextEDI(0) as typed
  QString year;       // CmbEDI(0) "2008년"
  QString month;      // CmbEDI(1) "03월"
  QString week;       // CmbEDI(6) "0 : 월단위통합", "1주 : 01~02"
  QString insurer;    // CmbEDI(2) "2.국민공단"
  QString claimKind;  // CmbEDI(3) "1.일반청구"
  QString visit;      // CmbEDI(5) "2.외래"
  QString claimNo;    // CmbEDI(4) "0012"
  bool weekIsFirstItem = true;  // CmbEDI(6) on item 0
};

// The claim prefix of a claim-kind text: "1" none, "2" "RE", "3" "AD", "4" "DR".
QString Edi_ClaimPrefix(const QString& claimKind);
// The extension by insurer kind and visit type ("2", "2" gives "B02"); "" for an unknown kind.
QString Edi_Extension(const QString& insurer, const QString& visit);
// Paths whether the file exists or not: folder\ prefix yy mm w number . ext, and without w.
QString Select_EDI_Fn_New(const EdiChoice& c);
QString Select_EDI_Fn_Old(const EdiChoice& c);
// The new-style path when that file exists, else the old-style one when it exists, else "".
QString Select_EDI_Fn(const EdiChoice& c);
// The claim numbers of the EDI files present for the choices, in the folder's sorted name order (the
// last one is the one to select), and in names every file name of the pattern (prefix yy mm * . ext).
// False when the folder does not exist: the combo keeps its items.
bool EdiFile_List(const EdiChoice& c, QStringList* numbers, QStringList* names = nullptr);
// Form version ("061" read as "060") and claim-unit code (byte 32, trimmed) of the first line of the
// EDI file at path. unit is emptied first; ver is left alone when path is "" or cannot be read.
void EdiFile_Version(const QString& path, QString* ver, QString* unit);

// The diskette tab's choices.
struct DiskChoice {
  QString folder;         // TextDisk(0), trimmed when used
  QString year, month;    // CmbDisk(0), CmbDisk(1)
  QString week;           // CmbDisk(6)
  bool weekIsFirstItem = true;
  int insurerIndex = 1;   // CmbDisk(2): 0 연합회, 1 국민공단, 2 의료보호, 3 보호정액, 4 보훈국비
  int claimKindIndex = 0; // CmbDisk(3)
  QString patient;        // CmbDisk(5) "2.외래"
  int driveIndex = 0;     // CmbDisk(4): 0 하드디스크, 1.. drives A to Z
  QString drive;          // CmbDisk(4) text, "A 드라이브"
};

// The diskette file name of sequence i, new style (with the claim-week character) or old style.
QString Disk_FileName(const DiskChoice& c, int i, bool newStyle);
// The diskette file to read: in drive mode the first "*.???" of the drive's root (the root alone when
// none); else the first existing sequence file of the new style, then (whole-month claims only) of the
// old style; unit is set on the way ("0" while new-style names are tried, "" for old-style names).
QString DiskFile_Find(const DiskChoice& c, QString* unit);
// Where a claim file was looked for, for the clerk: the folder and the names (or patterns) tried in turn.
struct ClaimFileTried {
  QString folder;
  QStringList names;
  QStringList paths;  // every path tried (a pattern's first), to tell one that is there but is no file
};
ClaimFileTried EdiFile_Tried(const EdiChoice& c);
ClaimFileTried DiskFile_Tried(const DiskChoice& c);
// The first tried path that is there but is no file (a folder under the claim file's name); "" when none.
QString ClaimFile_Blocked(const ClaimFileTried& t);
// An industrial-accident or fixed-sum set whose header file (its name ending in 0) is missing while its
// statement file (ending in 1) is there: the message naming both; "" otherwise.
QString EdiSet_MissingHeader(const EdiChoice& c);
// "청구파일이 없습니다..." naming the folder and the names tried.
QString ClaimFile_MissingText(const ClaimFileTried& t);

// Form version and form code by the first line's width in bytes and its bytes 22-23; claim-unit code
// from byte 31. ver and ver2 stay as they were when no file is found or its width is not one of the
// known widths (ver then stays as the caller emptied it).
void DiskFile_Version(const DiskChoice& c, QString* ver, QString* ver2, QString* unit);
// The same tests on a first line already read (shared with tests and the readers).
void DiskLine_Version(const QString& line, QString* ver, QString* ver2, QString* unit);

// The range of frmOpen: the numbers the two boxes begin with. False (the range refused) when either
// is 0 or the first is greater than the last.
bool FrmOpen_Range(const QString& from, const QString& to, double* first, double* last);

}  // namespace qel
