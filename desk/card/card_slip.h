// The card slip ("신용구매전표") of an approval or a cancellation, printed on the workstation's mini
// receipt printer (Card_Setup: kind, port, copies): plain text for the 3.0-inch printer, text with
// ESC/POS control sequences for the 3.5-inch one. The first copy is the customer's.
#pragma once
#include <QByteArray>
#include <QString>
#include <cstdint>

namespace qel {

struct CardApproval;

// "LPT1" to "LPT3" for the indexes 0 to 2, "COM1" to "COM7" for 3 to 9, "COM1" for any other.
QString Card_PortName(int index);

// The bytes of copy (1-based) of the slip of the approval r, for printer kind 1 or 2 ("" for other
// kinds). The card number shows masked (first six and last four digits); a blank merchant number
// shows the terminal number; an amount of 0 shows empty.
QByteArray Card_SlipBytes(const CardApproval& r, int copy, int printerKind);

// What Card_PrintSlip did.
enum class SlipPrint : uint8_t {
  Printed,   // every copy was written to the port
  Nothing,   // printer kind 0 (A4) or no copies set: nothing to print
  Failed,    // the port could not be opened or written (*err tells; later copies not tried)
};
// Prints the slip of Rec_CardApproval, each copy written to the port as one job.
SlipPrint Card_PrintSlip(QString* err = nullptr);

}  // namespace qel
