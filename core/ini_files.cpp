/*
 * Reads and writes INI values, picks the default printer and wraps the registry calls. An INI call
 * completes its file name with Ini_Path, maps it with Path_Local and only then reaches the profile
 * functions. The printer functions are plain INI reads and writes on Win_IniFile, so a selection
 * lasts until the next one. Chart values share Ini_File, which ChartIni_Path fills when it is
 * empty.
 */
#include "core/ini_files.h"

#include <QDir>
#include <QFileInfo>

#include "core/paths.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "platform/win/profile.h"
#include "platform/win/registry.h"
#include "core/setting_names.h"

namespace qel {
namespace {

const QString kIniFolder = QStringLiteral("c:\\qel\\db\\ini\\");

// A name without a backslash belongs to the INI folder: "Ps.ini" becomes "c:\qel\db\ini\Ps.ini".
// One with a backslash is taken as a full path.
QString Ini_Path(const QString& file) { return file.contains('\\') ? file : kIniFolder + file; }

QString ChartIni_Path(const QString& section) {
  // This one section has its own file, whatever Ini_File holds.
  if (section == QStringLiteral("처방전")) return kIniFolder + QStringLiteral("Ps.ini");
  if (Ini_File.isEmpty()) Ini_File = kIniFolder + QStringLiteral("QelChart.ini");
  return Ini_File;
}

// The default comes back exactly as given, neither trimmed nor upper-cased, both for a missing
// file and for a value of no bytes.
QString Read_Value(const QString& path, const QString& section, const QString& key, const QString& def, bool upper) {
  const QString local = Path_Local(path);
  if (!QFileInfo(local).isFile()) {
    // Even a read prepares the folders, though it does not make the file.
    Make_IniFolders();
    return def;
  }
  const ProfileValue v = Profile_Read(local, section, key, 100);
  if (v.bytes == 0) return def;
  QString t = Trim(v.text);
  if (upper) t = t.toUpper();
  // v.bytes counts bytes, not characters, so the cut is made by bytes as well.
  return Str_MidByte(t, 1, static_cast<int16_t>(v.bytes));
}

// A DWORD is stored low byte first, so going backwards gives its digits in reading order: bytes 02
// 01 00 00 become "00000102". Binary data is turned round in the same way.
QString Hex_Reversed(const QByteArray& data) {
  QString out;
  for (int i = data.size() - 1; i >= 0; --i)
    out += QString::asprintf("%02X", static_cast<unsigned char>(data[i]));
  return out;
}

// A value as the system shows it: a string without its terminating zeros, a number or bytes as
// hexadecimal digits from the last byte to the first; "" for a value of no known type.
QString Reg_ValueText(const RegValue& v) {
  if (v.type == RegType::String) {
    QByteArray d = v.data;
    while (d.endsWith('\0')) d.chop(1);
    return Cp949_Decode(d);
  }
  if (v.type == RegType::Dword || v.type == RegType::Binary) return Hex_Reversed(v.data);
  return QString();
}

}  // namespace

QString Win_IniFile() {
  return QFileInfo(Path_Local(QStringLiteral("c:\\winnt"))).isDir() ? QStringLiteral("c:\\winnt\\win.ini")
                                                                     : QStringLiteral("c:\\windows\\win.ini");
}

void Make_IniFolders() {
  // every level, the drive's own folder under QEL_ROOT included: a fresh install has none of them
  Create_Folders(QStringLiteral("c:\\qel\\db\\ini"));
}

QString Ini_Get(const QString& file, const QString& section, const QString& key, const QString& defaultValue) {
  return Read_Value(Ini_Path(file), section, key, defaultValue, false);
}

void Ini_Put(const QString& file, const QString& section, const QString& key, const QString& value) {
  const QString path = Ini_Path(file);
  const QString local = Path_Local(path);
  if (!QFileInfo(local).isFile()) {
    Make_IniFolders();
    // Make_IniFolders covers the INI folder only; a full path such as win.ini's needs its own
    // folder made.
    QDir().mkpath(QFileInfo(local).absolutePath());
  }
  // A null text is replaced by an empty one, so Profile_Write never receives null.
  Profile_Write(local, section, key, value.isNull() ? QString("") : value);
}

QString ChartIni_Get(const QString& section, const QString& key, const QString& defaultValue) {
  // Stored chart values are returned in upper case, unlike those of Ini_Get.
  return Read_Value(ChartIni_Path(section), section, key, defaultValue, true);
}

void ChartIni_Put(const QString& section, const QString& key, const QString& value) {
  Ini_Put(ChartIni_Path(section), section, key, value);
}

// With the [devices] entry "winspool,LPT1:" the device value becomes "name,winspool,LPT1:", the
// form that Default_PrinterName and Default_PrinterPort take apart. A printer without an entry
// gives "name,", and its port then reads as empty.
void Set_DefaultPrinter(const QString& printerName) {
  const QString ini = Win_IniFile();
  const QString entry = Trim(Ini_Get(ini, QStringLiteral("devices"), printerName, QString()));
  Ini_Put(ini, QStringLiteral("windows"), QStringLiteral("device"), printerName + "," + entry);
}

QString Default_PrinterName() {
  const QString dev = Ini_Get(Win_IniFile(), QStringLiteral("windows"), QStringLiteral("device"), QString());
  return dev.section(',', 0, 0);
}

QString Default_PrinterPort() {
  const QString dev = Ini_Get(Win_IniFile(), QStringLiteral("windows"), QStringLiteral("device"), QString());
  // Takes everything from the third field on, so a file path that contains commas stays whole.
  return dev.section(',', 2).trimmed();
}

void Printer_Normal() {
  const QString p = Setting_DefaultPrinter();
  // every program, the DRG programs too, goes back to the normal printer: re-selecting the current
  // default after a receipt would leave the receipt printer the default for every later print
  if (p.isEmpty()) return;
  Set_DefaultPrinter(p);
}
// With no printer set, the present default stays, here and in the two functions below. A selection
// made here holds until Printer_Normal or another one replaces it.
void Printer_Receipt() {
  const QString p = Trim(Setup_Ary(461));  // 영수증프린터
  if (!p.isEmpty()) Set_DefaultPrinter(p);
}
void Printer_Xray() {
  const QString p = Trim(Setup_Ary(462));  // 진단서프린터
  if (!p.isEmpty()) Set_DefaultPrinter(p);
}
void Printer_Prescription() {
  const QString p = Trim(Setup_Ary(465));  // 처방전프린터
  if (!p.isEmpty()) Set_DefaultPrinter(p);
}

void Reg_SetDateFormat() { Locale_SetShortDate(QStringLiteral("yyyy-MM-dd")); }

long Reg_CreateKey(const QString& root, const QString& keyPath) { return Registry_CreateKey(root, keyPath); }

// Creates the key first, which the DWORD and binary writes do not do; when that fails, its code is
// returned and no value is written.
long Reg_WriteStr(const QString& root, const QString& keyPath, const QString& name, const QString& text) {
  const long rc = Registry_CreateKey(root, keyPath);
  if (rc != Reg_Ok) return rc;
  return Registry_SetValue(root, keyPath, name, {RegType::String, Cp949_Encode(text)});
}

long Reg_WriteDword(const QString& root, const QString& keyPath, const QString& name, int32_t value) {
  QByteArray b(4, 0);
  // Shifting the unsigned form keeps negative values well defined; the low byte goes first, so 258
  // is stored as 02 01 00 00.
  const uint32_t u = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) b[i] = static_cast<char>((u >> (8 * i)) & 0xff);
  return Registry_SetValue(root, keyPath, name, {RegType::Dword, b});
}

