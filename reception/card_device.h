// The patient card: the serial reader and writer of kinds 1 (reads on its own, framed data with a
// block check) and 2 (reads on request, frames checked by the installation's helper lrcv30.exe),
// the cards printed on the default printer (kinds 3, 4) or on the card printer (kind 5), and the
// visit a card that was read registers in today's waiting list.
#pragma once
#include <QByteArray>
#include <QString>
#include <functional>

class QWidget;

namespace qel {

class CommPort;

// Control characters of the card devices.
inline constexpr char kCardStx = 2, kCardEtx = 3, kCardEot = 4, kCardAck = 6, kCardDle = 16, kCardNak = 21,
                      kCardEsc = 27, kCardUs = 31, kCardCr = 13;
// The kind-1 commands, five bytes each.
QByteArray Card_CmdClear();
QByteArray Card_CmdRead();
QByteArray Card_CmdWrite();
QByteArray Card_CmdBeep();

// Everything the port has received since the last complete answer.
inline QByteArray Card_Buffer;
// At most this many bytes wait for a complete answer: a longer run without one is noise, let go.
inline constexpr int kCardBufferMax = 256;

// The kind of card equipment: the first character of setting 311 as a number (0 none).
int Card_Kind();

// The block check of a kind-1 frame: the exclusive or of the data's code page 949 bytes and ETX.
char Card_Bcc(const QByteArray& data);
// The kind-1 data frame: STX, data, ETX, block check.
QByteArray Card_Frame1(const QString& data);
// The kind-2 frame: STX, command, ETX and the helper's check text for command + ETX; no bytes when
// the helper gave no check text.
QByteArray Card_Frame2(const QString& command);

// Starts "c:\qel\lrcv30.exe" with the text as its one argument, waits for it to finish and returns
// the text it left on the clipboard, which is emptied before the start: "" when it left none (a
// message says so) or failed (shown as "Error Code:...").
QString Card_RunHelper(const QString& text);
inline QString Card_HelperProgram = QStringLiteral("c:\\qel\\lrcv30.exe");
// Runs after the card program ended, before its answer is read: a test's stand-in puts there what
// the card program would leave on the desktop's clipboard.
inline std::function<void()> Card_HelperAnswerHook;

// Waits the time (fractions allowed) without processing window events. Tests may replace it.
void Card_Wait(double seconds);
inline std::function<void(double seconds)> Card_WaitHook;

// Why the bytes a card gave as its chart number are not one (a control or unreadable byte, more than the
// record's 15 bytes), as a Korean line naming the card; "" when they hold. An empty number is no damage
// (nothing is registered for it).
QString Card_ChartNoDamage(const QByteArray& data);
// Why a chart number read from a card cannot be taken: no patient has it, or the patient file cannot be
// read (named); "" when the patient is there.
QString Card_PatientDamage(const QString& chartNo);

// The card device on the reception's port CommIF.
struct CardDevice {
  CommPort* port = nullptr;
  int kind = 0;
  // kind 1: a card read with this chart number (the visit is registered and the list refreshed)
  std::function<void(const QString& chartNo)> cardRead;
  // kind 2: a card read: the chart number goes to the chart-number box and is looked up
  std::function<void(const QString& chartNo)> cardLookup;
  // how long a kind-1 write waits for the card at most (seconds)
  double writeTimeout = 60;
  // a run of noise is told once, until a complete answer comes
  bool noiseTold = false;

  bool Open() const;
  // The receive event of the port.
  void Received();
  // Kind 1 after every received chunk.
  void ShowString();
  // ComCardReset: kind 1 clear and read mode; kind 2 Init and ReadEject.
  void Reset();
  // Kind 1: writes the chart number to the card the user passes through the writer.
  void Write1(const QString& chartNo);
  // Kind 2.
  void Init();
  void ReadEject();
  void WriteHold(const QString& chartNo);
};

// The reception program's card window after a kind-2 write, modal; installed by that window.
inline std::function<void(QWidget* parent)> FrmVc_Show;

// Registers today's visit of the chart number read from a card: a new row of the day's list, or
// the patient's row of today put back to waiting with the new time. False when the patient is not
// found or the row could not be written (nothing is half written).
bool WriteCard2List(const QString& chartNo);

// A chart or resident number as the printed cards show it: past 6 characters the first 6, "-" and
// the rest; with part only the first 8 characters of that.
QString Card_PrintNumber(const QString& number, bool part = false);
// "남" or "여" of a resident number (core's sex rule), "" when its seventh character is no digit.
QString Card_SexText(const QString& residentNo);

// Prints the card of kind 3, 4 or 5 for the patient. False when a name or chart number is missing
// or the printer refused (a message has been shown then).
bool Card_Print(int kind, const QString& chartNo, const QString& name, const QString& residentNo);
inline QString Card_PrinterName = QStringLiteral("Eltron P310 Card Printer");
// One raw job ESC + text + CR to the card printer; "입력한 프린터 이름을 인식할 수 없습니다." when it
// cannot be opened (false).
bool CardPrinter_Write(const QString& text);

}  // namespace qel
