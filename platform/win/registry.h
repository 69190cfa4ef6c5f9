// The Windows registry's stand-in: typed values under key paths, kept in one file under QEL_ROOT.
#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace qel {

enum class RegType { None = 0, String = 1, Binary = 3, Dword = 4 };

struct RegValue {
  RegType type = RegType::None;
  QByteArray data;  // string values: code page 949 bytes without a terminating zero
};

// Result codes as the registry calls give them.
constexpr long Reg_Ok = 0;
constexpr long Reg_FileNotFound = 2;

long Registry_CreateKey(const QString& root, const QString& keyPath);
long Registry_SetValue(const QString& root, const QString& keyPath, const QString& name, const RegValue& value);
long Registry_GetValue(const QString& root, const QString& keyPath, const QString& name, RegValue* value);
// Names of the values of a key, in the order written.
long Registry_ValueNames(const QString& root, const QString& keyPath, QStringList* names);

// The user's short-date format (the locale interface).
void Locale_SetShortDate(const QString& format);
QString Locale_ShortDate();

}  // namespace qel
