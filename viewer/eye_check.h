// What the viewer can tell of a claim file from its format alone, before anything of it is listed: each
// line of its record's width with digits in its numeric fields, record codes and marks of the layout,
// statements numbered in order, the header's counts and sums equal to the statements', the end record,
// whole lines ending in CR LF. One check per format (general EDI, diskette, the industrial-accident
// and fixed-sum EDI sets), shared by its readers. A digit changed into another digit is not seen.
#pragma once
#include <QString>
#include <QStringList>
#include <span>

namespace qel {

// One field of a claim record as the claim program writes it: type "9" digits, "Z" digits or blanks,
// "X" and "Y" anything; width in bytes of code page 949.
struct EyeRecField {
  const char* name;
  char type;
  int width;
};

// The record families the viewer checks, and their record sets (the writer's set indexes). Edi060,
// Edi062, Disk060, Disk062, Fixed060 and Fixed062 are the general EDI, the diskette and the fixed-sum
// forms 060 and 062/064 as the viewer reads them.
enum class EyeRecFamily { Edi, Disk, Fixed, Sanje, Edi060, Edi062, Disk060, Disk062, Fixed060, Fixed062 };
// The fields of a record set of a form ("065" or "066"; f066 unused for the older families); empty when
// the family has no such set.
std::span<const EyeRecField> EyeRec_Fields(EyeRecFamily family, int set, bool f066);

// The message for a claim file that exists but cannot be opened.
QString EyeCheck_CannotOpen(const QString& path);

// The message for a claim file whose header record (its first line) is missing or empty.
QString EyeCheck_NoHeader(const QString& path);

// A general EDI claim file (forms 060 to 066 by their layouts; the layouts before 060 by the layouts the
// viewer lists and shows them with: the header's layout by its first three bytes, record widths of the
// general (1,115 bytes), line (2,393), memo (1,785) and prescription (78) records, the numbers listed,
// summed or shown as numbers digits, statements and their records numbered in order, each statement's
// total against its treatment lines, the header's count and amounts). "" when sound, else the message
// naming the file and what is wrong, line by line where it can.
QString EdiFile_Check(const QString& path);
// The files of one diskette claim in sequence (the header in the first, the end record in the last);
// forms 060 to 066 by their layouts, the older form not.
QString DiskFiles_Check(const QStringList& paths);
// The files of one diskette claim of the older form (before 060): the records the list and the detail
// read of their widths (header 262, general 298, diagnoses 82, lines 214 bytes), and what the list
// shows of a statement: its serial (digits, in order), the patient's name (code page 949 text without
// control characters) and resident number (digits), and the header's whole-claim count and amounts
// (bytes 101-135) against the statements' (151-180). Lines after a file's end record are not read.
QString DiskFilesOld_Check(const QStringList& paths);
// An industrial-accident (sanje) or fixed-sum EDI claim set: file k is path with its last character
// k, files 0 .. files-1; a missing detail file is a claim without such records. Fixed-sum sets of the
// forms 060 to 066 by their layouts; of the forms before 060 files 0 to 3 by the layouts the viewer
// lists and shows them with (record widths, claim number, serials in order, the header's count and sums).
QString EdiSetFiles_Check(const QString& path, bool sanje, int files);

}  // namespace qel
