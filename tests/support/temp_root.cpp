/*
 * Points the process-wide root at a temporary folder until destruction, which clears the root
 * rather than restoring an earlier one, so two instances must not overlap.
 */
#include "tests/support/temp_root.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/demo_clinic.h"
#include "platform/win/clock.h"
#include "platform/win/path_local.h"

namespace qel::test {

TempRoot::TempRoot(bool withDemo) {
  Qel_SetRoot(dir_.path());
  QDir().mkpath(dir_.path() + "/c/qel/db/ini");
  if (withDemo) {
    QString err;
    // qFatal aborts the whole test program, not only the current test.
    if (!Demo_Create(QString(QEL_SOURCE_DIR) + "/data/demo", &err)) qFatal("demo clinic: %s", qPrintable(err));
  }
}

TempRoot::~TempRoot() {
  // The destructor body runs before dir_ is destroyed, so the root is cleared before its folder is
  // deleted.
  Qel_SetRoot(QString());
  Clock_Set(QDateTime());
}

QString TempRoot::Local(const QString& systemPath) const { return Path_Local(systemPath); }

void TempRoot::WriteFile(const QString& systemPath, const QByteArray& bytes) const {
  const QString p = Path_Local(systemPath);
  QDir().mkpath(QFileInfo(p).absolutePath());
  QFile f(p);
  if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

}  // namespace qel::test
