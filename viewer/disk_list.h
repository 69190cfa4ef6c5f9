// The diskette claims' statement list: every record line of the claim (all its sequence files in the
// claim folder, or the one file in a drive's root) kept in the record store SpDisk(5), one list row
// per statement in SpDisk(1) with the store rows of each record kind in its hidden columns, and the
// header record spread over the header grid of the form. The reader itself is widget-free: the window
// hands in its grids, the files and what to do between statements.
#pragma once
#include <QString>
#include <functional>

namespace qel {

class Spread;
class frmAskEye_Bun;

// The list readers: forms before 060, 060, 062 to 065, 066.
enum class DiskReader { Old, F060, F065, F066 };

struct DiskListRun {
  DiskReader reader = DiskReader::Old;
  QString ver2;                 // form code of the header ("I1", "H2", ...)
  Spread* list = nullptr;       // SpDisk(1)
  Spread* store = nullptr;      // SpDisk(5)
  Spread* header = nullptr;     // header grid of the form (field rows, values in column 5)
  // The file of sequence number i (from 1); "" ends the read.
  std::function<QString(int)> file;
  // Lets the window handle pending events (after emptying the list and after each statement row).
  std::function<void()> pump;
};

struct DiskListResult {
  int files = 0;          // files read
  int statements = 0;
  int shortRecords = 0;   // records shorter than the layout they are shown with
  int unknownCodes = 0;   // records of a code the form does not have, passed over
  // records whose key (institution, serial, extension number) holds more than digits, as the writer
  // never writes it: passed over
  int badNumbers = 0;
  int afterEnd = 0;       // lines after a file's end record (a damaged record code ends a file early)
  // a file that cannot be opened, or a claim of forms 062 to 066 the format shows damaged
  // (DiskFiles_Check): the message naming the file and what is wrong; nothing is listed
  QString damage;
};

// Empties list and store, then reads. A file that cannot be opened, or a damaged claim, lists nothing.
DiskListResult DiskList_Read(const DiskListRun& run);
// The one message after a read that met bad records ("" when none).
QString DiskList_BadMessage(const DiskListResult& r);

// The reader of a form version (SamDisk_ver).
DiskReader DiskList_Reader(const QString& ver);
// The folder-mode name of sequence i: folder\ prefix yy mm unit . letter patient sequence (the
// reader's letters and patient parts); the unit as given.
QString DiskList_FileName(const frmAskEye_Bun* w, DiskReader reader, const QString& unit, int i);

// Layouts of the list, the store and the header grids (at window load).
void DiskList_Design(frmAskEye_Bun* w);
// " O p e n" of the diskette tab.
void DiskList_Load(frmAskEye_Bun* w);

}  // namespace qel
