/*
 * Keeps registry keys and values in one INI file under the root folder, opened anew by each call.
 * A key is a group holding an existence mark, a list of value names, and a type and a data entry
 * per value. Registry_CreateKey has to come first: without the mark, setting, reading and listing
 * values return Reg_FileNotFound.
 */
#include "platform/win/registry.h"

#include <QSettings>

#include "platform/win/path_local.h"

namespace qel {
namespace {

std::unique_ptr<QSettings> Store() {
  return std::make_unique<QSettings>(Qel_Root() + "/registry.ini", QSettings::IniFormat);
}

// Key paths compare without regard to case, as the registry does.
QString Group_Of(const QString& root, const QString& keyPath) {
  QString p = keyPath;
  p.replace('\\', '/');
  // Hex hides the separators from QSettings, so a nested path stays one flat group: root "R" with
  // "a\b" becomes "R/A/B", then 522f412f42.
  QString g = (root + "/" + p).toUpper();
  g.replace(' ', "_");
  return "keys/" + QString::fromLatin1(g.toUtf8().toHex());
}

}  // namespace

long Registry_CreateKey(const QString& root, const QString& keyPath) {
  auto s = Store();
  const QString g = Group_Of(root, keyPath);
  if (!s->contains(g + "/exists")) s->setValue(g + "/exists", true);
  s->sync();
  return s->status() == QSettings::NoError ? Reg_Ok : 5;
}

long Registry_SetValue(const QString& root, const QString& keyPath, const QString& name, const RegValue& value) {
  auto s = Store();
  const QString g = Group_Of(root, keyPath);
  if (!s->contains(g + "/exists")) return Reg_FileNotFound;
  const QString v = QString::fromLatin1(name.toUpper().toUtf8().toHex());
  QStringList order = s->value(g + "/order").toStringList();
  // The entry names hold only the upper-cased name, so this list preserves the spelling. Setting
  // "Path" and then "PATH" overwrites the data but still lists "Path".
  if (!order.contains(name, Qt::CaseInsensitive)) order << name;
  s->setValue(g + "/order", order);
  s->setValue(g + "/t_" + v, static_cast<int>(value.type));
  s->setValue(g + "/d_" + v, QString::fromLatin1(value.data.toHex()));
  s->sync();
  return s->status() == QSettings::NoError ? Reg_Ok : 5;
}

long Registry_GetValue(const QString& root, const QString& keyPath, const QString& name, RegValue* value) {
  auto s = Store();
  const QString g = Group_Of(root, keyPath);
  if (!s->contains(g + "/exists")) return Reg_FileNotFound;
  const QString v = QString::fromLatin1(name.toUpper().toUtf8().toHex());
  // The type entry marks presence, so a value with empty data is still found.
  if (!s->contains(g + "/t_" + v)) return Reg_FileNotFound;
  value->type = static_cast<RegType>(s->value(g + "/t_" + v).toInt());
  value->data = QByteArray::fromHex(s->value(g + "/d_" + v).toString().toLatin1());
  return Reg_Ok;
}

long Registry_ValueNames(const QString& root, const QString& keyPath, QStringList* names) {
  auto s = Store();
  const QString g = Group_Of(root, keyPath);
  if (!s->contains(g + "/exists")) return Reg_FileNotFound;
  *names = s->value(g + "/order").toStringList();
  return Reg_Ok;
}

// No sync is needed here: the QSettings destructor writes pending changes when the function
// returns.
void Locale_SetShortDate(const QString& format) {
  auto s = Store();
  s->setValue("locale/sShortDate", format);
}

QString Locale_ShortDate() { return Store()->value("locale/sShortDate", "yyyy-MM-dd").toString(); }

}  // namespace qel
