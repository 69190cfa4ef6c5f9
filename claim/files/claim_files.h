// The claim files of a diskette or EDI claim run: the file group of a statement, the names, the
// deletion of the old diskette files, and the writing of the output grids at the end of the run
// (code page 949, CRLF, no byte-order mark and no end-of-file mark).
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

namespace qel {

class ClaimRecordGrids;
class Spread;

// What kind of claim-file run: the tab that starts it and the kind and sub-kind it claims.
struct ClaimFilesRun {
  bool edi = true;            // EDI tab; false: diskette tab
  int kind = 0;               // list index of the tab's kind combo: 6 industrial accident, 9 and 10 psychiatric
  bool sanje = false;         // industrial-accident EDI run (kind 6 and setting 416 of 8 characters)
  int16_t claimType = 0;      // 0 일반청구, 1 보완청구, 2 추가청구, 3 누락청구
  QString yymm;               // claim month
  QString week = QStringLiteral("0");  // claim-week digit
  int16_t subKind = 0;        // industrial-accident sub-kind (0, 1, 2)
  QString ediNo;              // the run's current EDI claim number (psychiatric files without one)
  bool Psychiatric() const { return kind == 9 || kind == 10; }
};

// "" / "re" / "ad" / "dr" by claim type.
QString ClaimFile_Prefix(int16_t claimType);

// The output column of a statement by its category (first two characters of list column 3): 20 gives 1,
// 21 2, 30 and 31 3 (1 in a psychiatric run), 32 and 33 4 (2), 70 and 71 7, 80 8 (EDI: 1), 81 8 (EDI: 2),
// 90 and 91 9; any other keeps `current`.
int ClaimFile_Group(const QString& category, bool edi, bool psychiatric, int current);

// Whether the statements of a category reach a claim file of this run (group 1 to 4; industrial-
// accident categories only in an industrial-accident run, and those only there).
bool ClaimFile_GroupWritten(const QString& category, const ClaimFilesRun& run);
// Why a statement of the category (the list's text, "11연합") reaches no file of this run, in Korean.
QString ClaimFile_LeftOutReason(const QString& category, const ClaimFilesRun& run);

// Checks that the statements of each file group follow each other in rows 1..rows of the list (stops
// at the first row with an empty column 11, as the run does). False with the rows where a group that
// was left comes back ("12, 40").
bool ClaimFiles_Contiguous(Spread& list, int rows, const ClaimFilesRun& run, QString* badRows);

// The folder of the run (setting 41 diskette, 42 EDI), trimmed, as a local path; "" when the setting is
// empty or the folder is missing (the run is then refused).
QString ClaimFiles_Folder(const ClaimFilesRun& run, QString* message = nullptr);

// Start of the run: the diskette files of the run's name stem (prefix yymm week ".*", and prefix yymm
// ".M??" in a psychiatric run) are deleted and the output grids of the run's kind emptied. False with a
// message when the folder is missing (nothing done).
bool ClaimFiles_Begin(ClaimRecordGrids& grids, const ClaimFilesRun& run, QString* message = nullptr);

// The file names (without folder) of a general EDI group (1 to 4) and claim number, of a diskette group.
QString ClaimFile_EdiName(const ClaimFilesRun& run, int group, const QString& number);
QString ClaimFile_DiskName(const ClaimFilesRun& run, int group);

// End of the run: writes the claim files from the output grids. `written` gets the files written,
// `failed` the files that could not be written or whose claim number could not be stored. False when
// the folder is missing (nothing written).
bool ClaimFiles_Write(ClaimRecordGrids& grids, const ClaimFilesRun& run, QStringList* written, QStringList* failed);

// The 1-based byte of a diskette line holding its 자료구분 (the key's 확장번호 is four digits under
// setting 485, three before it); "1" there starts a statement.
int ClaimFile_DiskKindAt();

// A diskette file is continued in the next numbered file once it holds this many bytes.
inline constexpr qint64 ClaimFile_SplitBytes = 1400001;

// Writes lines (each + CRLF, code page 949) into a new file in place of an existing one; false when it
// could not be written completely (no half file is left).
bool ClaimFile_Put(const QString& path, const QStringList& lines);

}  // namespace qel
