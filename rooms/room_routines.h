// A room's routines ("약속"): named sets of up to 80 items of its item master, kept in lab_routine of
// the room database. The routine list LabRoutineSpread(0) (1 code, 2 group, 3 name, 4 stored key) and
// the items of the chosen routine LabRoutineSpread(1) (1 fee code, 2 group, 3 head flag, 4 name). Every
// room window uses these, told only its database.
#pragma once
#include <QString>

namespace qel {

class Spread;

struct RoomRoutineGrids {
  Spread& list;            // LabRoutineSpread(0)
  Spread& items;           // LabRoutineSpread(1)
  Spread& itemGrid;        // LabSpread: 1 number, 2 fee code, 3 group, 4 head flag, 5 name
};

// Fills the list with the stored routines (80 empty rows below them) and shows the first one's items.
void Room_Routines_Load(const RoomRoutineGrids& g, const QString& dbPath);
// Shows the items of the routine in list row `row`; the grid stays empty when its code is empty or the
// routine is not stored.
void Room_Routine_Add(const RoomRoutineGrids& g, const QString& dbPath, int row);
// Routine mode, a click on the name of item-grid row `row`: adds the item (a head: with the items of
// its group) to the routine-items grid, each once, while empty rows remain. False when nothing added.
bool Room_Routine_Compose(const RoomRoutineGrids& g, int row);
// "약속저장": stores the list's active row with the items packed from slot 1. False when nothing was
// stored (empty code or group: silently; a failed write: reported).
bool Room_Routine_Save(const RoomRoutineGrids& g, const QString& dbPath);
// "약속삭제": asks, deletes and reloads. True when the routine was deleted.
bool Room_Routine_Delete(const RoomRoutineGrids& g, const QString& dbPath);
// A double-click on a list row: marks for ordering the item-grid rows of the shown routine's items,
// down to the first empty row of the routine-items grid; the item grid is searched down to its first
// row without a number and a code (a heading without a fee code does not end it).
void Room_Routine_Mark(const RoomRoutineGrids& g);
// A change of the routine-items grid: an emptied code clears its row.
void Room_RoutineItems_Change(Spread& items, int col, int row);
// A click on a grid's header row: the list toggles between row selection (showing routine 1) and
// editing; the routine-items grid between read-only and editing.
void Room_RoutineList_HeaderClick(const RoomRoutineGrids& g, const QString& dbPath);
void Room_RoutineItems_HeaderClick(Spread& items);

}  // namespace qel
