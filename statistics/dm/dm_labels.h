// The direct-mail window's address labels on the page printer: the continuous form "폼텍 DT-9150(Dot 12)"
// (addresses, or addresses beside memo labels) and the A4 sheet "폼텍 LS-3106(A4 24)" drawn position by
// position in character cells; the A4 sheets "폼텍 LS-3108(A4 14)" and "폼텍 LS-3107(A4 16)" laid out as
// cells of the window's hidden grid SpLabel and printed as a whole page.
#pragma once
#include <QString>

#include "platform/print/grid_print.h"
#include "platform/print/page_document.h"

namespace qel {

class FrmTbl6;
class Spread;

// The label documents of the grid's range (marks "시작" and "끝", the rows marked "출력안함" taking no
// place); left and top are the margins of the window's slot in character cells, 0 meaning not set.
// The memo label carries the clinic's postal code, address, telephone and name (settings 7, 8, 10, 6).
PageDocument Dm_Dot12_Document(const Spread& grid, double left, double top);
PageDocument Dm_Dot12Memo_Document(const Spread& grid, double left, double top);
PageDocument Dm_A4x24_Document(const Spread& grid, double left, double top);

// The A4 14/16 sheet: the label grid emptied and filled from the patient grid's range, two labels a
// row (a patient beside its memo label when memo), rows sized for the stock (1 for 14 labels, 2 for
// 16); a patient without a name gets no label.
void Dm_A4Sheet_Fill(Spread& label, const Spread& grid, int stock, bool memo);
// How the label grid prints: the whole grid without headings, lines, border or shadows, margins from
// the window's two margin fields (283.5 + 100 a unit on the left, 400 + 100 a unit at the top, twips).
GridPrint Dm_A4Sheet_Print(const QString& leftField, const QString& topField);

// The window's prints ("프린트" with "라벨용지"): each prints on the statistics printer and ends the
// job; a printer that refuses it is named in a message.
void Dm_Label_Dot12(FrmTbl6& w);
void Dm_LabelMemo_Dot12(FrmTbl6& w);
void Dm_Label_A4x24(FrmTbl6& w);
void DMPrintA4(FrmTbl6& w);

}  // namespace qel
