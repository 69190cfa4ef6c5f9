// The general EDI claim files read back as the receiving side reads them: each line cut into the fields
// of its record's layout (the layout tables are the one description of a record), its width counted in
// code-page-949 bytes, and the file held against the claim database the run stored: the header's count
// and totals against its statements', each statement's amounts against its ask_head row, and the
// statements in the file against the statements of the run that belong in it.
#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <set>
#include <vector>

#include "claim/files/record_layouts.h"

namespace qel {

class Spread;

// One line of a claim file cut into its fields (raw code-page-949 bytes of each).
struct ClaimFileLine {
  int line = 0;  // 1-based line of the file
  QString file;  // the file's name, when the check reads more than one
  const ClaimLayout* layout = nullptr;
  std::vector<QByteArray> fields;
};

// Reads a general EDI claim file: line 1 the claim header (set 620), every other line a statement
// record whose 내역구분 (A to E) names its set 621 to 625. A line of another width than its layout, an
// unknown record or a file that does not end in CR LF is told in *faults ("n번째 줄 ..."); such a line is
// not in *lines. False when the file cannot be read.
bool ClaimFile_ReadEdi(const QString& path, ClaimForm form, std::vector<ClaimFileLine>* lines, QStringList* faults);

// Reads a diskette claim file the same way: line 1 of the first file of a group the claim header (set
// 620), every other line by its 자료구분 (ClaimFile_DiskKindAt): 1 general (621), 2 diagnosis (622), 3 and
// 5 treatment (623), 8 specific details (624), 9 the end record (625). A continuation file (.B52 ...)
// has no header: `first` false reads its line 1 by its 자료구분 too.
bool ClaimFile_ReadDisk(const QString& path, ClaimForm form, bool first, std::vector<ClaimFileLine>* lines,
                        QStringList* faults);

// Reads an industrial-accident EDI file: every line a record of `set` (0 the claim header, 1 general,
// 2 diagnosis, 3 item subtotal, 4 treatment line), the set its extension names (.S10 ... .S44).
bool ClaimFile_ReadSanje(const QString& path, int set, std::vector<ClaimFileLine>* lines, QStringList* faults);

// The file group (1 inpatient, 2 outpatient) of an industrial-accident EDI file name (.S1r and .S3r,
// .S2r and .S4r, r the record kind 0 to 4, given in *set); 0 otherwise.
int ClaimFile_SanjeGroupOfName(const QString& name, int* set = nullptr);

// The text of a field of a line by its name (the first field of that name), trimmed; "" when absent.
QString ClaimFile_Field(const ClaimFileLine& line, const char* name);

// The file group (1 to 4) of a general EDI file name by its extension (.B01 .B02 .C01 .C02); 0 otherwise.
int ClaimFile_EdiGroupOfName(const QString& name);

// The file group (1 to 4) of a general diskette file name (.B5n .B0n .C5n .C0n, n the part of a split
// file from 1); 0 otherwise.
int ClaimFile_DiskGroupOfName(const QString& name);

// Holds the EDI file of `group` against the claim database workDb and the list the run walked (column 3
// the category, 4 the chart number, 49 the statement key): every disagreement as a line naming the file,
// the statement and the field. Rows in `skip` (statements the run could not store or write, told
// already) are not looked for. False with the reason when the file or the database cannot be read.
bool ClaimFile_CheckEdi(const QString& path, int group, bool psychiatric, const QString& workDb, Spread& list,
                        const std::set<int>& skip, QStringList* wrong, QString* error);

// Holds the diskette files of `group` (the group's first file and its continuations, in order) as
// ClaimFile_CheckEdi holds an EDI file, and the end record: once, the last line of the last file.
bool ClaimFile_CheckDisk(const QStringList& paths, int group, const QString& workDb, Spread& list,
                         const std::set<int>& skip, QStringList* wrong, QString* error);

// Holds the industrial-accident EDI files of `group` (its .S?0 to .S?4, any order) as ClaimFile_CheckEdi
// holds an EDI file: the header's counts and claimed sums of its inpatient and outpatient statements,
// each general record's claim against its ask_head row, every other record naming a statement of the
// general records, the claim number and institution code of every record.
bool ClaimFile_CheckSanje(const QStringList& paths, int group, const QString& workDb, Spread& list,
                          const std::set<int>& skip, QStringList* wrong, QString* error);

}  // namespace qel
