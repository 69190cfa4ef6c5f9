// The claim tabs' buttons (frmAskInf::MastCom_Click): moving claim-list rows between the left and the
// right list, printing the right list of the printing tab and the claim-file command of the diskette
// and EDI tabs, with the list helpers and the claim folder's copies they use.
#pragma once
#include <QString>
#include <cstdint>

namespace qel {

class ClaimListHost;
class Spread;

// Sorts every row of claim list `listIndex` by rows: list 4 by columns 43, 3 and 44, every other
// list by columns 3 and 44 (all ascending).
void ChoList_Sort(Spread& grid, int listIndex);

// Copies the rows of the left list `from` into the right list `to` (emptied first), up to the first
// row with an empty category: on the diskette and EDI lists (5, 7) only categories beginning 1 to 3,
// and 8 when the tab's claim kind is 6; every row of the printing list. Column 44 keeps the source
// row's header as five digits. Progress goes to the window's caption.
void ChoList_MoveAll(ClaimListHost& win, int from, int to);

// The work copy of a claim type in the claim folder: setting 43 + "\ask" + mark + yymm + ".mdb".
QString AskFile_WorkCopy(const QString& yymm, int16_t claimType);

// The source copies of the print and claim-file commands, in order: the claim memos (when changed),
// the month's chart database (always), the fee, insurer and patient databases (when changed) and the
// month's prescriptions (always, when there are any). Err_Proc names each step. False after the
// step's message; the prescription step fails only when setting 351 begins with "1".
bool AskFile_SourceCopy(const QString& yymm);

}  // namespace qel