long Reg_WriteBinary(const QString& root, const QString& keyPath, const QString& name, const QByteArray& bytes) {
  return Registry_SetValue(root, keyPath, name, {RegType::Binary, bytes});
}

long Reg_Read(const QString& root, const QString& keyPath, const QString& name, QString* out) {
  RegValue v;
  const long rc = Registry_GetValue(root, keyPath, name, &v);
  if (rc != Reg_Ok) {
    out->clear();
    return rc;
  }
  *out = Reg_ValueText(v);
  return Reg_Ok;
}

// names and texts run in parallel. A key without values returns -1 with *count 0 and leaves both
// lists as they were.
long Reg_EnumValues(const QString& root, const QString& keyPath, QStringList* names, QStringList* texts, int* count) {
  QStringList list;
  const long rc = Registry_ValueNames(root, keyPath, &list);
  if (rc != Reg_Ok) return rc;
  *count = list.size();
  if (list.isEmpty()) return -1;
  names->clear();
  texts->clear();
  for (const QString& n : list) {
    RegValue v;
    const long r = Registry_GetValue(root, keyPath, n, &v);
    // Stops at the first value that cannot be read: the lists then hold the earlier ones while
    // *count is the full number, so rely on them only after a return of 0.
    if (r != Reg_Ok) return r;
    names->append(n);
    texts->append(Reg_ValueText(v));
  }
  return 0;
}

}  // namespace qel
