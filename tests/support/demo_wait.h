// The wait for a program that makes a clinic (the demo's maker): as long as it keeps writing into its
// root, never for a fixed time, which a busy machine passes while the program is still at work.
#pragma once
#include <QDateTime>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <algorithm>

namespace qel::test {

// The newest change under a folder and the bytes it holds: what moves while a program writes there.
inline QPair<qint64, qint64> Folder_Look(const QString& root) {
  qint64 newest = 0, bytes = 0;
  QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QFileInfo f(it.next());
    newest = std::max(newest, f.lastModified().toMSecsSinceEpoch());
    bytes += f.size();
  }
  return {newest, bytes};
}

// Waits until p ends: true. False when it wrote nothing under root for stallMs (it is stuck).
inline bool Wait_WhileWriting(QProcess& p, const QString& root, int stallMs = 120000) {
  QPair<qint64, qint64> last = Folder_Look(root);
  for (;;) {
    if (p.waitForFinished(stallMs)) return true;
    if (p.state() == QProcess::NotRunning) return true;
    const QPair<qint64, qint64> now = Folder_Look(root);
    if (now == last) return false;
    last = now;
  }
}

}  // namespace qel::test
