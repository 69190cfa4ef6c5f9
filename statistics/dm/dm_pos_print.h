// The direct-mail window's receipt-printer print ("POS일반", "POS라벨"): the patient grid as a short
// list or as address labels (with a sender label on the 14-label stock), in the control codes of the
// receipt printer's mode (setting 199), sent as one job to the port of setting 139.
#pragma once
#include <QByteArray>

namespace qel {

class FrmTbl6;
class Spread;

// The bytes of the print of the grid's range (marks "시작" and "끝"), the rows marked "출력안함" left
// out: the list (labels false) or the labels, with the sender label when sender; mode is the first
// digit of setting 199. Empty when there is nothing to print.
QByteArray Dm_PosBytes(const Spread& grid, bool labels, bool sender, int mode);

// "프린트" with "POS일반" or "POS라벨": nothing without rows; a setting 139 that names no port and a
// port that refuses the job are told.
void PosPrint(FrmTbl6& w);

}  // namespace qel
