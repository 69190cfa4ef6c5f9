// Maps the Windows paths that the system and its settings name onto this machine.
#pragma once
#include <QString>

namespace qel {

// The folder that stands for the Windows file system: $QEL_ROOT, else ./qel-root.
QString Qel_Root();
// Overrides the root for this process (tests); an empty text returns to $QEL_ROOT.
void Qel_SetRoot(const QString& root);

// "c:\qel\x.ini" -> "$QEL_ROOT/c/qel/x.ini"; "\\host\share\f" -> "$QEL_ROOT/unc/host/share/f".
// Backslashes become slashes; existing components are matched without regard to case.
// A path that is already local (starts with "/" and not a Windows form) is returned as it stands.
// On Windows the path is used as it stands. Never fails; returns "" for "".
QString Path_Local(const QString& path);

}  // namespace qel
