#include "rooms/room_hooks.h"

#include "core/hook_table.h"
#include "reception/tool_menu.h"
#include "rooms/frm_room.h"
#include "rooms/room_status.h"

namespace qel {

void Room_Hooks(HookTable& t) {
  t.Install("RoomWindow_Show", RoomWindow_Show, [](const QString& room, QWidget* parent) { Room_Window_Show(room, parent); });
  t.Install("Room_Results_Load", Room_Results_Load, [](QWidget* w) {
    if (auto* room = qobject_cast<FrmRoom*>(w)) room->PastView_Load();
  });
  t.Install("Room_Result_Save", Room_Result_Save, [](QWidget* w) {
    // the laboratory's save of "완 료" (2) and "확 인" (3): the status its command set
    if (auto* room = qobject_cast<FrmRoom*>(w)) room->Result_Save(Room_Status[room->Def().slot]);
  });
  t.Unset("Room_EndProgram", Room_EndProgram, QStringLiteral("a test's stand-in; unset, the event loop ends"));
}

}  // namespace qel
