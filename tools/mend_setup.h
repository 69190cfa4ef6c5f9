// The settings of the waiting-list rebuild tool: read once when its window loads (Setup_Read of
// Frmrepair) from the fixed settings database c:\qel\setup.mdb.
#pragma once
#include <QString>
#include <array>

namespace qel {

// Slot k - 1 holds the text of setup code k (1 to 500): trimmed and upper-cased, code 356 trimmed only.
inline std::array<QString, 500> Setup_Data;

// Empties Setup_Data and fills it from c:\qel\setup.mdb. A database that cannot be opened or read
// shows "'C:\QEL\SETUP.MDB'를 확인 하세요." and leaves every slot empty; false then.
bool Setup_Read();
// True after a Setup_Read that could not read the settings: the clinic's rounding and percentage are
// unknown, so no paid amount is worked out from them (Rebuild_Run refuses).
inline bool Setup_DataUnread = false;

}  // namespace qel
