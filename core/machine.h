// This workstation: its name and adapter address for the audit rows, the last number of a dotted
// address, and the hooks through which the programs start the installation's update manager and
// version checker.
#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace qel {

// The workstation name, trimmed, with trailing characters outside "0".."z" dropped ("PC-" -> "PC").
QString Computer_Name();
// The clean-up of Computer_Name applied to a raw name.
QString Computer_NameClean(const QString& raw);
// The hardware address of the first network adapter that is not the loopback, as six upper-case
// hexadecimal pairs joined by "-"; "00-00-00-00-00-00" when there is none.
QString Get_MacAddress();
// Six address bytes as Get_MacAddress writes them; missing bytes are 00.
QString Mac_Text(const QByteArray& bytes);
// The workstation's first IPv4 address that is not the loopback ("127.0.0.1" when there is none).
QString Local_Address();
// The number after the last "." (192.168.0.37 -> 37); 0 without a "." or a number after it.
int32_t Ip_LastPart(const QString& text);

// The update folder, the settings file and the two programs of the installation.
inline const QString AutoUpdate_Folder = QStringLiteral("C:\\Tarvo\\AutoUpdate\\");
inline const QString AutoUpdate_Ini = QStringLiteral("C:\\Tarvo\\AutoUpdate\\AutoUpdate.ini");
inline QString AutoUpdate_Manager = QStringLiteral("C:\\Tarvo\\AutoUpdate\\AutoUpdate.exe");
inline QString AutoUpdate_Checker = QStringLiteral("C:\\Tarvo\\AutoUpdate\\VerCheck.exe");

// The update group of a program file name: "진료실", "접수실", "청구", or "" for any other program.
QString AutoUpdate_Group(const QString& exeName);

// Starts a program with its arguments as a list, without waiting; hidden or in a normal window.
// False when it could not be started. Tests install AutoUpdate_StartHook to record the start.
bool AutoUpdate_Start(const QString& program, const QStringList& args, bool hidden);
inline std::function<bool(const QString& program, const QStringList& args, bool hidden)> AutoUpdate_StartHook;

// Run when the chart, reception and room windows are created: may start the update manager, asks
// the version checker and, when it answers "1", starts the update and ends the program.
// exePath: the running program's file (empty: this process).
void AutoUpdate_OnStart(const QString& exePath = QString());
// Run when those windows are asked to close: may start the update manager.
void AutoUpdate_OnExit(const QString& exePath = QString());

}  // namespace qel
