// The button "Insert" of a room's default-fee grid: every row becomes the item's newest dated slot of
// the fee master medi (the older slots move down one), a missing item is added; and the refresh of
// such a grid from the newest slot of medi when the window loads. One code for all rooms: a room is a
// row of RoomFeeRoom.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace qel {

class Spread;

struct RoomFeeRoom {
  int16_t class1;                        // class 3 is class3; classes 2 and 4 are 0 and 1
  int16_t class3;
  std::function<int16_t(int row)> class1Of;  // set where the class differs by row
  bool splitNames = true;                // new item: names split at "(" and "-", else both the whole name
  bool newDose = false;                  // new item: dos1 "1", day1 "1", age1 "100.00" (else " ")
  bool doseFromGrid = false;             // dos1 from column 8 (found items with a new date too)
  QString done;                          // the completion message
  std::function<int16_t(const QString& code)> class1OfCode;  // set where the class follows the code
};

const RoomFeeRoom& Cast_FeeRoom();
const RoomFeeRoom& Physio_FeeRoom();

// The names of a new item from column 2.
void Room_FeeName_Split(const QString& text, QString& nmk, QString& nme);

// Reads a price cell: empty 0, thousands separators allowed; false when it is not a number.
bool Room_FeePrice(const QString& cell, double& value);

struct RoomFeeResult {
  bool ran = false;       // the rows were written (some may have failed)
  int written = 0;
  QStringList failed;     // codes of rows whose write failed
};

// The press of "Insert": checks the date of row 1, column 9 and the prices first (a message, nothing
// written), then writes every row with a code into Db_Medi under the layout Medi_Ver. Shows the
// completion message, the database's message, or the failed rows.
RoomFeeResult Room_Fees_Insert(const Spread& grid, const RoomFeeRoom& room);

// Columns 4 to 9 of every row whose code medi holds with an insurance code in slot 5 take that slot's
// YCode5, Price15, Price25, Price35, dos1 and Jk5 (Cast_Fees_Load, Physio_Fees_Load). A fee database
// that cannot be opened leaves the grid as it is.
void Room_Fees_Refresh(Spread& grid);

// CastFee_Lists_Load / PhysioFee_Lists_Load: the fee list (1) and the material list (2) from medi,
// column 1 the code, column 2 the name (setting 111 "YES": Korean first).
void Room_FeeLists_Load(bool cast, Spread& fees, Spread& materials);
// Xray_FeeLists_Load: the x-ray fee codes (class 1 from 32 to 36 or class 3 15) and, of them, the
// x-ray materials (class 1 35). Both grids are prepared with 500 rows and grow when more codes match.
void Xray_FeeLists_Load(Spread& fees, Spread& materials);

}  // namespace qel
