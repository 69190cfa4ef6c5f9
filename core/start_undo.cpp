#include "core/start_undo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "platform/win/path_local.h"

namespace qel {
namespace {

struct StartState {
  bool noted = false;
  QStringList missing;  // deepest last: the undo walks them backwards
  QString hwndFile;
  std::function<void()> releaseLock;
};

StartState& Start_State() {
  static StartState state;
  return state;
}

}  // namespace

void Start_Note() {
  StartState& s = Start_State();
  s = StartState();
  const QStringList paths = {Path_Local(QStringLiteral("c:\\")), Path_Local(QStringLiteral("c:\\qel")),
                             Path_Local(QStringLiteral("c:\\qel\\db")), Path_Local(QStringLiteral("c:\\qel\\db\\ini")),
                             Qel_Root() + QStringLiteral("/registry.ini")};
  for (const QString& p : paths)
    if (!QFileInfo::exists(p)) s.missing << p;
  s.noted = true;
}

void Start_Own(const QString& hwndFile, std::function<void()> releaseLock) {
  StartState& s = Start_State();
  if (!s.noted) return;
  s.hwndFile = Path_Local(hwndFile);
  s.releaseLock = std::move(releaseLock);
}

void Start_Done() { Start_State() = StartState(); }

void Start_Undo() {
  StartState s = Start_State();
  Start_State() = StartState();
  if (!s.noted) return;
  if (!s.hwndFile.isEmpty()) QFile::remove(s.hwndFile);
  if (s.releaseLock) s.releaseLock();
  for (auto it = s.missing.crbegin(); it != s.missing.crend(); ++it) {
    const QFileInfo f(*it);
    if (f.isDir())
      QDir().rmdir(*it);
    else if (f.exists())
      QFile::remove(*it);
  }
}

}  // namespace qel
