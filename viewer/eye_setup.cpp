/*
 * Loads eye_setup.ini into the shared settings that the lookups read; these are emptied first, so
 * a missing or short file leaves blanks and version -1 instead of earlier values.
 */
#include "viewer/eye_setup.h"

#include <QFile>

#include "core/app_build.h"
#include "core/vb_convert.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"

namespace qel {

bool EyeSetup_Read() {
  for (QString& t : Eye_SetupText) t.clear();
  Eye_SetupVersion = -1;
  QFile f(Path_Local(App_Path() + QStringLiteral("\\eye_setup.ini")));
  if (!f.open(QIODevice::ReadOnly)) return false;
  const QStringList lines = Cp949_Decode(f.readAll()).split(QLatin1Char('\n'));
  for (int i = 0; i < lines.size() && i < 4; ++i) {
    const QString line = QString(lines[i]).remove(QLatin1Char('\r'));
    if (i < 3)
      Eye_SetupText[size_t(i)] = line;
    else if (!line.trimmed().isEmpty())
      Eye_SetupVersion = int(Val(line));
  }
  return true;
}

}  // namespace qel
