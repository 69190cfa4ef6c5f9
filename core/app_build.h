// Which program of the suite this process is; code that differs between builds tests it.
#pragma once
#include <QString>
#include <functional>

namespace qel {

enum class AppBuild { Qel, Qel_Person, QelTable, Qel_Ask, Qel_Ask_200803, Qel_RER3, Qel_RER3_200803, Tarv_Eye, QelSetting, Mend_List };

inline AppBuild App_Build = AppBuild::Qel;

// The program's own folder as the system names it: every program of the suite is installed in the
// install folder (the claim programs start "c:\qel\tarv_eye.exe").
inline QString App_Path() { return QStringLiteral("c:\\qel"); }

// Ends the program (the system's End) with the exit code: 0 for an end the user chose, another for
// a start that failed, which takes away what the start made (Start_Undo). Tests install App_EndHook to
// see the end instead (App_EndCode keeps the code).
inline std::function<void()> App_EndHook;
inline int App_EndCode = 0;
void App_End(int code = 0);

}  // namespace qel
