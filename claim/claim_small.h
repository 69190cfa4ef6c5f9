// Small helpers the claim files share; one copy, so files compiled together do not clash.
#pragma once
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include "platform/win/path_local.h"

namespace qel {

// Lets the window repaint during a long run.
inline void Pump() {
  if (QCoreApplication::instance()) QCoreApplication::processEvents();
}
// Both files exist with the same time (an unchanged copy).
inline bool SameTime(const QString& a, const QString& b) {
  const QFileInfo fa(Path_Local(a)), fb(Path_Local(b));
  return fa.exists() && fb.exists() && fa.lastModified() == fb.lastModified();
}
// Gives dst the modification time of src, as a file copy would, so that an unchanged copy is
// recognised by SameTime.
inline void KeepSourceTime(const QString& src, const QString& dst) {
  const QDateTime when = QFileInfo(Path_Local(src)).lastModified();
  QFile f(Path_Local(dst));
  if (f.open(QIODevice::ReadWrite)) {
    f.setFileTime(when, QFileDevice::FileModificationTime);
    f.close();
  }
}

}  // namespace qel
