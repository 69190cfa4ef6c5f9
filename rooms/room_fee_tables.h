// The built-in default-fee tables of the cast room (66 cast procedures) and of physical therapy (48
// treatments), as the windows' grids CastSpread(0) and MulRiSpread(0) show them before the fee master
// refreshes them.
#pragma once
#include <QList>
#include <QString>
#include <array>

namespace qel {

class Spread;
enum class RoomKind : uint8_t;

struct RoomFeeRow {
  QString c1;     // cast: the row number; physical therapy: the Korean name
  QString name;   // column 2: the name a new fee-master item is named from
  QString code;   // column 3
  QString ycode;  // column 4
  QString price1, price2, price3, dos, date;  // columns 5 to 9 (the date on row 1 only)
  std::array<QString, 4> extra;  // cast: columns 12 to 15, material counts; physical therapy: 14, 15
};

const QList<RoomFeeRow>& Cast_FeeTable();
const QList<RoomFeeRow>& Physio_FeeTable();

// Fills grid 0 (columns 1 to 15, the button "Insert" in row 1, column 10) with the room's table.
void Room_FeeGrid_Fill(Spread& grid, RoomKind kind);

}  // namespace qel
