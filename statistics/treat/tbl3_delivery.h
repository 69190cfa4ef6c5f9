// Tab 4 of the treatment statistics window: the expected deliveries (prgdata) and the delivery notes
// (dvnote) of a period from the delivery database of setting 271, and the Delivery Note page printed
// for each listed note.
#pragma once
#include <QString>

namespace qel {

class FrmTbl3;
class Spread;

// Headings, mark columns and hidden columns of SpTab4 (15 columns) and SpTab41 (27 columns).
void Tbl3_DeliveryGrids_Layout(Spread& due, Spread& notes);
// The Delivery Note page: 28 rows, 6 columns with the form's fixed texts.
void Tbl3_DeliveryPage_Layout(Spread& page);
// Fills the page with the note of row r of SpTab41.
void Tbl3_DeliveryPage_Fill(Spread& page, const Spread& notes, int r);

// The room text of a room number: 0 "구분없음", 1 to 10 "제1진료실" .. "제10진료실", else "".
QString Tbl3_RoomText(int room);

// The Open of tab 4 for sub-tab 0 (due dates) or 1 (delivery notes), after both grids are reset to one
// row. Does nothing without a delivery database or when setting 271 names the obstetric file (ends in
// "OB"). A from date after the to date searches the from date alone. Nothing found shows
// "조건에 해당하는 자료가 없습니다!!"; a database that cannot be read is named in a message.
void Tbl3_Delivery_Search(FrmTbl3& w, int sub);

// "Delivery Note 출력": one page per note row from the start tick (column 24; else row 2) to the end
// tick (column 25; else the last row), never the totals row, on the statistics printer with the margins
// of slot 27. Pages printed; a refused job is named in a message and ends the print.
int Tbl3_DeliveryNotes_Print(FrmTbl3& w);

}  // namespace qel
