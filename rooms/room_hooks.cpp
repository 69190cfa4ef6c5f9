#include "rooms/room_hooks.h"

#include "core/hook_table.h"
#include "reception/tool_menu.h"
#include "rooms/frm_room.h"

namespace qel {

void Room_Hooks(HookTable& t) {
  t.Install("RoomWindow_Show", RoomWindow_Show, [](const QString& room, QWidget* parent) { Room_Window_Show(room, parent); });
  const QString orders = QStringLiteral("the room orders build them (issue of the order save and the past view): until then empty calls");
  t.Unset("Room_Results_Load", Room_Results_Load, orders);
  t.Unset("Room_Result_Save", Room_Result_Save, orders);
  t.Unset("Room_EndProgram", Room_EndProgram, QStringLiteral("a test's stand-in; unset, the event loop ends"));
}

}  // namespace qel
