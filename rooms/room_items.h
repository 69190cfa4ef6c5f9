// The room's item master lab_setup in the item grid LabSpread and its group index LabHeadSpread:
// the load, the store of an edited row in setup mode, and the physical therapy's therapist column.
#pragma once
#include <QString>
#include <cstdint>

class QWidget;

namespace qel {

class Spread;

// The physical therapy's therapist column (column 10); the other rooms have none.
inline bool Room_TherapistCombo = false;  // one-shot: set before a load that makes the column
inline QString Room_TherapistList;        // the therapists' names, each followed by a Tab

// The item grids of one window and how its therapist column is chosen at a load.
struct RoomItemGrids {
  Spread* LabSpread = nullptr;
  Spread* LabHeadSpread = nullptr;
  int keyCol = 10;             // 10, or 11 where column 10 is the therapist column
  bool setupMode = false;      // "설정" is the current mode
  bool therapistDefault = false;  // chkSet(1): the item's stored therapist at a load
  bool therapistForAll = false;   // chkSet(2): one therapist for every item
  QString therapistOfAll;         // cboMuliPerList(0)'s text
};

// Fills both grids from lab_setup of the database (path with ".mdb"): 50 empty rows below the items,
// 20 below the heads; each group head first, then its items by number. A database that cannot be
// read leaves both grids empty. Clears Room_TherapistCombo.
void Room_Items_Load(const RoomItemGrids& g, const QString& dbPath);

// What a change of a cell did.
enum class RoomItemChange { Nothing, Reloaded, Stored, Failed };

// A change of column col (1 to 8) of row row of the item grid: an emptied item number deletes the row
// and reloads; a fee code ("?" opens the fee search, Sel_Kind 4) names the row from the fee schedule
// (setting 111 "YES": Korean name first); a row with an item number is stored under the key "group^
// number^code", in place of the row its key column names. The key column takes the new key only once
// the store is committed. A failing store shows "<path> 데이타베이스 확인".
RoomItemChange Room_Item_Change(const RoomItemGrids& g, const QString& dbPath, int col, int row, QWidget* parent);

// The therapist column (10) of row row changed: an item row is stored in setup mode; a head row
// passes its therapist to its group (stored in setup mode, only shown in the other modes).
void Room_Therapist_Change(const RoomItemGrids& g, const QString& dbPath, int row, QWidget* parent);

}  // namespace qel
