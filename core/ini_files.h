// Workstation INI files, the registry operations and the default-printer selection.
#pragma once
#include <QString>
#include <QStringList>
#include <QByteArray>

namespace qel {

// The workstation chart INI; set to "c:\qel\db\ini\QelChart.ini" whenever found empty.
inline QString Ini_File;

QString Ini_Get(const QString& file, const QString& section, const QString& key, const QString& defaultValue);
void Ini_Put(const QString& file, const QString& section, const QString& key, const QString& value);
QString ChartIni_Get(const QString& section, const QString& key, const QString& defaultValue);
void ChartIni_Put(const QString& section, const QString& key, const QString& value);
void Make_IniFolders();

// The suite's stand-in for the system file win.ini: "c:\winnt\win.ini" when that folder exists,
// else "c:\windows\win.ini". Its [windows] device is the suite's default printer, [devices] the
// driver and port entry of each printer.
QString Win_IniFile();
// Makes the printer the suite's default ([windows] device = name "," its [devices] entry); the
// machine's own default printer is never changed.
void Set_DefaultPrinter(const QString& printerName);
void Printer_Normal();
void Printer_Receipt();
void Printer_Xray();
void Printer_Prescription();
// The printer that Set_DefaultPrinter made the default (its name before the first comma).
QString Default_PrinterName();
// The port of that printer's entry (after its driver): "LPT1:", a queue, or a file such as "c:\qel\out.pdf".
QString Default_PrinterPort();

// Registry roots as the system names them.
inline const QString HKEY_CURRENT_USER = QStringLiteral("HKEY_CURRENT_USER");
inline const QString HKEY_LOCAL_MACHINE = QStringLiteral("HKEY_LOCAL_MACHINE");

void Reg_SetDateFormat();
long Reg_CreateKey(const QString& root, const QString& keyPath);
long Reg_WriteStr(const QString& root, const QString& keyPath, const QString& name, const QString& text);
long Reg_WriteDword(const QString& root, const QString& keyPath, const QString& name, int32_t value);
long Reg_WriteBinary(const QString& root, const QString& keyPath, const QString& name, const QByteArray& bytes);
long Reg_Read(const QString& root, const QString& keyPath, const QString& name, QString* out);
long Reg_EnumValues(const QString& root, const QString& keyPath, QStringList* names, QStringList* texts, int* count);

}  // namespace qel
