// The room's item grid as the user works a visit on it: order marks on the names, the group index,
// the laboratory's entry highlight and column view, and the deletion of the visit's stored items.
#pragma once
#include <QString>

namespace qel {

class Spread;

// Order mode, a click on the name (column 5) of a data row: an item toggles its mark; a head marks
// (or, when marked, unmarks) itself and the rows of its group that follow it. False when the click
// did nothing (other column, header row, empty name).
bool Room_Mark_Click(Spread& s, int col, int row);

// Group index: the item-grid row of the head on index row headRow (the grid's last row is made active
// first, then the found row's column 1, so the group scrolls into view); 0 when the index row is
// empty, the last row when no row matches.
int Room_HeadIndex_Find(Spread& s, const Spread& head, int headRow);

// Laboratory entry mode, leaving the cell (row) for (newCol, newRow): the left row's name goes back to
// its head or item colour; a new cell in column 9 turns its name red.
void Room_Entry_Leave(Spread& s, int row, int newCol, int newRow);

// Laboratory, double-click on the header of column col: 5 shows 6 to 8, 6 to 8 hides that column.
void Room_ColumnView(Spread& s, int col, int row);

// c:\qel\labview.ini: the hidden columns 6 to 8 as bits 1, 2, 4.
int Room_LabView_Bits(const Spread& s);
// Reads the file and hides the columns of its bits (values 1 to 7; anything else hides nothing).
void Room_LabView_Apply(Spread& s);
// Writes the file with the grid's bits.
void Room_LabView_Store(const Spread& s);

// Deletes the lab_list rows of the visit that temp (TempSpread(0): 1 item number, 2 fee code, 3 group)
// lists, each in a transaction of its own. date and chartNo as typed. False when the database or the
// table cannot be opened (the message "<path> 데이타베이스 확인" has been shown).
bool Room_Items_Delete(const QString& dbPath, const Spread& temp, const QString& date, const QString& chartNo);

}  // namespace qel
