// The department rooms' entries in a program's hook table: the openers' RoomWindow_Show for the
// laboratory, physical therapy, the cast room and the x-ray room, and the rooms' own hooks.
#pragma once

namespace qel {

class HookTable;

// Installs RoomWindow_Show and lists the rooms' hooks.
void Room_Hooks(HookTable& t);

}  // namespace qel
