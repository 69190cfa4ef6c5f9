// The grid print of the claim statistics tabs 0 to 5: the tab's grid as the screen shows it, under a
// page head with the statistics' title, the claim year and month and the print date, the page number
// below, at the margins of the tab's print slot, on the statistics printer.
#pragma once

namespace qel {

class FrmTbl5;

// Prints tab 0 to 5 when its grid holds something to print; any other tab, or a grid with nothing to
// print, only selects and restores the printer. A printer that refuses the job is named in a message.
// True when a document was printed.
bool ClaimGrid_Print(FrmTbl5& w, int tab);

}  // namespace qel
