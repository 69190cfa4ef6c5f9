// The SRP-770 command buffer (module SRP770): a page's printer commands and texts collected as
// bytes 0 .. 30,000 with a 16-bit count, then sent in one call of the driver library.
#pragma once
#include <QByteArray>
#include <QString>
#include <cstdint>

namespace qel {

inline constexpr int kSrpBufLast = 30000;  // the highest index of the buffer

// The buffer (30,001 bytes) and the count of bytes in use.
QByteArray& Srp_Buf();
int16_t& Srp_Count();
// Whether a command or text of the page was refused since the last reset.
bool Srp_Refused();

// Starts a page: bytes 1 to 30,000 set to 0, the count to 0, no refusal.
void Srp_Reset();
// Appends a command text (single-byte characters) and its own bytes only; the caller ends each
// command with a carriage return as the printer wants. Refused when its last byte would pass index
// 30,000: nothing appended, the buffer message shown (once a page). False when refused.
bool Srp_Cmd(const QString& text);
// Appends ', the text in code page 949, ' and CR; refused like Srp_Cmd. The text is left holding
// its quoted form with the CR.
bool Srp_Text(QString& text);
// The driver's failure code as the system shows it: box titled "API ERROR", critical icon.
void Srp_Error(int32_t code);
QString Srp_ErrorText(int32_t code);
// Sends the page (bytes 0 .. count - 1) to the printer of the device name. A page from which a
// command or text was refused is not sent (it would lack amounts): false, nothing shown again.
// A driver code other than 0 is shown with Srp_Error; returns whether the page went.
bool Srp_Send(const QString& device);

}  // namespace qel
