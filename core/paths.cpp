#include "core/paths.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QUrl>
#include <QWidget>

#include "core/ini_files.h"
#include "core/vb_convert.h"
#include "platform/win/clock.h"
#include "platform/win/path_local.h"

namespace qel {

QString Path_Folder(const QString& path) {
  const int i = path.lastIndexOf('\\');
  return i < 0 ? QString() : path.left(i);
}

QString Path_FileName(const QString& path) {
  QString p = path;
  if (p.endsWith('\\')) p.chop(1);
  const int i = p.lastIndexOf('\\');
  return i < 0 ? QString() : p.mid(i + 1);
}

QString Path_NoSlash(const QString& path) {
  return path.endsWith('\\') ? path.left(path.size() - 1) : path;
}

void Create_Folders(const QString& path) {
  QString p = path;
  if (!p.endsWith('\\')) p += '\\';
  // a drive root always exists on the workstation; under QEL_ROOT its folder may not yet
  if (p.size() >= 3 && p[1] == ':') QDir().mkpath(Path_Local(p.left(3)));
  for (int i = 4; i <= p.size(); ++i) {
    if (p[i - 1] != '\\') continue;
    const QString local = Path_Local(p.left(i - 1));
    if (!QFileInfo(local).isDir()) QDir().mkdir(local);
  }
}

void Kill_IfExists(const QString& path) {
  const QFileInfo fi(Path_Local(path));
  if (fi.isFile() && !fi.isHidden()) QFile::remove(fi.filePath());
}

bool File_Exists(const QString& path) { return QFileInfo::exists(Path_Local(path)); }

bool File_SameTime(const QString& a, const QString& b) {
  const QFileInfo fa(Path_Local(a)), fb(Path_Local(b));
  return fa.exists() && fb.exists() && fa.lastModified() == fb.lastModified();
}

bool File_KeepTime(const QString& src, const QString& dst) {
  const QFileInfo from(Path_Local(src));
  if (!from.exists()) return false;
  QFile f(Path_Local(dst));
  if (!f.exists() || !f.open(QIODevice::ReadWrite)) return false;
  return f.setFileTime(from.lastModified(), QFileDevice::FileModificationTime);
}

void Write_Hwnd(int32_t handle, const QString& path) {
  const QString local = Path_Local(path);
  QFile::remove(local);
  QFile f(local);
  if (f.open(QIODevice::WriteOnly)) f.write(QByteArray::number(handle) + "\r\n");
}

void Debug_Log(const QString& text1, const QString& text2) {
  const QString local = Path_Local(QStringLiteral("C:\\Qel\\db\\ini\\debug.txt"));
  QFile f(local);
  if (!f.open(QIODevice::Append)) return;
  const QDateTime now = Clock_Now();
  const QString line = "[" + now.toString("yyyy-MM-dd") + " " + now.toString("HH:mm:ss") + "] str1>>" + text1 +
                       "str2>>" + text2 + "\r\n";
  f.write(line.toUtf8());
}

void Set_ImeMode(QWidget* control, int16_t mode) {
  if (!control) return;
  control->setProperty("imeMode", static_cast<int>(mode));
  control->setInputMethodHints(mode == 0 ? Qt::ImhLatinOnly : Qt::ImhNone);
}

void Form_TopMost(QWidget* form, const QString& text) {
  if (!form) return;
  const bool top = (text == QLatin1String("top"));
  form->setWindowFlag(Qt::WindowStaysOnTopHint, top);
  form->setAttribute(Qt::WA_ShowWithoutActivating, true);
  form->show();
}

void Form_CenterOn(QWidget* caller, QWidget* form) {
  if (!caller || !form) return;
  form->move(caller->x() + (caller->width() - form->width()) / 2, caller->y() + (caller->height() - form->height()) / 2);
}

void Form_CenterScreen(QWidget* form) {
  if (!form) return;
  QScreen* s = QGuiApplication::primaryScreen();
  if (!s) return;
  const QRect r = s->availableGeometry();
  form->move(r.x() + (r.width() - form->width()) / 2, r.y() + (r.height() - form->height()) / 2);
}

void Form_CenterOnOrScreen(QWidget* caller, QWidget* form) {
  if (caller)
    Form_CenterOn(caller, form);
  else
    Form_CenterScreen(form);
}

void Form_DualOffset(QWidget* form) {
  if (!form) return;
  const QString ini = QStringLiteral("dual.ini"), section = QStringLiteral("dual");
  if (Ini_Get(ini, section, QStringLiteral("use"), QString()) != QLatin1String("1")) return;
  const int left = static_cast<int>(Val(Ini_Get(ini, section, QStringLiteral("left"), QString())));
  const int top = static_cast<int>(Val(Ini_Get(ini, section, QStringLiteral("top"), QString())));
  form->move(form->x() + left, form->y() + top);
}

bool Shell_Open(QWidget*, const QString& target) {
  if (target.trimmed().isEmpty()) return false;
  if (target.contains("://")) return QDesktopServices::openUrl(QUrl(target));
  // a file that is not there opens nothing: told, not handed to the desktop
  const QString local = Path_Local(target);
  if (!QFileInfo::exists(local)) return false;
  return QDesktopServices::openUrl(QUrl::fromLocalFile(local));
}

}  // namespace qel
