// The reception's tool menu, room menu, eye-instrument and SMS buttons: the clinic's other programs
// started (or brought forward) for the patient on screen, with their hand-overs by argument list,
// clipboard, hand-over file or datagram.
#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <map>

class QUdpSocket;
class QWidget;

namespace qel {

class Spread;

// Configured programs and pages of the installation that the tool menu names.
inline QString Tool_CheckupProgram = QStringLiteral("c:\\qel\\checkup.exe");    // "종합검진"
inline QString Tool_ImagingProgram = QStringLiteral("c:\\qel\\qelcam.exe");     // "화상진료"
inline QString Tool_BaseDataProgram = QStringLiteral("c:\\qel\\basedata.exe");  // "기본자료"
inline QString Tool_AdultProgram = QStringLiteral("c:\\qel\\adult.exe");        // "성인병검진"
inline QString Tool_SupportPage;  // "사이버AS센터" (empty: nothing opens)
inline QString Tool_ShopPage;     // "쇼핑몰"
inline quint16 Sms_Port = 9080;

// The tool menu's resting text and items; the room menu's.
inline const QString kToolMenuRest = QStringLiteral("접수");
inline const QString kRoomMenuRest = QStringLiteral("지시");
QStringList ToolMenu_Items();
QStringList RoomMenu_Items();

// The task of each program the tool menu started, by program path, kept for the program run.
inline std::map<QString, qint64> Tool_TaskIds;

// True when a chart number may go to another program: not empty, digits and letters only.
bool ChartNo_Safe(const QString& chartNo);

// Brings the program's window forward when the task it was started as still runs; otherwise
// starts it with the arguments and keeps its task. True when it runs; false after a message naming
// the program (and the file it maps to) that is missing or would not start.
bool Program_ActivateOrStart(const QString& program, const QStringList& args = {});
// Starts the program anew with the arguments: its task id, or 0 after the same message naming the
// program and its file. Every command that starts another program starts it through here (or the above).
qint64 Program_StartTold(const QString& program, const QStringList& args = {});
// That message alone: the program is missing (or, its file there, would not start).
void Program_Refused(const QString& program);
// A grid's template read again on the user's command: true when it was; otherwise a message names
// the file (missing, or not a template) and the grid stays as it was.
bool Template_ReloadTold(Spread& grid, const QString& file);
// A web page (or file) of the installation opened on the user's command, item being the command's
// caption: true when the desktop opened it; otherwise a message says the page is not set or names
// the page that would not open.
bool Page_OpenTold(QWidget* owner, const QString& page, const QString& item);

// Runs the item of the tool menu for the patient (chart number as on screen). owner: the window
// the web pages open over.
void ToolMenu_Run(const QString& item, const QString& chartNo, QWidget* owner);

// The eye-instrument programs of settings 299 and 339 (the number of their first two characters), in order.
QStringList Eye_Programs(const QString& s299, const QString& s339);
// cmdEye: each program started with the chart number (needs a chart number and a name).
void Eye_Start(const QString& chartNo, const QString& name);

// cmdSMS: "smsend" to port 9080 of the workstation, then "c:\qel\sms.exe" with the chart number
// when a patient is on screen.
void Sms_Send(QUdpSocket& socket, const QString& chartNo, const QString& name);

// The room windows (laboratory "검사", x-ray "방사선", cast room "캐스트", physical therapy "물리치료"),
// modal; installed by the rooms' hook table of every program with the room menu.
inline std::function<void(const QString& room, QWidget* parent)> RoomWindow_Show;
// The room menu: the room hand-over "Search^1^<chart no>" on the clipboard, the room's window;
// the caller then refreshes its waiting list and tells the stations.
void RoomMenu_Run(const QString& item, const QString& chartNo, QWidget* parent);

}  // namespace qel
