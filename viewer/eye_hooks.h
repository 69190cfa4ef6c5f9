// The viewer window's steps that its readers and displays fill: the program's start-up installs each
// (EyeProgram_Hooks). Unset (tests), the step does nothing.
#pragma once
#include <functional>

namespace qel {

class frmAskEye_Bun;

struct EyeHooks {
  // " O p e n" of the diskette tab: DiskList_Load (the read button is disabled around the call).
  std::function<void(frmAskEye_Bun*)> DiskList_Load;
  // The EDI reads the window does not do itself: industrial-accident and fixed-sum claim sets and the
  // layouts before 060 (Sam_ver is set for the kinds other than 4.산재).
  std::function<void(frmAskEye_Bun*)> EdiList_Other;
  // A row of the EDI statement list chosen (the first row after a load): shows that statement.
  std::function<void(frmAskEye_Bun*, int)> EdiStatement_Show;
  // The statement displays of the industrial-accident and fixed-sum kinds and of the layouts before 060
  // (the dispatch by Sam_ver and claim kind chose none of forms 060 to 066).
  std::function<void(frmAskEye_Bun*, int)> EdiStatement_Other;
  // Enter in the EDI statement-number box (1) or patient-name box (2).
  std::function<void(frmAskEye_Bun*, int)> EdiStatement_Find;
  // Enter in the diskette statement-number box (1) or patient-name box (2).
  std::function<void(frmAskEye_Bun*, int)> DiskStatement_Find;
  // The right mouse button released on the EDI read button: the fee check of the chosen file.
  std::function<void(frmAskEye_Bun*)> Fee_Check;
};
inline EyeHooks Eye_Hooks;

}  // namespace qel
