// The claim-file output of the claim run in its diskette (3) and EDI (4) modes: the file group of each
// statement, the header of a finished group, the EDI claim numbers and, at the end, the claim files.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

#include "claim/files/claim_files.h"

namespace qel {

class frmAskInf;

// State of one claim-file run; the claim run starts it and ends it.
struct ClaimOutputState {
  bool active = false;   // the run writes claim files
  int16_t mode = 0;
  ClaimFilesRun files;
  int current = 0;       // group of the last statement written
  int Grp_Statements = 0, Grp_InStatements = 0, Grp_OutStatements = 0;
  int32_t nextLine = 2;  // next line of the current group's column
  QStringList noFile;    // statements whose category reaches no claim file ("row chart category")
  QStringList notes;     // further lines of the completion message
  QStringList written;   // the claim files written at the end (names without folder)
};
inline ClaimOutputState Ask_Output;

// The writers of the other record families (diskette, psychiatric and industrial-accident records),
// joined by their modules: (window, finished group) for a header, (window) for a statement. Unset, a
// run of that family computes and stores its statements and writes no claim file.
using ClaimHeadFn = std::function<bool(frmAskInf&, int)>;
using ClaimStmtFn = std::function<bool(frmAskInf&)>;
inline ClaimHeadFn DiskHead_Hook, JungsinHead_Hook, SanjeHead_Hook;
inline ClaimStmtFn DiskWrite_Hook, Jungsin_Write_Hook, Sanje_Write_Hook;

// Start of a claim-file run (modes 3 and 4): checks the list (each group one unbroken run of rows),
// the folder and the claim number, then deletes the old diskette files and empties the output grids.
// False with the message when the run is to be refused.
bool ClaimOutput_Start(frmAskInf& w, int16_t list, int16_t mode, int16_t kind, QString* message);

// Output of the statement of list row `row`, after it was stored. False with the step when its
// records could not be written.
bool ClaimOutput_Statement(frmAskInf& w, int16_t list, int row, QString* step);

// End of the run: the last group's header and the files; the lines for the completion message.
QStringList ClaimOutput_End(frmAskInf& w);

// The EDI header of a finished general group (Rip_Chadung for group 2, then set 620 into row 1).
bool EdiHead_Call(frmAskInf& w, int group);

}  // namespace qel
