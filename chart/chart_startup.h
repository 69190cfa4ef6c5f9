// The steps of the chart program's start-up that need no window: the command line, the drug-review
// client's installation check, the electronic-prescription sign-on, the programs started beside the
// chart, the daily print-log reset, the grid fonts of the workstation and the chart colour set.
#pragma once
#include "platform/outside/dur_client.h"
#include <QString>
#include <QStringList>
#include <array>

class QWidget;

namespace qel {

class Spread;

// Files and programs of the chart workstation.
inline const QString Chart_HwndFile = QStringLiteral("c:\\qel\\hwndqel.ini");
inline const QString Chart_LockFile = QStringLiteral("c:\\qel\\db\\ini\\Qel.lock");
inline const QString Chart_SunapFile = QStringLiteral("c:\\qel\\sunapcheck.ini");
inline const QString Chart_FontIni = QStringLiteral("c:\\qel\\qel.ini");
inline const QString Dur_Folder = QStringLiteral("C:\\Qel\\interface\\Dur");
inline const QString Dur_Library = DurClient_Library;
inline const QString Dur_DataFile = QStringLiteral("C:\\Qel\\interface\\Dur\\m.db");
// Outside programs of the installation (configured paths).
inline QString Relay_Program = QStringLiteral("c:\\qel\\CashRelay.exe");
inline QString Notice_Program = QStringLiteral("c:\\qel\\notice.exe");
inline QString DurSync_Program = QStringLiteral("C:\\Qel\\interface\\Dur\\DurSync.exe");

// The fields of the command line "<^chart no^visit date^>": the text between the first character
// and the first ">" (the whole line without a ">"), each field ending at a "^"; text after the last
// "^" is dropped; at most four fields. Field n is element n - 1.
QStringList Chart_CmdLine(const QString& commandLine);

// Checks the 2008 fee data and the drug-review client; registers the client once per workstation.
// The registration is run and awaited, and the date recorded only when it succeeded (a failed one
// is tried again at the next start). True when the client was just registered: the chart must end
// (Quiet_Exit is then set).
bool Dur_InstallCheck();

// The cash-receipt relay server is due: setting 474 set and not after today, and setting 479 set
// or the own address equal to setting 476.
bool Relay_Due(const QString& localIp);
// Starts the relay server when due and not running; keeps its task id in Relay_TaskId.
void Relay_Start(const QString& localIp);
// Cash receipts are issued from setting 474 on.
bool CardPanel_Due();

// Deletes "psprint.ini" and writes [ldate] ymd = today when it holds another day.
void Psprint_DayReset();

// The electronic-prescription set-up and the daily sign-on of the delivery client (setting 488).
void Eps_Start();

// Starts the notice program when installed.
void Notice_Start();
// The daily start of the drug-review synchronisation (setting 582, institution code of eight
// digits); the day is recorded in dur.ini [LastSync] only once the program was started.
void DurSync_Start();

// Applies the grid fonts and sizes of "c:\qel\qel.ini" to the chart's entry grids (index 0 to 12;
// a null grid is skipped); nothing when the file is missing.
void Load_SpreadFonts(const std::array<Spread*, 13>& grids);
// The same from the file's text.
void SpreadFonts_Apply(const std::array<Spread*, 13>& grids, const QString& text);

// The chart colour set: setup codes 501 to 541 of the main settings file, trimmed, entry 0 = code
// 501 (all empty when the file cannot be read), then the colour INI (Load_ColorIni).
QStringList Load_ChartColors();

// The backup at exit (Backup_Run); window shows the file in copy in its caption.
void Backup_AtExit(bool askFolder, QWidget* window = nullptr);

}  // namespace qel
