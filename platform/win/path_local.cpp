#include "platform/win/path_local.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

namespace qel {
namespace {
QString g_root;

// The entries found by a folder listing, by the path asked for: a save resolves the same folders
// many times, and listing a folder costs far more than checking that the entry is still there.
QMutex g_matchLock;
QHash<QString, QString> g_matched;

// Finds an existing entry of dir whose name equals part without regard to case.
QString Match_Component(const QString& dir, const QString& part) {
  if (part.isEmpty() || part == "." || part == "..") return part;
  const QString asked = dir + "/" + part;
  if (QFileInfo::exists(asked)) return part;
  {
    QMutexLocker lock(&g_matchLock);
    const auto it = g_matched.constFind(asked);
    // a remembered entry counts only while it is still there
    if (it != g_matched.constEnd() && QFileInfo::exists(dir + "/" + *it)) return *it;
  }
  const QStringList names = QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  for (const QString& n : names)
    if (n.compare(part, Qt::CaseInsensitive) == 0) {
      QMutexLocker lock(&g_matchLock);
      if (g_matched.size() > 4096) g_matched.clear();
      g_matched.insert(asked, n);
      return n;
    }
  return part;
}
}  // namespace

QString Qel_Root() {
  if (!g_root.isEmpty()) return g_root;
  const QByteArray env = qgetenv("QEL_ROOT");
  QString r = env.isEmpty() ? QDir::current().absoluteFilePath("qel-root") : QString::fromLocal8Bit(env);
  return QDir::cleanPath(QDir(r).absolutePath());
}

void Qel_SetRoot(const QString& root) { g_root = root.isEmpty() ? QString() : QDir::cleanPath(root); }

QString Path_Local(const QString& path) {
#ifdef Q_OS_WIN
  return path;
#else
  if (path.isEmpty()) return path;
  QString p = path;
  p.replace('\\', '/');
  QString base;
  QString rest;
  if (p.startsWith("//")) {
    base = Qel_Root() + "/unc";
    rest = p.mid(2);
  } else if (p.size() >= 2 && p[1] == ':' && p[0].isLetter()) {
    base = Qel_Root() + "/" + p[0].toLower();
    rest = p.mid(2);
  } else if (p.startsWith('/')) {
    return QDir::cleanPath(p);  // already a local path
  } else {
    return p;  // relative: left to the caller's working folder
  }
  const QStringList parts = rest.split('/', Qt::SkipEmptyParts);
  // A path that stands as written (the usual case) is found with one look instead of one a folder.
  if (!parts.isEmpty() && !parts.contains(QStringLiteral(".")) && !parts.contains(QStringLiteral(".."))) {
    QString typed = base + QLatin1Char('/') + parts.join(QLatin1Char('/'));
    if (QFileInfo::exists(typed)) {
      if (p.endsWith('/')) typed += QLatin1Char('/');
      return typed;
    }
  }
  QString out = base;
  for (const QString& part : parts) {
    if (part == ".") continue;
    if (part == "..") {
      // never climb above the drive folder
      if (out.size() > base.size()) out = out.left(out.lastIndexOf('/'));
      continue;
    }
    out += "/" + Match_Component(out, part);
  }
  if (p.endsWith('/') && !out.endsWith('/')) out += "/";
  return out;
#endif
}

}  // namespace qel
