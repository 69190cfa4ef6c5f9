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

// Ends the program (the system's End). Tests install App_EndHook to see the end instead.
inline std::function<void()> App_EndHook;
void App_End();

}  // namespace qel

namespace qel {
// The two DRG programs share a few differences of their own.
inline bool App_Build_IsDrg() { return App_Build == AppBuild::Qel_RER3 || App_Build == AppBuild::Qel_RER3_200803; }
}  // namespace qel
