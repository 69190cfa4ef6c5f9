// The grouper's output line held to its layout before its DRG number is looked up: the number
// (characters 191 to 196) readable and whole, and the line about the stay that was sent.
#pragma once
#include <QString>

namespace qel {

// Why the answer to the input line may not be read, as a message naming the answer and the field;
// "" when it holds. A line too short to reach the number is no number (the caller's blank case); a
// number cut by the line's end, or holding a control character or a byte code page 949 cannot read,
// is damage; an answer that repeats another resident number at characters 9 to 21 than the line
// sent is another patient's.
QString DrgGrouper_AnswerDamage(const QString& line, const QString& answer);

}  // namespace qel
