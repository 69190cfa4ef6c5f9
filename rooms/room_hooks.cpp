#include "rooms/room_hooks.h"

#include <QFile>

#include "core/hook_table.h"
#include "core/paths.h"
#include "core/vb_convert.h"
#include "platform/outside/pacs_his.h"
#include "platform/win/path_local.h"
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
  t.Install("Pacs_His_Factory", Pacs_His_Factory, []() -> std::unique_ptr<PacsHis> {
    // a workstation marked for it talks to the imaging system's simulator (the demo clinic); the mark
    // holds the milliseconds before the simulator takes a file
    const QString mark = QStringLiteral("c:\\qel\\pacs.sim");
    if (!File_Exists(mark)) return std::make_unique<PacsHisFile>();
    QFile f(Path_Local(mark));
    int delay = 2000;
    if (f.open(QIODevice::ReadOnly)) {
      bool ok = false;
      const int v = QString::fromLatin1(f.readAll()).trimmed().toInt(&ok);
      if (ok && v >= 0) delay = v;
    }
    return std::make_unique<PacsHisSim>(delay);
  });
  t.Unset("Room_EndProgram", Room_EndProgram, QStringLiteral("a test's stand-in; unset, the event loop ends"));
}

}  // namespace qel
