// The outpatient receipt as 40-column text for a POS receipt printer: the lines laid out in the
// print host's scratch sheet from a filled invoice sheet, then sent to the port in code page 949.
#pragma once
#include <QByteArray>
#include <QString>

namespace qel {

class Spread;

// " " + text, cut to 22 display bytes, "]".
QString Pos_TextField(const QString& text);
// The amount "#,###" right-aligned in 22 display bytes, "]"; blank or zero: 22 blanks.
QString Pos_AmountField(const QString& text);
// Two amounts in 10 and 12 display bytes, "]".
QString Pos_AmountPair(const QString& first, const QString& second);

// Lays the receipt of the sheet into the line buffer (86 rows: column 1 the line, column 2 the
// marker "N", "RED", "REDBIG" or empty).
void PosReceipt_Lines(Spread& sheet, Spread& buffer);
// The bytes the port receives for the buffer: the lines by their markers with CR LF, five empty
// lines, the end command of setting 199 and the feed of setting 143.
QByteArray PosReceipt_Bytes(Spread& buffer);

}  // namespace qel
