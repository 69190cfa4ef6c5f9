// The clinic's own vaccination states of c:\qel\vacmemo.ini (read by the vaccination windows, the
// chart record and the statistics): one line a state, its text, a comma and
// its colour, kept as code page 949 text with CR LF. The state numbers 4 and up name its lines.
#pragma once
#include <QString>
#include <QList>
#include <QStringList>

#include "platform/ui/vb_color.h"

namespace qel {

inline const QString VacMemo_File = QStringLiteral("c:\\qel\\vacmemo.ini");

// The lines of the file in order (a last empty line after the final line break left out); empty
// when the file is missing or cannot be read.
QStringList VacMemo_Lines();

// One memo state: its text (blanks around it dropped) and its colour (0 when the line has none).
struct VacMemo {
  QString text;
  VbColor colour = 0;
};
// The lines of the file as memo states, in order; empty when the file is missing.
QList<VacMemo> VacMemo_Read();
// Rewrites the file whole with one line "text,colour" a memo (code page 949, CR LF). False when it
// cannot be written (the old file then stays as it was).
bool VacMemo_Write(const QList<VacMemo>& memos);

// The state text of state number n: 0 "0.예정", 1 "1.좌측", 2 "2.우측", 3 "3.기타"; from 4 the
// (n - 3)-th line of the file whole; empty when that line or the file is missing, or n is negative.
QString Vac_StateText(int n);

// The state number of a state text: the number before its first "." (0 for an empty text, 3 for a
// text without "."). A dose counts as done when its state text begins with a digit other than 0.
int16_t Vac_StateNo(const QString& stateText);
bool Vac_DoseDone(const QString& stateText);

// The four fixed states, in choice order.
QStringList Vac_FixedStates();

// The texts of the memo states (VacMemo_Read's texts), in order: the injection sites beyond the three
// built-in ones that records and statistics print.
QStringList VacMemo_Texts();
// The injection site of a site code: 1 "좌측", 2 "우측", 3 "기타", n >= 4 the text of memo state n - 3;
// "" for any other code or a state the file does not have.
QString VacSite_Text(int code);

}  // namespace qel
